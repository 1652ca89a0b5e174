// Folders that settings name outside the installation are roots of their own: a path beneath
// one never follows a link out of it, whichever writer opens it.
#include "tests/platform/fs/fs_fixture.h"

#include <functional>

#include "platform/fs/atomic_writer.h"
#include "platform/fs/paths.h"

namespace platform::fs {
namespace {

namespace sfs = std::filesystem;

class FolderRootsTest : public testing::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        put("install/source.txt", "ours");
        put("sims/FS2002/FS2002.exe", "x");
        put("sims/FS2002/PILOTS/keep.txt", "x");
        put("sims/FS2002/inside/keep.txt", "x");
        put("elsewhere/keep.txt", "theirs");
        // The simulator's "flights" leads out of its folder; "near" (a relative link) stays inside.
        sfs::create_directory_symlink(dir_ / "elsewhere", dir_ / "sims/FS2002/flights");
        sfs::create_directory_symlink("inside", dir_ / "sims/FS2002/near");
    }
    std::string sim() const { return (dir_ / "sims/FS2002").string(); }
    std::size_t elsewhere_count() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : sfs::directory_iterator(dir_ / "elsewhere")) ++n;
        return n;
    }
};

using RootWrite = std::function<bool(const Installation&, const std::string& target)>;

struct RootWriter {
    const char* name;
    RootWrite write;
};

const RootWriter kRootWriters[] = {
    {"write_file_atomic",
     [](const Installation& i, const std::string& t) { return i.write_file_atomic(t, "x"); }},
    {"copy_file",
     [](const Installation& i, const std::string& t) { return i.copy_file("source.txt", t); }},
    {"make_folder", [](const Installation& i, const std::string& t) { return i.make_folder(t); }},
    {"AtomicWriter",
     [](const Installation& i, const std::string& t) {
         AtomicWriter w;
         return w.open(i.place(t)) && w.write("x") && w.commit();
     }},
};

TEST_F(FolderRootsTest, NoWriterFollowsALinkOutOfAFolderASettingNames) {
    const Installation inst(dir_ / "install");
    inst.folder_roots({sim()});
    for (const RootWriter& c : kRootWriters) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.write(inst, sim() + "\\flights\\myflts\\plan.PLN"));
        EXPECT_FALSE(c.write(inst, sim() + "\\FLIGHTS\\plan.PLN"));
        EXPECT_EQ(elsewhere_count(), 1u);
        EXPECT_EQ(get("elsewhere/keep.txt"), "theirs");
        // The normal writes beside it: a real folder, and a link that stays in the folder.
        EXPECT_TRUE(c.write(inst, sim() + "\\PILOTS\\" + c.name));
        EXPECT_TRUE(sfs::exists(dir_ / "sims/FS2002/PILOTS" / c.name));
        EXPECT_TRUE(c.write(inst, sim() + "\\near\\" + c.name));
        EXPECT_TRUE(sfs::exists(dir_ / "sims/FS2002/inside" / c.name));
    }
}

TEST_F(FolderRootsTest, TheFoldersNamedLastAreTheRoots) {
    const Installation inst(dir_ / "install");
    // A copy made before the folders are named shares them.
    const Installation copy = inst;
    inst.folder_roots({sim() + "\\"});
    EXPECT_FALSE(copy.write_file_atomic(sim() + "\\flights\\a.PLN", "x"));
    EXPECT_EQ(copy.place(sim() + "\\flights\\a.PLN").relative(), sfs::path("flights/a.PLN"));
    // Named no more (the user chose another folder): the file's own folder is its root again.
    inst.folder_roots({});
    EXPECT_EQ(copy.place(sim() + "\\flights\\a.PLN").relative(), sfs::path("a.PLN"));
    // A folder inside the installation stays beneath the installation folder.
    inst.folder_roots({inst.folder() + "\\Simulators\\FS2002"});
    EXPECT_EQ(inst.place("Simulators\\FS2002\\x").relative(), sfs::path("Simulators/FS2002/x"));
}

// A folder a program derives from a setting (the simulator's plan folder in the documents
// folder) is a root of its own, reached from the named folder without a link: planted as a link
// it is refused and found out, however far it leads; the real folder beside it is written.
TEST_F(FolderRootsTest, AFolderDerivedFromASettingIsNeverALink) {
    put("docs/real/keep.txt", "x");
    put("docs/deep/inner/keep.txt", "x");
    sfs::create_directory_symlink(dir_ / "elsewhere", dir_ / "docs/planted");
    sfs::create_directory_symlink(dir_ / "docs/real", dir_ / "docs/near");
    sfs::create_directory_symlink(dir_ / "elsewhere", dir_ / "docs/deep/inner/link");
    const std::string docs = (dir_ / "docs").string();
    const Installation inst(dir_ / "install");
    struct Derived {
        const char* folder;
        bool link;
    };
    const Derived cases[] = {
        {"\\planted", true},           {"\\near", true}, // a link even where it stays in the named
                                                         // folder
        {"\\deep\\inner\\link", true}, {"\\real", false}, {"\\deep\\inner", false},
    };
    std::vector<std::string> derived;
    for (const Derived& d : cases) derived.push_back(docs + d.folder);
    // Named with its setting folder, and alone (its own parent then is the base).
    for (const bool with_base : {true, false}) {
        inst.folder_roots(with_base ? std::vector<std::string>{docs} : std::vector<std::string>{},
                          derived);
        for (const RootWriter& w : kRootWriters) {
            for (const Derived& d : cases) {
                SCOPED_TRACE(std::string(w.name) + " " + d.folder + (with_base ? "" : " alone"));
                const std::string folder = docs + d.folder;
                EXPECT_EQ(inst.derived_through_link(docs, folder), d.link);
                EXPECT_EQ(w.write(inst, folder + "\\" + w.name), !d.link);
                EXPECT_EQ(elsewhere_count(), 1u);
            }
        }
    }
    EXPECT_EQ(get("elsewhere/keep.txt"), "theirs");
    // The folder a setting names is the user's choice: a link there is followed as named.
    inst.folder_roots({docs + "\\planted"});
    EXPECT_FALSE(inst.derived_through_link(docs + "\\planted", docs + "\\planted"));
    EXPECT_TRUE(inst.write_file_atomic(docs + "\\planted\\named.txt", "x"));
    EXPECT_TRUE(sfs::exists(dir_ / "elsewhere" / "named.txt"));
}

} // namespace
} // namespace platform::fs
