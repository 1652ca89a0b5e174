// EXPORT and IMPORT Aircraft: one aircraft and its folder through one export file.
#include "tests/aircraft_editor/editor_fixture.h"
#include "tests/support/every_byte.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

namespace aced_test {

namespace {

namespace fs = std::filesystem;

const std::string kExport = "Aircraft\\" + kDemoId + ".XVX";
class TransferTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Start();
    }
    // Every file and folder under the installation with its bytes (folders empty).
    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> m;
        for (const auto& e : fs::recursive_directory_iterator(t.root())) {
            const std::string rel = fs::relative(e.path(), t.root()).generic_string();
            if (e.is_directory())
                m[rel + "/"] = "";
            else
                m[rel] = t.read(rel);
        }
        return m;
    }
    std::map<std::string, std::string> Aircraft_Files() const {
        std::map<std::string, std::string> m;
        for (const auto& [k, v] : Tree())
            if (k.rfind("Aircraft/" + kDemoId, 0) == 0) m[k] = v;
        return m;
    }
    // The command with `name` chosen in its dialog; the names it offered are kept.
    void Run(ui::Menu& menu, const std::string& name) {
        Next_Dialog([this, name](aircraft_editor::Frm_New& d) {
            offered.clear();
            for (int i = 0; i < d.Lst_ACFT.ListCount(); ++i) offered.push_back(d.Lst_ACFT.List(i));
            for (int i = 0; i < d.Lst_ACFT.ListCount(); ++i)
                if (d.Lst_ACFT.List(i) == name) d.Lst_ACFT.user_choose(i);
        });
        host.clear_boxes();
        menu.user_click();
    }
    void Export(const std::string& id = kDemoId) { Run(w().mnu_AcftEXP, id); }
    void Import(const std::string& name = kDemoId) { Run(w().mnu_ACFTImp, name); }
    void Remove_Demo() {
        fs::remove_all(t.root() / "Aircraft" / kDemoId);
        fs::remove(t.root() / "Aircraft" / (kDemoId + ".AIR"));
    }
    // The aircraft removed and imported again comes back as `before` was.
    void Expect_Back(const std::map<std::string, std::string>& before) {
        Remove_Demo();
        Import();
        EXPECT_EQ(Last_Box(), "File import completed!   ");
        EXPECT_EQ(host.boxes().back().title, "IMPORT FILE ..");
        auto after = Aircraft_Files();
        after.erase("Aircraft/" + kDemoId + ".XVX");
        EXPECT_EQ(after, before);
    }
    std::vector<std::string> offered;
};

} // namespace

TEST_F(TransferTest, TheDemoAircraftGoesOutAndComesBackByteForByte) {
    const auto before = Aircraft_Files();
    Export();
    ASSERT_EQ(Last_Box(), "File \\Aircraft\\" + kDemoId + ".XVX export completed!   ");
    EXPECT_EQ(host.boxes().back().title, "EXPORT FILE ..");
    const std::string x = Read(kExport);
    // The folder line, then the list of contents, then the aircraft file.
    EXPECT_EQ(x.rfind("XVP=\\Aircraft\\" + kDemoId + "\r\nXVX=\\Aircraft\\" + kDemoId +
                          "\\XVX-CONTENTS.TXT\r\nXVX CONTENTS 1 FILES 9\r\n",
                      0),
              0u);
    EXPECT_NE(x.find("\r\nXVX=\\Aircraft\\" + kDemoId + ".AIR\r\n"), std::string::npos);
    // One folder line only, the files by name.
    EXPECT_EQ(x.find("XVP=", 1), std::string::npos);
    EXPECT_LT(x.find("\\LRC.CRS\r\n"), x.find("\\NCR.CLI\r\n"));
    Expect_Back(before);
}

TEST_F(TransferTest, AnEncodedAircraftStaysEncodedThroughTheRoundTrip) {
    Open(kDemoId);
    w().mnu_ENC.Checked(true);
    w().ACFT_SAVE();
    ASSERT_GE(static_cast<unsigned char>(Read(kFolder + "NCR.CRS")[0]), 128u);
    const auto before = Aircraft_Files();
    Export();
    Expect_Back(before);
}

TEST_F(TransferTest, ALastLineWithoutBreakGetsOneAndLowerCaseNamesAreNotOffered) {
    t.write(kFolder + "NOTE.TXT", "A\r\nB");
    t.write("Aircraft\\LOWER.air", "x\r\n");
    t.write("Aircraft\\LOWER.xvx", "XVX=\\x\r\n");
    Export();
    EXPECT_EQ(offered, std::vector<std::string>{kDemoId});
    Import();
    EXPECT_EQ(offered, std::vector<std::string>{kDemoId});
    EXPECT_EQ(Read(kFolder + "NOTE.TXT"), "A\r\nB\r\n");
}

// A bare LF is data, not a line end: the aircraft's files cross byte for byte, but a bare CR.
TEST_F(TransferTest, EveryByteButABareCrGoesOutAndComesBackAsItStands) {
    t.write(kFolder + "BIN.DAT", test_support::every_byte_file());
    Export();
    ASSERT_EQ(Last_Box(), "File \\Aircraft\\" + kDemoId + ".XVX export completed!   ");
    EXPECT_NE(Read(kExport).find("BIN.DAT\r\n" + test_support::every_byte_carried()),
              std::string::npos);
    Remove_Demo();
    Import();
    EXPECT_EQ(Last_Box(), "File import completed!   ");
    EXPECT_EQ(Read(kFolder + "BIN.DAT"), test_support::every_byte_carried());
}

TEST_F(TransferTest, ExportingTwiceReplacesTheFile) {
    Export();
    t.write(kFolder + "NOTE.TXT", "SECOND\r\n");
    Export();
    const std::string x = Read(kExport);
    EXPECT_EQ(x.find("XVP="), 0u);
    EXPECT_EQ(x.find("XVP=", 1), std::string::npos);
    EXPECT_NE(x.find("\\NOTE.TXT\r\nSECOND\r\n"), std::string::npos);
}

// The format carries an empty file as a file line alone.
TEST_F(TransferTest, AnEmptyFileGoesOutAndComesBackEmpty) {
    t.write(kFolder + "EMPTY.TXT", "");
    const auto before = Aircraft_Files();
    Export();
    ASSERT_EQ(Last_Box(), "File \\Aircraft\\" + kDemoId + ".XVX export completed!   ");
    EXPECT_NE(Read(kExport).find("\\EMPTY.TXT\r\nXVX="), std::string::npos);
    Expect_Back(before);
}

// An aircraft the programs would not read back whole is not exported.
TEST_F(TransferTest, AFailedExportKeepsTheOlderFileAndSaysSo) {
    Export();
    const std::string older = Read(kExport);
    const std::string crs = Read(kFolder + "NCR.CRS");
    // Line 6 cut to 20 characters, the lines after it whole.
    std::size_t end = 0;
    for (int i = 0; i < 5; ++i) end = crs.find("\r\n", end) + 2;
    t.write(kFolder + "NCR.CRS",
            crs.substr(0, end) + crs.substr(end, 20) + crs.substr(crs.find("\r\n", end)));
    Export();
    EXPECT_EQ(Last_Box(), "Export Error! File \\Aircraft\\" + kDemoId +
                              ".XVX not written, older file kept ..!  \r\r\\" + kFolder +
                              "NCR.CRS, line 6 is cut short");
    EXPECT_EQ(host.boxes().back().title, "FILE ERROR...");
    EXPECT_EQ(Read(kExport), older);
    fs::remove_all(t.root() / "Aircraft" / kDemoId);
    Export();
    EXPECT_EQ(host.boxes().back().title, "FILE ERROR...");
    EXPECT_EQ(Read(kExport), older);
}

TEST_F(TransferTest, AnImportReplacesTheNamedFilesAndKeepsTheOthers) {
    const std::string ncr = Read(kFolder + "NCR.CRS");
    Export();
    t.write(kFolder + "NCR.CRS", "CHANGED\r\n");
    t.write(kFolder + "EXTRA.TXT", "MINE\r\n");
    Import();
    EXPECT_EQ(Last_Box(), "File import completed!   ");
    EXPECT_EQ(Read(kFolder + "NCR.CRS"), ncr);
    EXPECT_EQ(Read(kFolder + "EXTRA.TXT"), "MINE\r\n");
}

// An export without a list of contents, made elsewhere, is read as before.
TEST_F(TransferTest, AForeignExportCreatesItsFolders) {
    const std::string air = Read("Aircraft\\" + kDemoId + ".AIR");
    const std::string crs = Read(kFolder + "NCR.CRS");
    t.write("Aircraft\\FOREIGN.XVX", "XVP=\\Aircraft\\B737-X\r\n"
                                     "XVX=\\Aircraft\\B737-X.AIR\r\n" +
                                         air + "XVX=\\Aircraft\\B737-X\\NCR.CRS\r\n" + crs +
                                         "XVP=\\Aircraft\\B737-X\\OLD\r\n"
                                         "XVX=\\Aircraft\\B737-X\\OLD\\A.TXT\r\n\xE9\xFF\r\n");
    Import("FOREIGN");
    EXPECT_EQ(Last_Box(), "File import completed!   ");
    EXPECT_EQ(Read("Aircraft\\B737-X.AIR"), air);
    EXPECT_EQ(Read("Aircraft\\B737-X\\NCR.CRS"), crs);
    EXPECT_EQ(Read("Aircraft\\B737-X\\OLD\\A.TXT"), "\xE9\xFF\r\n");
}

// Refused whole, with the Part's text, the reason and the entry; nothing is written.
TEST_F(TransferTest, AHostileExportFileWritesNothing) {
    const std::string good = "XVX=\\Aircraft\\" + kDemoId + "\\NCR.CRS\r\nLOST\r\n";
    const std::string head = "XVP=\\Aircraft\\" + kDemoId + "\r\n" + good;
    const std::string other = " is not part of aircraft " + kDemoId;
    const struct {
        const char* what;
        std::string text;
        std::string reason;
    } cases[] = {
        {"empty", "", "empty container"},
        {"content first", "LINE\r\n" + good, "line 1: content before the first file"},
        {"no folder line", good,
         "line 1: \\Aircraft\\" + kDemoId + "\\NCR.CRS comes before the aircraft's folder line"},
        {"dot dot", head + "XVX=..\\XVK.INI\r\nX\r\n", "line 4: ..\\XVK.INI" + other},
        {"dot dot inside", head + "XVX=\\Aircraft\\..\\..\\XVK.INI\r\nX\r\n",
         "line 4: \\Aircraft\\..\\..\\XVK.INI" + other},
        {"server", head + "XVX=\\\\server\\x\r\nX\r\n", "line 4: \\\\server\\x" + other},
        {"drive", head + "XVX=C:\\x\r\nX\r\n", "line 4: C:\\x" + other},
        {"program", head + "XVX=\\XVK2003\r\nX\r\n", "line 4: \\XVK2003" + other},
        {"program exe", head + "XVX=\\XVK_ACED.exe\r\nX\r\n", "line 4: \\XVK_ACED.exe" + other},
        {"registry", head + "XVX=\\registry.ini\r\nX\r\n", "line 4: \\registry.ini" + other},
        // What an export file once replaced: the adventure compiler that XVK_FS starts, the
        // file naming its folder, the settings, the mail set-up, the plotter's control file.
        {"compiler", head + "XVX=\\Simulators\\APLC32\\APLC32.exe\r\nMZ\r\n",
         "line 4: \\Simulators\\APLC32\\APLC32.exe" + other},
        {"XVK_FS.ini", head + "XVX=\\XVK_FS.ini\r\nX\r\n", "line 4: \\XVK_FS.ini" + other},
        {"XVK.INI", head + "XVX=\\XVK.INI\r\nX\r\n", "line 4: \\XVK.INI" + other},
        {"mail", head + "XVX=\\CONFIG\\EMAIL.CFG\r\nX\r\n", "line 4: \\CONFIG\\EMAIL.CFG" + other},
        {"plotter", head + "XVX=\\ORTELIA\\ortelia.ctl\r\nX\r\n",
         "line 4: \\ORTELIA\\ortelia.ctl" + other},
        {"dictionary", head + "XVX=\\Aircraft\\ACFTED.CFG\r\nX\r\n",
         "line 4: \\Aircraft\\ACFTED.CFG" + other},
        {"second aircraft", head + "XVP=\\Aircraft\\B737-X\r\n",
         "line 4: folder \\Aircraft\\B737-X" + other},
        {"other aircraft file", head + "XVX=\\Aircraft\\B737-X.AIR\r\nX\r\n",
         "line 4: \\Aircraft\\B737-X.AIR" + other},
        {"aircraft folder as a file", head + "XVX=\\Aircraft\\" + kDemoId + "\r\nX\r\n",
         "line 4: \\Aircraft\\" + kDemoId + other},
        {"folder line not an aircraft", "XVP=\\\r\n" + good,
         "line 1: folder \\ comes before the aircraft's folder line"},
        {"program inside", head + "XVX=\\Aircraft\\" + kDemoId + "\\RUN.BAT\r\nX\r\n",
         "line 4: \\Aircraft\\" + kDemoId + "\\RUN.BAT may not be written"},
        {"program content", head + "XVX=\\Aircraft\\" + kDemoId + "\\NCR.CLI\r\n#!/bin/sh\r\n",
         "line 5: \\Aircraft\\" + kDemoId + "\\NCR.CLI holds a program"},
        {"folder on a file",
         "XVP=\\Aircraft\\" + kDemoId + "\r\nXVP=\\Aircraft\\" + kDemoId + "\\NCR.CLI\r\n" + good,
         "line 2: folder \\Aircraft\\" + kDemoId + "\\NCR.CLI is a file"},
        {"cut", head + "XVX=\\Aircraft\\" + kDemoId + "\\NEW.TXT\r\nHALF",
         "cut short: the last line of \\Aircraft\\" + kDemoId + "\\NEW.TXT has no line end"},
    };
    for (const auto& c : cases) {
        t.write("Aircraft\\BAD.XVX", c.text);
        const auto before = Tree();
        Import("BAD");
        EXPECT_EQ(Last_Box(), "Import Error! Please remove incomplete Aircraft..!  "
                              "\r\r\\Aircraft\\BAD.XVX : " +
                                  c.reason + " - nothing was imported.")
            << c.what;
        EXPECT_EQ(host.boxes().back().title, "FILE ERROR...") << c.what;
        EXPECT_EQ(ui::message_icon(host.boxes().back().style), ui::vbCritical) << c.what;
        EXPECT_EQ(Tree(), before) << c.what;
    }
}

// Whatever damage an export file suffers on its way, the import names the export file and the
// file at fault and lands nothing. The export's list of contents catches what still parses (a cut
// at a line end, a NUL, a line made longer, more lines); an export without it is judged by what
// the programs read back.
TEST_F(TransferTest, ADamagedExportIsNamedAndLandsNothing) {
    Export();
    const std::string x = Read(kExport);
    const std::string p = "\\Aircraft\\" + kDemoId;
    // Where the content of a file entry begins.
    const auto body = [&x](const std::string& file_line) {
        return x.find(file_line + "\r\n") + file_line.size() + 2;
    };
    const auto after_lines = [](const std::string& y, std::size_t from, int lines) {
        for (int i = 0; i < lines; ++i) from = y.find("\r\n", from) + 2;
        return from;
    };
    const std::size_t crs = body("XVX=" + p + "\\NCR.CRS");
    const auto replaced = [&x](std::size_t at, const std::string& with) {
        std::string y = x;
        return y.replace(at, with.size(), with);
    };
    const auto inserted = [&x](std::size_t at, const std::string& what) {
        std::string y = x;
        return y.insert(at, what);
    };
    std::string random(x.size(), ' ');
    std::mt19937 gen(7);
    for (char& c : random) c = static_cast<char>(gen());
    std::string text_mode;
    for (const char c : x) text_mode += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string big = x;
    for (int i = 0; big.size() < 20u << 20; ++i)
        big += "000100  044000  000488  000311  002377  002%    002%    \r\n";
    // The same export without its list of contents, as a reader of old wrote it.
    const std::size_t list = x.find("XVX=" + p + "\\XVX-CONTENTS.TXT");
    const std::size_t air = x.find("XVX=" + p + ".AIR");
    const std::string old = x.substr(0, list) + x.substr(air);
    const std::size_t old_air = body("XVX=" + p + ".AIR") - (air - list);
    std::string no_main = old;
    no_main.erase(old_air, old.find("\r\n", old_air) + 2 - old_air);
    std::string no_taxi = old;
    no_taxi.replace(old_air + 104, 5, "00000");
    const std::size_t old_crs = old.find("XVX=" + p + "\\NCR.CRS\r\n") + p.size() + 14;
    std::string short_block = old;
    short_block.erase(after_lines(old, old_crs, 166),
                      old.find("XVX=", old_crs) - after_lines(old, old_crs, 166));
    const struct {
        const char* what;
        std::string bytes;
        std::string named; // what the reason says, or empty where any reason will do
    } cases[] = {
        {"empty", "", "empty container"},
        {"cut in half", x.substr(0, x.size() / 2), "cut short: the last line of " + p},
        {"cut at a line end in NCR.CRS", x.substr(0, after_lines(x, crs, 10)),
         p + "\\NCR.CRS holds 10 lines, the export's contents say 171"},
        {"cut after the aircraft file line", x.substr(0, body("XVX=" + p + ".AIR")),
         p + ".AIR holds 0 lines, the export's contents say 5"},
        {"a NUL in NCR.CRS", replaced(after_lines(x, crs, 3) + 9, std::string(1, '\0')),
         p + "\\NCR.CRS differs from what the export's contents say"},
        {"a 100,000-character line in NCR.CRS",
         inserted(after_lines(x, crs, 3) + 9, std::string(100000, '7')), p + "\\NCR.CRS holds"},
        {"4 bytes inserted at byte 200", inserted(200, "1234"), ""},
        {"4 bytes inserted in NCR.CRS", inserted(after_lines(x, crs, 7) + 2, "1234"),
         p + "\\NCR.CRS holds"},
        {"random bytes", random, "line 1: content before the first file"},
        {"a text-mode copy", text_mode, "line 2: content before the first file"},
        {"20 MB", big, p + "\\OEI.CRS holds"},
        {"old form without a main record", no_main, p + ".AIR - no Main Record"},
        {"old form with a taxi fuel of 0", no_taxi,
         p + ".AIR - Main Record : TAXI FUEL (columns 105-109) is not above 0"},
        {"old form cut at a line end in the last level block", short_block,
         p + "\\NCR.CRS, level block from line 162 is cut short"},
    };
    const std::string start =
        "Import Error! Please remove incomplete Aircraft..!  \r\r\\Aircraft\\BAD.XVX : ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.write("Aircraft\\BAD.XVX", c.bytes);
        const auto before = Tree();
        Import("BAD");
        const std::string box = Last_Box();
        EXPECT_EQ(box.rfind(start, 0), 0u) << box.substr(0, 300);
        EXPECT_NE(box.find(c.named, start.size()), std::string::npos) << box.substr(0, 300);
        EXPECT_EQ(host.boxes().back().title, "FILE ERROR...");
        EXPECT_EQ(Tree(), before);
    }
    // The whole export and the old form of it land.
    for (const std::string& whole : {x, old}) {
        t.write("Aircraft\\BAD.XVX", whole);
        Import("BAD");
        EXPECT_EQ(Last_Box(), "File import completed!   ");
    }
    EXPECT_FALSE(fs::exists(t.root() / "Aircraft" / kDemoId / "XVX-CONTENTS.TXT"));
}

// A list whose set code is no ASCII ("éco" makes ÉCO.CRS, its name on disk in UTF-8) goes out
// and comes back under its name on disk.
TEST_F(TransferTest, AListNamedBeyondAsciiGoesOutAndComesBack) {
    std::string crs = Read(kFolder + "NCR.CRS");
    crs.replace(23, 3,
                "\xC9"
                "CO");
    std::ofstream(t.root() / "Aircraft" / kDemoId /
                      "\xC3\x89"
                      "CO.CRS",
                  std::ios::binary)
        << crs;
    Export();
    ASSERT_EQ(Last_Box(), "File \\Aircraft\\" + kDemoId + ".XVX export completed!   ");
    EXPECT_NE(Read(kExport).find("\\\xC9"
                                 "CO.CRS\r\n"),
              std::string::npos);
    Remove_Demo();
    Import();
    EXPECT_EQ(Last_Box(), "File import completed!   ");
    std::ifstream in(t.root() / "Aircraft" / kDemoId /
                         "\xC3\x89"
                         "CO.CRS",
                     std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), crs);
}

// The aircraft's own files may come in any letter case, and into folders of its folder.
TEST_F(TransferTest, TheAircraftsOwnEntriesAreTakenInAnyLetterCase) {
    const std::string air = Read("Aircraft\\" + kDemoId + ".AIR");
    t.write("Aircraft\\CASE.XVX", "XVP=\\Aircraft\\" + kDemoId + "\\\r\n" +
                                      "XVX=\\AIRCRAFT\\a320-dem-tva.air\r\n" + air +
                                      "XVP=\\Aircraft\\" + kDemoId + "\\Old\r\n" +
                                      "XVX=\\Aircraft\\" + kDemoId + "\\Old\\A.TXT\r\nA\r\n");
    Import("CASE");
    EXPECT_EQ(Last_Box(), "File import completed!   ");
    EXPECT_EQ(Read("Aircraft\\" + kDemoId + ".AIR"), air);
    EXPECT_EQ(Read(kFolder + "Old\\A.TXT"), "A\r\n");
}

// The export names the file it could not take: one holding a line that would read as an entry
// of its own, one that is a link to a file outside the installation (its content never goes).
TEST_F(TransferTest, AnExportRefusedForAFileNamesIt) {
    Export();
    const std::string older = Read(kExport);
    const std::string start = "Export Error! File \\Aircraft\\" + kDemoId +
                              ".XVX not written, older file kept ..!  \r\r\\" + kFolder;
    t.write(kFolder + "NOTE.TXT", "A\r\nXVX=\\XVK.INI\r\n");
    Export();
    EXPECT_EQ(Last_Box(), start + "NOTE.TXT holds a line beginning with XVX= or XVP=");
    EXPECT_EQ(Read(kExport), older);
    fs::remove(t.root() / "Aircraft" / kDemoId / "NOTE.TXT");
    const fs::path secret = t.root().parent_path() / (t.root().filename().string() + "-secret");
    std::ofstream(secret, std::ios::binary) << "SECRET\r\n";
    fs::create_symlink(secret, t.root() / "Aircraft" / kDemoId / "LINK.TXT");
    Export();
    EXPECT_EQ(Last_Box(), start + "LINK.TXT is a link that leads out of the installation");
    EXPECT_EQ(Read(kExport), older);
    fs::remove(secret);
}

} // namespace aced_test

namespace aced_test {

namespace {

int Password_Questions(const ui::TestHost& host) {
    int n = 0;
    for (const std::string& e : host.events())
        n += e.rfind("INPUT USER PASSWORD..|This aircraft is protected by encoding!", 0) == 0;
    return n;
}

} // namespace

// An import over the open protected aircraft asks its password once; when the imported file
// holds another password and its question is cancelled, the import is said done first, then the
// failed reopen.
TEST_F(TransferTest, AnImportOverTheOpenProtectedAircraftAsksOnceAndSaysItLandedFirst) {
    const struct {
        const char* exported_with; // the password of the aircraft in the export file
        std::optional<std::string> reload_answer;
    } cases[] = {{"pw", std::nullopt}, {"old", std::nullopt}, {"old", "old"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.exported_with) + " " + c.reload_answer.value_or("[Cancel]"));
        Fresh_Demo();
        prg.reset();
        Start();
        Open(kDemoId);
        host.queue_input(c.exported_with);
        w().mnu_ENC.user_click();
        w().mnu_save.user_click();
        Export();
        const std::string exported_air = Read("Aircraft\\" + kDemoId + ".AIR");
        // The aircraft protected by "pw" now.
        Open(kDemoId, c.exported_with);
        w().mnu_ENC.user_click();
        host.queue_input("pw");
        w().mnu_ENC.user_click();
        w().mnu_save.user_click();
        Open(kDemoId, "pw");
        ASSERT_EQ(w().open_id(), kDemoId);
        host.clear_events();
        host.queue_input("pw"); // the password of the aircraft the import replaces
        const bool same = std::string(c.exported_with) == "pw";
        if (!same) host.queue_input(c.reload_answer);
        Import();
        EXPECT_EQ(Password_Questions(host), same ? 1 : 2);
        EXPECT_EQ(Read("Aircraft\\" + kDemoId + ".AIR"), exported_air);
        const bool reopened = same || c.reload_answer.has_value();
        if (reopened) {
            EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"File import completed!   "}));
            EXPECT_EQ(w().open_id(), kDemoId);
        } else {
            EXPECT_EQ(Box_Texts(), (std::vector<std::string>{
                                       "File import completed!   ", "Invalid Password!    ",
                                       "Could not open the Aircraft ...   "}));
            EXPECT_EQ(w().open_id(), "");
        }
    }
}

} // namespace aced_test
