#include "shared/container/container_lines.h"
#include "shared/container/container_reader.h"
#include "shared/container/container_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/shared/navdb/temp_folder.h"
#include "tests/support/every_byte.h"

namespace {

namespace fsys = std::filesystem;
using namespace shared::container;

std::string slurp(const fsys::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file under a folder with its bytes, for "nothing changed" checks.
std::map<std::string, std::string> snapshot(const fsys::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fsys::recursive_directory_iterator(root)) {
        const std::string rel = fsys::relative(e.path(), root).string();
        files[rel] = e.is_regular_file() ? slurp(e.path()) : std::string("<dir>");
    }
    return files;
}

struct Installations : ::testing::Test {
    navdb_test::TempFolder tmp;
    fsys::path from_root = tmp.path() / "from", to_root = tmp.path() / "to";
    std::unique_ptr<platform::fs::Installation> from, to;
    void SetUp() override {
        fsys::create_directories(from_root);
        fsys::create_directories(to_root);
        from = std::make_unique<platform::fs::Installation>(from_root);
        to = std::make_unique<platform::fs::Installation>(to_root);
    }
    void put(const fsys::path& root, const std::string& rel, const std::string& bytes) {
        fsys::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }
    fsys::path container() const { return tmp.path() / "TEST.XVX"; }
    void write_container(const std::string& bytes) {
        std::ofstream(container(), std::ios::binary) << bytes;
    }
};

TEST(ContainerLines, KindsArePrefixesComparedExactly) {
    EXPECT_EQ(line_kind("XVP=\\"), LineKind::Folder);
    EXPECT_EQ(line_kind("XVX=\\a.txt"), LineKind::File);
    EXPECT_EQ(line_kind("xvx=\\a.txt"), LineKind::Content);
    EXPECT_EQ(line_kind("XVX"), LineKind::Content);
    EXPECT_EQ(line_kind(""), LineKind::Content);
    EXPECT_EQ(folder_line("\\Flplan\\Company\\ABC.CPY", 7), "XVP=\\Flplan\\Company\\");
    EXPECT_EQ(folder_line("\\ABC.CPY", 7), "XVP=\\");
}

TEST_F(Installations, RoundTripIsByteForByte) {
    const std::string high = "\x80\xe9\xff line\r\n";
    put(from_root, "Flplan/Company/ABC.CPY", "one\r\ntwo\r\n");
    put(from_root, "XVK.INI", high);
    put(from_root, "Aircraft/A320/last.txt", "no end"); // comes back with CR LF
    put(from_root, "Aircraft/A320/cr.txt", "a\rb\r");   // lone CR line ends
    put(from_root, "Aircraft/A320/nul.txt", std::string("a\0b\r\n", 5));
    ContainerWriter w;
    ASSERT_TRUE(w.open(platform::fs::Place::in_own_folder(container()), false));
    ASSERT_TRUE(w.add("\\Flplan\\Company\\ABC.CPY", 7,
                      platform::fs::Place::in_own_folder(from_root / "Flplan/Company/ABC.CPY")));
    ASSERT_TRUE(w.add("\\XVK.INI", 7, platform::fs::Place::in_own_folder(from_root / "XVK.INI")));
    for (const char* n : {"last.txt", "cr.txt", "nul.txt"})
        ASSERT_TRUE(w.add(std::string("\\Aircraft\\A320\\") + n, std::strlen(n),
                          platform::fs::Place::in_own_folder(from_root / "Aircraft/A320" / n)));
    ASSERT_TRUE(w.commit());
    const std::string c = slurp(container());
    EXPECT_EQ(
        c.rfind("XVP=\\Flplan\\Company\\\r\nXVX=\\Flplan\\Company\\ABC.CPY\r\none\r\ntwo\r\n", 0),
        0u);
    EXPECT_NE(c.find("XVP=\\\r\nXVX=\\XVK.INI\r\n" + high), std::string::npos);

    // The target has Aircraft but not Aircraft\A320 nor Flplan\Company: the folder lines make
    // them one level at a time.
    fsys::create_directories(to_root / "Aircraft");
    fsys::create_directories(to_root / "Flplan");
    put(to_root, "Flplan/Company/ABC.CPY", "old content\r\n");
    std::vector<std::string> shown;
    const auto r =
        import_container(*to, container(), [&](const std::string& p, const std::string&) {
            shown.push_back(p);
            return true;
        });
    ASSERT_EQ(r.outcome, ImportOutcome::Completed) << r.reason;
    EXPECT_EQ(r.files_written, 5);
    EXPECT_EQ(shown.front(), to->folder() + "\\Flplan\\Company\\ABC.CPY");
    EXPECT_EQ(slurp(to_root / "Flplan/Company/ABC.CPY"), "one\r\ntwo\r\n");
    EXPECT_EQ(slurp(to_root / "XVK.INI"), high);
    EXPECT_EQ(slurp(to_root / "Aircraft/A320/last.txt"), "no end\r\n");
    EXPECT_EQ(slurp(to_root / "Aircraft/A320/cr.txt"), "a\r\nb\r\n");
    EXPECT_EQ(slurp(to_root / "Aircraft/A320/nul.txt"), std::string("a\0b\r\n", 5));
    EXPECT_EQ(snapshot(to_root).size(), 9u) << "no temporary file left";
}

// A container is how files move between installations: only CR LF and CR end a line, so a
// bare LF and every other byte reach the target as they stand, both ways and in the round trip.
TEST_F(Installations, EveryByteButABareCrCrossesAsItStands) {
    put(from_root, "Service/BIN.DAT", test_support::every_byte_file());
    ContainerWriter w;
    ASSERT_TRUE(w.open(platform::fs::Place::in_own_folder(container()), false));
    ASSERT_TRUE(w.add("\\Service\\BIN.DAT", 7,
                      platform::fs::Place::in_own_folder(from_root / "Service/BIN.DAT")));
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(slurp(container()),
              "XVP=\\Service\\\r\nXVX=\\Service\\BIN.DAT\r\n" + test_support::every_byte_carried());
    fsys::create_directories(to_root / "Service");
    auto r = import_container(*to, container());
    ASSERT_EQ(r.outcome, ImportOutcome::Completed) << r.reason;
    EXPECT_EQ(slurp(to_root / "Service/BIN.DAT"), test_support::every_byte_carried());

    // A hand-written container: a bare LF inside a content line is data.
    write_container("XVX=\\Service\\A.TXT\r\na\nb\r\n");
    r = import_container(*to, container());
    ASSERT_EQ(r.outcome, ImportOutcome::Completed) << r.reason;
    EXPECT_EQ(slurp(to_root / "Service/A.TXT"), "a\nb\r\n");
    // A container written with LF line ends is one line without an end: refused.
    write_container("XVX=\\Service\\B.TXT\nb\n");
    EXPECT_EQ(import_container(*to, container()).outcome, ImportOutcome::Failed);
    EXPECT_FALSE(fsys::exists(to_root / "Service/B.TXT"));
}

TEST_F(Installations, ContainerFormsThatPassAsWritten) {
    fsys::create_directories(to_root / "Aircraft");
    struct Case {
        std::string container;
        std::map<std::string, std::string> files;
    } cases[] = {
        // the same file twice: the second wins
        {"XVX=\\a.txt\r\nfirst\r\nXVX=\\a.txt\r\nsecond\r\n", {{"a.txt", "second\r\n"}}},
        // a folder line without its trailing backslash makes the same folder
        {"XVP=\\Aircraft\\A320\r\nXVX=\\Aircraft\\A320\\x\r\n1\r\n",
         {{"Aircraft/A320/x", "1\r\n"}}},
        // a file line followed by a file line, or by the end, gives an empty file
        {"XVX=\\e1\r\nXVX=\\e2\r\n", {{"e1", ""}, {"e2", ""}}},
        // a folder line inside a file's lines leaves the file open
        {"XVX=\\f\r\n1\r\nXVP=\\\r\n2\r\n", {{"f", "1\r\n2\r\n"}}},
        // lower-case prefixes are content
        {"XVX=\\b.txt\r\nxvx=\\c.txt\r\nxvp=\\\r\n", {{"b.txt", "xvx=\\c.txt\r\nxvp=\\\r\n"}}},
        // a very long line and lone-CR container line ends
        {"XVX=\\long\r" + std::string(200000, 'z') + "\r",
         {{"long", std::string(200000, 'z') + "\r\n"}}},
    };
    for (const Case& c : cases) {
        write_container(c.container);
        const auto r = import_container(*to, container());
        EXPECT_EQ(r.outcome, ImportOutcome::Completed) << r.reason;
        for (const auto& [name, bytes] : c.files) EXPECT_EQ(slurp(to_root / name), bytes) << name;
    }
}

TEST_F(Installations, HostileContainersWriteNothing) {
    put(to_root, "XVK2003", "program");
    put(to_root, "ORTELIA/ortelia", "program");
    put(to_root, "registry.ini", "[x]\r\n");
    put(to_root, "Flplan/keep.txt", "keep\r\n");
    const auto before = snapshot(to_root);
    const std::string cases[] = {
        "",                             // empty
        "content first\r\nXVX=\\a\r\n", // a content line before the first file line
        "XVX=\\..\\x\r\n1\r\n",
        "XVX=\\Flplan\\..\\..\\x\r\n1\r\n",
        "XVX=C:\\x\r\n1\r\n",
        "XVX=\\\\server\\x\r\n1\r\n",
        std::string("XVX=\\a\0b\r\n1\r\n", 12),
        "XVX=/etc/x\r\n1\r\n",
        "XVX=x\r\n1\r\n", // names a sibling of the installation folder
        "XVX=\\XVK2003.exe\r\n1\r\n",
        "XVX=\\XVK2003\r\n1\r\n",
        "XVX=\\xvk_navind.EXE\r\n1\r\n",
        "XVX=\\ORTELIA\\ortelia.exe\r\n1\r\n",
        "XVX=\\registry.ini\r\n1\r\n",
        "XVX=\\\r\n1\r\n", // names no file
        "XVP=\\..\\out\r\nXVX=\\a\r\n1\r\n",
        // the third entry leads outside: the first two are not written either
        "XVX=\\Flplan\\keep.txt\r\nnew\r\nXVX=\\b\r\n2\r\nXVX=\\..\\c\r\n3\r\n",
    };
    for (const std::string& c : cases) {
        write_container(c);
        const auto r = import_container(*to, container());
        EXPECT_EQ(r.outcome, ImportOutcome::Failed) << c;
        EXPECT_EQ(snapshot(to_root), before) << c;
        for (const char* outside : {"x", "c", "out"})
            EXPECT_FALSE(fsys::exists(tmp.path() / outside)) << outside;
    }
}

// A container never carries a program: not under a program's name, not with a program's first
// bytes under any name, not over a file that may be run, and not the settings that name the
// programs the suite starts. The reason names the line and the entry.
TEST_F(Installations, NoProgramIsEverUnpacked) {
    put(to_root, "Simulators/APLC32/APLC32.exe", "MZ program\r\n");
    put(to_root, "Simulators/APLC32/tool", "#!/bin/sh\r\n");
    fsys::permissions(to_root / "Simulators/APLC32/tool", fsys::perms::owner_exec,
                      fsys::perm_options::add);
    put(to_root, "XVK_FS.ini", "[USER]\r\n");
    put(to_root, "Flplan/keep.txt", "keep\r\n");
    const auto before = snapshot(to_root);
    const std::string first = "XVX=\\Flplan\\keep.txt\r\nnew\r\n";
    const struct {
        std::string container;
        std::string reason;
    } cases[] = {
        {first + "XVX=\\Simulators\\APLC32\\APLC32.exe\r\nX\r\n",
         "line 3: \\Simulators\\APLC32\\APLC32.exe may not be written"},
        {first + "XVX=\\Simulators\\APLC32\\tool\r\nX\r\n",
         "line 3: \\Simulators\\APLC32\\tool is a program"},
        {first + "XVX=\\A.COM\r\nX\r\n", "line 3: \\A.COM may not be written"},
        // Its home system drops trailing blanks and dots: these would be the programs.
        {first + "XVX=\\SIMULATORS\\APLC32\\APLC32.exe \r\nX\r\n",
         "line 3: \\SIMULATORS\\APLC32\\APLC32.exe  may not be written"},
        {first + "XVX=\\XVK_FS.ini.\r\nX\r\n", "line 3: \\XVK_FS.ini. may not be written"},
        {first + "XVX=\\Service\\go.bat\r\nX\r\n", "line 3: \\Service\\go.bat may not be written"},
        {first + "XVX=\\go.Cmd\r\nX\r\n", "line 3: \\go.Cmd may not be written"},
        {first + "XVX=\\lib.dll\r\nX\r\n", "line 3: \\lib.dll may not be written"},
        {first + "XVX=\\s.SCR\r\nX\r\n", "line 3: \\s.SCR may not be written"},
        {first + "XVX=\\p.pif\r\nX\r\n", "line 3: \\p.pif may not be written"},
        {first + "XVX=\\xvk_fs.INI\r\nX\r\n", "line 3: \\xvk_fs.INI may not be written"},
        {first + "XVX=\\REGISTRY.INI\r\nX\r\n", "line 3: \\REGISTRY.INI may not be written"},
        {first + "XVX=\\Flplan\\a.txt\r\nMZ\x90\r\n", "line 4: \\Flplan\\a.txt holds a program"},
        {first + "XVX=\\Flplan\\b.txt\r\n#!/bin/sh\r\nrm\r\n",
         "line 4: \\Flplan\\b.txt holds a program"},
        {first + "XVX=\\Flplan\\c.txt\r\n\x7f"
                 "ELF\x02\x01\r\n",
         "line 4: \\Flplan\\c.txt holds a program"},
    };
    for (const auto& c : cases) {
        write_container(c.container);
        const auto r = import_container(*to, container());
        EXPECT_EQ(r.outcome, ImportOutcome::Failed) << c.container;
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_EQ(snapshot(to_root), before) << c.container;
    }
    // The bytes only count at the start of a file: a later line may read as anything.
    write_container(first + "XVX=\\Flplan\\notes.txt\r\nabout\r\nMZ and #! lines\r\n");
    EXPECT_EQ(import_container(*to, container()).outcome, ImportOutcome::Completed);
}

// An imported file is data: it keeps the read and write bits of the file it replaces, never an
// execute bit.
TEST_F(Installations, AnImportedFileIsNeverMadeExecutable) {
    put(to_root, "Flplan/old.txt", "old\r\n");
    fsys::permissions(to_root / "Flplan/old.txt",
                      fsys::perms::owner_read | fsys::perms::owner_write | fsys::perms::group_read);
    write_container("XVX=\\Flplan\\old.txt\r\nnew\r\nXVX=\\Flplan\\new.txt\r\nn\r\n");
    ASSERT_EQ(import_container(*to, container()).outcome, ImportOutcome::Completed);
    const auto exec = fsys::perms::owner_exec | fsys::perms::group_exec | fsys::perms::others_exec;
    EXPECT_EQ(fsys::status(to_root / "Flplan/old.txt").permissions(),
              fsys::perms::owner_read | fsys::perms::owner_write | fsys::perms::group_read);
    EXPECT_EQ(fsys::status(to_root / "Flplan/new.txt").permissions() & exec, fsys::perms::none);
}

// Whatever the write would fail on is found before anything is written, and the reason names
// the line and the entry.
TEST_F(Installations, EntriesTheWriteWouldFailOnAreRefusedBeforeAnything) {
    put(to_root, "one", "old1\r\n");
    fsys::create_directories(to_root / "three");
    const auto before = snapshot(to_root);
    const std::string first = "XVX=\\one\r\nnew1\r\nXVX=\\two\r\nnew2\r\n";
    struct Case {
        std::string container, reason;
    } cases[] = {
        {first + "XVX=\\three\r\nnew3\r\n", "line 5: \\three is a folder"},
        {first + "XVP=\\no\\such\\\r\nXVX=\\five\r\n", "line 5: folder \\no\\such\\ has no parent"},
        {first + "XVX=\\none\\x\r\n1\r\n", "line 5: folder of \\none\\x missing"},
        {first + "XVP=\\one\\\r\nXVX=\\one\\x\r\n", "line 5: folder \\one\\ is a file"},
        {first + "XVX=\\" + std::string(250, 'n') + "\r\n1\r\n", "line 5: name \\nnn"},
        {first + "XVP=\\" + std::string(250, 'n') + "\\\r\n", "line 5: name \\nnn"},
        {first + "XVX=\\TWO\r\n2\r\n", "line 5: \\TWO differs in case from line 3"},
        {first + "XVX=\\three\\..\\x\r\n", "line 5: \\three\\..\\x may not be written"},
        // cut short: the last line has no line end
        {first + "XVX=\\four\r\nnew4", "cut short"},
        {"XVX=\\one\r\nnew1", "cut short"},
    };
    for (const Case& c : cases) {
        write_container(c.container);
        const auto r = import_container(*to, container());
        EXPECT_EQ(r.outcome, ImportOutcome::Failed) << c.container;
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
        EXPECT_EQ(r.reason, check_container(*to, container()));
        EXPECT_EQ(snapshot(to_root), before) << c.container;
    }
}

// A write that fails after the check (here the folder of an entry vanishes meanwhile) takes
// back every entry and every folder the import made.
TEST_F(Installations, AFailedWriteChangesNothing) {
    put(to_root, "one", "old1\r\n");
    fsys::create_directories(to_root / "Sub");
    const auto before = snapshot(to_root);
    write_container("XVP=\\New\\\r\nXVX=\\New\\a\r\n1\r\nXVX=\\one\r\nnew\r\n"
                    "XVX=\\Sub\\b\r\n2\r\n");
    int calls = 0;
    const auto r = import_container(*to, container(), [&](const std::string&, const std::string&) {
        if (++calls == 3) fsys::remove_all(to_root / "Sub");
        return true;
    });
    EXPECT_EQ(r.outcome, ImportOutcome::Failed);
    EXPECT_EQ(r.files_written, 0);
    auto expected = before;
    expected.erase("Sub");
    EXPECT_EQ(snapshot(to_root), expected);
}

TEST_F(Installations, StopAtAFileLineChangesNothing) {
    put(to_root, "two", "old2\r\n");
    write_container("XVX=\\one\r\n1\r\nXVX=\\two\r\n2\r\nXVX=\\three\r\n3\r\n");
    int calls = 0;
    const auto r = import_container(
        *to, container(), [&](const std::string&, const std::string&) { return ++calls < 2; });
    EXPECT_EQ(r.outcome, ImportOutcome::Stopped);
    EXPECT_EQ(slurp(to_root / "two"), "old2\r\n");
    EXPECT_EQ(snapshot(to_root).size(), 1u);
}

// A file line of a file inside a file would unpack as a file of its own: such a file is not
// packed, nor anything of the container it was to go into.
TEST_F(Installations, AFileHoldingAHeaderLineIsNotExported) {
    put(from_root, "NOTES.TXT", "my notes\r\nXVX=\\XVK.INI\r\n[evil]\r\n");
    put(from_root, "LONG.TXT", std::string(100000, 'a') + "\r\nXVP=\\x\r\n");
    put(from_root, "MIXED.TXT", "xvx=\\a\r\n XVX=\\b\r\nXVX\r\nXVPX=\r\n");
    put(from_root, "FIRST.TXT", "XVP=\\\r\n");
    put(to_root, "XVK.INI", "[kept]\r\n");
    for (const char* bad : {"NOTES.TXT", "LONG.TXT", "FIRST.TXT"}) {
        EXPECT_EQ(append_entry(platform::fs::Place::in_own_folder(container()),
                               std::string("\\") + bad, std::strlen(bad),
                               platform::fs::Place::in_own_folder(from_root / bad)),
                  AppendResult::HeaderLine)
            << bad;
        EXPECT_FALSE(fsys::exists(container())) << bad;
    }
    ASSERT_EQ(append_entry(platform::fs::Place::in_own_folder(container()), "\\MIXED.TXT", 9,
                           platform::fs::Place::in_own_folder(from_root / "MIXED.TXT")),
              AppendResult::Appended);
    const std::string once = slurp(container());
    EXPECT_EQ(append_entry(platform::fs::Place::in_own_folder(container()), "\\NOTES.TXT", 9,
                           platform::fs::Place::in_own_folder(from_root / "NOTES.TXT")),
              AppendResult::HeaderLine);
    EXPECT_EQ(slurp(container()), once);
    // Several files into one new container: one refused file, no container.
    ContainerWriter w;
    ASSERT_TRUE(w.open(platform::fs::Place::in_own_folder(tmp.path() / "TWO.XVX"), false));
    ASSERT_TRUE(
        w.add("\\MIXED.TXT", 9, platform::fs::Place::in_own_folder(from_root / "MIXED.TXT")));
    EXPECT_FALSE(
        w.add("\\NOTES.TXT", 9, platform::fs::Place::in_own_folder(from_root / "NOTES.TXT")));
    EXPECT_TRUE(w.holds_header_line());
    EXPECT_FALSE(w.commit());
    EXPECT_FALSE(fsys::exists(tmp.path() / "TWO.XVX"));

    const auto r = import_container(*to, container());
    ASSERT_EQ(r.outcome, ImportOutcome::Completed) << r.reason;
    EXPECT_EQ(slurp(to_root / "MIXED.TXT"), slurp(from_root / "MIXED.TXT"));
    EXPECT_EQ(slurp(to_root / "XVK.INI"), "[kept]\r\n");
    EXPECT_EQ(snapshot(to_root).size(), 2u);
}

TEST_F(Installations, FailedAppendLeavesTheContainerAsItWas) {
    put(from_root, "Flplan/a.txt", "a\r\n");
    put(from_root, "Flplan/empty.txt", "");
    ASSERT_EQ(append_entry(platform::fs::Place::in_own_folder(container()), "\\Flplan\\a.txt", 5,
                           platform::fs::Place::in_own_folder(from_root / "Flplan/a.txt")),
              AppendResult::Appended);
    const std::string once = slurp(container());
    EXPECT_EQ(once, "XVP=\\Flplan\\\r\nXVX=\\Flplan\\a.txt\r\na\r\n");
    EXPECT_EQ(append_entry(platform::fs::Place::in_own_folder(container()), "\\Flplan\\empty.txt",
                           9, platform::fs::Place::in_own_folder(from_root / "Flplan/empty.txt")),
              AppendResult::Failed);
    EXPECT_EQ(append_entry(platform::fs::Place::in_own_folder(container()), "\\Flplan\\none.txt", 8,
                           platform::fs::Place::in_own_folder(from_root / "Flplan/none.txt")),
              AppendResult::Failed);
    EXPECT_EQ(slurp(container()), once);
    // A container added to itself would unpack its own entries: refused.
    EXPECT_EQ(append_entry(platform::fs::Place::in_own_folder(container()), "\\TEST.XVX", 8,
                           platform::fs::Place::in_own_folder(container())),
              AppendResult::HeaderLine);
    EXPECT_EQ(slurp(container()), once);
    for (const auto& e : fsys::directory_iterator(tmp.path()))
        EXPECT_NE(e.path().filename().string()[0], '.') << "temporary file left";
}

} // namespace

// The form that names its folder once: one folder line as given, then file lines only; the
// reader makes the folder and unpacks the files into it.
TEST_F(Installations, AFolderLineOnceThenFileEntriesOnly) {
    put(from_root, "Aircraft/B1.AIR", "MAIN\r\n");
    put(from_root, "Aircraft/B1/NCR.CRS", "HEAD\r\nROW");
    put(from_root, "Aircraft/B1/EMPTY.TXT", "");
    ContainerWriter w;
    ASSERT_TRUE(w.open(platform::fs::Place::in_own_folder(container()), false));
    ASSERT_TRUE(w.add_folder("\\Aircraft\\B1"));
    ASSERT_TRUE(w.add_file("\\Aircraft\\B1.AIR",
                           platform::fs::Place::in_own_folder(from_root / "Aircraft/B1.AIR")));
    ASSERT_TRUE(w.add_file("\\Aircraft\\B1\\NCR.CRS",
                           platform::fs::Place::in_own_folder(from_root / "Aircraft/B1/NCR.CRS")));
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(slurp(container()), "XVP=\\Aircraft\\B1\r\nXVX=\\Aircraft\\B1.AIR\r\nMAIN\r\n"
                                  "XVX=\\Aircraft\\B1\\NCR.CRS\r\nHEAD\r\nROW\r\n");
    fsys::create_directories(to_root / "Aircraft");
    const auto r = import_container(*to, container());
    ASSERT_EQ(r.outcome, ImportOutcome::Completed) << r.reason;
    EXPECT_EQ(slurp(to_root / "Aircraft/B1/NCR.CRS"), "HEAD\r\nROW\r\n");
    // An empty file goes in as its file line alone, and comes out empty.
    ContainerWriter again;
    ASSERT_TRUE(again.open(platform::fs::Place::in_own_folder(container()), false));
    ASSERT_TRUE(again.add_folder("\\Aircraft\\B1"));
    EXPECT_TRUE(
        again.add_file("\\Aircraft\\B1\\EMPTY.TXT",
                       platform::fs::Place::in_own_folder(from_root / "Aircraft/B1/EMPTY.TXT")));
    EXPECT_TRUE(again.commit());
    EXPECT_EQ(slurp(container()), "XVP=\\Aircraft\\B1\r\nXVX=\\Aircraft\\B1\\EMPTY.TXT\r\n");
    put(to_root, "Aircraft/B1/EMPTY.TXT", "OLD\r\n");
    ASSERT_EQ(import_container(*to, container()).outcome, ImportOutcome::Completed);
    EXPECT_EQ(slurp(to_root / "Aircraft/B1/EMPTY.TXT"), "");
}

namespace {

// A target that cannot be replaced (read-only: refused whoever imports, root included) fails
// the import before any file is put in place: the files before it stay as they were.
TEST_F(Installations, AnImportThatFailsLandsNothing) {
    put(to_root, "Schedule.sdl", "old schedule\r\n");
    fsys::permissions(to_root / "Schedule.sdl", fsys::perms::owner_read);
    struct Case {
        const char* name;
        bool aaa_before;
    } cases[] = {{"new file first", false}, {"replaced file first", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.aaa_before) put(to_root, "AAA.TXT", "old aaa\r\n");
        const auto before = snapshot(to_root);
        write_container("XVX=\\AAA.TXT\r\nnew aaa\r\nXVX=\\Schedule.sdl\r\nnew schedule\r\n");
        const auto r = import_container(*to, container());
        EXPECT_EQ(r.outcome, ImportOutcome::Failed);
        EXPECT_EQ(r.files_written, 0);
        EXPECT_EQ(snapshot(to_root), before);
    }
    // Writable again, the same container lands whole.
    fsys::permissions(to_root / "Schedule.sdl", fsys::perms::owner_write, fsys::perm_options::add);
    const auto r = import_container(*to, container());
    EXPECT_EQ(r.outcome, ImportOutcome::Completed);
    EXPECT_EQ(slurp(to_root / "AAA.TXT"), "new aaa\r\n");
    EXPECT_EQ(slurp(to_root / "Schedule.sdl"), "new schedule\r\n");
}

// Every name a file gets from a container passes the one file-name rule.
TEST_F(Installations, EntryNamesWithUnfitCharactersAreRefused) {
    const auto before = snapshot(to_root);
    for (const std::string& name :
         {std::string("A\x01"
                      "B.CLI"),
          std::string("A\x1f.TXT"), std::string("a:b.003"), std::string("a|b.TXT"),
          std::string("a?b.TXT"), std::string("a<b.TXT"), std::string("a\"b.TXT"),
          std::string("name.TXT "), std::string("name.")}) {
        write_container("XVX=\\" + name + "\r\n1\r\n");
        const auto r = import_container(*to, container());
        EXPECT_EQ(r.outcome, ImportOutcome::Failed) << name;
        EXPECT_EQ(snapshot(to_root), before) << name;
    }
}

} // namespace

namespace {

// The write pass reads the file the check pass judged: a container put under the same name
// in between (here while its entries are checked) is not what is unpacked.
TEST_F(Installations, TheContainerIsReadOnceForBothPasses) {
    write_container("XVX=\\a.txt\r\nchecked\r\n");
    const fsys::path swapped = tmp.path() / "SWAPPED.XVX";
    std::ofstream(swapped, std::ios::binary) << "XVX=\\a.txt\r\nswapped\r\nXVX=\\b.txt\r\nb\r\n";
    const auto r =
        import_container(*to, container(), nullptr, [&](std::string_view, bool) -> std::string {
            fsys::rename(swapped, container());
            return {};
        });
    EXPECT_EQ(r.outcome, ImportOutcome::Completed) << r.reason;
    EXPECT_EQ(slurp(to_root / "a.txt"), "checked\r\n");
    EXPECT_FALSE(fsys::exists(to_root / "b.txt"));
}

} // namespace

namespace {

// A container with its list of contents, as the set-up file and the aircraft export are written.
struct Listed : Installations {
    std::string write() {
        put(from_root, "Flplan/Company/ABC.CPY", "one\r\ntwo\r\n");
        put(from_root, "Service/EMPTY.TXT", "x\r\n");
        put(from_root, "XVK.INI", "[XVK]\r\nA=1\r\n");
        std::vector<ListedEntry> entries;
        for (const auto& [rel, name] : std::vector<std::pair<std::string, std::size_t>>{
                 {"\\Flplan\\Company\\ABC.CPY", 7}, {"\\Service\\EMPTY.TXT", 9}, {"\\XVK.INI", 7}})
            entries.push_back({rel, name, from->place(rel)});
        const ListedReport r = write_listed(platform::fs::Place::in_own_folder(container()), "\\",
                                            "\\XVX-CONTENTS.TXT", entries);
        EXPECT_EQ(r.result, ListedResult::Written) << r.relative;
        fsys::create_directories(to_root / "Flplan");
        return slurp(container());
    }
};

} // namespace

TEST_F(Listed, TheListComesFirstAndIsNotUnpacked) {
    const std::string x = write();
    EXPECT_EQ(x.rfind("XVP=\\\r\nXVX=\\XVX-CONTENTS.TXT\r\nXVX CONTENTS 1 FILES 3\r\n2 6 ", 0), 0u);
    const auto r = import_container(*to, container());
    ASSERT_EQ(r.outcome, ImportOutcome::Completed) << r.reason;
    EXPECT_EQ(r.files_written, 3);
    EXPECT_EQ(slurp(to_root / "Flplan/Company/ABC.CPY"), "one\r\ntwo\r\n");
    EXPECT_FALSE(fsys::exists(to_root / "XVX-CONTENTS.TXT"));
}

// Every cut at a line end short of the end, and every byte changed, is refused and changes
// nothing, or lands what the whole container lands (a changed name of the list itself); a
// container without the list still reads, cut or not.
TEST_F(Listed, EveryCutAtALineEndAndEveryChangedByteIsRefusedOrHarmless) {
    const std::string x = write();
    // The installation folder itself stays: the installation holds it open.
    const auto fresh = [this] {
        for (const auto& e : std::vector<fsys::path>(fsys::directory_iterator(to_root), {}))
            fsys::remove_all(e);
        fsys::create_directories(to_root / "Flplan");
        return snapshot(to_root);
    };
    const auto empty = fresh();
    ASSERT_EQ(import_container(*to, container()).outcome, ImportOutcome::Completed);
    const auto whole = snapshot(to_root);
    std::vector<std::pair<std::string, std::string>> variants; // what, bytes
    for (std::size_t at = x.find("\r\n"); at + 2 < x.size(); at = x.find("\r\n", at + 2))
        variants.emplace_back("cut after byte " + std::to_string(at + 2), x.substr(0, at + 2));
    EXPECT_GT(variants.size(), 10u);
    for (std::size_t at = 0; at < x.size(); ++at) {
        std::string y = x;
        y[at] = static_cast<char>(y[at] ^ 0x01);
        variants.emplace_back("byte " + std::to_string(at) + " changed", y);
    }
    int refused = 0, landed = 0;
    for (const auto& [what, bytes] : variants) {
        fresh();
        write_container(bytes);
        const auto r = import_container(*to, container());
        if (r.outcome == ImportOutcome::Completed) {
            ++landed;
            EXPECT_EQ(snapshot(to_root), whole) << what;
        } else {
            ++refused;
            EXPECT_FALSE(r.reason.empty()) << what;
            EXPECT_EQ(snapshot(to_root), empty) << what;
        }
    }
    // Only the bytes of the list's own name may change harmlessly.
    EXPECT_LE(landed, 16);
    EXPECT_GT(refused, 200);
    // The same entries without the list: a cut at a line end still parses, as before.
    fresh();
    const std::string old = "XVP=\\\r\n" + x.substr(x.find("XVP=\\Flplan"));
    write_container(old.substr(0, old.rfind("A=1\r\n")));
    const auto r = import_container(*to, container());
    EXPECT_EQ(r.outcome, ImportOutcome::Completed) << r.reason;
    EXPECT_EQ(slurp(to_root / "XVK.INI"), "[XVK]\r\n");
}

namespace {

// Data sets built one file at a time, as the set-up tool's ADD FILE builds them.
struct Appended : Installations {
    void SetUp() override {
        Installations::SetUp();
        put(from_root, "Flplan/Company/ABC.CPY", "one\r\ntwo\r\n");
        put(from_root, "XVK.INI", "[XVK]\r\nA=1\r\n");
        put(from_root, "Service/LONG.TXT", std::string(70000, 'L') + "\r\nend\r\n");
    }
    AppendResult add(const std::string& rel) {
        return append_listed(platform::fs::Place::in_own_folder(container()), rel,
                             rel.size() - rel.rfind('\\') - 1, from->place(rel));
    }
    // The same files written at once with their list, as the set-up file is.
    std::string listed(const std::vector<std::string>& rels) {
        std::vector<ListedEntry> entries;
        for (const std::string& rel : rels)
            entries.push_back({rel, rel.size() - rel.rfind('\\') - 1, from->place(rel)});
        const fsys::path at = tmp.path() / "AT_ONCE.XVX";
        EXPECT_EQ(write_listed(platform::fs::Place::in_own_folder(at), "\\", "\\XVX-CONTENTS.TXT",
                               entries)
                      .result,
                  ListedResult::Written);
        return slurp(at);
    }
};

} // namespace

// File by file into a new (or emptied) data set: each time the same container as the files
// written at once with their list; it imports whole, and cut at any line end it is refused.
TEST_F(Appended, EachAddLeavesAListedContainer) {
    const std::vector<std::string> files = {"\\Flplan\\Company\\ABC.CPY", "\\Service\\LONG.TXT",
                                            "\\XVK.INI", "\\Flplan\\Company\\ABC.CPY"};
    write_container(""); // NEW FILE on an existing file, answered Overwrite
    std::vector<std::string> so_far;
    for (const std::string& f : files) {
        ASSERT_EQ(add(f), AppendResult::Appended) << f;
        so_far.push_back(f);
        EXPECT_EQ(slurp(container()), listed(so_far)) << so_far.size() << " files";
    }
    fsys::create_directories(to_root / "Flplan");
    const auto r = import_container(*to, container());
    ASSERT_EQ(r.outcome, ImportOutcome::Completed) << r.reason;
    EXPECT_EQ(r.files_written, 4);
    EXPECT_FALSE(fsys::exists(to_root / "XVX-CONTENTS.TXT"));
    const std::string x = slurp(container());
    int cuts = 0;
    for (std::size_t at = x.find("\r\n"); at + 2 < x.size(); at = x.find("\r\n", at + 2), ++cuts) {
        write_container(x.substr(0, at + 2));
        EXPECT_NE(check_container(*to, container()), "") << "cut after byte " << at + 2;
    }
    EXPECT_GT(cuts, 10);
}

// An older data set without a list gains one for every entry it holds, its entries as they
// stand; a data set that is damaged (cut, or its entries not what its list says) is not
// appended to, so it never comes to look whole.
TEST_F(Appended, OlderAndDamagedDataSets) {
    ASSERT_EQ(append_entry(platform::fs::Place::in_own_folder(container()),
                           "\\Flplan\\Company\\ABC.CPY", 7,
                           from->place("\\Flplan\\Company\\ABC.CPY")),
              AppendResult::Appended);
    ASSERT_EQ(add("\\XVK.INI"), AppendResult::Appended);
    EXPECT_EQ(slurp(container()), listed({"\\Flplan\\Company\\ABC.CPY", "\\XVK.INI"}));

    const std::string whole = slurp(container());
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"cut at a line end", whole.substr(0, whole.size() - 5)},
        {"cut inside a line", whole.substr(0, whole.size() - 3)},
        {"an entry changed", whole.substr(0, whole.size() - 5) + "B=1\r\n"},
        {"a content line before any file", "stray\r\n" + whole},
    };
    for (const auto& d : damaged) {
        write_container(d.bytes);
        EXPECT_EQ(add("\\Service\\LONG.TXT"), AppendResult::Failed) << d.what;
        EXPECT_EQ(slurp(container()), d.bytes) << d.what;
    }
}
