// Temporaries put in place keep what they replace aside until the group is whole, so that a
// group that fails part way is taken back to what stood before.
#include "tests/platform/fs/fs_fixture.h"

#include <unistd.h>

#include "platform/fs/door.h"

namespace platform::fs {
namespace {

namespace sfs = std::filesystem;

using PutInPlace = testing::TempFolder;

std::string staged(const Place& target, const std::string& data) {
    std::string name;
    const int fd = make_temporary_beside(target, name);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::write(fd, data.data(), data.size()), static_cast<ssize_t>(data.size()));
    ::close(fd);
    return name;
}

std::size_t count_entries(const sfs::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : sfs::directory_iterator(folder)) ++n;
    return n;
}

TEST_F(PutInPlace, TakenBackInReverseEveryTargetIsAsBefore) {
    put("old.txt", "old");
    const Place old_file = Place::in_own_folder(dir_ / "old.txt");
    const Place new_file = Place::in_own_folder(dir_ / "new.txt");
    // The same target twice, then a new one: the last entry of a target stays.
    const std::string a = staged(old_file, "first"), b = staged(old_file, "second"),
                      c = staged(new_file, "new");
    std::string kept_a, kept_b, kept_c;
    ASSERT_TRUE(put_temporary_in_place(old_file, a, kept_a));
    ASSERT_TRUE(put_temporary_in_place(old_file, b, kept_b));
    ASSERT_TRUE(put_temporary_in_place(new_file, c, kept_c));
    EXPECT_EQ(get("old.txt"), "second");
    EXPECT_EQ(get("new.txt"), "new");
    EXPECT_FALSE(kept_a.empty());
    EXPECT_FALSE(kept_b.empty());
    EXPECT_TRUE(kept_c.empty()); // nothing stood there
    EXPECT_TRUE(take_back_from_place(new_file, kept_c));
    EXPECT_TRUE(take_back_from_place(old_file, kept_b));
    EXPECT_TRUE(take_back_from_place(old_file, kept_a));
    EXPECT_EQ(get("old.txt"), "old");
    EXPECT_FALSE(sfs::exists(dir_ / "new.txt"));
    EXPECT_EQ(count_entries(dir_), 1u); // no temporary left
}

TEST_F(PutInPlace, AReadOnlyTargetOrAFolderIsJudgedBeforehand) {
    put("free.txt", "x");
    put("locked.txt", "x");
    sfs::permissions(dir_ / "locked.txt", sfs::perms::owner_read);
    sfs::create_directories(dir_ / "folder.txt");
    EXPECT_TRUE(can_put_in_place(Place::in_own_folder(dir_ / "free.txt")));
    EXPECT_TRUE(can_put_in_place(Place::in_own_folder(dir_ / "absent.txt")));
    EXPECT_FALSE(can_put_in_place(Place::in_own_folder(dir_ / "locked.txt")));
    EXPECT_FALSE(can_put_in_place(Place::in_own_folder(dir_ / "folder.txt")));
    const Place locked = Place::in_own_folder(dir_ / "locked.txt");
    const std::string t = staged(locked, "new");
    std::string kept;
    EXPECT_FALSE(put_temporary_in_place(locked, t, kept));
    EXPECT_EQ(get("locked.txt"), "x");
    drop_temporary(locked, t);
}

} // namespace
} // namespace platform::fs
