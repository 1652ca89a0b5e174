// The names of a folder read straight from the kernel are those a directory stream gives.
#include "platform/fs/folder_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "tests/platform/fs/fs_fixture.h"

namespace platform::fs {
namespace {

using FolderNamesTest = testing::TempFolder;

// The order of a folder's entries is unspecified, so both sides are sorted before they are
// compared.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The reference side: the standard iterator leaves out "." and "..", so folder_names must do so
// too. It throws if the folder cannot be opened, so it is used only on folders the test has made.
std::vector<std::string> Stream_Names(const Path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    return Sorted(names);
}

// Folders of every shape: empty, hidden and spaced names and a subfolder, names that are not
// UTF-8, and more entries than one read of the kernel's returns.
TEST_F(FolderNamesTest, NamesAreThoseOfTheDirectoryStream) {
    // The counts are fixed by hand so that a reference list that fell short could not pass
    // unnoticed. "few" has 4: three files and sub, whose own file inner is not counted.
    const struct {
        const char* folder;
        std::size_t entries;
    } cases[] = {{"empty", 0}, {"few", 4}, {"many", 3000}};
    std::filesystem::create_directories(dir_ / "empty");
    put("few/.hidden", "a");
    put("few/two words.TXT", "b");
    put("few/sub/inner", "c");
    // The byte E9 followed by an ASCII letter or dot is not valid UTF-8; the name must come back
    // byte for byte.
    put("few/\xE9t\xE9.uwx", "d");
    // Each name has 45 to 48 bytes, so the names alone exceed 135000 bytes.
    for (int i = 0; i < 3000; ++i)
        put("many/" + std::string(40, 'n') + std::to_string(i) + ".SEQ", "");
    for (const auto& c : cases) {
        const Path folder = dir_ / c.folder;
        const std::vector<std::string> want = Stream_Names(folder);
        EXPECT_EQ(want.size(), c.entries) << c.folder;
        EXPECT_EQ(Sorted(folder_names(folder)), want) << c.folder;
        // Through a descriptor opened only as a place, which stays open and usable.
        const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        // An O_PATH descriptor cannot itself be read for entries, so folder_names_at has to manage
        // with one that only marks the place.
        ASSERT_GE(dir, 0);
        std::vector<std::string> at;
        EXPECT_TRUE(folder_names_at(dir, at)) << c.folder;
        EXPECT_EQ(Sorted(at), want) << c.folder;
        // Emptied so that the second pass cannot pass on leftovers; a read position kept from the
        // first pass would show as missing names.
        at.clear();
        EXPECT_TRUE(folder_names_at(dir, at)) << c.folder;
        EXPECT_EQ(Sorted(at), want) << c.folder;
        ::close(dir);
    }
}

// Each entry's type is what the name leads to, links followed.
TEST_F(FolderNamesTest, EntriesCarryTheTypeTheirNameLeadsTo) {
    namespace fsys = std::filesystem;
    put("f/plain.txt", "x");
    fsys::create_directories(dir_ / "f/folder");
    // Relative targets are resolved from f, the folder that holds the link, not from the working
    // folder.
    fsys::create_symlink("plain.txt", dir_ / "f/to_plain");
    fsys::create_symlink("folder", dir_ / "f/to_folder");
    fsys::create_symlink("nowhere", dir_ / "f/dangling");
    ASSERT_EQ(::mkfifo((dir_ / "f/pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        fsys::file_type type;
    } cases[] = {
        {"plain.txt", fsys::file_type::regular},  {"folder", fsys::file_type::directory},
        {"to_plain", fsys::file_type::regular},   {"to_folder", fsys::file_type::directory},
        {"dangling", fsys::file_type::not_found}, {"pipe", fsys::file_type::fifo}};
    const std::vector<FolderEntry> entries = folder_entries(dir_ / "f");
    // Equal counts, with each expected name found below, mean that there is no extra entry. A
    // mismatch stops the test here.
    ASSERT_EQ(entries.size(), std::size(cases));
    for (const auto& c : cases) {
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const FolderEntry& e) { return e.name == c.name; });
        ASSERT_NE(it, entries.end()) << c.name;
        EXPECT_EQ(it->type, c.type) << c.name;
        std::error_code ec;
        // Checks the table itself against the standard library, whose status also follows links
        // and gives not_found for the dangling one.
        EXPECT_EQ(it->type, fsys::status(dir_ / "f" / c.name, ec).type()) << c.name;
    }
    EXPECT_TRUE(folder_entries(dir_ / "missing").empty());
}

TEST_F(FolderNamesTest, NothingIsListedWhereThereIsNoFolder) {
    put("file.txt", "x");
    // A missing folder, a plain file and an empty path all give an empty list rather than an
    // exception.
    for (const Path& p : {dir_ / "missing", dir_ / "file.txt", Path()})
        EXPECT_TRUE(folder_names(p).empty()) << p;
    const int file = ::open((dir_ / "file.txt").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    std::vector<std::string> names;
    EXPECT_FALSE(folder_names_at(file, names));
    EXPECT_TRUE(names.empty());
    ::close(file);
    // -1 is what a failed open returns, so passing it on unchecked must give false.
    EXPECT_FALSE(folder_names_at(-1, names));
}

} // namespace
} // namespace platform::fs
