#include "platform/fs/paths.h"

#include <unistd.h>

#include "platform/fs/path_components.h"
#include "platform/text/compare.h"

namespace platform::fs {
namespace fsys = std::filesystem;
namespace {

// The entry of `folder` named `name` without regard to case: an exact match first, else the
// first match in sorted order; empty when there is none.
std::optional<std::string> find_entry(const Path& folder, std::string_view name) {
    std::error_code ec;
    if (fsys::exists(folder / native_name(name), ec)) return native_name(name);
    std::optional<std::string> best;
    fsys::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    for (; it != fsys::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string native = it->path().filename().string();
        if (!text::equal_nocase(suite_name(native), name)) continue;
        if (!best || native < *best) best = std::move(native);
    }
    return best;
}

} // namespace

Path resolve_under(const Path& base, std::string_view relative) {
    Path out = base;
    std::size_t depth = 0;
    bool exists_so_far = folder_exists(base);
    const auto parts = split_components(relative);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part == ".") continue;
        if (part == "..") {
            if (depth > 0) {
                out = out.parent_path();
                --depth;
                exists_so_far = folder_exists(out);
            }
            continue;
        }
        std::optional<std::string> found;
        if (exists_so_far) {
            found = find_entry(out, part);
            if (!found && i + 1 == parts.size() && ends_with_exe(part))
                found = find_entry(out, part.substr(0, part.size() - 4));
        }
        if (found) {
            out /= *found;
        } else {
            out /= native_name(part);
            exists_so_far = false;
        }
        ++depth;
    }
    return out;
}

bool is_plain_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

Installation::Installation(Path root) {
    std::error_code ec;
    Path abs = fsys::absolute(root, ec);
    root_ = (ec ? root : abs).lexically_normal();
    std::string native = root_.string();
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    root_ = native;
    folder_text_ = suite_name(native);
    door_ = std::make_shared<Root>(root_);
}

void Installation::drive_c(Path folder) {
    drive_c_ = std::move(folder);
    drive_door_ = drive_c_.empty() ? nullptr : std::make_shared<Root>(drive_c_);
}

namespace {

// `native` below `base` as a relative path, or empty when it is not written below it.
std::optional<Path> below(const Path& base, const Path& native) {
    if (base.empty()) return std::nullopt;
    const Path n = native.lexically_normal();
    auto it = n.begin();
    for (const Path& part : base) {
        if (part.empty()) continue;
        if (it == n.end() || *it != part) return std::nullopt;
        ++it;
    }
    Path rel;
    for (; it != n.end(); ++it) {
        if (it->empty() || *it == ".") continue;
        if (*it == "..") return std::nullopt;
        rel /= *it;
    }
    return rel;
}

} // namespace

Place Installation::place(std::string_view suite_path, Links links) const {
    return place_of(resolve(suite_path), links);
}

Place Installation::place_of(const Path& native, Links links) const {
    if (native.empty()) return Place();
    if (auto rel = below(root_, native)) return Place(door_, *rel, links);
    if (drive_door_)
        if (auto rel = below(drive_c_, native)) return Place(drive_door_, *rel, links);
    return Place::in_own_folder(native.lexically_normal(), links);
}

bool Installation::holds(const Path& native) const {
    const auto rel = below(root_, native);
    return rel && !Place(door_, *rel).leads_out();
}

Place Installation::folder_root(const Path& native_folder, Links links) {
    if (native_folder.empty()) return Place();
    return Place(std::make_shared<Root>(native_folder.lexically_normal()), Path(), links);
}

Installation Installation::of_running_program() {
    std::error_code ec;
    const Path exe = fsys::read_symlink("/proc/self/exe", ec);
    if (ec) return Installation(fsys::current_path(ec));
    return Installation(exe.parent_path());
}

std::string Installation::suite_path(std::string_view relative) const {
    while (!relative.empty() && (relative.front() == '\\' || relative.front() == '/'))
        relative.remove_prefix(1);
    if (relative.empty()) return folder_text_;
    std::string out = folder_text_;
    if (out.back() != '/') out += '\\';
    out += relative;
    return out;
}

Path Installation::resolve(std::string_view p) const {
    if (p.size() >= 2 && (p[0] == 'C' || p[0] == 'c') && p[1] == ':') {
        // An empty path is no file: every test on it fails and every write to it is refused.
        if (drive_c_.empty()) return Path();
        return resolve_under(drive_c_, p.substr(2));
    }
    const std::string_view root = folder_text_;
    if (p.size() >= root.size() && p.substr(0, root.size()) == root &&
        (p.size() == root.size() || p[root.size()] == '\\' || p[root.size()] == '/' || root == "/"))
        return resolve_under(root_, p.substr(root.size()));
    if (!p.empty() && p[0] == '/') return resolve_under(Path("/"), p);
    return resolve_under(root_, p);
}

std::optional<Path> Installation::resolve_inside(std::string_view folder,
                                                 std::string_view relative) const {
    if (!relative.empty() && (relative[0] == '/' || relative[0] == '\\')) {
        // A leading backslash is the suite's relative form; a leading '/' is a native root.
        if (relative[0] == '/') return std::nullopt;
    }
    if (relative.find(':') != std::string_view::npos) return std::nullopt;
    for (std::string_view part : split_components(relative))
        if (part == ".." || part.find('\0') != std::string_view::npos) return std::nullopt;
    return resolve_under(resolve(folder), relative);
}

bool Installation::make_folder(std::string_view p) const {
    return place(p).make_folder();
}

bool Installation::copy_file(std::string_view from, std::string_view to, bool overwrite) const {
    return place(from).copy_to(place(to), overwrite);
}

bool Installation::copy_folder(std::string_view from, std::string_view to) const {
    return place(from).copy_folder_to(place(to));
}

bool Installation::move(std::string_view from, std::string_view to) const {
    return place(from).move_to(place(to));
}

bool Installation::delete_file(std::string_view p) const {
    return place(p).remove_file();
}

bool Installation::delete_folder(std::string_view p) const {
    return place(p).remove_folder();
}

bool Installation::write_file_atomic(std::string_view p, std::string_view data) const {
    return place(p).write_atomic(data);
}

bool Installation::write_lines_atomic(std::string_view p,
                                      const std::vector<std::string>& lines) const {
    return place(p).write_lines_atomic(lines);
}

} // namespace platform::fs
