// ORTELIA.CTL: the line rules, the store's flags and the completion at the start.
#include <string>
#include <vector>

#include "plotter/app/control_keys.h"
#include "tests/plotter/app/ortelia_fixture.h"

namespace ortelia_test {
namespace {

// One row of the table below: the file's whole text, the key to look up and the value due. An
// expected "<run>" stands for the working folder with a backslash, known only at run time.
struct Case {
    const char* what;
    std::string file;
    std::string key;
    std::string expected; // "<none>" for an absent key
};

TEST_F(OrteliaTest, ControlFileLinesAreStoredAsTheRulesSay) {
    // LONGKEY and its blank take 8 characters and the x's 91, so the first piece ends at 99 and
    // the 51 y's begin the next.
    const std::string long_line = "LONGKEY " + std::string(91, 'x') + std::string(51, 'y');
    // The two rows with a NUL give their length, 30 and 15, since a string built from the bare
    // literal would end at the NUL.
    const Case cases[] = {
        {"a comment sign after blanks makes a key", "  ; word\r\n", ";", "word"},
        {"a comment in the first column is skipped", "; PS13Dir X\r\n#PS12Dir Y\r\n", ";",
         "<none>"},
        {"a lower-case key matches", "colorvideo 0\r\n", "ColorVideo", "0"},
        {"InitialMap is stored in upper case", "InitialMap n5000/w03500 1000 ortho\r\n",
         "INITIALMAP", "N5000/W03500 1000 ORTHO"},
        {"ROUTEFILETYPE keeps its case", "routefiletype pln\r\n", "ROUTEFILETYPE", "pln"},
        {"a value keeps its trailing blank", "Distance KM \r\n", "Distance", "KM "},
        {"the later line wins", "MapFont Arial\r\nMapFont Courier New\r\n", "MapFont",
         "Courier New"},
        {"the first 99 characters of a long line", long_line + "\r\n", "LONGKEY",
         std::string(91, 'x')},
        {"the rest of a long line is a piece of its own", long_line + "\r\n", std::string(51, 'Y'),
         ""},
        {"a line of blanks stores the empty key", "   \r\nMapFont A\r\n", "", ""},
        {"a key without a value", "SHOWUSER\r\n", "SHOWUSER", ""},
        {"a key with a tab before its value", "FIXDISPLAY\t0\n", "FIXDISPLAY", "0"},
        {"a RunFolder line is replaced", "RunFolder C:\\ELSEWHERE\\\r\n", "RunFolder", "<run>"},
        {"PS13Dir gains a backslash", "PS13Dir PS1\\PS13\r\n", "PS13Dir", "PS1\\PS13\\"},
        {"a one-character PS12Dir is left", "PS12Dir X\r\n", "PS12Dir", "X"},
        {"NatTrackDir's default gains one", "", "NatTrackDir", "C:\\ORTELIA\\"},
        {"DataFolder gains one", "DataFolder /srv/demo\\ORTELIA\r\n", "DataFolder",
         "/srv/demo\\ORTELIA\\"},
        {"DataFolder stays absent", "", "DataFolder", "<none>"},
        {"no line end at all", "RunMaximized 0", "RunMaximized", "0"},
        {"a NUL ends the piece", std::string("MapFont Ar\0ial\nColorPrinter 0\n", 30), "MapFont",
         "Ar"},
        {"the text after a NUL is lost with it", std::string("MapFont Ar\0ial\n", 15), "IAL",
         "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put("ortelia.ctl", c.file);
        Start();
        const std::string run = platform::fs::Installation(dir()).folder() + "\\";
        EXPECT_EQ(Value(c.key), c.expected == "<run>" ? run : c.expected);
        EXPECT_TRUE(host.boxes().empty());
    }
}

TEST_F(OrteliaTest, PiecesOfALongLine) {
    const std::string line(150, 'a');
    // The 150 characters split into 99 and 51. The line end stays with the last part of its line,
    // and the closing b is a piece though it has none.
    const std::vector<std::string> pieces = plotter::ControlFilePieces(line + "\n" + "b");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].size(), 99u);
    EXPECT_EQ(pieces[1], std::string(51, 'a') + "\n");
    EXPECT_EQ(pieces[2], "b");
}

TEST_F(OrteliaTest, WithoutAControlFileTheDefaultsHold) {
    Start();
    EXPECT_EQ(Value("PS13Dir"), "C:\\PS13\\");
    EXPECT_EQ(Value("InitialMap"), "N5000/W03500  1000  LAMBERT");
    EXPECT_EQ(Value("RunMaximized"), "1");
    EXPECT_EQ(Value("MessageLineFont"), "");
    EXPECT_EQ(Value("ROUTEDIR"), "<none>");
    EXPECT_EQ(Value(plotter::DescrambleString(plotter::kDumpKeyStored)), "OFF");
    // A missing file still counts as read, so lookups are open and give the defaults.
    EXPECT_TRUE(app().control().file_read());
    // The chart data file is looked for in the working folder; the layers look keys up here.
    EXPECT_EQ(app().context().dat.DataFilePath(),
              platform::fs::Installation(dir()).folder() + "\\ORTELIA.DAT");
    // Compared by address: the context points at the application's own store, not at a copy.
    EXPECT_EQ(app().context().control, &app().control());
    // The failure is silent at the start.
    EXPECT_TRUE(host.boxes().empty());
}

TEST_F(OrteliaTest, AReadHappensOnceAndAnOpenFailureIsReportedOnce) {
    ui::TestHost h;
    plotter::CtlStore store(h);
    const platform::fs::Installation work(dir());
    EXPECT_FALSE(store.ReadControlFile(work, "ORTELIA.CTL", true));
    ASSERT_EQ(h.boxes().size(), 1u);
    EXPECT_EQ(h.boxes()[0].title, "CAN'T OPEN CONTROL FILE:");
    EXPECT_EQ(h.boxes()[0].text, "ORTELIA.CTL");
    Put("ORTELIA.CTL", "MapFont X\r\n");
    // The failed attempt used up this store's one read: the file is there now, yet the call fails
    // again without a second box, and MapFont stays empty.
    EXPECT_FALSE(store.ReadControlFile(work, "ORTELIA.CTL", true));
    EXPECT_EQ(store.CtlLookup("MapFont"), "");
    EXPECT_EQ(h.boxes().size(), 1u);

    plotter::CtlStore fresh(h);
    EXPECT_TRUE(fresh.ReadControlFile(work, "ORTELIA.CTL", true));
    EXPECT_EQ(fresh.CtlLookup("mapfont"), "X");
}

TEST_F(OrteliaTest, ALookupBeforeTheReadIsShownOnce) {
    ui::TestHost h;
    h.app_title("ortelia");
    plotter::CtlStore store(h);
    store.CtlSet("MapFont", "Arial", false);
    // Even a key just set is answered with an empty string until a read has been tried.
    EXPECT_EQ(store.CtlLookup("MapFont"), "");
    bool flag = true;
    EXPECT_EQ(store.CtlLookupWithFlag("PS13Dir", flag), "");
    EXPECT_TRUE(flag);
    // Two early lookups, one box: it names the key of the first, and the second passes silently.
    ASSERT_EQ(h.boxes().size(), 1u);
    EXPECT_EQ(h.boxes()[0].title, "LOOKUP() BEFORE READ():");
    EXPECT_EQ(h.boxes()[0].text, "MapFont");
    EXPECT_EQ(h.boxes()[0].style, ui::vbOKOnly);
}

// The flag tells whether an entry's value is kept in upper case. NatFileType has it set without
// the file saying so, hence txt becomes TXT; NewKey, first met in the file, goes without it and
// keeps Mixed.
TEST_F(OrteliaTest, LookupWithFlagGivesTheEntrysFlag) {
    Put("ORTELIA.CTL", "NatFileType txt\r\nNewKey Mixed\r\n");
    Start();
    bool flag = false;
    EXPECT_EQ(app().control().CtlLookupWithFlag("natfiletype", flag), "TXT");
    EXPECT_TRUE(flag);
    EXPECT_EQ(app().control().CtlLookupWithFlag("NEWKEY", flag), "Mixed");
    EXPECT_FALSE(flag);
    // Back to true, as the last lookup cleared it; an absent key must not clear it too.
    flag = true;
    EXPECT_EQ(app().control().CtlLookupWithFlag("ABSENT", flag), "");
    EXPECT_TRUE(flag);
}

TEST_F(OrteliaTest, StoringAKeyAgainMovesItToTheEnd) {
    ui::TestHost h;
    plotter::CtlStore store(h);
    store.CtlSet("a", "1", false);
    store.CtlSet("B", "2", true);
    // Keys match in any letter case, so this replaces the first entry and goes behind B with its
    // own value and flag: three is stored as THREE.
    store.CtlSet("A", "three", true);
    ASSERT_EQ(store.entries().size(), 2u);
    EXPECT_EQ(store.entries()[0].key, "B");
    EXPECT_EQ(store.entries()[1].key, "A");
    EXPECT_EQ(store.entries()[1].value, "THREE");
    EXPECT_EQ(store.entries()[1].upper, 1);
}

// Two hex digits make a byte, each byte is XORed with 0x5A, and the joined bits are read from the
// top in groups of seven, one character each. Bits short of a full group are dropped.
TEST(Descramble, HandWorkedVectors) {
    // 0xD8 ^ 0x5A = 0x82 = 1000001.0: "A" and one bit left over.
    EXPECT_EQ(plotter::DescrambleString("D8"), "A");
    EXPECT_EQ(plotter::DescrambleString("d8"), "A");
    // 0xD9 0x52 ^ 0x5A = 10000011 00001000: "A" (1000001), "B" (1000010), two bits left.
    EXPECT_EQ(plotter::DescrambleString("D952"), "AB");
    // A single trailing digit is ignored.
    EXPECT_EQ(plotter::DescrambleString("D952F"), "AB");
    EXPECT_EQ(plotter::DescrambleString(""), "");
}

TEST(Descramble, TheStoredNames) {
    EXPECT_EQ(plotter::DescrambleString(plotter::kDumpKeyStored), "DUMPFILE");
    EXPECT_EQ(plotter::DescrambleString(plotter::kIntersectionKeyStored), "ISECTMSG");
}

TEST_F(OrteliaTest, TheDumpFileOnlyWithTheNumber) {
    struct DumpCase {
        std::string line;
        bool dump;
    };
    // DUMPFILE needs the number 1957 at the front of its value; a word after it does no harm, and
    // the same number under ISECTMSG does not start the dump.
    const DumpCase cases[] = {
        {"DUMPFILE 1957\r\n", true},  {"dumpfile 1957 please\r\n", true},
        {"DUMPFILE 1956\r\n", false}, {"DUMPFILE ON\r\n", false},
        {"ISECTMSG 1957\r\n", false}, {"", false},
    };
    for (const DumpCase& c : cases) {
        SCOPED_TRACE(c.line);
        Stop(); // one run after the other
        sfs::remove(dir() / "DUMP.TXT");
        Put("DUMP.TXT", "an earlier run");
        // A dumping row keeps the old file to show that it is emptied. In the others it must be
        // gone first, so that a DUMP.TXT found afterwards could only come from this start.
        if (!c.dump) sfs::remove(dir() / "DUMP.TXT");
        Put("ORTELIA.CTL", c.line);
        Start();
        EXPECT_EQ(plotter::IsDebugOptionOn(app().control()), c.dump);
        EXPECT_EQ(app().dump().is_open(), c.dump);
        EXPECT_EQ(sfs::exists(dir() / "DUMP.TXT"), c.dump);
        if (c.dump) {
            EXPECT_EQ(sfs::file_size(dir() / "DUMP.TXT"), 0u) << "emptied";
        }
    }
}

TEST_F(OrteliaTest, RunMaximizedFallsBackAsTheTableSays) {
    struct MaxCase {
        std::string value;
        int state;
    };
    // The number at the front of the value decides: nonzero gives 2, so "2 windows" and -1
    // maximize, while "no" counts as 0. An empty value gives 0 too and does not fall back to the
    // default of 1.
    const MaxCase cases[] = {{"1", 2}, {"0", 0}, {"no", 0}, {"2 windows", 2}, {"", 0}, {"-1", 2}};
    for (const MaxCase& c : cases) {
        SCOPED_TRACE(c.value);
        Put("ORTELIA.CTL", "RunMaximized " + c.value + "\r\n");
        Start();
        EXPECT_EQ(frame().WindowState(), c.state);
    }
}

} // namespace
} // namespace ortelia_test
