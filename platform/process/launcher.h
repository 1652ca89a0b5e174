// Starting other programs: a program file of the installation folder without arguments, or a
// command (the browser, the adventure compilers) with its arguments, always without a shell and
// without waiting. The started program runs beside the one that started it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"

namespace platform::process {

enum class Window { Normal, Minimized };

// Words are native text (UTF-8), as handed to the program.
struct Start {
    std::string program; // a native path, or a bare name looked up in PATH
    std::vector<std::string> arguments;
    Window window = Window::Normal;

    bool operator==(const Start&) const = default;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program; true when it started.
    virtual bool start(const Start& start) = 0;
    // Whether a program this launcher started (`program` as given to start) still runs. A
    // launcher that runs nothing has nothing running: its starts have ended at once.
    virtual bool running(const std::string& program) {
        (void)program;
        return false;
    }
};

// Starts real processes with posix_spawn. Finished children are reaped on each later start and
// when the launcher goes.
class SystemLauncher final : public Launcher {
public:
    SystemLauncher() = default;
    SystemLauncher(const SystemLauncher&) = delete;
    SystemLauncher& operator=(const SystemLauncher&) = delete;
    ~SystemLauncher() override;
    bool start(const Start& start) override;
    bool running(const std::string& program) override;

private:
    struct Child {
        int pid;
        std::string program;
    };
    void reap();
    std::vector<Child> children_;
};

// Records every start instead of running it. By default a start succeeds when its program file
// exists (a bare name always succeeds); set_result() fixes the answer instead.
class RecordingLauncher final : public Launcher {
public:
    bool start(const Start& start) override;
    const std::vector<Start>& starts() const { return starts_; }
    void clear() { starts_.clear(); }
    void set_result(bool started) {
        fixed_ = true;
        result_ = started;
    }

private:
    std::vector<Start> starts_;
    bool fixed_ = false;
    bool result_ = true;
};

// Runs the program with its arguments and waits for it to end: its exit status (128 + the
// signal when a signal ended it), or -1 when it did not start. Only the test host uses it, so that
// a driven script can go on with what the program left.
int run_and_wait(const Start& start);

// Starts the program file `suite_path` of the installation folder ("XVK_NAVIND.exe",
// "ORTELIA\ortelia.exe"; "NAME.exe" is the executable NAME) without arguments. False when the
// file is missing or did not start.
bool start_program(Launcher& launcher, const fs::Installation& inst, std::string_view suite_path,
                   Window window = Window::Normal);
// Whether the program file `suite_path`, started through start_program, still runs.
bool program_running(Launcher& launcher, const fs::Installation& inst, std::string_view suite_path);

// Splits a command line into words at blanks; double quotes group a word with blanks in it.
std::vector<std::string> split_command_line(std::string_view command_line);

// Starts `command_line` (suite text) with `argument` (suite text: a file or web address) as one
// more word, or in place of "%1" when the command line holds it. The argument stays one word
// whatever it holds. False for an empty command line or when nothing started.
bool start_with_argument(Launcher& launcher, std::string_view command_line,
                         std::string_view argument, Window window = Window::Normal);

// The same with the file `suite_path` resolved under the installation folder: how the browser
// opens a help page or a saved message.
bool start_with_file(Launcher& launcher, std::string_view command_line,
                     const fs::Installation& inst, std::string_view suite_path,
                     Window window = Window::Normal);

} // namespace platform::process
