#include "platform/fs/paths.h"

#include <unistd.h>

#include <mutex>

#include "platform/fs/folder_names.h"
#include "platform/fs/install_memo.h"
#include "platform/fs/path_components.h"
#include "platform/text/compare.h"

namespace platform::fs {
namespace fsys = std::filesystem;
namespace {

// The native names of the entries of `folder` (none when it cannot be listed).
std::vector<std::string> entries_of(const Path& folder) {
    return folder_names(folder);
}

// The entry of `folder` named `name` without regard to case: an exact match first, else the
// first match in sorted order; empty when there is none. A held `memo` keeps the folder's
// listing for the next name missed in it.
std::optional<std::string> find_entry(const Path& folder, std::string_view name,
                                      InstallMemo* memo) {
    std::error_code ec;
    if (fsys::exists(folder / native_name(name), ec)) return native_name(name);
    std::string key = folder.string();
    key.append("\0\0entries", 9);
    const std::vector<std::string> names =
        memo ? memo->get(
                   &InstallMemo::listings, key, [&] { return entries_of(folder); },
                   [](const std::vector<std::string>&) { return true; })
             : entries_of(folder);
    std::optional<std::string> best;
    for (const std::string& native : names) {
        if (!text::equal_nocase(suite_name(native), name)) continue;
        if (!best || native < *best) best = native;
    }
    return best;
}

} // namespace

namespace {

// `parts` under `base` spelt exactly as given, when that path exists: then the walk below would
// find each component under its own name, and one call settles what a call per component does.
std::optional<Path> exact_path(const Path& base, const std::vector<std::string_view>& parts,
                               fsys::file_type* type) {
    Path out = base;
    for (const std::string_view part : parts) {
        if (part == "." || part == "..") return std::nullopt;
        out /= native_name(part);
    }
    if (parts.empty()) return std::nullopt;
    std::error_code ec;
    const fsys::file_type t = fsys::status(out, ec).type();
    if (t == fsys::file_type::none || t == fsys::file_type::not_found) return std::nullopt;
    if (type) *type = t;
    return out;
}

} // namespace

namespace {

// resolve_under; with a `memo` that is held, a folder searched for a name not spelt as on disk
// is listed once while it stays held.
Path resolve_walk(const Path& base, std::string_view relative, fsys::file_type* type,
                  InstallMemo* memo) {
    const auto parts = split_components(relative);
    if (auto exact = exact_path(base, parts, type)) return *std::move(exact);
    Path out = base;
    std::size_t depth = 0;
    bool exists_so_far = folder_exists(base);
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
            found = find_entry(out, part, memo);
            if (!found && i + 1 == parts.size() && ends_with_exe(part))
                found = find_entry(out, part.substr(0, part.size() - 4), memo);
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

} // namespace

Path resolve_under(const Path& base, std::string_view relative, fsys::file_type* type) {
    return resolve_walk(base, relative, type, nullptr);
}

bool is_plain_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name)
        if (c == '\\' || c == '/' || c == ':' || c == '\0') return false;
    return true;
}

namespace {

// The innermost of `roots` that `native` lies beneath, with the path below it.
std::shared_ptr<const Root> innermost(const std::vector<std::shared_ptr<const Root>>& roots,
                                      const Path& native, Path& below) {
    std::shared_ptr<const Root> best;
    for (const auto& root : roots) {
        const auto rel = path_below(root->folder(), native);
        if (rel && (!best || root->folder().native().size() > best->folder().native().size())) {
            best = root;
            below = *rel;
        }
    }
    return best;
}

} // namespace

// The roots of the folders settings name: see folder_roots().
struct Installation::FolderRoots {
    std::mutex lock;
    std::vector<std::shared_ptr<const Root>> roots;
};

Installation::Installation(Path root)
    : memo_(std::make_shared<InstallMemo>()), folder_roots_(std::make_shared<FolderRoots>()) {
    std::error_code ec;
    Path abs = fsys::absolute(root, ec);
    root_ = (ec ? root : abs).lexically_normal();
    std::string native = root_.string();
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    root_ = native;
    folder_text_ = suite_name(native);
    door_ = std::make_shared<Root>(root_);
    keep_beneath(door_);
}

void Installation::drive_c(Path folder) {
    drive_c_ = std::move(folder);
    drive_door_ = drive_c_.empty() ? nullptr : std::make_shared<Root>(drive_c_);
    keep_beneath(drive_door_);
}

Place Installation::place(std::string_view suite_path, Links links) const {
    return place_of(resolve(suite_path), links);
}

Place Installation::place_of(const Path& native, Links links) const {
    if (native.empty()) return Place();
    if (auto rel = path_below(root_, native)) return Place(door_, *rel, links);
    if (drive_door_)
        if (auto rel = path_below(drive_c_, native)) return Place(drive_door_, *rel, links);
    // A folder a setting names (the innermost, when one lies in another), else as any native
    // path: Place::of_path also knows the folders of other installations.
    std::shared_ptr<const Root> best;
    Path best_rel;
    {
        const std::lock_guard<std::mutex> hold(folder_roots_->lock);
        best = innermost(folder_roots_->roots, native, best_rel);
    }
    if (best) return Place(std::move(best), best_rel, links);
    return Place::of_path(native, links);
}

Path Installation::setting_folder(std::string_view folder) const {
    if (folder.empty()) return Path();
    Path native = resolve(folder).lexically_normal();
    while (native.has_relative_path() && !native.has_filename()) native = native.parent_path();
    // Inside the installation a folder is already beneath its root; "/" guards nothing.
    if (native.empty() || native == native.root_path() || path_below(root_, native)) return Path();
    return native;
}

std::shared_ptr<const Root>
Installation::derived_root(const std::vector<std::shared_ptr<const Root>>& named,
                           const Path& native) {
    Path below;
    std::shared_ptr<const Root> base = innermost(named, native, below);
    if (!base) {
        base = std::make_shared<const Root>(native.parent_path());
        below = native.filename();
    }
    if (below.empty()) return base;
    return std::make_shared<const Root>(std::move(base), below);
}

void Installation::folder_roots(const std::vector<std::string>& suite_folders,
                                const std::vector<std::string>& derived_folders) const {
    std::vector<std::shared_ptr<const Root>> roots;
    for (const std::string& folder : suite_folders) {
        const Path native = setting_folder(folder);
        if (native.empty()) continue;
        auto root = std::make_shared<const Root>(native);
        keep_beneath(root);
        roots.push_back(std::move(root));
    }
    const std::vector<std::shared_ptr<const Root>> named = roots;
    for (const std::string& folder : derived_folders) {
        const Path native = setting_folder(folder);
        if (native.empty()) continue;
        auto root = derived_root(named, native);
        keep_beneath(root);
        roots.push_back(std::move(root));
    }
    const std::lock_guard<std::mutex> hold(folder_roots_->lock);
    folder_roots_->roots = std::move(roots);
}

bool Installation::derived_through_link(std::string_view base, std::string_view derived) const {
    const Path from = setting_folder(base);
    const Path native = setting_folder(derived);
    if (from.empty() || native.empty()) return false;
    const auto below = path_below(from, native);
    if (!below || below->empty()) return false;
    return Place(std::make_shared<const Root>(from), *below, Links::none).leads_out();
}

bool Installation::holds(const Path& native) const {
    const auto rel = path_below(root_, native);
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
    fsys::file_type type = fsys::file_type::none;
    const std::uint64_t before = change_count();
    Path at = memo_->get(
        &InstallMemo::resolved, std::string(p), [&] { return resolve_now(p, &type); },
        [](const Path&) { return true; });
    // What the resolution found there answers the test of the same path that usually follows.
    if (type != fsys::file_type::none) memo_->put(&InstallMemo::types, at.string(), type, before);
    return at;
}

Path Installation::resolve_now(std::string_view p, fsys::file_type* type) const {
    if (p.size() >= 2 && (p[0] == 'C' || p[0] == 'c') && p[1] == ':') {
        // An empty path is no file: every test on it fails and every write to it is refused.
        if (drive_c_.empty()) return Path();
        return resolve_walk(drive_c_, p.substr(2), type, memo_.get());
    }
    const std::string_view root = folder_text_;
    if (p.size() >= root.size() && p.substr(0, root.size()) == root &&
        (p.size() == root.size() || p[root.size()] == '\\' || p[root.size()] == '/' || root == "/"))
        return resolve_walk(root_, p.substr(root.size()), type, memo_.get());
    if (!p.empty() && p[0] == '/') return resolve_walk(Path("/"), p, type, memo_.get());
    return resolve_walk(root_, p, type, memo_.get());
}

std::optional<Path> Installation::resolve_inside(std::string_view folder,
                                                 std::string_view relative) const {
    std::string key(folder);
    key += '\0';
    key += relative;
    return memo_->get(
        &InstallMemo::inside, key,
        [&]() -> std::optional<Path> {
            if (!relative.empty() && (relative[0] == '/' || relative[0] == '\\')) {
                // A leading backslash is the suite's relative form; a leading '/' is a native root.
                if (relative[0] == '/') return std::nullopt;
            }
            if (relative.find(':') != std::string_view::npos) return std::nullopt;
            for (std::string_view part : split_components(relative))
                if (part == ".." || part.find('\0') != std::string_view::npos) return std::nullopt;
            return resolve_walk(resolve(folder), relative, nullptr, memo_.get());
        },
        [](const std::optional<Path>&) { return true; });
}

namespace {

std::filesystem::file_type type_of(const Path& p) {
    std::error_code ec;
    return fsys::status(p, ec).type();
}

} // namespace

Installation::Hold::Hold(const Installation& inst) : memo_(inst.memo_) {
    ++memo_->holds;
}

Installation::Hold::~Hold() {
    if (--memo_->holds > 0) return;
    const std::lock_guard<std::mutex> g(memo_->lock);
    memo_->clear();
}

bool Installation::exists(std::string_view p) const {
    const Path at = resolve(p);
    const auto t = memo_->get(
        &InstallMemo::types, at.string(), [&] { return type_of(at); },
        [](fsys::file_type) { return true; });
    return t != fsys::file_type::none && t != fsys::file_type::not_found;
}

bool Installation::file_exists(std::string_view p) const {
    const Path at = resolve(p);
    return memo_->get(
               &InstallMemo::types, at.string(), [&] { return type_of(at); },
               [](fsys::file_type) { return true; }) == fsys::file_type::regular;
}

bool Installation::folder_exists(std::string_view p) const {
    const Path at = resolve(p);
    return memo_->get(
               &InstallMemo::types, at.string(), [&] { return type_of(at); },
               [](fsys::file_type) { return true; }) == fsys::file_type::directory;
}

std::vector<std::string> Installation::list(std::string_view folder, std::string_view patterns,
                                            Kind kind) const {
    const Path at = resolve(folder);
    std::string key = at.string();
    key += '\0';
    key += patterns;
    key += kind == Kind::Files ? "\0f" : "\0d";
    return memo_->get(
        &InstallMemo::listings, key, [&] { return fs::list(at, patterns, kind); },
        [](const std::vector<std::string>&) { return true; });
}

namespace {

// `relative` under `base` spelt exactly as given: the path the resolvers settle on whenever
// something is there. None for a path the walk would treat otherwise ("." or "..").
std::optional<Path> spelt_under(const Path& base, std::string_view relative) {
    const auto parts = split_components(relative);
    if (parts.empty()) return std::nullopt;
    Path out = base;
    for (const std::string_view part : parts) {
        if (part == "." || part == "..") return std::nullopt;
        out /= native_name(part);
    }
    return out;
}

// A suite path spelt exactly as given, from where resolve_now starts its walk.
std::optional<Path> spelt_now(const Installation& inst, std::string_view p) {
    if (p.size() >= 2 && (p[0] == 'C' || p[0] == 'c') && p[1] == ':') {
        if (inst.drive_c().empty()) return std::nullopt;
        return spelt_under(inst.drive_c(), p.substr(2));
    }
    const std::string_view root = inst.folder();
    if (p.size() >= root.size() && p.substr(0, root.size()) == root &&
        (p.size() == root.size() || p[root.size()] == '\\' || p[root.size()] == '/' || root == "/"))
        return spelt_under(inst.root(), p.substr(root.size()));
    if (!p.empty() && p[0] == '/') return spelt_under(Path("/"), p);
    return spelt_under(inst.root(), p);
}

} // namespace

bool Installation::read_file(std::string_view p, std::string& data) const {
    // A file spelt as on disk is opened at once: the open's own check settles what a lookup of
    // the name beforehand would, and one call fewer is made. Any other is looked for first.
    const auto read_at = [this](const Place& at) {
        return memo_->get(
            &InstallMemo::files, at.native().string(),
            [&]() -> std::optional<std::string> {
                std::string d;
                if (!at.read(d)) return std::nullopt;
                return d;
            },
            [](const std::optional<std::string>& d) { return d.has_value(); });
    };
    if (const auto spelt = spelt_now(*this, p)) {
        if (auto read = read_at(place_of(*spelt))) {
            data = std::move(*read);
            return true;
        }
    }
    auto read = read_at(place(p));
    if (!read) {
        data.clear();
        return false;
    }
    data = std::move(*read);
    return true;
}

std::optional<text::Lines> Installation::read_lines(std::string_view p) const {
    // As read_file: a file spelt as on disk is opened at once.
    const auto read_at = [this](const Place& at) {
        return memo_->get(
            &InstallMemo::lines, at.native().string(), [&] { return at.read_lines(); },
            [](const std::optional<text::Lines>& l) { return l.has_value(); });
    };
    if (const auto spelt = spelt_now(*this, p))
        if (auto lines = read_at(place_of(*spelt))) return lines;
    return read_at(place(p));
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
