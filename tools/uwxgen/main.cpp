// uwxgen: writes upper-wind grid files for tests and the demo installation.
//
//   uwxgen [--step G] [--realistic] [--hour HH] FILE          realistic field (the default)
//   uwxgen [--step G] --uniform DIR SPEED [--temperature C] FILE
//   uwxgen [--step G] --calm FILE                           a new manual database
//   uwxgen [--step G] [--uniform DIR SPEED] --day YYYYMMDD FOLDER
//                                     the four files YYYYMMDD.00U .06U .12U .18U of one day
//
// The grid step defaults to 5 degrees. Without --hour, a realistic field takes the hour from a
// file name ending in ".HHU" or ".HHZ", else 00.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "shared/uwx/uwx_names.h"

namespace {

using namespace shared::uwx;

int usage() {
    std::fputs("usage: uwxgen [--step G] [--realistic [--hour HH] | --uniform DIR SPEED "
               "[--temperature C] | --calm] FILE\n"
               "       uwxgen [--step G] [--realistic | --uniform DIR SPEED [--temperature C]] "
               "--day YYYYMMDD FOLDER\n",
               stderr);
    return 2;
}

// The whole text must be a number, so "12x" gives none. The copy is needed because strtol reads up
// to a terminating zero, which a string_view does not promise. A sign is accepted, so callers
// check the range themselves.
std::optional<long> whole_number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string s(text);
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (end == s.c_str() || *end != '\0') return std::nullopt;
    return v;
}

// Works as whole_number does, but also takes fractions and exponents.
std::optional<double> real_number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end != '\0') return std::nullopt;
    return v;
}

// The hour of a name ending in ".HHU" or ".HHZ".
std::optional<int> hour_of_name(const std::string& path) {
    // Only the last path component counts, so dots in folder names do no harm. For "20261215.06U"
    // the fourth character from the end is the dot and the two after it give 6; ".24U" is out of
    // range and gives none.
    const std::string name = std::filesystem::path(path).filename().string();
    if (name.size() < 4 || name[name.size() - 4] != '.') return std::nullopt;
    const char last = name.back();
    if (last != 'U' && last != 'Z' && last != 'u' && last != 'z') return std::nullopt;
    const auto h = whole_number(name.substr(name.size() - 3, 2));
    if (!h || *h < 0 || *h > 23) return std::nullopt;
    return static_cast<int>(*h);
}

struct Options {
    int step = 5;
    // The field options overwrite one another, so the last one on the command line wins.
    enum class Field { realistic, uniform, calm } field = Field::realistic;
    std::optional<int> hour;
    int direction = 0, speed = 0;
    std::optional<double> temperature;
    // When set, target names a folder for four files; when empty, target is the one file to write.
    std::string day; // YYYYMMDD
    std::string target;
};

// Returns a function that write_grid is given to fill the grid. The hour matters to the realistic
// field only.
WindField make_field(const Options& o, int hour) {
    switch (o.field) {
    case Options::Field::uniform:
        return o.temperature ? uniform_field(o.direction, o.speed, *o.temperature)
                             : uniform_field(o.direction, o.speed);
    case Options::Field::calm:
        // The same record for every point, whatever the arguments.
        return [](const GridPoint&, int, int) { return UwxRecord{0, 360, 0, 0}; };
    case Options::Field::realistic:
        break;
    }
    return realistic_field(hour);
}

// Returns 0 or 1, which main uses as the exit status.
int write_one(const Options& o, const std::string& path, int hour) {
    const UwxStatus status =
        write_grid(platform::fs::Place::in_own_folder(path), o.step, make_field(o, hour));
    if (status != UwxStatus::ok) {
        // The status text is printed with an explicit length, so it needs no terminating zero.
        std::fprintf(stderr, "uwxgen: %s: %.*s\n", path.c_str(),
                     static_cast<int>(status_text(status).size()), status_text(status).data());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    std::vector<std::string_view> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        // Hands out the following argument and moves i past it, so the loop does not take an
        // option's value for an option or the target. At the end of the list it gives none and
        // leaves i alone.
        const auto next = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--step") {
            const auto v = next();
            const auto n = v ? whole_number(*v) : std::nullopt;
            if (!n || !valid_grid_step(static_cast<int>(*n))) {
                std::fputs("uwxgen: the grid step must be a positive divisor of 90\n", stderr);
                return 2;
            }
            o.step = static_cast<int>(*n);
        } else if (a == "--realistic") {
            o.field = Options::Field::realistic;
        } else if (a == "--calm") {
            o.field = Options::Field::calm;
        } else if (a == "--uniform") {
            // Two separate statements fix the order: the direction is taken first, then the speed.
            const auto d = next();
            const auto s = next();
            // -1 stands for a missing or unreadable number (keeps GCC's optimiser quiet too).
            const long dn = d ? whole_number(*d).value_or(-1) : -1;
            const long sn = s ? whole_number(*s).value_or(-1) : -1;
            // North is 360 and 0 is refused as a direction, while a speed of 0 is allowed.
            if (dn < 1 || dn > 360 || sn < 0 || sn > 999) {
                std::fputs("uwxgen: --uniform takes a direction 1-360 and a speed 0-999\n", stderr);
                return 2;
            }
            o.field = Options::Field::uniform;
            o.direction = static_cast<int>(dn);
            o.speed = static_cast<int>(sn);
        } else if (a == "--temperature") {
            const auto v = next();
            o.temperature = v ? real_number(*v) : std::nullopt;
            if (!o.temperature) return usage();
        } else if (a == "--hour") {
            const auto v = next();
            const auto n = v ? whole_number(*v) : std::nullopt;
            if (!n || *n < 0 || *n > 23) return usage();
            o.hour = static_cast<int>(*n);
        } else if (a == "--day") {
            const auto v = next();
            if (!v || v->size() != 8 || !whole_number(*v)) return usage();
            o.day = std::string(*v);
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else if (o.target.empty()) {
            o.target = std::string(a);
        } else {
            return usage();
        }
    }
    if (o.target.empty()) return usage();

    // In this mode each file gets its own hour from the list below, and a value from --hour has no
    // effect.
    if (!o.day.empty()) {
        if (o.field == Options::Field::calm) return usage();
        // Results are combined with OR, so a file that fails does not keep the remaining ones from
        // being written, yet the exit status is still 1.
        int failed = 0;
        for (int hour : {0, 6, 12, 18}) {
            // The day is cut by position: "20261215" gives 2026, 12 and 15.
            const int year = std::atoi(o.day.substr(0, 4).c_str());
            const int month = std::atoi(o.day.substr(4, 2).c_str());
            const int day = std::atoi(o.day.substr(6, 2).c_str());
            const std::string name = download_name(year, month, day, hour);
            failed |= write_one(o, (std::filesystem::path(o.target) / name).string(), hour);
        }
        return failed;
    }
    // An explicit hour takes precedence over the file name's: with --hour 6 a target ending in
    // ".18U" is filled for 6. Uniform and calm fields get an hour too, but make_field does not use
    // it for them.
    return write_one(o, o.target, o.hour.value_or(hour_of_name(o.target).value_or(0)));
}
