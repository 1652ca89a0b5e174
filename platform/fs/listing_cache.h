// Resolves many paths under one installation without reading a folder twice: each folder's
// listing is read once and kept, so unpacking thousands of new files into one folder reads it
// once instead of once per file. Names the caller makes are told with added(); changes made by
// anyone else meanwhile are not seen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/fs/paths.h"

namespace platform::fs {

class ListingCache {
public:
    explicit ListingCache(const Installation& inst) : inst_(inst) {}

    // The same path as inst.resolve_inside("", relative), or empty where that is.
    std::optional<Path> resolve_inside(std::string_view relative);
    // The name `native` now stands in `folder`.
    void added(const Path& folder, const std::string& native);
    // Whether the folder of `native` (or its nearest existing parent, for a folder still to be
    // made) is reached from the installation folder with no link on the way: asked once per
    // folder, as entries are renamed into place there.
    bool holds(const Path& native);
    const Installation& installation() const { return inst_; }

private:
    struct Listing {
        std::unordered_set<std::string> names;               // native names as on disk
        std::unordered_map<std::string, std::string> folded; // upper-case suite name -> native
    };
    Listing& listing(const Path& folder);
    std::optional<std::string> find(const Path& folder, std::string_view name);

    const Installation& inst_;
    std::unordered_map<std::string, Listing> listings_;
    std::unordered_map<std::string, bool> held_;
};

} // namespace platform::fs
