// What an Installation keeps while it is held (Installation::Hold): the paths its suite paths
// resolve to, what the disk holds at them, folder listings and whole files, each as first seen.
// Anything the door changes in this process drops all of it.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/fs/files.h"
#include "platform/text/lines.h"

namespace platform::fs {

struct InstallMemo {
    std::mutex lock;
    std::atomic<int> holds{0};
    std::uint64_t changes = 0;
    std::unordered_map<std::string, Path> resolved;
    std::unordered_map<std::string, std::optional<Path>> inside;
    std::unordered_map<std::string, std::filesystem::file_type> types;
    std::unordered_map<std::string, std::vector<std::string>> listings;
    std::unordered_map<std::string, std::optional<std::string>> files;
    std::unordered_map<std::string, std::optional<text::Lines>> lines;

    bool held() const { return holds.load(std::memory_order_relaxed) > 0; }
    void clear();
    // Drops what was kept when the door changed anything since it was kept. Under `lock`.
    void drop_if_changed();

    // The kept value of `key` in `map`, or `make()` kept while held; `make` runs unlocked (it
    // may resolve paths through the same memo). `keep(value)` says whether a value is kept.
    template <class Map, class Make, class Keep>
    typename Map::mapped_type get(Map InstallMemo::*map, const std::string& key, Make make,
                                  Keep keep) {
        if (!held()) return make();
        {
            const std::lock_guard<std::mutex> g(lock);
            drop_if_changed();
            const auto it = (this->*map).find(key);
            if (it != (this->*map).end()) return it->second;
        }
        const std::uint64_t before = change_count_now();
        auto value = make();
        if (keep(value)) {
            const std::lock_guard<std::mutex> g(lock);
            drop_if_changed();
            // Kept only when nothing changed while it was made.
            if (changes == before && held()) (this->*map).emplace(key, value);
        }
        return value;
    }

    // Keeps `value` for `key` while held, when the door changed nothing since `before`
    // (change_count() when the value was taken).
    template <class Map, class Value>
    void put(Map InstallMemo::*map, const std::string& key, Value value, std::uint64_t before) {
        if (!held()) return;
        const std::lock_guard<std::mutex> g(lock);
        drop_if_changed();
        if (changes == before) (this->*map).insert_or_assign(key, std::move(value));
    }

private:
    static std::uint64_t change_count_now();
};

} // namespace platform::fs
