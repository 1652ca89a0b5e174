/*
 * Turns suite paths into native ones a component at a time, answering from folder listings held in
 * memory. A listing is read on first use and afterwards grows only through added(), so a caller
 * has to report each name it creates or later lookups miss it. An exact spelling wins over a match
 * by upper-case key. Once a component is not found, the ones after it are appended as given,
 * without a lookup.
 */
#include "platform/fs/listing_cache.h"

#include <unistd.h>

#include <vector>

#include "platform/fs/folder_names.h"
#include "platform/fs/path_components.h"
#include "platform/text/compare.h"

namespace platform::fs {
namespace {

void keep_first(std::unordered_map<std::string, std::string>& folded, const std::string& native) {
    // The first match in byte order, as a resolve without the cache picks it.
    auto [it, fresh] = folded.emplace(text::to_upper(suite_name(native)), native);
    // Of "readme" and "README" the key keeps "README", capitals sorting first, whichever order the
    // names arrive in.
    if (!fresh && native < it->second) it->second = native;
}

} // namespace

// The reference stays good while other folders are added: an unordered_map does not move its
// elements when it grows.
ListingCache::Listing& ListingCache::listing(const Path& folder) {
    auto [it, fresh] = listings_.try_emplace(folder.string());
    if (!fresh) return it->second;
    for (std::string& native : folder_names(folder)) {
        // Comes before the insert, which moves `native` away.
        keep_first(it->second.folded, native);
        it->second.names.insert(std::move(native));
    }
    return it->second;
}

std::optional<std::string> ListingCache::find(const Path& folder, std::string_view name) {
    Listing& l = listing(folder);
    std::string native = native_name(name);
    if (l.names.count(native)) return native;
    const auto it = l.folded.find(text::to_upper(name));
    if (it == l.folded.end()) return std::nullopt;
    return it->second;
}

void ListingCache::added(const Path& folder, const std::string& native) {
    Listing& l = listing(folder);
    if (l.names.insert(native).second) keep_first(l.folded, native);
}

bool ListingCache::holds(const Path& native) {
    const auto [it, fresh] = held_.try_emplace(native.parent_path().string(), false);
    if (fresh) {
        Path folder = native.parent_path();
        // Ends at the root or at a single relative name, even when nothing on the path exists.
        while (!folder_exists(folder) && folder.has_relative_path() && folder.has_parent_path())
            folder = folder.parent_path();
        const int fd = inst_.place_of(folder, Links::none).open_folder();
        it->second = fd >= 0;
        if (fd >= 0) ::close(fd);
    }
    return it->second;
}

std::optional<Path> ListingCache::resolve_inside(std::string_view relative) {
    if (!relative.empty() && relative[0] == '/') return std::nullopt;
    if (relative.find(':') != std::string_view::npos) return std::nullopt;
    const auto parts = split_components(relative);
    for (std::string_view part : parts)
        if (part == ".." || part.find('\0') != std::string_view::npos) return std::nullopt;
    Path out = inst_.root();
    bool exists_so_far = folder_exists(out);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part == ".") continue;
        std::optional<std::string> found;
        if (exists_so_far) {
            found = find(out, part);
            // A last component "TOOL.EXE" with no entry of its own is looked for as "TOOL".
            if (!found && i + 1 == parts.size() && ends_with_exe(part))
                found = find(out, part.substr(0, part.size() - 4));
        }
        if (found) {
            // Also a name the caller added for a folder it is still to make: the listing of
            // a missing folder holds only what was added to it.
            out /= *found;
        } else {
            out /= native_name(part);
            exists_so_far = false;
        }
    }
    return out;
}

} // namespace platform::fs
