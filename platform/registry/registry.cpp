/*
 * Answers a fixed set of registry queries from an ini file read once at construction. Calls by
 * registry name enter through read_string or read_number, which match the names and pass on to the
 * same methods that callers can use directly. Those methods look up the ini value and apply their
 * own default when it is absent. Nothing is written back, and later edits to the file are not seen
 * by an existing object.
 */
#include "platform/registry/registry.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/text/compare.h"
#include "platform/text/cp1252.h"

namespace platform::registry {
namespace {

// Bytes that are not valid UTF-8 are taken to be in the code page already and pass unchanged. For
// example, C3 A9 becomes E9, while a lone E9 stays as it is.
std::string suite_text(const std::string& s) {
    return text::is_valid_utf8(s) ? text::utf8_to_cp1252(s) : s;
}

// Registry names of the simulator folders.
struct SimulatorKey {
    Simulator sim;
    const char* ini_key;
    const char* reg_key;
    const char* value_name;
};
// Each row joins a simulator's key in the ini file to the registry key and value name it is asked
// for by. The value name differs between versions: "Path" under 8.0 matches no row, since that row
// has "EXE Path".
constexpr SimulatorKey kSimulators[] = {
    {Simulator::FS98, "FS98", "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\6.1",
     "Path"},
    {Simulator::FS2000, "FS2000", "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0",
     "Path"},
    {Simulator::FS2002, "FS2002", "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\8.0",
     "EXE Path"},
    {Simulator::FS2004, "FS2004", "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0",
     "EXE Path"},
    {Simulator::FSX, "FSX", "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0",
     "SetupPath"},
};

bool same(std::string_view a, std::string_view b) {
    return text::equal_nocase(a, b);
}

} // namespace

std::int32_t system_time_zone_bias_minutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    // tm_gmtoff counts seconds east of UTC, daylight saving included, so the sign is turned: two
    // hours east is 7200 and gives -120.
    return static_cast<std::int32_t>(-local.tm_gmtoff / 60);
}

Registry::Registry(const fs::Path& ini_file, std::string home)
    : home_(std::move(home)), base_(ini_file.parent_path()) {
    std::string data;
    // If the read fails, ini_ stays empty and the lookups find nothing.
    if (fs::read_file(ini_file, data)) ini_ = profile::Profile::parse(data);
}

Registry Registry::for_installation(const fs::Installation& inst) {
    const char* home = std::getenv("HOME");
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return Registry(inst.resolve("registry.ini"), home != nullptr ? home : "");
}

// An absent key gives nullopt and an empty one gives "", so a caller's value_or replaces only the
// absent one.
std::optional<std::string> Registry::value(std::string_view section, std::string_view key) const {
    const auto v = ini_.find(section, key);
    if (!v) return std::nullopt;
    return suite_text(*v);
}

std::string Registry::browser_command() const {
    return value("Browser", "Command").value_or("xdg-open");
}

std::string Registry::documents_folder() const {
    if (auto v = value("Folders", "Documents")) return *v;
    // With an empty home the path below would be a relative "Documents", looked up in the working
    // directory.
    if (home_.empty()) return {};
    const fs::Path docs = fs::Path(home_) / "Documents";
    return suite_text(fs::folder_exists(docs) ? docs.string() : home_);
}

fs::Path Registry::drive_c_folder() const {
    // Read directly, not through value(), because this path is for the native file system:
    // converting its bytes to the code page could make it name another folder.
    const auto v = ini_.find("Folders", "DriveC");
    if (!v || v->find_first_not_of(' ') == std::string::npos) return {};
    const fs::Path p(*v);
    // A relative path is taken from the ini file's folder, so the result does not depend on the
    // working directory.
    return p.is_absolute() ? p : fs::resolve_under(base_, *v);
}

std::optional<std::int32_t> Registry::time_zone_bias_minutes() const {
    const auto v = value("TimeZone", "ActiveTimeBias");
    if (!v) return system_time_zone_bias_minutes();
    // A value that is there but is not a whole number of minutes within a day is unreadable,
    // as a damaged registry value is: never the system's bias in its place.
    const std::size_t first = v->find_first_not_of(' ');
    const std::size_t last = v->find_last_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::string number = v->substr(first, last - first + 1);
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(number.c_str(), &end, 10);
    // The whole text must be used up: "60x" and "90.5" stop early and are refused. Both limits are
    // excluded, so 1439 passes and 1440 does not; " -120 " is trimmed and gives -120.
    if (end == number.c_str() || *end != '\0' || errno != 0 || n <= -24 * 60 || n >= 24 * 60)
        return std::nullopt;
    return static_cast<std::int32_t>(n);
}

std::string Registry::simulator_folder(Simulator sim) const {
    for (const auto& s : kSimulators)
        if (s.sim == sim) return value("Simulators", s.ini_key).value_or("");
    // Reached only for a value with no row in kSimulators, so a new simulator needs a row there.
    return {};
}

std::string Registry::system_info_tool() const {
    return value("Tools", "SystemInfo").value_or("");
}

std::string Registry::read_string(Root root, std::string_view key,
                                  std::string_view value_name) const {
    switch (root) {
    case Root::ClassesRoot:
        // The command is the key's default value, hence the test for an empty value name.
        if (same(key, "htmlfile\\shell\\open\\command") && value_name.empty())
            return browser_command();
        break;
    case Root::CurrentUser:
        if (same(key, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders") &&
            same(value_name, "Personal"))
            return documents_folder();
        break;
    case Root::LocalMachine:
        // Key and value name must both match, ignoring case; a known key with another value name
        // falls through to the empty text.
        for (const auto& s : kSimulators)
            if (same(key, s.reg_key) && same(value_name, s.value_name))
                return simulator_folder(s.sim);
        if (same(key, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO") && same(value_name, "PATH"))
            return system_info_tool();
        break;
    }
    return {};
}

std::optional<std::int32_t> Registry::read_number(Root root, std::string_view key,
                                                  std::string_view value_name) const {
    if (root == Root::LocalMachine &&
        same(key, "System\\CurrentControlSet\\Control\\TimeZoneInformation") &&
        same(value_name, "ActiveTimeBias"))
        return time_zone_bias_minutes();
    // A bias of 0 comes back as a value, so callers must test for nullopt and not for zero.
    return std::nullopt;
}

} // namespace platform::registry
