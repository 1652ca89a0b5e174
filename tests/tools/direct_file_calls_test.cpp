// Every open, create, rename and delete of the suite goes through platform/fs, which keeps it
// beneath its root. This lists the calls that would open or change a file by a native path of
// their own anywhere else in the suite's sources; none may be there but the files named below,
// each with the reason it is still there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;

// The folders of the suite's programs and libraries (tools, tests, benchmarks and fuzz targets
// are not the suite).
const char* const kSuiteFolders[] = {"aircraft_editor", "apps",     "datasetup", "navindex",
                                     "planner",         "platform", "plotter",   "routebuilder",
                                     "shared",          "simexport"};

// Direct file operations: streams on a path, stdio and POSIX opens, std::filesystem writes and
// the POSIX calls that create, rename or delete by name; Qt's own files (QFile, an image or a
// PDF saved or written by name, a printer writing a file, folders made or removed); and a
// place rooted at a file's own folder, which would follow a folder link out of the
// installation the file lies in (Place::of_path roots it there).
const std::regex kDirect(
    R"(\bstd::(o|i)?fstream\b|\bfopen\s*\(|(^|[^\w])::(open|openat|creat|mkdir|rmdir|unlink|unlinkat|)"
    R"(rename|renameat|mkstemp|truncate)\s*\(|\bstd::(rename|tmpfile)\s*\(|)"
    R"(\b(filesystem|fsys|sfs|stdfs)::(create_directory|create_directories|remove|remove_all|)"
    R"(rename|copy|copy_file|resize_file|permissions|create_symlink|create_directory_symlink|)"
    R"(create_hard_link)\b|\bfs::write_\w*atomic\s*\(|)"
    R"(\bQ(Save)?File\b|\bQImageWriter\b|\bQPdfWriter\s+\w+\s*\(\s*[^&)\s]|)"
    R"(\.save\s*\(\s*[^&)\s]|\bsetOutputFileName\s*\(|\bmkpath\s*\(|\bmkdir\s*\(|)"
    R"(\bremoveRecursively\s*\(|\bQDir::remove|\bin_own_folder\s*\()");

// Words one of those calls holds: lines without any are not searched further.
const char* const kWords[] = {
    "fstream",     "fopen",   "open",       "creat",   "mkdir",       "rmdir",        "unlink",
    "rename",      "mkstemp", "truncate",   "tmpfile", "remove",      "copy",         "resize",
    "permissions", "symlink", "link",       "atomic",  "QFile",       "QSaveFile",    "QImage",
    "QPdf",        "save",    "OutputFile", "mkpath",  "Recursively", "in_own_folder"};

bool may_hold_a_call(const std::string& line) {
    for (const char* w : kWords)
        if (line.find(w) != std::string::npos) return true;
    return false;
}

// Files not moved yet, each with its reason: none. A file that must wait for its move is named
// here with why, and the test says when it no longer needs its place.
const std::map<std::string, std::string> kNotYetMoved = {};

// Lines that look like one of those calls and are none, each with why: "file: code".
const std::map<std::string, std::string> kNoFileOperation = {
    {"platform/qt/qt_host.cpp: printer.setOutputFileName(target_.pdf_path);",
     "fills the print set-up dialog in; that printer never prints"},
    {"shared/container/container_reader.cpp: return platform::fs::Place::in_own_folder(container);",
     "the container is the file the user chose to import, a root of its own wherever it lies"},
};

std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    const auto last = line.find_last_not_of(" \t");
    return first == std::string::npos ? "" : line.substr(first, last - first + 1);
}

TEST(OneDoorSources, NoFileIsOpenedOrChangedOutsideTheDoor) {
    const fs::path top = TRAVENOR_SOURCE_DIR;
    std::vector<std::string> found, moved;
    std::map<std::string, bool> seen; // the lines of kNoFileOperation met
    for (const char* folder : kSuiteFolders) {
        for (const auto& e : fs::recursive_directory_iterator(top / folder)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string rel = fs::relative(e.path(), top).generic_string();
            if (rel.rfind("platform/fs/", 0) == 0) continue; // the door itself
            std::ifstream in(e.path());
            bool direct = false;
            int n = 0;
            for (std::string line; std::getline(in, line);) {
                ++n;
                const auto comment = line.find("//");
                if (comment != std::string::npos) line.erase(comment);
                if (!may_hold_a_call(line) || !std::regex_search(line, kDirect)) continue;
                if (kNoFileOperation.count(rel + ": " + trimmed(line))) {
                    seen[rel + ": " + trimmed(line)] = true;
                    continue;
                }
                direct = true;
                if (!kNotYetMoved.count(rel))
                    found.push_back(rel + ":" + std::to_string(n) + ": " + line);
            }
            if (!direct && kNotYetMoved.count(rel)) moved.push_back(rel);
        }
    }
    std::string list;
    for (const std::string& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "direct file operations outside platform/fs:" << list;
    std::string gone;
    for (const std::string& f : moved) gone += " " + f;
    EXPECT_TRUE(moved.empty()) << "moved onto the door, to be taken off the list:" << gone;
    for (const auto& [line, why] : kNoFileOperation)
        EXPECT_TRUE(seen.count(line)) << "no longer there, to be taken off the list: " << line;
}

} // namespace
