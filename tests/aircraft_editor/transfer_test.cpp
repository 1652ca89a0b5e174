// EXPORT and IMPORT Aircraft: one aircraft and its folder through one export file.
#include "tests/aircraft_editor/editor_fixture.h"

#include <filesystem>
#include <map>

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
    std::vector<std::string> offered;
};

} // namespace

TEST_F(TransferTest, TheDemoAircraftGoesOutAndComesBackByteForByte) {
    const auto before = Aircraft_Files();
    Export();
    ASSERT_EQ(Last_Box(), "File \\Aircraft\\" + kDemoId + ".XVX export completed!   ");
    EXPECT_EQ(host.boxes().back().title, "EXPORT FILE ..");
    const std::string x = Read(kExport);
    EXPECT_EQ(
        x.rfind("XVP=\\Aircraft\\" + kDemoId + "\r\nXVX=\\Aircraft\\" + kDemoId + ".AIR\r\n", 0),
        0u);
    // One folder line only, the files by name.
    EXPECT_EQ(x.find("XVP=", 1), std::string::npos);
    EXPECT_LT(x.find("\\LRC.CRS\r\n"), x.find("\\NCR.CLI\r\n"));
    Remove_Demo();
    Import();
    EXPECT_EQ(Last_Box(), "File import completed!   ");
    EXPECT_EQ(host.boxes().back().title, "IMPORT FILE ..");
    auto after = Aircraft_Files();
    after.erase("Aircraft/" + kDemoId + ".XVX");
    EXPECT_EQ(after, before);
}

TEST_F(TransferTest, AnEncodedAircraftStaysEncodedThroughTheRoundTrip) {
    Open(kDemoId);
    w().mnu_ENC.Checked(true);
    w().ACFT_SAVE();
    ASSERT_GE(static_cast<unsigned char>(Read(kFolder + "NCR.CRS")[0]), 128u);
    const auto before = Aircraft_Files();
    Export();
    Remove_Demo();
    Import();
    EXPECT_EQ(Last_Box(), "File import completed!   ");
    auto after = Aircraft_Files();
    after.erase("Aircraft/" + kDemoId + ".XVX");
    EXPECT_EQ(after, before);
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

TEST_F(TransferTest, ExportingTwiceReplacesTheFile) {
    Export();
    t.write(kFolder + "NOTE.TXT", "SECOND\r\n");
    Export();
    const std::string x = Read(kExport);
    EXPECT_EQ(x.find("XVP="), 0u);
    EXPECT_EQ(x.find("XVP=", 1), std::string::npos);
    EXPECT_NE(x.find("\\NOTE.TXT\r\nSECOND\r\n"), std::string::npos);
}

TEST_F(TransferTest, AFailedExportKeepsTheOlderFileAndSaysSo) {
    Export();
    const std::string older = Read(kExport);
    t.write(kFolder + "EMPTY.TXT", "");
    Export();
    EXPECT_EQ(Last_Box(), "Export Error! File \\Aircraft\\" + kDemoId +
                              ".XVX not written, older file kept ..!  ");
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

TEST_F(TransferTest, AForeignExportCreatesItsFolders) {
    t.write("Aircraft\\FOREIGN.XVX", "XVP=\\Aircraft\\B737-X\r\n"
                                     "XVX=\\Aircraft\\B737-X.AIR\r\nMAIN\r\n"
                                     "XVX=\\Aircraft\\B737-X\\NCR.CRS\r\nHEAD\r\n"
                                     "XVP=\\Aircraft\\B737-X\\OLD\r\n"
                                     "XVX=\\Aircraft\\B737-X\\OLD\\A.TXT\r\n\xE9\xFF\r\n");
    Import("FOREIGN");
    EXPECT_EQ(Last_Box(), "File import completed!   ");
    EXPECT_EQ(Read("Aircraft\\B737-X.AIR"), "MAIN\r\n");
    EXPECT_EQ(Read("Aircraft\\B737-X\\NCR.CRS"), "HEAD\r\n");
    EXPECT_EQ(Read("Aircraft\\B737-X\\OLD\\A.TXT"), "\xE9\xFF\r\n");
}

TEST_F(TransferTest, AHostileExportFileWritesNothing) {
    const std::string good = "XVX=\\Aircraft\\" + kDemoId + "\\NCR.CRS\r\nLOST\r\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"content first", "LINE\r\n" + good},
        {"dot dot", good + "XVX=..\\XVK.INI\r\nX\r\n"},
        {"dot dot inside", good + "XVX=\\Aircraft\\..\\..\\XVK.INI\r\nX\r\n"},
        {"server", good + "XVX=\\\\server\\x\r\nX\r\n"},
        {"drive", good + "XVX=C:\\x\r\nX\r\n"},
        {"program", good + "XVX=\\XVK2003\r\nX\r\n"},
        {"program exe", good + "XVX=\\XVK_ACED.exe\r\nX\r\n"},
        {"registry", good + "XVX=\\registry.ini\r\nX\r\n"},
        {"folder on a file", "XVP=\\Aircraft\\" + kDemoId + "\\NCR.CLI\r\n" + good},
        {"cut", good + "XVX=\\Aircraft\\" + kDemoId + "\\NEW.TXT\r\nHALF"},
    };
    for (const auto& c : cases) {
        t.write("Aircraft\\BAD.XVX", c.text);
        const auto before = Tree();
        Import("BAD");
        EXPECT_EQ(Last_Box(), "Import Error! Please remove incomplete Aircraft..!  ") << c.what;
        EXPECT_EQ(host.boxes().back().title, "FILE ERROR...") << c.what;
        EXPECT_EQ(ui::message_icon(host.boxes().back().style), ui::vbCritical) << c.what;
        EXPECT_EQ(Tree(), before) << c.what;
    }
}

} // namespace aced_test
