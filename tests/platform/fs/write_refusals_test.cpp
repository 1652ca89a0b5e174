// What no writer of the door writes, whoever runs the program (the kernel lets root write a
// read-only file): a file nobody may write is never replaced or written in place, and a file
// with a second name (a hard link) is never written in place. The normal writes beside each.
#include "tests/platform/fs/fs_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/fs/atomic_writer.h"
#include "platform/fs/door.h"

namespace platform::fs {
namespace {

namespace sfs = std::filesystem;

using WriteRefusals = testing::TempFolder;

struct RefusedWriter {
    const char* name;
    std::function<bool(const Place&)> write;
    bool in_place; // writes the file itself rather than replacing it
};

bool stream_write(const Place& p, const char* mode) {
    std::FILE* f = p.open_stream(mode);
    if (!f) return false;
    const bool ok = std::fputs("new", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

const RefusedWriter kRefusedWriters[] = {
    {"write_atomic", [](const Place& p) { return p.write_atomic("new"); }, false},
    {"write_private_atomic", [](const Place& p) { return p.write_private_atomic("new"); }, false},
    {"write_lines_atomic", [](const Place& p) { return p.write_lines_atomic({"new"}); }, false},
    {"copy_to", [](const Place& p) { return p.parent().child("src").copy_to(p); }, false},
    {"AtomicWriter",
     [](const Place& p) {
         AtomicWriter w;
         return w.open(p) && w.write("new") && w.commit();
     },
     false},
    {"wb", [](const Place& p) { return stream_write(p, "wb"); }, true},
    {"ab", [](const Place& p) { return stream_write(p, "ab"); }, true},
    {"r+b", [](const Place& p) { return stream_write(p, "r+b"); }, true},
    {"O_WRONLY|O_TRUNC",
     [](const Place& p) {
         const int fd = p.open(O_WRONLY | O_CREAT | O_TRUNC);
         if (fd < 0) return false;
         const bool ok = ::write(fd, "new", 3) == 3;
         return ::close(fd) == 0 && ok;
     },
     true},
};

TEST_F(WriteRefusals, AReadOnlyFileIsNeverWritten) {
    put("src", "new");
    for (const RefusedWriter& c : kRefusedWriters) {
        SCOPED_TRACE(c.name);
        put(c.name, "old");
        sfs::permissions(dir_ / c.name,
                         sfs::perms::owner_read | sfs::perms::group_read | sfs::perms::others_read);
        errno = 0;
        EXPECT_FALSE(c.write(Place::in_own_folder(dir_ / c.name)));
        EXPECT_EQ(errno, EACCES);
        EXPECT_EQ(get(c.name), "old");
        // Writable again: the same writer writes it.
        sfs::permissions(dir_ / c.name, sfs::perms::owner_write, sfs::perm_options::add);
        EXPECT_TRUE(c.write(Place::in_own_folder(dir_ / c.name)));
        EXPECT_NE(get(c.name), "old");
    }
}

TEST_F(WriteRefusals, AHardLinkedFileIsNeverWrittenInPlace) {
    put("src", "new");
    put("outside/other", "theirs");
    for (const RefusedWriter& c : kRefusedWriters) {
        SCOPED_TRACE(c.name);
        sfs::remove(dir_ / c.name);
        sfs::create_hard_link(dir_ / "outside/other", dir_ / c.name);
        const bool wrote = c.write(Place::in_own_folder(dir_ / c.name));
        // The other name keeps what it held; a whole-file write replaces this name alone.
        EXPECT_EQ(get("outside/other"), "theirs");
        EXPECT_EQ(wrote, !c.in_place);
        if (wrote) {
            EXPECT_EQ(sfs::hard_link_count(dir_ / c.name), 1u);
        }
    }
    // A file of one name is written in place as ever.
    put("single", "old");
    EXPECT_TRUE(stream_write(Place::in_own_folder(dir_ / "single"), "ab"));
    EXPECT_EQ(get("single"), "oldnew");
}

// A file made new without write bits was asked for so: it is made.
TEST_F(WriteRefusals, ANewFileMayBeMadeReadOnly) {
    const int fd = Place::in_own_folder(dir_ / "made").open(O_WRONLY | O_CREAT | O_EXCL, 0444);
    ASSERT_GE(fd, 0);
    ::close(fd);
}

} // namespace
} // namespace platform::fs
