// The file-system object of the suite on native paths (already resolved, see paths.h): exists,
// last-modified time, sorted listing and whole-file reads. Whatever creates, writes, renames or
// deletes goes through a Place (door.h), which keeps it beneath its root. No function throws;
// failures come back as false or an empty result.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/lines.h"

namespace platform::fs {

using Path = std::filesystem::path;

bool exists(const Path& p);        // a file or a folder
bool file_exists(const Path& p);   // a regular file (or a link to one)
bool folder_exists(const Path& p); // a folder (or a link to one)

// Last-modified time in seconds since 1970-01-01 00:00 UTC; empty when the path is missing.
std::optional<std::int64_t> modified_time(const Path& p);
// Size in bytes; empty when the file is missing.
std::optional<std::uintmax_t> file_size(const Path& p);
// A file that its mode lets nobody write (the user's read-only mark); false when it is missing.
bool read_only(const Path& p);

enum class Kind { Files, Folders };

// Names (Windows-1252 text) in `folder` matching the DOS wildcards `patterns` (';'-separated,
// see wildcard.h), sorted in ascending order without regard to case; names that differ only in
// case follow in byte order. Entries starting with '.' are not listed. A missing folder gives an
// empty list.
std::vector<std::string> list(const Path& folder, std::string_view patterns = "*",
                              Kind kind = Kind::Files);

// Reads a whole file as bytes; false when it cannot be read or is no file (a folder, a device,
// a pipe).
bool read_file(const Path& p, std::string& data);
// Reads a whole text file and splits its lines (CR LF, LF or CR); empty when it cannot be read.
std::optional<text::Lines> read_lines(const Path& p);

// A native file name from suite text (Windows-1252 bytes become UTF-8 on disk) and back.
std::string native_name(std::string_view suite_name);
std::string suite_name(const std::string& native);

} // namespace platform::fs
