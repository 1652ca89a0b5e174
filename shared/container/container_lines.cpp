#include "shared/container/container_lines.h"

#include "platform/fs/name_rule.h"

#include <array>
#include <vector>

#include "platform/text/compare.h"

namespace shared::container {
namespace {

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

std::vector<std::string_view> components(std::string_view p) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos <= p.size()) {
        std::size_t end = pos;
        while (end < p.size() && !is_separator(p[end])) ++end;
        const std::string_view part = p.substr(pos, end - pos);
        if (!part.empty() && part != ".") parts.push_back(part);
        pos = end + 1;
    }
    return parts;
}

// A name that is the program file NAME.exe or the executable NAME it stands for here.
bool is_program_name(std::string_view name, std::string_view program) {
    using platform::text::equal_nocase;
    if (equal_nocase(name, program)) return true;
    return name.size() == program.size() + 4 &&
           equal_nocase(name.substr(0, program.size()), program) &&
           equal_nocase(name.substr(program.size()), ".exe");
}

constexpr std::array<std::string_view, 7> kPrograms = {
    "XVK2003", "XVK2003_L", "XVK_ROUT", "XVK_DSET", "XVK_NAVIND", "XVK_ACED", "XVK_FS"};

// The extensions under which a system of the suite's home runs a file as a program.
constexpr std::array<std::string_view, 7> kProgramExtensions = {".exe", ".com", ".bat", ".cmd",
                                                                ".dll", ".scr", ".pif"};

// The settings files that name the programs the suite starts (the simulators, the adventure
// compiler): whoever writes them chooses what runs.
constexpr std::array<std::string_view, 2> kProgramSettings = {"registry.ini", "XVK_FS.ini"};

bool has_program_extension(std::string_view name) {
    for (std::string_view ext : kProgramExtensions)
        if (name.size() > ext.size() &&
            platform::text::equal_nocase(name.substr(name.size() - ext.size()), ext))
            return true;
    return false;
}

} // namespace

LineKind line_kind(std::string_view line) {
    if (line.substr(0, kFolderPrefix.size()) == kFolderPrefix) return LineKind::Folder;
    if (line.substr(0, kFilePrefix.size()) == kFilePrefix) return LineKind::File;
    return LineKind::Content;
}

bool is_protected_file(std::string_view relative) {
    const auto parts = components(relative);
    if (!parts.empty() && has_program_extension(parts.back())) return true;
    if (parts.size() == 1) {
        for (std::string_view p : kProgramSettings)
            if (platform::text::equal_nocase(parts[0], p)) return true;
        for (std::string_view p : kPrograms)
            if (is_program_name(parts[0], p)) return true;
    }
    if (parts.size() == 2 && platform::text::equal_nocase(parts[0], "ORTELIA") &&
        is_program_name(parts[1], "ortelia"))
        return true;
    return false;
}

bool starts_like_program(std::string_view first_line) {
    return first_line.substr(0, 2) == "MZ" || first_line.substr(0, 2) == "#!" ||
           first_line.substr(0, 4) == std::string_view("\x7f"
                                                       "ELF",
                                                       4);
}

std::optional<platform::fs::Path> entry_target(platform::fs::ListingCache& folders,
                                               std::string_view path, bool folder) {
    if (folder && path.empty()) path = "\\";
    if (path.empty() || path[0] != '\\') return std::nullopt;
    if (path.size() > 1 && is_separator(path[1])) return std::nullopt;
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    if (!folder && (is_separator(path.back()) || components(path).empty())) return std::nullopt;
    // Every component a name fit for a file (no control character, none the system the
    // containers come from forbids, no trailing blank or dot it would drop: "A.exe " would run
    // as "A.exe"): such a name is refused rather than written as another file.
    for (std::string_view part : components(path))
        if (!platform::fs::is_fit_file_name(part)) return std::nullopt;
    if (is_protected_file(path)) return std::nullopt;
    auto target = folders.resolve_inside(path);
    if (!target) return std::nullopt;
    // A folder must itself be reached with no link on the way, as files go into it; a file's
    // folder must. So the file written is the one named, and protection is judged on it.
    if (!folders.holds(folder ? *target / "" : *target)) return std::nullopt;
    const auto below = target->lexically_relative(folders.installation().root());
    if (below.empty() || *below.begin() == "..") return std::nullopt;
    if (is_protected_file(platform::fs::suite_name(below.string()))) return std::nullopt;
    return target;
}

} // namespace shared::container
