// The temporaries a killed save leaves behind are removed by the next save into their folder,
// once they are an hour old; nothing else goes, and no link is followed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "fs_fixture.h"
#include "platform/fs/atomic_writer.h"
#include "platform/fs/door.h"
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

TEST(TemporaryName, OnlyTheWritersPatternWithItsMark) {
    struct Case {
        const char* name;
        bool temporary;
    };
    const Case cases[] = {
        {".TEST.sdl.xvk~a1B2c3", true},
        {".x.xvk~AAAAAA", true},
        {"TEST.sdl.xvk~a1B2c3", false},
        {".TEST.sdl.xvk~a1B2c", false},
        {".TEST.sdl.xvk~a1B2c!", false},
        {"..xvk~AAAAAA", false},
        {".TEST.sdl.xvk~a1B2c34", false},
        {".TEST.sdl.xvk-a1B2c3", false},
        {".TEST.sdlxvk~a1B2c3", false},
        // A user's own hidden files of six letters after a dot: never the suite's.
        {".bashrc.backup", false},
        {".notes.backup", false},
        {".TEST.sdl.a1B2c3", false},
        {".keep", false},
        {".TEST.sdl", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_temporary_name(c.name), c.temporary) << c.name;
}

// What the writers make is what the sweep takes.
TEST_F(StaleTemporaries, TheWritersTemporariesCarryTheMark) {
    const Place target = Place::in_own_folder(dir_ / "A.txt");
    std::string name;
    const int fd = make_temporary_beside(target, name);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_TRUE(is_temporary_name(name)) << name;
    EXPECT_EQ(name.size(), std::string("A.txt").size() + kTemporaryNameExtra) << name;
    drop_temporary(target, name);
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
        old_file(sub, ".TEST.sdl.xvk~Ab12Cd", 2);  // a killed save of this file
        old_file(sub, ".OTHER.ALT.xvk~zzzzzz", 5); // and of another file of the folder
        old_file(sub, ".TEST.sdl.xvk~Xy98Zw", 0);  // a save that may still be under way
        old_file(sub, "TEST.sdl.xvk~Ab12Cd", 3);   // not hidden: a user's file
        old_file(sub, ".keep", 3);
        // A user's hidden backups, of the old six-character form: not the suite's.
        old_file(sub, ".bashrc.backup", 3);
        old_file(sub, ".TEST.sdl.Ab12Cd", 3);
        // A link of the pattern to a file outside: neither it nor what it leads to goes.
        put("outside/kept.txt", "outside");
        fsys::create_symlink(dir_ / "outside" / "kept.txt", dir_ / sub / ".LINK.txt.xvk~qwerty");
        EXPECT_TRUE(w.save(dir_ / sub / "TEST.sdl")) << w.name;
        EXPECT_EQ(get(fsys::path(sub) / "TEST.sdl"), "new") << w.name;
        EXPECT_FALSE(fsys::exists(dir_ / sub / ".TEST.sdl.xvk~Ab12Cd")) << w.name;
        EXPECT_FALSE(fsys::exists(dir_ / sub / ".OTHER.ALT.xvk~zzzzzz")) << w.name;
        EXPECT_TRUE(fsys::exists(dir_ / sub / ".TEST.sdl.xvk~Xy98Zw")) << w.name;
        EXPECT_TRUE(fsys::exists(dir_ / sub / "TEST.sdl.xvk~Ab12Cd")) << w.name;
        EXPECT_TRUE(fsys::exists(dir_ / sub / ".keep")) << w.name;
        EXPECT_EQ(get(fsys::path(sub) / ".bashrc.backup"), "left behind") << w.name;
        EXPECT_EQ(get(fsys::path(sub) / ".TEST.sdl.Ab12Cd"), "left behind") << w.name;
        EXPECT_TRUE(fsys::is_symlink(dir_ / sub / ".LINK.txt.xvk~qwerty")) << w.name;
        EXPECT_EQ(get("outside/kept.txt"), "outside") << w.name;
        fsys::remove(dir_ / sub / ".LINK.txt.xvk~qwerty");
        fsys::remove(dir_ / "outside" / "kept.txt");
    }
}

TEST_F(StaleTemporaries, AFolderIsListedOnceAnHour) {
    old_file("f", ".A.txt.xvk~aaaaaa", 2);
    ASSERT_TRUE(Place::in_own_folder(dir_ / "f" / "A.txt").write_atomic("1"));
    EXPECT_FALSE(fsys::exists(dir_ / "f" / ".A.txt.xvk~aaaaaa"));
    // Left by a save killed since: the next sweep of this folder takes it, not every save.
    old_file("f", ".A.txt.xvk~bbbbbb", 2);
    ASSERT_TRUE(Place::in_own_folder(dir_ / "f" / "A.txt").write_atomic("2"));
    EXPECT_TRUE(fsys::exists(dir_ / "f" / ".A.txt.xvk~bbbbbb"));
}

} // namespace
} // namespace platform::fs
