/*
 * Runs the file and folder operations of Installation, and the free readers beside it, against
 * real files in a temporary folder. The fixture's put and get go straight to the disk with exact
 * names, while the calls under test get backslashes and other letter case, so each check also
 * shows that a name is matched to the one on disk. Most tests build their state step by step, so
 * their lines depend on the order.
 */
#include "tests/platform/fs/fs_fixture.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/files.h"
#include "platform/fs/input_file.h"
#include "platform/fs/line_stream.h"
#include "platform/fs/paths.h"

namespace platform::fs {
namespace {

using FilesTest = testing::TempFolder;

TEST_F(FilesTest, ListingIsSortedWithoutRegardToCaseAndFiltered) {
    // A.dat and a.DAT differ only in case and are two files here; the list must keep both.
    for (const char* n : {"b.dat", "A.dat", "a.DAT", "C.txt", "c.dat", ".hidden.dat"}) put(n, "x");
    put("Sub/x.dat", "x");
    put("xvk200303/Cycle.inf", "x");
    put("XVK200210/Cycle.inf", "x");
    const Installation inst(dir_);
    // The pattern matches in any case, leaves out .hidden.dat and does not go down to Sub/x.dat.
    EXPECT_EQ(inst.list("", "*.dat"),
              (std::vector<std::string>{"A.dat", "a.DAT", "b.dat", "c.dat"}));
    // Several patterns give one sorted list, not one group per pattern: C.txt comes last although
    // *.txt is named first.
    EXPECT_EQ(inst.list("", "*.txt;*.DAT"),
              (std::vector<std::string>{"A.dat", "a.DAT", "b.dat", "c.dat", "C.txt"}));
    EXPECT_EQ(inst.list("", "xvk*", Kind::Folders),
              (std::vector<std::string>{"XVK200210", "xvk200303"}));
    EXPECT_TRUE(inst.list("missing").empty());
}

TEST_F(FilesTest, FileSystemObject) {
    const Installation inst(dir_);
    EXPECT_TRUE(inst.make_folder("Flplan\\Backup\\2026"));
    EXPECT_TRUE(inst.folder_exists("FLPLAN\\backup"));
    EXPECT_FALSE(inst.file_exists("FLPLAN\\backup"));
    ASSERT_TRUE(inst.write_file_atomic("Flplan\\a.txt", "one"));
    EXPECT_TRUE(inst.exists("flplan\\A.TXT"));
    EXPECT_TRUE(inst.copy_file("flplan\\a.txt", "Flplan\\Backup\\b.txt"));
    // With false an existing target is kept: b.txt is there from the copy above, so this one is
    // refused.
    EXPECT_FALSE(inst.copy_file("flplan\\a.txt", "Flplan\\Backup\\b.txt", false));
    EXPECT_FALSE(inst.copy_file("flplan\\none.txt", "Flplan\\c.txt"));
    EXPECT_EQ(get("Flplan/Backup/b.txt"), "one");
    EXPECT_TRUE(inst.move("flplan\\backup\\B.TXT", "Flplan\\moved.txt"));
    EXPECT_FALSE(inst.exists("Flplan\\Backup\\b.txt"));
    EXPECT_EQ(get("Flplan/moved.txt"), "one");
    const auto mtime = inst.modified_time("flplan\\moved.txt");
    ASSERT_TRUE(mtime.has_value());
    // The file was written moments ago, so an unset or zero time fails here.
    EXPECT_GT(*mtime, 1700000000);
    EXPECT_FALSE(inst.modified_time("nothing").has_value());
    EXPECT_TRUE(inst.copy_folder("Flplan", "Copy"));
    EXPECT_TRUE(inst.file_exists("copy\\moved.txt"));
    EXPECT_TRUE(inst.delete_file("Flplan\\moved.txt"));
    EXPECT_FALSE(inst.delete_file("Flplan\\moved.txt"));
    EXPECT_FALSE(inst.delete_file("Flplan")); // a folder is not a file
    // The folder still holds a.txt and Backup, so this also shows that contents go with it.
    EXPECT_TRUE(inst.delete_folder("FLPLAN"));
    EXPECT_FALSE(inst.exists("Flplan"));
}

// What is no file is not read: a folder (whose first read fails, and in a stream throws), a
// device (which may never end), a pipe (whose opening would wait for a writer), a link that
// leads nowhere, a file nobody may read (where the owner of everything is not the one asking).
TEST_F(FilesTest, WholeFileReadersRefuseWhatIsNoFile) {
    std::filesystem::create_directories(dir_ / "folder.txt");
    std::filesystem::create_symlink(dir_ / "gone", dir_ / "dangling.txt");
    ASSERT_EQ(::mkfifo((dir_ / "pipe.txt").c_str(), 0600), 0);
    std::vector<Path> paths = {dir_ / "folder.txt", "/dev/zero", dir_ / "pipe.txt",
                               dir_ / "dangling.txt", dir_ / "missing.txt"};
    // Root can read a file whatever its mode, so the locked file is a case only for other users.
    if (::geteuid() != 0) {
        put("locked.txt", "x\r\n");
        std::filesystem::permissions(dir_ / "locked.txt", std::filesystem::perms::none);
        paths.push_back(dir_ / "locked.txt");
    }
    for (const Path& p : paths) {
        // Filled beforehand to show that a refused read empties the string rather than leaving old
        // bytes.
        std::string data = "old";
        EXPECT_FALSE(read_file(p, data)) << p;
        EXPECT_EQ(data, "") << p;
        EXPECT_FALSE(read_lines(p)) << p;
        InputFile in;
        EXPECT_FALSE(in.open(p)) << p;
        EXPECT_FALSE(in) << p;
        LineStream lines;
        EXPECT_FALSE(lines.open(p)) << p;
    }
    put("plain.txt", "a\r\nb\r\n");
    InputFile in;
    ASSERT_TRUE(in.open(dir_ / "plain.txt"));
    std::string line;
    EXPECT_TRUE(std::getline(in, line));
    // getline drops only the \n; the \r stays because the stream does not translate line ends.
    EXPECT_EQ(line, "a\r");
}

TEST_F(FilesTest, WholeFileWriteReplacesAndReadsBack) {
    const Installation inst(dir_);
    put("XVK.INI", "old");
    // Other letters than the disk's must replace XVK.INI, not add a second file beside it; the
    // listing below would show two.
    ASSERT_TRUE(inst.write_lines_atomic("xvk.ini", {"[A]", "PILOT=X"}));
    EXPECT_EQ(get("XVK.INI"), "[A]\r\nPILOT=X\r\n");
    const auto lines = inst.read_lines("XVK.INI");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->lines, (std::vector<std::string>{"[A]", "PILOT=X"}));
    EXPECT_FALSE(inst.read_lines("none.ini").has_value());
    EXPECT_EQ(inst.list(""), (std::vector<std::string>{"XVK.INI"})); // no temporary left
    // A whole-file write does not make the missing folder.
    EXPECT_FALSE(inst.write_file_atomic("NoFolder\\x.txt", "x"));
}

TEST_F(FilesTest, FailedWholeFileWriteLeavesTheOldFile) {
    const Installation inst(dir_);
    put("Schedule.sdl", "old schedule\r\n");

    // A write that fails on the disk (file size limit) keeps the old file and leaves no
    // temporary behind.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Passing the size limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error instead.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so it can be raised again without privileges. At 4096 bytes
    // the write of 100000 must fail partway.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = inst.write_file_atomic("schedule.SDL", std::string(100000, 'x'));
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // could run into it.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(get("Schedule.sdl"), "old schedule\r\n");
    EXPECT_EQ(inst.list(""), (std::vector<std::string>{"Schedule.sdl"}));
    std::size_t entries = 0;
    // Counts the raw entries too, since a listing can leave out a name that starts with a dot, as
    // it did .hidden.dat above.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++entries;
    EXPECT_EQ(entries, 1u);
}

// The user's read-only mark is read from the file's mode, whoever runs the program.
TEST_F(FilesTest, AFileWithoutWriteBitsIsReadOnly) {
    put("ro.AIR", "x");
    put("rw.AIR", "x");
    put("Folder/x", "x");
    ::chmod((dir_ / "ro.AIR").c_str(), 0444);
    EXPECT_TRUE(read_only(dir_ / "ro.AIR"));
    EXPECT_FALSE(read_only(dir_ / "rw.AIR"));
    EXPECT_FALSE(read_only(dir_ / "missing.AIR"));
    ::chmod((dir_ / "Folder").c_str(), 0555);
    // A folder without write bits does not count as read-only. The bits are put back afterwards
    // because TearDown, unless run as root, could not remove Folder/x without them.
    EXPECT_FALSE(read_only(dir_ / "Folder"));
    ::chmod((dir_ / "Folder").c_str(), 0755);
}

} // namespace
} // namespace platform::fs
