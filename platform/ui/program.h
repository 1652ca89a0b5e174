// The entry contract of every program library. A program's context derives from Program, owns
// its windows and state, and registers its forms by name so that the headless driver can
// address them. Each program library exposes
//
//     std::unique_ptr<ui::Program> <namespace>::make_program(const ui::ProgramOptions&);
//
// which the Qt main() of its program file and xvk-drive both call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Form;
class Host;

struct ProgramOptions {
    std::string install_dir;   // the installation folder (the folder of the program file)
    bool small_screen = false; // the 800x600 build of the main program
    Host* host = nullptr;      // required; not owned, outlives the program
    // A fixed local date and time, as seconds since 1970-01-01 00:00 of the local calendar, for
    // the program's local clock (so a driven run does not depend on the day); unset, the
    // computer's clock.
    std::optional<std::int64_t> local_time;
};

class Program {
public:
    virtual ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The program file's name without extension ("XVK2003").
    virtual std::string name() const = 0;
    // Loads the start-up form (its load handler does the start-up) and shows it, unless the
    // start-up ended the program.
    virtual void start() = 0;

    // A named value of the program's module state as text, for the headless driver's dumps;
    // none when the program offers no value of that name.
    virtual std::optional<std::string> state_value(std::string_view name) const;

    // Fixes the user name that the program's data-request library reports, in place of the
    // account's, before the program starts: files that carry their owner then do not depend on
    // who runs a driven script. A program without such files ignores it.
    virtual void fix_user_name(const std::string& /*name*/) {}

    // A registered form by name (case-sensitive), nullptr when unknown.
    Form* form(std::string_view name) const;
    const std::vector<Form*>& forms() const { return forms_; }
    // Whether the program has ended: the host was told so, or no form is loaded any more.
    bool finished() const;

    Host& host() const { return *options_.host; }
    const ProgramOptions& options() const { return options_; }
    const std::string& install_dir() const { return options_.install_dir; }

protected:
    // Throws std::invalid_argument without a host.
    explicit Program(const ProgramOptions& options);
    void register_form(Form& form);
    // For a form that lives shorter than the program (a dialog made for one command).
    void unregister_form(Form& form);

private:
    ProgramOptions options_;
    std::vector<Form*> forms_;
};

} // namespace ui
