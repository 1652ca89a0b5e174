// xvk-drive [--install DIR] [--today YYYY-MM-DD] [--user NAME] [--run-starts] [--verbose]
//           PROGRAM [SCRIPT]:
// runs a program of the suite under the test host and plays a script of user actions (from SCRIPT
// or standard input), printing one line per event. --today fixes the local date (noon) that windows
// working by the local calendar read, and --user the user name that files carrying their owner get,
// so a script's output does not depend on the day it runs or on the account running it; without
// --today, the environment's XVK_DRIVE_TODAY (a test suite's day) stands in for it.
// --run-starts also runs each recorded start of a command with arguments (the adventure
// compilers) and waits for it to end, so that the script's next step finds what it left.
// --verbose lists a picture box's drawn items under its dump (by default only their count).
// Without --install the installation is the folder of PROGRAM (the current folder for a bare
// name), which must hold that program file. Output is UTF-8.
// The options come in any order; a wrong one or a wrong value is named, --help prints the usage.
// Scripts are read as UTF-8. Exit status: 0 done (and --help), 1 the program failed, 2 usage or
// script error, 3 the program ended before the script.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/program.h"
#include "platform/ui/script_driver.h"
#include "platform/ui/test_host.h"
#include "shared/time/dates.h"
#include "tools/xvk-drive/programs.h"
#include "tools/xvk-drive/utf8_output.h"

namespace {

void print_usage(std::ostream& out) {
    out << "usage: xvk-drive [--install DIR] [--today YYYY-MM-DD] [--user NAME] "
           "[--run-starts] [--verbose] PROGRAM [SCRIPT]\n";
    out << "  --install  the installation folder (default: the folder of PROGRAM)\n";
    out << "  --today  the local date (at noon) and the UTC clock (12:00 UTC); without it,\n"
           "           the date in XVK_DRIVE_TODAY when that is set\n";
    out << "  --user   the user name that files carrying their owner get\n";
    out << "  --run-starts  runs each started command with arguments to its end\n";
    out << "  --verbose  a picture box's dump lists its drawn items, one a line\n";
    out << "  --help   this text\n";
    out << "The options may come in any order, before or after PROGRAM.\n";
}

// A command-line error: what is wrong, then the usage; exit status 2.
int usage(const std::string& what = {}) {
    if (!what.empty()) std::cerr << "xvk-drive: " << what << '\n';
    print_usage(std::cerr);
    return 2;
}

// The date of YYYY-MM-DD, as days since 1970-01-01; none for anything else (a month or day
// out of range, a day the month lacks).
std::optional<std::int64_t> parse_day(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || m < 1 || m > 12 ||
        d < 1)
        return std::nullopt;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[m - 1] + (m == 2 && leap ? 1 : 0)) return std::nullopt;
    return shared::Days_From_Civil(y, m, d);
}

bool same_no_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// True when `folder` holds a file named one of `names`, in any letter case.
bool holds_file(const std::filesystem::path& folder, std::initializer_list<std::string> names) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = e.path().filename().string();
        for (const std::string& name : names)
            if (same_no_case(file, name)) return true;
    }
    return false;
}

// True when `folder` holds the program file `name` (or NAME.exe).
bool holds_program(const std::filesystem::path& folder, std::string_view name) {
    return holds_file(folder, {std::string(name), std::string(name) + ".exe"});
}

// The settings file that makes `folder` an installation of `program` beside the program file
// itself, or empty when it is there: the programs share XVK.INI (a new installation holds the
// set-up file XVK.CFG instead). The plotter runs on its defaults in any folder holding it.
std::string missing_settings(const std::filesystem::path& folder, std::string_view program) {
    if (same_no_case(program, "ortelia")) return "";
    return holds_file(folder, {"XVK.INI", "XVK.CFG"}) ? "" : "XVK.INI";
}

// The program name a command-line word gives: its file name (a path's last part) without ".exe".
std::string program_name_of(const std::string& word) {
    std::string name = std::filesystem::path(word).filename().string();
    if (name.size() > 4 && same_no_case(std::string_view(name).substr(name.size() - 4), ".exe"))
        name.resize(name.size() - 4);
    return name;
}

// The program of the suite a command-line word names, in any letter case; none for another.
const xvkdrive::ProgramEntry* program_named(const std::string& word) {
    const std::string name = program_name_of(word);
    for (const auto& e : xvkdrive::programs())
        if (same_no_case(e.name, name)) return &e;
    return nullptr;
}

// Why `value` cannot be the value of `option`, or empty when it can: an option's value that is
// missing, empty, another option or a program's name is the value left out before PROGRAM (a
// folder of that name, as the plotter's ORTELIA, is an installation all the same).
std::string no_value(const std::string& option, const char* value) {
    const std::string missing = option + " needs a value";
    if (!value) return missing;
    const std::string v = value;
    if (v.empty()) return missing + " (it is empty)";
    if (v.size() > 1 && v[0] == '-') return missing + ", and " + v + " is an option";
    std::error_code ec;
    if (program_named(v) && !(option == "--install" && std::filesystem::is_directory(v, ec)))
        return missing + ", and " + v + " is the program (write " + option + " " +
               (option == "--today"  ? "YYYY-MM-DD"
                : option == "--user" ? "NAME"
                                     : "DIR") +
               " PROGRAM)";
    return "";
}

} // namespace

int main(int argc, char** argv) {
    std::string install, program_arg, script_path;
    std::optional<std::int64_t> today;
    std::optional<std::string> user;
    bool run_starts = false;
    bool verbose = false;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            print_usage(std::cout);
            return 0;
        }
        if (arg == "--run-starts") {
            run_starts = true;
            continue;
        }
        if (arg == "--verbose") {
            verbose = true;
            continue;
        }
        if (arg == "--install" || arg == "--today" || arg == "--user") {
            if (const std::string why = no_value(arg, i + 1 < argc ? argv[i + 1] : nullptr);
                !why.empty())
                return usage(why);
            const std::string value = argv[++i];
            if (arg == "--install") {
                install = value;
            } else if (arg == "--user") {
                user = value;
            } else {
                const std::optional<std::int64_t> day = parse_day(value);
                if (!day) return usage("--today " + value + " is no date (YYYY-MM-DD)");
                today = *day * shared::kSecondsPerDay + 12 * 3600;
            }
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') return usage("unknown option " + arg);
        positional.push_back(arg);
    }
    // A test suite names one day for every run that gives none (XVK_DRIVE_TODAY), so that no
    // driven output follows the day or the hour the suite runs at.
    if (const char* env = std::getenv("XVK_DRIVE_TODAY"); !today && env && *env) {
        const std::optional<std::int64_t> day = parse_day(env);
        if (!day) return usage(std::string("XVK_DRIVE_TODAY=") + env + " is no date (YYYY-MM-DD)");
        today = *day * shared::kSecondsPerDay + 12 * 3600;
    }
    if (positional.empty()) return usage(argc > 1 ? "no PROGRAM given" : "");
    if (positional.size() > 2) return usage("one PROGRAM and one SCRIPT at most: " + positional[2]);
    program_arg = positional[0];
    if (positional.size() > 1) script_path = positional[1];

    const std::filesystem::path program_path(program_arg);
    const xvkdrive::ProgramEntry* entry = program_named(program_arg);
    if (!entry) {
        std::cerr << "xvk-drive: unknown program " << program_name_of(program_arg) << " (known:";
        for (const auto& e : xvkdrive::programs()) std::cerr << ' ' << e.name;
        std::cerr << ")\n";
        return 2;
    }
    if (!entry->factory) {
        std::cerr << "xvk-drive: program " << entry->name << " is not built into this driver\n";
        return 2;
    }
    if (install.empty()) {
        const std::filesystem::path parent = program_path.parent_path();
        std::error_code ec;
        install = (parent.empty() ? std::filesystem::current_path(ec) : parent).string();
        // A program started from a folder that is no installation would set about one there
        // (boxes, a log file); say so instead.
        if (std::filesystem::is_directory(install) && !holds_program(install, entry->name)) {
            std::cerr << "xvk-drive: " << install << " is no installation (no " << entry->name
                      << " in it); name one with --install DIR\n";
            return 2;
        }
        // A program file alone (a build's bin folder) is no installation either: the program
        // would write its log and boxes there.
        const std::string missing = missing_settings(install, entry->name);
        if (std::filesystem::is_directory(install) && !missing.empty()) {
            std::cerr << "xvk-drive: " << install << " is no installation (no " << missing
                      << " beside " << entry->name << "); name one with --install DIR\n";
            return 2;
        }
    }
    if (!std::filesystem::is_directory(install)) {
        std::cerr << "xvk-drive: installation folder " << install << " not found\n";
        return 2;
    }

    std::ifstream file;
    if (!script_path.empty()) {
        file.open(script_path, std::ios::binary);
        if (!file) {
            std::cerr << "xvk-drive: cannot read script " << script_path << '\n';
            return 2;
        }
    }
    std::istream& script = script_path.empty() ? std::cin : file;

    // From here on the texts are the suite's own (Windows-1252); the messages above name the
    // command line's paths as they came.
    xvkdrive::Utf8Stream utf8_out(std::cout);
    xvkdrive::Utf8Stream utf8_err(std::cerr);
    ui::TestHost host;
    host.run_starts(run_starts);
    // The driven desktop's printer has the common fonts, so print-outs are recorded.
    host.set_printer_fonts({"Arial", "Courier New", "MS Sans Serif", "Times New Roman"});
    ui::ProgramOptions options;
    options.local_time = today;
    options.install_dir = std::filesystem::absolute(install).lexically_normal().string();
    if (options.install_dir.size() > 1 && options.install_dir.back() == '/')
        options.install_dir.pop_back();
    options.small_screen = entry->small_screen;
    options.host = &host;
    try {
        std::unique_ptr<ui::Program> program = entry->factory(options);
        if (user) program->fix_user_name(*user);
        ui::ScriptDriver driver(*program, host, std::cout, std::cerr);
        driver.picture_items(verbose);
        return driver.run(script);
    } catch (const std::exception& e) {
        std::cerr << "xvk-drive: " << entry->name << " could not be set up: " << e.what() << '\n';
        return 1;
    }
}
