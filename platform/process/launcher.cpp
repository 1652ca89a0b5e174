/*
 * Starts other programs through posix_spawn, keeps track of those still running, and turns command
 * lines into program and arguments. SystemLauncher holds one entry per started child and drops
 * finished ones whenever it is asked to start or look up a program. The free functions resolve
 * suite paths or split command lines and then go through the Launcher interface, so
 * RecordingLauncher can stand in without starting anything. run_and_wait bypasses the launchers
 * and collects its child itself.
 */
#include "platform/process/launcher.h"

#include <cerrno>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform::process {

// Collects children that have already ended; those still running are neither waited for nor
// stopped.
SystemLauncher::~SystemLauncher() {
    reap();
}

void SystemLauncher::reap() {
    std::vector<Child> running;
    for (Child& c : children_) {
        int status = 0;
        // With WNOHANG a 0 means the child still runs. A pid means it has ended and is now
        // collected, and an error means there is nothing left to wait for, so both drop the entry.
        if (::waitpid(c.pid, &status, WNOHANG) == 0) running.push_back(std::move(c));
    }
    children_ = std::move(running);
}

bool SystemLauncher::running(const std::string& program) {
    reap();
    for (const Child& c : children_)
        if (c.program == program) return true;
    return false;
}

namespace {

// Spawns the program in a process group of its own; false when it did not start.
bool spawn(const Start& s, pid_t& pid) {
    if (s.program.empty()) return false;
    std::vector<std::string> words;
    words.push_back(s.program);
    words.insert(words.end(), s.arguments.begin(), s.arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change from here until the spawn
    // returns.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0) return false;
    // The child would otherwise inherit the signals blocked in the calling thread; an empty mask
    // unblocks them all.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    // Group 0 means a new group led by the child, so a Ctrl+C at the terminal for the caller's
    // group does not reach it.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    const bool path_search = s.program.find('/') == std::string::npos;
    const int rc = path_search
                       ? posix_spawnp(&pid, s.program.c_str(), nullptr, &attr, argv.data(), environ)
                       : posix_spawn(&pid, s.program.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    return rc == 0;
}

} // namespace

bool SystemLauncher::start(const Start& s) {
    reap();
    pid_t pid = 0;
    if (!spawn(s, pid)) return false;
    children_.push_back(Child{pid, s.program});
    return true;
}

// Returns the exit code, or 128 plus the signal number when a signal ended the program, so signal
// 9 gives 137. A program that could not be started or waited for gives -1. A wait interrupted by a
// signal is resumed.
int run_and_wait(const Start& s) {
    pid_t pid = 0;
    if (!spawn(s, pid)) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Records every request, including those it answers with false. Without a fixed result, a bare
// name counts as started and a path only when the file exists.
bool RecordingLauncher::start(const Start& s) {
    starts_.push_back(s);
    if (fixed_) return result_;
    if (s.program.empty()) return false;
    if (s.program.find('/') == std::string::npos) return true;
    return fs::file_exists(s.program);
}

bool start_program(Launcher& launcher, const fs::Installation& inst, std::string_view suite_path,
                   Window window) {
    const fs::Path file = inst.resolve(suite_path);
    if (!fs::file_exists(file)) return false;
    return launcher.start(Start{file.string(), {}, window});
}

bool program_running(Launcher& launcher, const fs::Installation& inst,
                     std::string_view suite_path) {
    // Has to build the same string as start_program, because running compares program texts
    // exactly.
    return launcher.running(inst.resolve(suite_path).string());
}

// Quotes group blanks and are removed: "a b" c gives the words a b and c. A pair of quotes with
// nothing inside still makes an empty word, and an unclosed quote runs to the end of the line.
std::vector<std::string> split_command_line(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            in_word = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (in_word) words.push_back(std::move(word));
            word.clear();
            in_word = false;
        } else {
            word.push_back(c);
            in_word = true;
        }
    }
    if (in_word) words.push_back(std::move(word));
    return words;
}

namespace {

// The command line's words with the native argument in place of "%1" or after the last word.
bool start_native(Launcher& launcher, std::string_view command_line,
                  const std::string& native_argument, Window window) {
    std::vector<std::string> words = split_command_line(fs::native_name(command_line));
    if (words.empty()) return false;
    bool placed = false;
    // Starts at 1, so a "%1" in the program's own word is left alone.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::size_t at = words[i].find("%1");
        if (at == std::string::npos) continue;
        // Filled in after the splitting, so an argument with blanks or quotes stays one word. Only
        // the first "%1" of each word is replaced.
        words[i].replace(at, 2, native_argument);
        placed = true;
    }
    if (!placed) words.push_back(native_argument);
    Start s{words.front(), {words.begin() + 1, words.end()}, window};
    return launcher.start(s);
}

} // namespace

bool start_with_argument(Launcher& launcher, std::string_view command_line,
                         std::string_view argument, Window window) {
    return start_native(launcher, command_line, fs::native_name(argument), window);
}

bool start_with_file(Launcher& launcher, std::string_view command_line,
                     const fs::Installation& inst, std::string_view suite_path, Window window) {
    return start_native(launcher, command_line, inst.resolve(suite_path).string(), window);
}

} // namespace platform::process
