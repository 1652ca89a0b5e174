// Start-up and OPEN Aircraft: the version and author from the data-request library, the
// dictionary check, the password question, and damaged aircraft that end in a clean window.
#include "tests/aircraft_editor/editor_fixture.h"

#include "platform/text/lines.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/line_codec.h"

namespace aced_test {

namespace {

class StartupTest : public EditorTest {};
class OpenTest : public EditorTest {};

} // namespace

TEST_F(StartupTest, HandsTheVersionAndTakesTheAuthorFromTheLibrary) {
    Start();
    EXPECT_EQ(p().library().program_version(), "XVK_ACED V1.3.1");
    EXPECT_EQ(aircraft_editor::version_text(), std::string("XVK_ACED V1.3.1") + '\0');
    EXPECT_EQ(w().Txt_AUTHOR.Text(), "TEST USER");
    EXPECT_TRUE(w().Visible());
    EXPECT_TRUE(dlg().Loaded());
    EXPECT_FALSE(dlg().Visible());
    EXPECT_EQ(w().Width(), 11160);
    EXPECT_EQ(w().Height(), 7920);
    Expect_Clean();
    EXPECT_TRUE(host.boxes().empty());
}

// A dictionary the readers of the records cannot rely on ends the program at start-up with a
// message that names what is missing: no screen and no new aircraft is ever built from it.
TEST_F(StartupTest, AMissingOrDamagedDictionaryEndsTheProgramNamingWhatIsMissing) {
    const std::string demo = Read("Aircraft\\ACFTED.CFG");
    const auto without = [&](const std::function<bool(const std::string&)>& drop) {
        std::string out;
        for (const std::string& l : platform::text::split_lines(demo).lines)
            if (!drop(l)) out += l + "\r\n";
        return out;
    };
    const std::string damaged = "Incomplete Installation : File ACFTED.CFG is damaged !   \r\r";
    struct Case {
        const char* what;
        std::optional<std::string> data; // none: no file
        std::string text;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "Incomplete Installation : File ACFTED.CFG not found !   "},
        {"empty", std::string(),
         damaged + "no main item for the fuel unit\rno main item for the weight and balance "
                   "unit\rno main item for the performance unit\rno main item for the engine "
                   "count\rno main item for the wake category\rno main item for the climb fuel "
                   "factor\rno main item for the cruise fuel factor\rno main item for the descent "
                   "fuel factor\rno main item for the dry operating weight\rno main item for the "
                   "maximum zero-fuel weight\r... and 23 more"},
        {"without the main record items",
         without([](const std::string& l) { return l.size() > 45 && l[45] == 'M'; }),
         damaged + "no main item for the fuel unit\rno main item for the weight and balance "
                   "unit\rno main item for the performance unit\rno main item for the engine "
                   "count\rno main item for the wake category\rno main item for the climb fuel "
                   "factor\rno main item for the cruise fuel factor\rno main item for the descent "
                   "fuel factor\rno main item for the dry operating weight\rno main item for the "
                   "maximum zero-fuel weight\r... and 15 more"},
        {"without the holding template",
         without([](const std::string& l) { return l.find("NCR.HLD") != std::string::npos; }),
         damaged + "no header template NCR.HLD"},
        {"without the taxi fuel item",
         without([](const std::string& l) { return l.rfind("TAXI FUEL=", 0) == 0; }),
         damaged + "no main item for the taxi fuel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.data)
            t.write("Aircraft\\ACFTED.CFG", *c.data);
        else
            std::filesystem::remove(t.root() / "Aircraft" / "ACFTED.CFG");
        ui::TestHost h;
        ui::ProgramOptions o;
        o.install_dir = t.root().string();
        o.host = &h;
        auto program = aircraft_editor::make_program(o);
        program->start();
        ASSERT_EQ(h.boxes().size(), 1u);
        EXPECT_EQ(h.boxes()[0].text, c.text);
        EXPECT_EQ(h.boxes()[0].title, "FILE OPEN ERROR ...");
        EXPECT_TRUE(program->finished());
        // A start-up that cannot go on has failed: its caller sees it.
        EXPECT_EQ(h.exit_status(), 1);
    }
}

TEST_F(OpenTest, APlainAircraftFillsTheStoresAndShowsItsMainRecord) {
    Start();
    Open(kDemoId);
    EXPECT_TRUE(host.boxes().empty()) << Last_Box();
    EXPECT_EQ(w().Caption(), "XVK - AIRCRAFT EDITOR -- A320-DEM-TVA");
    EXPECT_EQ(w().Lbl_ACID.Caption(), kDemoId);
    EXPECT_EQ(w().Lbl_ACPATH.Caption(), t.inst().suite_path("Aircraft\\A320-DEM-TVA"));
    const std::string file = Read("Aircraft\\A320-DEM-TVA.AIR");
    EXPECT_EQ(file.substr(0, file.find("\r\n")), w().Lbl_MAIN.Caption());
    EXPECT_EQ(w().Cbo_FLEET.ListCount(), 2);
    EXPECT_TRUE(w().Cbo_FLEET.Enabled());
    EXPECT_EQ(w().Lbl_EROP.Caption().substr(0, 11), "STOPS/EROPS");
    EXPECT_EQ(w().Lst_PERFED.ListCount(), 8);
    EXPECT_FALSE(w().mnu_ENC.Checked());
    // The main record screen is in front with its record in RC.
    EXPECT_EQ(w().Frame_ITEMS.Caption(), " MAIN RECORD : ");
    EXPECT_EQ(w().RC, w().Lbl_MAIN.Caption());
    EXPECT_EQ(w().Lbl_REC.Caption(), w().RC);
    EXPECT_EQ(w().status, 0);
    EXPECT_TRUE(w().mnu_save.Enabled());
    EXPECT_TRUE(w().mnu_save_as.Enabled());
    EXPECT_TRUE(w().mnu_Fleet_New.Enabled());
    EXPECT_EQ(w().dchanged, 0);
    // The first list is open: its header and value lines.
    EXPECT_EQ(w().PERFILE.substr(23, 7), "LRC.CRS");
    EXPECT_GT(w().Lst_VAL.ListCount(), 0);
}

class PasswordTest : public EditorTest {
protected:
    // The aircraft saved encoded with the password, as the encode toggle and SAVE Aircraft
    // leave it.
    void Protect(const std::string& password) {
        Start();
        Open(kDemoId);
        host.queue_input(password);
        w().mnu_ENC.user_click();
        w().ACFT_SAVE();
        w().dchanged = 0; // saved whole: nothing left to keep
        host.clear_boxes();
        host.clear_events();
    }
};

TEST_F(PasswordTest, TheAnswerIsComparedInUpperCase) {
    struct Case {
        std::optional<std::string> typed;
        bool opens;
    };
    for (const Case& c : {Case{"secret", true}, Case{"SECRET", true}, Case{"secreT", true},
                          Case{"wrong", false}, Case{"", false}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.typed.value_or("[Cancel]"));
        Protect("secret");
        // Open again: the password question comes first, masked.
        Choose_In_List(kDemoId);
        host.queue_input(c.typed);
        w().mnu_load.user_click();
        bool asked = false;
        for (const std::string& e : host.events())
            if (e.rfind("INPUT USER PASSWORD..|This aircraft is protected by encoding!", 0) == 0) {
                asked = true;
                EXPECT_EQ(e.find("secret"), std::string::npos) << e;
            }
        EXPECT_TRUE(asked);
        if (c.opens) {
            EXPECT_TRUE(host.boxes().empty()) << Last_Box();
            EXPECT_EQ(w().Caption(), "XVK - AIRCRAFT EDITOR -- A320-DEM-TVA  [ENCODED]");
            EXPECT_EQ(w().UPASSW, "SECRET");
            EXPECT_EQ(w().Txt_PW.Text(), "SECRET");
            EXPECT_EQ(w().Txt_AUTHOR.Text(), "TRAVENOR DEMO DATA");
            EXPECT_TRUE(w().mnu_ENC.Checked());
        } else {
            EXPECT_EQ(Box_Texts(),
                      (std::vector<std::string>{"Invalid Password!    ",
                                                "Could not open the Aircraft ...   "}));
            EXPECT_EQ(host.boxes()[0].title, "PROTECTION");
            Expect_Clean();
        }
        prg.reset();
        Fresh_Demo();
    }
}

TEST_F(PasswordTest, ALongerAnswerThanThirtyIsRefusedWhereItIsTyped) {
    Protect("secret");
    Choose_In_List(kDemoId);
    host.queue_input(std::string(31, 'x'));
    w().mnu_load.user_click();
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"PASSWORD to long :  Max. Length = 30 !   ",
                                                     "Could not open the Aircraft ...   "}));
    Expect_Clean();
}

TEST_F(OpenTest, NoPasswordStoredAsksNothingEncodedOrPlain) {
    Start();
    Open(kDemoId);
    w().mnu_ENC.user_click(); // on, with the empty answer of the default
    EXPECT_EQ(w().UPASSW, "");
    w().ACFT_SAVE();
    EXPECT_TRUE(aircraft::Is_Encoded_First_Line(Read("Aircraft\\A320-DEM-TVA.AIR")));
    host.clear_events();
    Open(kDemoId);
    for (const std::string& e : host.events()) EXPECT_NE(e.rfind("INPUT", 0), 0u) << e;
    EXPECT_EQ(w().Caption(), "XVK - AIRCRAFT EDITOR -- A320-DEM-TVA  [ENCODED]");
}

TEST_F(OpenTest, CancelReadsTheOpenAircraftAgainAndFailsWithNoneOpen) {
    Start();
    Choose_In_List(kDemoId, false);
    w().mnu_load.user_click();
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"Could not open the Aircraft ...   "}));
    EXPECT_EQ(host.boxes()[0].title, "DATA ERROR!");
    Expect_Clean();
    host.clear_boxes();
    Open(kDemoId);
    // Changed in the window but not kept: Cancel reads the files again.
    w().Lbl_MAIN.Caption("X");
    Choose_In_List("", false);
    w().mnu_load.user_click();
    EXPECT_TRUE(host.boxes().empty()) << Last_Box();
    EXPECT_EQ(w().Lbl_ACID.Caption(), kDemoId);
    EXPECT_NE(w().Lbl_MAIN.Caption(), "X");
}

// The protection is the aircraft's: the mark follows the aircraft file, never the form of the
// list opened first or next.
TEST_F(OpenTest, TheEncodeMarkFollowsTheAircraftFile) {
    Start();
    const auto code = [this](const std::string& file) {
        std::string coded;
        for (const std::string& line : platform::text::split_lines(Read(file)).lines)
            coded += aircraft::Code_Line(line, true) + "\r\n";
        t.write(file, coded);
    };
    const std::string lrc = "Aircraft\\A320-DEM-TVA\\LRC.CRS";
    const std::string air = "Aircraft\\A320-DEM-TVA.AIR";
    // The aircraft file plain, the first list (LRC.CRS) encoded.
    code(lrc);
    Open(kDemoId);
    EXPECT_FALSE(w().mnu_ENC.Checked());
    EXPECT_EQ(w().Caption(), "XVK - AIRCRAFT EDITOR -- A320-DEM-TVA");
    EXPECT_EQ(w().PERFILE.substr(23, 7), "LRC.CRS");
    // The aircraft file encoded, the lists plain: opening any of them keeps the mark.
    Fresh_Demo();
    code(air);
    Open(kDemoId);
    EXPECT_TRUE(w().mnu_ENC.Checked());
    EXPECT_EQ(w().Caption(), "XVK - AIRCRAFT EDITOR -- A320-DEM-TVA  [ENCODED]");
    w().Cmd_PERF.user_click();
    w().Lst_PERFED.user_choose(5);
    EXPECT_EQ(w().PERFILE.substr(23, 7), "NCR.FLS");
    EXPECT_TRUE(w().mnu_ENC.Checked());
}

// Opening another aircraft while an item box of the one shown has the focus: the box that loses
// the focus on the way stores nothing into the new aircraft's records (one without fleet, so
// that no fleet screen comes between).
TEST_F(OpenTest, TheRecordsOfTheAircraftShownNeverPassIntoTheNextOne) {
    const std::string air = Read("Aircraft\\A320-DEM-TVA.AIR");
    const std::vector<std::string> demo = platform::text::split_lines(air).lines;
    std::string other = demo[0] + "\r\n" + demo[3] + "\r\n" + demo[4] + "\r\n";
    for (std::size_t p = other.find("A320-DEM-TVA"); p != std::string::npos;
         p = other.find("A320-DEM-TVA", p))
        other.replace(p, 12, "A321-DEM-TVA");
    other.replace(0, 20, "OTHER TWINJET       ");
    t.write("Aircraft\\A321-DEM-TVA.AIR", other);
    std::filesystem::copy(t.root() / "Aircraft" / kDemoId, t.root() / "Aircraft" / "A321-DEM-TVA");
    Start();
    Open(kDemoId);
    ASSERT_EQ(w().ActiveControl(), &w().Txt_ITEMS(0));
    Open("A321-DEM-TVA");
    ASSERT_EQ(w().open_id(), "A321-DEM-TVA");
    const std::vector<std::string> lines = platform::text::split_lines(other).lines;
    EXPECT_EQ(w().Lbl_MAIN.Caption(), lines[0]);
    EXPECT_EQ(w().RC, lines[0]);
    host.queue_answer(ui::vbOK);
    w().Cmd_Save_Click();
    // Saved with its own records; without fleet its completeness mark becomes "D".
    std::string saved = lines[0];
    saved[139] = 'D';
    EXPECT_EQ(platform::text::split_lines(Read("Aircraft\\A321-DEM-TVA.AIR")).lines[0], saved);
    EXPECT_EQ(Read("Aircraft\\A320-DEM-TVA.AIR"), air);
}

// A failed open after a performance list was shown leaves the window as start-up does: the
// record screen in front, no column labels, boxes or remark of that list.
TEST_F(OpenTest, AFailedOpenLeavesTheStartUpScreen) {
    Start();
    Open(kDemoId);
    w().Cmd_PERF.user_click();
    w().Lst_PERFED.user_choose(6);
    ASSERT_EQ(w().PERFILE.substr(23, 7), "NCR.HLD");
    w().Lst_VAL.user_choose(0);
    ASSERT_NE(w().Lbl_FORMAT(0).Caption(), "");
    ASSERT_GT(w().Frame_REC.z_order(), w().Frame_ITEMS.z_order());
    const std::string air = Read("Aircraft\\A320-DEM-TVA.AIR");
    t.write("Aircraft\\A320-DEM-TVA.AIR", air.substr(air.find("\r\n") + 2));
    host.clear_boxes();
    Open(kDemoId);
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{"File : A320-DEM-TVA.AIR - no Main Record ..  ",
                                        "Could not open the Aircraft ...   "}));
    Expect_Clean();
}

// Blank lines after the last record, and records without their end mark, open as the main
// program plans with them.
TEST_F(OpenTest, RecordsAreTakenAsTheyStand) {
    const std::string air = Read("Aircraft\\A320-DEM-TVA.AIR");
    const std::vector<std::string> lines = platform::text::split_lines(air).lines;
    std::string cut = lines[2];
    cut.erase(cut.rfind('<'));
    struct Case {
        const char* what;
        std::string data;
        std::string fleet;
    };
    const Case cases[] = {
        {"a trailing blank line", air + "\r\n", lines[2]},
        {"a fleet record without its end mark",
         lines[0] + "\r\n" + lines[1] + "\r\n" + cut + "\r\n" + lines[3] + "\r\n" + lines[4] +
             "\r\n",
         cut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh_Demo();
        t.write("Aircraft\\A320-DEM-TVA.AIR", c.data);
        Start();
        Open(kDemoId);
        EXPECT_TRUE(host.boxes().empty()) << Last_Box();
        EXPECT_EQ(w().open_id(), kDemoId);
        ASSERT_EQ(w().Cbo_FLEET.ListCount(), 2);
        EXPECT_EQ(w().Cbo_FLEET.List(1), c.fleet);
        prg.reset();
        host.clear_boxes();
    }
}

TEST_F(OpenTest, DamagedAircraftEndInTheMessagesWithACleanWindow) {
    struct Case {
        const char* what;
        std::function<void(aircraft_test::TempInstall&)> damage;
        std::size_t boxes; // the layer's problem first, when it finds one
    };
    const std::string main_rec = [&] {
        const std::string f = Read("Aircraft\\A320-DEM-TVA.AIR");
        return f.substr(0, f.find("\r\n"));
    }();
    const Case cases[] = {
        {"no main record",
         [&](aircraft_test::TempInstall& i) {
             const std::string f = Read("Aircraft\\A320-DEM-TVA.AIR");
             i.write("Aircraft\\A320-DEM-TVA.AIR", f.substr(f.find("\r\n") + 2));
         },
         2},
        {"main record of 120",
         [&](aircraft_test::TempInstall& i) {
             i.write("Aircraft\\A320-DEM-TVA.AIR", main_rec.substr(0, 120) + "\r\n");
         },
         2},
        {"encoded and cut inside a line",
         [&](aircraft_test::TempInstall& i) {
             const std::string coded = aircraft::Code_Line(main_rec, true);
             i.write("Aircraft\\A320-DEM-TVA.AIR", coded.substr(0, 100));
         },
         2},
        {"folder missing",
         [&](aircraft_test::TempInstall& i) {
             std::filesystem::remove_all(i.root() / "Aircraft" / kDemoId);
         },
         1},
        {"folder empty",
         [&](aircraft_test::TempInstall& i) {
             std::filesystem::remove_all(i.root() / "Aircraft" / kDemoId);
             std::filesystem::create_directories(i.root() / "Aircraft" / kDemoId);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh_Demo();
        Start();
        c.damage(t);
        const auto before = Read("Aircraft\\A320-DEM-TVA.AIR");
        Open(kDemoId);
        ASSERT_EQ(host.boxes().size(), c.boxes) << Last_Box();
        EXPECT_EQ(Last_Box(), "Could not open the Aircraft ...   ");
        Expect_Clean();
        // Nothing can be written into the refused aircraft.
        w().mnu_save.user_click();
        w().Cmd_Save_Click();
        EXPECT_EQ(Read("Aircraft\\A320-DEM-TVA.AIR"), before);
        host.clear_boxes();
        prg.reset();
    }
}

} // namespace aced_test
