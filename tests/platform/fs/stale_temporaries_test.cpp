// The temporaries a killed save leaves behind are removed by the next save into their folder,
// once they are an hour old; nothing else goes, and no link is followed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "fs_fixture.h"
#include "platform/fs/atomic_writer.h"
#include "platform/fs/files.h"
#include "platform/fs/stale_temporaries.h"

namespace platform::fs {
namespace {

namespace fsys = std::filesystem;

class StaleTemporaries : public testing::TempFolder {
protected:
    // A file in the folder `sub`, last written `hours` ago.
    void old_file(const std::string& sub, const std::string& name, int hours) {
        put(fsys::path(sub) / name, "left behind");
        fsys::last_write_time(dir_ / sub / name,
                              fsys::file_time_type::clock::now() - std::chrono::hours(hours));
    }
};

TEST(TemporaryName, OnlyTheWritersPattern) {
    struct Case {
        const char* name;
        bool temporary;
    };
    const Case cases[] = {
        {".TEST.sdl.a1B2c3", true}, {".x.AAAAAA", true},         {"TEST.sdl.a1B2c3", false},
        {".TEST.sdl.a1B2c", false}, {".TEST.sdl.a1B2c!", false}, {"..AAAAAA", false},
        {".keep", false},           {".TEST.sdl", false},        {".TEST.sdl.a1B2c34", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_temporary_name(c.name), c.temporary) << c.name;
}

TEST_F(StaleTemporaries, EachWriterSweepsTheFolderItWritesInto) {
    struct Writer {
        const char* name;
        std::function<bool(const Path&)> save;
    };
    const Writer writers[] = {
        {"whole file", [](const Path& p) { return Place::in_own_folder(p).write_atomic("new"); }},
        {"piece by piece",
         [](const Path& p) {
             AtomicWriter w;
             return w.open(platform::fs::Place::in_own_folder(p)) && w.write("new") && w.commit();
         }},
    };
    for (const Writer& w : writers) {
        const std::string sub = w.name;
        old_file(sub, ".TEST.sdl.Ab12Cd", 2);  // a killed save of this file
        old_file(sub, ".OTHER.ALT.zzzzzz", 5); // and of another file of the folder
        old_file(sub, ".TEST.sdl.Xy98Zw", 0);  // a save that may still be under way
        old_file(sub, "TEST.sdl.Ab12Cd", 3);   // not hidden: a user's file
        old_file(sub, ".keep", 3);
        // A link of the pattern to a file outside: neither it nor what it leads to goes.
        put("outside/kept.txt", "outside");
        fsys::create_symlink(dir_ / "outside" / "kept.txt", dir_ / sub / ".LINK.txt.qwerty");
        EXPECT_TRUE(w.save(dir_ / sub / "TEST.sdl")) << w.name;
        EXPECT_EQ(get(fsys::path(sub) / "TEST.sdl"), "new") << w.name;
        EXPECT_FALSE(fsys::exists(dir_ / sub / ".TEST.sdl.Ab12Cd")) << w.name;
        EXPECT_FALSE(fsys::exists(dir_ / sub / ".OTHER.ALT.zzzzzz")) << w.name;
        EXPECT_TRUE(fsys::exists(dir_ / sub / ".TEST.sdl.Xy98Zw")) << w.name;
        EXPECT_TRUE(fsys::exists(dir_ / sub / "TEST.sdl.Ab12Cd")) << w.name;
        EXPECT_TRUE(fsys::exists(dir_ / sub / ".keep")) << w.name;
        EXPECT_TRUE(fsys::is_symlink(dir_ / sub / ".LINK.txt.qwerty")) << w.name;
        EXPECT_EQ(get("outside/kept.txt"), "outside") << w.name;
        fsys::remove(dir_ / sub / ".LINK.txt.qwerty");
        fsys::remove(dir_ / "outside" / "kept.txt");
    }
}

TEST_F(StaleTemporaries, AFolderIsListedOnceAnHour) {
    old_file("f", ".A.txt.aaaaaa", 2);
    ASSERT_TRUE(Place::in_own_folder(dir_ / "f" / "A.txt").write_atomic("1"));
    EXPECT_FALSE(fsys::exists(dir_ / "f" / ".A.txt.aaaaaa"));
    // Left by a save killed since: the next sweep of this folder takes it, not every save.
    old_file("f", ".A.txt.bbbbbb", 2);
    ASSERT_TRUE(Place::in_own_folder(dir_ / "f" / "A.txt").write_atomic("2"));
    EXPECT_TRUE(fsys::exists(dir_ / "f" / ".A.txt.bbbbbb"));
}

} // namespace
} // namespace platform::fs
