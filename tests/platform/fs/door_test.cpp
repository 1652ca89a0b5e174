// The door: every open, write, rename and delete stays beneath its root. Links that lead out
// (as the last component or as any folder on the way) are never followed; links that stay
// inside are followed, except with Links::none; a link in the last place is replaced or
// removed as a link; readers take regular files only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/door.h"
#include "platform/fs/paths.h"
#include "tests/platform/fs/fs_fixture.h"

namespace platform::fs {
namespace {

namespace fsys = std::filesystem;

struct DoorTest : testing::TempFolder {
    void SetUp() override {
        TempFolder::SetUp();
        put("outside/victim.txt", "outside\r\n");
        put("install/Data/in.txt", "in\r\n");
        fsys::create_directories(dir_ / "install/Deep/Er");
        const fsys::path data = dir_ / "install/Data";
        fsys::create_symlink(dir_ / "outside/victim.txt", data / "out.lnk");
        fsys::create_symlink("../../outside/victim.txt", data / "relative.lnk");
        fsys::create_symlink(dir_ / "outside/not-yet.txt", data / "dangling.lnk");
        fsys::create_symlink(data / "out.lnk", data / "chain.lnk");
        fsys::create_symlink("in.txt", data / "in.lnk");
        fsys::create_symlink(dir_ / "outside", dir_ / "install/Out");       // a folder out
        fsys::create_symlink(dir_ / "outside", dir_ / "install/Deep/Er/O"); // deeper down
        fsys::create_symlink("..", dir_ / "install/Data/Up");               // stays inside
    }
    std::map<std::string, std::string> outside() {
        std::map<std::string, std::string> files;
        for (const auto& e : fsys::directory_iterator(dir_ / "outside"))
            files[e.path().filename().string()] = get(fsys::relative(e.path(), dir_));
        return files;
    }
};

// What each writer does through a path that leads out through a link: refused, nothing
// written outside, whatever the component the link stands at.
TEST_F(DoorTest, NoWriterFollowsALinkOutAtAnyComponent) {
    const Installation inst(dir_ / "install");
    put("install/Data/mine.txt", "mine\r\n");
    const auto before = outside();
    struct Writer {
        const char* name;
        bool (*write)(const Installation&, const std::string&);
    };
    const Writer writers[] = {
        {"open in place",
         [](const Installation& i, const std::string& p) {
             const int fd = i.place(p).open(O_RDWR | O_CREAT);
             if (fd >= 0) ::close(fd);
             return fd >= 0;
         }},
        {"append", [](const Installation& i,
                      const std::string& p) { return i.place(p).open_stream("ab") != nullptr; }},
        {"make folder",
         [](const Installation& i, const std::string& p) { return i.make_folder(p); }},
        {"copy", [](const Installation& i,
                    const std::string& p) { return i.copy_file("Data\\mine.txt", p); }},
        {"move in",
         [](const Installation& i, const std::string& p) { return i.move("Data\\mine.txt", p); }},
        {"delete", [](const Installation& i, const std::string& p) { return i.delete_file(p); }},
    };
    for (const char* path : {"Out\\victim.txt", "Out\\new.txt", "OUT\\VICTIM.TXT",
                             "Deep\\Er\\O\\victim.txt", "Deep\\Er\\O\\new\\x.txt"}) {
        for (const Writer& w : writers) EXPECT_FALSE(w.write(inst, path)) << w.name << " " << path;
        EXPECT_FALSE(inst.write_file_atomic(path, "new")) << path;
    }
    // Last place: an open for writing through the link is refused ...
    for (const char* name : {"out.lnk", "relative.lnk", "dangling.lnk", "chain.lnk"})
        EXPECT_LT(inst.place(std::string("Data\\") + name).open(O_WRONLY | O_CREAT), 0) << name;
    EXPECT_EQ(outside(), before);
    EXPECT_FALSE(fsys::exists(dir_ / "outside/not-yet.txt"));
    EXPECT_TRUE(fsys::exists(dir_ / "install/Data/mine.txt"));
    // ... while a whole-file write replaces the link itself, and a delete removes the link.
    EXPECT_TRUE(inst.write_file_atomic("Data\\out.lnk", "new\r\n"));
    EXPECT_FALSE(fsys::is_symlink(dir_ / "install/Data/out.lnk"));
    EXPECT_TRUE(inst.delete_file("Data\\relative.lnk"));
    EXPECT_EQ(outside(), before);
}

// Where the kernel cannot resolve beneath a folder, the door's own walk refuses every link: the
// same writers still keep out, and plain paths still work.
TEST_F(DoorTest, WithoutTheKernelsResolutionEveryLinkIsRefused) {
    resolve_in_kernel(false);
    const Installation inst(dir_ / "install");
    const auto before = outside();
    EXPECT_FALSE(inst.write_file_atomic("Out\\victim.txt", "new"));
    EXPECT_FALSE(inst.write_file_atomic("Deep\\Er\\O\\new.txt", "new"));
    EXPECT_FALSE(inst.make_folder("Deep\\Er\\O\\new"));
    EXPECT_LT(inst.place("Data\\out.lnk").open(O_WRONLY), 0);
    std::string data;
    EXPECT_FALSE(inst.place("Data\\in.lnk").read(data));
    EXPECT_TRUE(inst.write_file_atomic("Deep\\Er\\new.txt", "new\r\n"));
    EXPECT_TRUE(inst.make_folder("Deep\\Made\\Sub"));
    EXPECT_TRUE(inst.place("Data\\in.txt").read(data));
    EXPECT_EQ(data, "in\r\n");
    EXPECT_TRUE(inst.delete_file("Deep\\Er\\new.txt"));
    resolve_in_kernel(true);
    EXPECT_EQ(outside(), before);
}

TEST_F(DoorTest, LinksInsideAreFollowedUnlessNoneMayBe) {
    const Installation inst(dir_ / "install");
    std::string data;
    EXPECT_TRUE(inst.place("Data\\in.lnk").read(data));
    EXPECT_EQ(data, "in\r\n");
    // "Data\Up" leads to the installation folder itself: inside, so followed ...
    EXPECT_TRUE(inst.place("Data\\Up\\Data\\in.txt").read(data));
    EXPECT_TRUE(inst.write_file_atomic("Data\\Up\\top.txt", "top\r\n"));
    EXPECT_EQ(get("install/top.txt"), "top\r\n");
    // ... but not where no link may be passed, as for an import.
    const Links none = Links::none;
    EXPECT_FALSE(inst.place("Data\\Up\\registry.ini", none).write_atomic("x"));
    EXPECT_FALSE(inst.place("Data\\in.lnk", none).read(data));
    EXPECT_TRUE(inst.place("Data\\Up\\x", none).leads_out());
    EXPECT_TRUE(inst.place("Out\\victim.txt").leads_out());
    EXPECT_FALSE(inst.place("Data\\in.txt", none).leads_out());
    EXPECT_TRUE(inst.place("Data\\in.txt", none).write_atomic("written\r\n"));
    EXPECT_FALSE(fsys::exists(dir_ / "install/registry.ini"));
}

TEST_F(DoorTest, ReadersTakeRegularFilesOnlyAndKeepTheirLimit) {
    const Installation inst(dir_ / "install");
    ASSERT_EQ(::mkfifo((dir_ / "install/Data/FIFO.TXT").c_str(), 0644), 0);
    std::string data;
    // Neither blocks: a pipe with no writer and a folder are refused at once.
    EXPECT_FALSE(inst.place("Data\\FIFO.TXT").read(data));
    EXPECT_LT(inst.place("Data\\FIFO.TXT").open(O_RDONLY), 0);
    EXPECT_FALSE(inst.place("Data").read(data));
    EXPECT_FALSE(inst.place("Data\\out.lnk").read(data)); // outside
    EXPECT_FALSE(inst.place("Data\\in.txt").read(data, 3));
    EXPECT_TRUE(data.empty());
    EXPECT_TRUE(inst.place("Data\\in.txt").read(data, 4));
    EXPECT_EQ(data, "in\r\n");
}

TEST_F(DoorTest, FoldersAreMadeAndRemovedBeneathTheRoot) {
    const Installation inst(dir_ / "install");
    EXPECT_TRUE(inst.make_folder("New\\Sub\\Deeper"));
    EXPECT_TRUE(fsys::is_directory(dir_ / "install/New/Sub/Deeper"));
    put("install/New/Sub/a.txt", "a");
    EXPECT_TRUE(inst.delete_folder("New"));
    EXPECT_FALSE(fsys::exists(dir_ / "install/New"));
    // A link to a folder goes as a link; what it leads to stays.
    EXPECT_TRUE(inst.delete_folder("Out"));
    EXPECT_FALSE(fsys::exists(dir_ / "install/Out"));
    EXPECT_EQ(get("outside/victim.txt"), "outside\r\n");
}

// A file the user chose outside the installation has its own folder as root.
TEST_F(DoorTest, AFileElsewhereStaysInItsOwnFolder) {
    const Installation inst(dir_ / "install");
    fsys::create_symlink(dir_ / "install/Data/in.txt", dir_ / "outside/in.lnk");
    const Place chosen = inst.place_of(dir_ / "outside" / "saved.txt");
    EXPECT_TRUE(chosen.write_atomic("saved\r\n"));
    EXPECT_EQ(get("outside/saved.txt"), "saved\r\n");
    EXPECT_LT(inst.place_of(dir_ / "outside" / "in.lnk").open(O_WRONLY), 0);
    EXPECT_EQ(get("install/Data/in.txt"), "in\r\n");
}

} // namespace
} // namespace platform::fs
