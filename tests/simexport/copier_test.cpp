// The custom-flight copier: its load, the destination check, the choices, the copy of plan,
// briefing, flight and weather with hand-written expected files, the deletions, and the
// refusals of a missing plan, a plan without title, a bad folder name.
#include "tests/simexport/copier_fixture.h"

namespace fs_test {
namespace {

// The title line gives the copied files their names, and title and description go into the
// flight's [Main] section. The plan itself is compared byte for byte after the copy, so its CRLF
// line ends matter too.
const char* const kPlan =
    "[flightplan]\r\n"
    "AppXVK=True\r\n"
    "title=TVA52 - EIDW to KBOS\r\n"
    "description=TVA52 - DUBLIN to BOSTON - Flightlevel 350 - at GATE A 12\r\n"
    "type=IFR\r\n"
    "waypoint.0=EIDW, A, N53* 25.28', W006* 16.20', +000242.00,\r\n";

// A flight as the simulator's planner saves it (made up): keys to rewrite in [Main] and
// [GPS_Engine], the same keys elsewhere, LF line ends.
const char* const kFlight = "[Main]\n"
                            "Title=Saved in the planner\n"
                            "Description=Dublin to Boston\n"
                            "MaximumSpeed=5\n"
                            "\n"
                            "[GPS_Engine]\n"
                            "Filename=EIDW to KBOS\n"
                            "Title=stays in GPS_Engine\n"
                            "\n"
                            "[Weather]\n"
                            "Filename=stays in Weather\n";

// What kFlight must become when copied to flights\Tours for FS2002. Title and Description in
// [Main] come from kPlan, and Filename in [GPS_Engine] is the path from the flights folder to the
// plan, without its ending. The same keys in the other sections stay as they were, and each LF
// becomes CRLF. The folder name is part of the text, so a test that compares with it has to copy
// into "Tours".
const char* const kFlightRewritten2002 =
    "[Main]\r\n"
    "Title=TVA52 - EIDW to KBOS\r\n"
    "Description=TVA52 - DUBLIN to BOSTON - Flightlevel 350 - at GATE A 12\r\n"
    "MaximumSpeed=5\r\n"
    "\r\n"
    "[GPS_Engine]\r\n"
    "Filename=flights\\Tours\\TVA52 - EIDW to KBOS\r\n"
    "Title=stays in GPS_Engine\r\n"
    "\r\n"
    "[Weather]\r\n"
    "Filename=stays in Weather\r\n";

// Becomes the body of the briefing unchanged, so an edit here has to be repeated in kBriefing.
const char* const kOutText = "TVA0052 EIDW-KBOS  FL350\r\nTRIP FUEL  031250\r\n";

// The plan's title with " :" added, a fixed line and a blank line, then kOutText as it stands.
const char* const kBriefing = "TVA52 - EIDW to KBOS :\r\n"
                              " This Flightplan Output was generated with the Travenor :\r\n"
                              "\r\n"
                              "TVA0052 EIDW-KBOS  FL350\r\n"
                              "TRIP FUEL  031250\r\n";

// Copied without being rewritten, so the content only has to be recognisable.
const char* const kWeather = "[Weather]\r\nmade-up cloud layers\r\n";

// Adds the source files and the usual choices to the fixture. Lay_Out has to run before
// Lay_Out_Files, which builds its paths from fs2002_, and Open before Choose_All, which clicks on
// the copier itself.
class Copier : public CopierTest {
protected:
    // The usual run: the plan in myflts, the flight and its weather beside it, an output text.
    void Lay_Out_Files(const std::string& flight_name = "dublin.flt",
                       const std::string& wx_name = "dublin.wx") {
        // The same name as Open's default plan_name, so the plan path prefilled at load leads to
        // an existing file.
        Put(Flights2002() / "myflts" / "TVA52 - EIDW to KBOS.PLN", kPlan);
        Put(Flights2002() / "myflts" / flight_name, kFlight);
        Put(Flights2002() / "myflts" / wx_name, kWeather);
        Put(inst() / "Flplan" / "Outfiles" / "TVA0052_351OS.TXT", kOutText);
    }
    // Leaves the plan alone: the load has already filled it in, and choosing one after the flight
    // and the output text would clear both.
    void Choose_All(const std::string& flight_name = "dublin.flt") {
        New_Folder("Tours");
        Choose_Flight(Flights2002() / "myflts" / flight_name);
        Choose_Outfile("TVA0052_351OS.TXT");
    }
};

// With both simulators installed FS2002 wins; FS2004 is taken only when it is alone, and without
// either the copier starts in the installation folder with its choices disabled.
TEST_F(Copier, LoadStepsForEachSimulator) {
    struct Case {
        const char* name;
        bool fs2002, fs2004;
        const char* dir;  // below sims/, or "INST"
        const char* plan; // the prefilled plan path below sims/, "" when none
        const char *caption, *flight_button;
    };
    // The plan paths are exact text: the root keeps its slashes and the part added below it has
    // backslashes, as in ".../sims/FS2002\flights\myflts\...".
    const Case cases[] = {
        {"FS2002 first", true, true, "FS2002/flights/myflts",
         "FS2002\\flights\\myflts\\TVA52 - EIDW to KBOS.PLN", "FS 2002 - Interactive",
         "Select &FS 2002 Flight >>"},
        // Where "PROCEED GPS  &PLAN" copied it: the FS2004 plan folder of the documents.
        {"FS2004 alone", false, true, "FS2004/flights",
         "Documents\\Flight Simulator Files\\TVA52 - EIDW to KBOS.PLN", "FS 2004 - Interactive",
         "Select &FS 2004 Flight >>"},
        {"neither", false, false, "INST", "", "FS 2002 - Interactive", "Select &FS 200X Flight >>"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each row needs an installation of its own, so the fixture is taken down and set up again
        // by hand. The first TearDown ends the SetUp that the framework ran, and the framework's
        // own TearDown ends the last row.
        TearDown();
        SetUp();
        Lay_Out(k.fs2002, k.fs2004);
        Open();
        ASSERT_TRUE(c().Visible());
        const std::string sims = (top_ / "sims").string();
        const std::string dir = k.dir == std::string("INST") ? inst().string() : sims + "/" + k.dir;
        // Compared as resolved paths, since the text in Dir1 may have backslashes where the
        // expected path has slashes.
        EXPECT_EQ(sfs::path(ui::resolve_path(c().Dir1.Path())), sfs::path(dir));
        EXPECT_EQ(c().Txt_Sel_Flightplan.Text(), *k.plan ? sims + "/" + k.plan : std::string());
        EXPECT_EQ(c().Caption(), k.caption);
        EXPECT_EQ(c().Cmd_Sel_FSFLT.Caption(), k.flight_button);
        // The folder shown at load is not an allowed destination, so the user is sent to choose
        // one and the copy button stays disabled.
        EXPECT_EQ(c().Txt_Status.Text(), "Select/generate destination folder first ..");
        EXPECT_FALSE(c().Cmd_PROC_COPY.Enabled());
        const bool sims_known = k.fs2002 || k.fs2004;
        EXPECT_EQ(c().Dir1.Enabled(), sims_known);
        EXPECT_EQ(c().Cmd_Sel_FSFLT.Enabled(), sims_known);
        EXPECT_EQ(c().Cmd_Sel_BRF.Enabled(), sims_known);
        // Lets go of this row's program before the next row takes the installation down.
        prg.reset();
    }
}

// Each change of Dir1 runs the destination check. The button needs three things at once: an
// allowed folder, a plan and a flight. The status depends on the folder alone, so it asks for
// files even when the plan or the flight is missing.
TEST_F(Copier, CheckCopyDestAsATable) {
    Lay_Out();
    Open();
    // Both folders exist, so when the FS2004 one is refused under the FS2002 tick, the cause is
    // the tick and not a missing folder.
    sfs::create_directories(Flights2002() / "Tours");
    sfs::create_directories(Flights2004() / "Tours");
    struct Case {
        const char* name;
        int fs2002, fs2004;
        std::string dest;
        bool plan, flight;
        bool enabled;
        const char* status;
    };
    const std::string f2 = fs2002_ + "\\flights", f4 = fs2004_ + "\\flights";
    // The same folder with slashes throughout: the check has to treat both spellings alike, for
    // the accepted Tours as well as for the refused myflts.
    std::string slashed = f2 + "\\Tours";
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    // A status of "before" means that the check refused the folder without writing a status. The
    // flights folder itself is refused for both simulators, as are FS2002's myflts and FS2004's
    // documents folder. Letter case counts: "\FLIGHTS\Tours" is not taken for "\flights\Tours".
    // With both boxes ticked the FS2002 folders apply.
    const Case cases[] = {
        {"FS2002 flights", 1, 1, f2, true, true, false, "before"},
        {"FS2002 myflts", 1, 1, f2 + "\\myflts", true, true, false, "before"},
        {"FS2002 myflts spelt with slashes", 1, 1, f2 + "/myflts", true, true, false, "before"},
        {"FS2002 Tours with plan and flight", 1, 1, f2 + "\\Tours", true, true, true,
         "Select Files to copy .. "},
        {"FS2002 Tours with slashes", 1, 0, slashed, true, true, true, "Select Files to copy .. "},
        {"FS2002 Tours without flight", 1, 1, f2 + "\\Tours", true, false, false,
         "Select Files to copy .. "},
        {"FS2002 Tours without plan", 1, 1, f2 + "\\Tours", false, true, false,
         "Select Files to copy .. "},
        {"FS2002 ticked, FS2004 folder", 1, 1, f4 + "\\Tours", true, true, false, "before"},
        {"FS2002 letter case differs", 1, 0, fs2002_ + "\\FLIGHTS\\Tours", true, true, false,
         "before"},
        {"FS2004 flights", 0, 1, f4, true, true, false, "before"},
        {"FS2004 Tours", 0, 1, f4 + "\\Tours", true, true, true, "Select Files to copy .. "},
        {"FS2004 USER_PATH", 0, 1, docs_, true, true, false, "before"},
        {"neither ticked", 0, 0, f2 + "\\Tours", true, true, false,
         "Select/generate destination folder first .."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        w().Chk_USR2002.Value(k.fs2002);
        w().Chk_USR2004.Value(k.fs2004);
        // Moves Dir1 away first, so that setting k.dest is a real change of path even where
        // neighbouring rows share a folder, such as the ones without flight and without plan.
        c().Dir1.Path("elsewhere");
        c().Txt_Sel_Flightplan.Text(k.plan ? "plan.PLN" : "");
        c().Txt_Sel_FSFLT.Text(k.flight ? "dublin.flt" : "");
        // Set last before the move to k.dest, so that a status written by the steps above cannot
        // be mistaken for a result of the check.
        c().Txt_Status.Text("before");
        c().Dir1.Path(k.dest);
        EXPECT_EQ(c().Cmd_PROC_COPY.Enabled(), k.enabled);
        EXPECT_EQ(c().Txt_Status.Text(), k.status);
    }
}

// In the table above the documents folder lies outside flights and would be refused for that
// alone. Here it lies below flights, so only a comparison with the documents folder itself can
// refuse it, while a folder inside it is still allowed.
TEST_F(Copier, FS2004RefusesTheDocumentsFolderBelowItsFlights) {
    fs2004_ = Folder("FS2004", {"FS9.exe"});
    const sfs::path user = sfs::path(fs2004_) / "flights" / "user";
    sfs::create_directories(user / "Tours");
    // Registered directly, because Lay_Out puts the documents folder beside the simulators.
    Registry({{"FS2004", fs2004_}}, user.string());
    Open();
    // Neither file exists: the button asks only whether both boxes hold text, and the disk is not
    // looked at until the copy.
    c().Txt_Sel_Flightplan.Text("plan.PLN");
    c().Txt_Sel_FSFLT.Text("a.flt");
    c().Dir1.Path(user.string());
    EXPECT_FALSE(c().Cmd_PROC_COPY.Enabled());
    c().Dir1.Path((user / "Tours").string());
    EXPECT_TRUE(c().Cmd_PROC_COPY.Enabled());
}

// A flight and a briefing count only for the plan they were chosen with. Any confirmed plan choice
// clears them, even one of the same file, and so disables the copy.
TEST_F(Copier, AChangeOfThePlanPathClearsFlightAndBriefing) {
    Lay_Out();
    Lay_Out_Files();
    Open();
    Choose_All();
    ASSERT_TRUE(c().Cmd_PROC_COPY.Enabled());
    ASSERT_EQ(c().Txt_Sel_FSFLT.Text(), "dublin.flt");
    // The choice is split in two: the file name in Txt_Sel_FSFLT and its folder in Txt_Sel_FSPath.
    EXPECT_EQ(sfs::path(ui::resolve_path(c().Txt_Sel_FSPath.Text())), Flights2002() / "myflts");
    ASSERT_EQ(c().Txt_Sel_BRF.Text(), "TVA0052_351OS.TXT");
    Choose_Plan(Flights2002() / "myflts" / "TVA52 - EIDW to KBOS.PLN");
    EXPECT_EQ(c().Txt_Sel_FSFLT.Text(), "");
    EXPECT_EQ(c().Txt_Sel_FSPath.Text(), "");
    EXPECT_EQ(c().Txt_Sel_BRF.Text(), "");
    EXPECT_FALSE(c().Cmd_PROC_COPY.Enabled());
    // Choosing the same plan again clears them too.
    Choose_Flight(Flights2002() / "myflts" / "dublin.flt");
    // The flight alone brings the button back: Dir1 still shows Tours, and a briefing is not
    // required.
    ASSERT_TRUE(c().Cmd_PROC_COPY.Enabled());
    Choose_Plan(Flights2002() / "myflts" / "TVA52 - EIDW to KBOS.PLN");
    EXPECT_EQ(c().Txt_Sel_FSFLT.Text(), "");
    EXPECT_FALSE(c().Cmd_PROC_COPY.Enabled());
    // A cancelled dialog changes nothing.
    Choose_Flight(Flights2002() / "myflts" / "dublin.flt");
    host.queue_file(std::nullopt);
    c().Cmd_SelPln.user_click();
    EXPECT_EQ(c().Txt_Sel_FSFLT.Text(), "dublin.flt");
    EXPECT_TRUE(c().Cmd_PROC_COPY.Enabled());
}

// The whole run with each part chosen. Every output is named after the plan's title, not after its
// source, so dublin.flt arrives as "TVA52 - EIDW to KBOS.FLT".
TEST_F(Copier, CopiesPlanBriefingFlightAndWeatherForFS2002) {
    Lay_Out();
    Lay_Out_Files();
    Open();
    // The weather box is off after the load. The weather file is never chosen by hand but found
    // from the flight's name: dublin.flt leads to dublin.wx beside it.
    c().Chk_WX.user_click();
    Choose_All();
    c().Cmd_PROC_COPY.user_click();
    const sfs::path tours = Flights2002() / "Tours";
    // Names sorts by character code, so capitals come before small letters and ".brf" stands last.
    EXPECT_EQ(Names(tours), "TVA52 - EIDW to KBOS.FLT TVA52 - EIDW to KBOS.PLN "
                            "TVA52 - EIDW to KBOS.WX TVA52 - EIDW to KBOS.brf");
    EXPECT_EQ(Read(tours / "TVA52 - EIDW to KBOS.PLN"), kPlan);
    EXPECT_EQ(Read(tours / "TVA52 - EIDW to KBOS.FLT"), kFlightRewritten2002);
    EXPECT_EQ(Read(tours / "TVA52 - EIDW to KBOS.WX"), kWeather);
    EXPECT_EQ(Read(tours / "TVA52 - EIDW to KBOS.brf"), kBriefing);
    EXPECT_EQ(c().Txt_Status.Text(), "TVA52 - EIDW to KBOS: Selected Files done!");
    // Kept: the sources stay.
    EXPECT_EQ(Names(Flights2002() / "myflts"), "TVA52 - EIDW to KBOS.PLN dublin.flt dublin.wx");
    // The pointer has to be back to normal when the copy ends, here as well as on the error path
    // without a simulator.
    EXPECT_EQ(host.mouse_pointer(), ui::vbDefault);
    // The choices stay for the next run.
    EXPECT_EQ(c().Txt_Sel_FSFLT.Text(), "dublin.flt");
}

// Differs from the FS2002 copy in one line: Filename in [GPS_Engine] is the title without
// "flights\Tours\" before it.
TEST_F(Copier, FS2004TakesTheTitleAloneAsPlanReference) {
    Lay_Out(false, true);
    // The plan where "PROCEED GPS  &PLAN" copied it, the flight saved beside it.
    const sfs::path plans = sfs::path(docs_) / "Flight Simulator Files";
    Put(plans / "TVA52 - EIDW to KBOS.PLN", kPlan);
    Put(plans / "dublin.FLT", kFlight);
    Open();
    New_Folder("Tours");
    Choose_Flight(plans / "dublin.FLT");
    c().Cmd_PROC_COPY.user_click();
    // Derives the FS2004 text from the FS2002 one. The search text includes the folder, so it
    // matches only the line in [GPS_Engine] and not the Filename in [Weather].
    std::string expected = kFlightRewritten2002;
    const std::string from = "Filename=flights\\Tours\\TVA52", to = "Filename=TVA52";
    expected.replace(expected.find(from), from.size(), to);
    EXPECT_EQ(Read(Flights2004() / "Tours" / "TVA52 - EIDW to KBOS.FLT"), expected);
    // No weather without its box; no briefing without an output text.
    EXPECT_EQ(Names(Flights2004() / "Tours"), "TVA52 - EIDW to KBOS.FLT TVA52 - EIDW to KBOS.PLN");
}

// With the keep box unticked the chosen flight and its weather are removed after the copy, but the
// plan stays. The copies are read as well, to show that nothing was deleted before it had been
// written.
TEST_F(Copier, UntickedKeepDeletesTheSourcesButNeverThePlan) {
    Lay_Out();
    // Endings in capitals, so that finding and deleting the weather does not rest on small
    // letters.
    Lay_Out_Files("dublin.FLT", "dublin.WX");
    Open();
    c().Chk_WX.user_click();
    // The box is ticked after the load, so this click clears it.
    c().Chk_KeepPlan.user_click();
    Choose_All("dublin.FLT");
    c().Cmd_PROC_COPY.user_click();
    EXPECT_EQ(Names(Flights2002() / "myflts"), "TVA52 - EIDW to KBOS.PLN");
    EXPECT_EQ(Read(Flights2002() / "Tours" / "TVA52 - EIDW to KBOS.WX"), kWeather);
    EXPECT_EQ(Read(Flights2002() / "Tours" / "TVA52 - EIDW to KBOS.FLT"), kFlightRewritten2002);
}

// Deleting the source flight would here take the plan with it. The plan's protection therefore has
// to hold for the file itself, whichever box it was chosen in.
TEST_F(Copier, ThePlanChosenAsFlightIsNotDeleted) {
    Lay_Out();
    Lay_Out_Files();
    Open();
    c().Chk_KeepPlan.user_click();
    New_Folder("Tours");
    Choose_Flight(Flights2002() / "myflts" / "TVA52 - EIDW to KBOS.PLN");
    c().Cmd_PROC_COPY.user_click();
    EXPECT_EQ(Read(Flights2002() / "myflts" / "TVA52 - EIDW to KBOS.PLN"), kPlan);
}

// The weather name is the flight's name with its ending replaced, and only a real .flt ending
// counts, in any letter case. "a.Flt" finds "A.WX", although the stem differs in case too. In
// "a.FLT.bak" the .FLT is not at the end, and ".fltx" is a different ending, so the weather files
// beside them are left.
TEST_F(Copier, WeatherIsFoundByItsFlightEndingInAnyCaseAndOnlyThen) {
    struct Case {
        const char* flight;
        const char* weather;
        bool copied;
    };
    const Case cases[] = {{"a.flt", "a.wx", true},
                          {"a.Flt", "A.WX", true},
                          {"a.FLT.bak", "a.FLT.wx", false},
                          {"a.fltx", "a.wx", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.flight);
        TearDown();
        SetUp();
        Lay_Out();
        Lay_Out_Files(k.flight, k.weather);
        Open();
        c().Chk_WX.user_click();
        Choose_All(k.flight);
        c().Cmd_PROC_COPY.user_click();
        EXPECT_EQ(sfs::exists(Flights2002() / "Tours" / "TVA52 - EIDW to KBOS.WX"), k.copied);
        // The flight is copied in each row, so a missing weather file is due to its name and not
        // to a failed run.
        EXPECT_TRUE(sfs::exists(Flights2002() / "Tours" / "TVA52 - EIDW to KBOS.FLT"));
        prg.reset();
    }
}

TEST_F(Copier, NoSimulatorFolderGivesFSPathError) {
    Lay_Out(false, false);
    Open();
    ASSERT_TRUE(c().Visible());
    EXPECT_FALSE(c().Cmd_PROC_COPY.Enabled());
    // The button is disabled here, so the handler is called directly to reach its own test for a
    // simulator folder.
    c().Cmd_PROC_COPY_Click();
    EXPECT_EQ(w().Lbl_Stat.Caption(), "FS Path ERROR!");
    EXPECT_FALSE(c().Visible());
    // Hidden but not unloaded: the error closes the view and keeps the form's state.
    EXPECT_TRUE(c().Loaded());
    EXPECT_EQ(host.mouse_pointer(), ui::vbDefault);
}

// No folder is chosen, so Dir1 still shows myflts, where the plan itself lies. The handler has to
// refuse this on its own and not rely on the disabled button.
TEST_F(Copier, CopyIntoTheDefaultPlanFolderIsRefused) {
    Lay_Out();
    Lay_Out_Files();
    Open();
    Choose_Flight(Flights2002() / "myflts" / "dublin.flt");
    c().Cmd_PROC_COPY_Click();
    EXPECT_TRUE(Has_Event("BOX COPY ERROR|Critical|OK|Cannot copy TVA52 - EIDW to KBOS.PLN to "
                          "FS200X default path ..!   -> OK (default)"));
    EXPECT_EQ(Names(Flights2002() / "myflts"), "TVA52 - EIDW to KBOS.PLN dublin.flt dublin.wx");
    // A copy that went on with an empty title would leave a file named just ".FLT".
    EXPECT_FALSE(sfs::exists(Flights2002() / "myflts" / ".FLT"));
}

// The prefilled path is enough to enable the button, so the missing file comes to light only
// during the copy. The message gives the path with slashes, as it is on disk.
TEST_F(Copier, AMissingPlanIsNamedAndNothingIsWritten) {
    Lay_Out();
    Lay_Out_Files();
    Open("gone.PLN");
    Choose_All();
    c().Cmd_PROC_COPY.user_click();
    EXPECT_TRUE(Has_Event("BOX COPY ERROR|Exclamation|OK|Flightplan " + fs2002_ +
                          "/flights/myflts/gone.PLN not found ..!   -> OK (default)"));
    // The plan is dealt with first: without it neither the flight nor the briefing is written,
    // although both were chosen.
    EXPECT_EQ(Names(Flights2002() / "Tours"), "");
}

// The title names the files, so a plan without one cannot be copied. A missing description does
// not stop the copy. Title and description are found by their keys, not by their line numbers.
TEST_F(Copier, PlansWithoutTitleAreRefusedAndOthersFoundByKey) {
    struct Case {
        const char* name;
        std::string plan;
        const char* written; // the file names in Tours, "" when refused
    };
    // The binary row gives its length, 6, because a string made from the bare literal would end at
    // the zero byte. In the last row each backslash of the title becomes an underscore, so
    // "..\..\x" gives ".._.._x" and the files stay in Tours.
    const Case cases[] = {
        {"fewer than three lines", "[flightplan]\r\n", ""},
        {"no title line", "[flightplan]\r\ndescription=x\r\ntype=IFR\r\n", ""},
        {"an empty title", "[flightplan]\r\ntitle=\r\ndescription=x\r\n", ""},
        {"binary", std::string("\x01\x02\0\xff\r\n", 6), ""},
        {"the main program's order, no description",
         "[flightplan]\r\ntitle=EIDW to KBOS\r\ntype=IFR\r\n", "EIDW to KBOS.FLT EIDW to KBOS.PLN"},
        {"a title that climbs", "[flightplan]\r\ntitle=..\\..\\x\r\n", ".._.._x.FLT .._.._x.PLN"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        Lay_Out();
        Lay_Out_Files();
        Put(Flights2002() / "myflts" / "TVA52 - EIDW to KBOS.PLN", k.plan);
        Open();
        // Chosen one by one instead of through Choose_All: without an output text there is no
        // briefing among the expected names.
        New_Folder("Tours");
        Choose_Flight(Flights2002() / "myflts" / "dublin.flt");
        c().Cmd_PROC_COPY.user_click();
        EXPECT_EQ(Names(Flights2002() / "Tours"), k.written);
        if (!*k.written) {
            EXPECT_TRUE(
                Has_Event_Starting("BOX COPY ERROR|Exclamation|OK|No title in Flightplan "));
        }
        // Nothing was written beside Tours, which is where a title that climbs would begin to
        // show.
        EXPECT_EQ(Names(Flights2002()), "Tours myflts");
        prg.reset();
    }
}

// Source and target are the same file, for the flight and for its weather. The flight has to be
// read in full before it is written, and the unticked keep box must not delete what is now the
// copy.
TEST_F(Copier, AFlightChosenFromTheDestinationUnderTheTitleSurvives) {
    Lay_Out();
    Lay_Out_Files();
    const sfs::path tours = Flights2002() / "Tours";
    Put(tours / "TVA52 - EIDW to KBOS.FLT", kFlight);
    Put(tours / "TVA52 - EIDW to KBOS.WX", kWeather);
    Open();
    c().Chk_WX.user_click();
    c().Chk_KeepPlan.user_click();
    New_Folder("Tours");
    Choose_Flight(tours / "TVA52 - EIDW to KBOS.FLT");
    c().Cmd_PROC_COPY.user_click();
    EXPECT_EQ(Read(tours / "TVA52 - EIDW to KBOS.FLT"), kFlightRewritten2002);
    EXPECT_EQ(Read(tours / "TVA52 - EIDW to KBOS.WX"), kWeather);
    EXPECT_EQ(Names(tours), "TVA52 - EIDW to KBOS.FLT TVA52 - EIDW to KBOS.PLN "
                            "TVA52 - EIDW to KBOS.WX");
}

// Section and key names match only in their exact letter case, so "[main]" and "title=" are left
// alone. Keys outside a section stay as well. CR, LF and CRLF all end a line, and a last line
// without an end gets CRLF, while an empty flight stays empty.
TEST_F(Copier, FlightsOfOddShapesAreRewrittenWhole) {
    struct Case {
        const char* name;
        std::string flight, expected;
    };
    // Long enough to show that no line is cut or split, both where it is copied and where it is
    // the value being replaced.
    const std::string long_line(70000, 'x');
    const Case cases[] = {
        {"no sections", "Title=a\nFilename=b\n", "Title=a\r\nFilename=b\r\n"},
        {"CR-only ends", "[Main]\rTitle=a\r[GPS_Engine]\rFilename=b",
         "[Main]\r\nTitle=TVA52 - EIDW to KBOS\r\n[GPS_Engine]\r\n"
         "Filename=flights\\Tours\\TVA52 - EIDW to KBOS\r\n"},
        {"a very long line", "[Main]\r\n" + long_line + "\r\nTitle=" + long_line,
         "[Main]\r\n" + long_line + "\r\nTitle=TVA52 - EIDW to KBOS\r\n"},
        {"keys in another letter case", "[main]\nTitle=a\n[Main]\ntitle=b\n",
         "[main]\r\nTitle=a\r\n[Main]\r\ntitle=b\r\n"},
        {"empty", "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        Lay_Out();
        Lay_Out_Files();
        // Replaces the usual flight that Lay_Out_Files has just written under this name.
        Put(Flights2002() / "myflts" / "dublin.flt", k.flight);
        Open();
        Choose_All();
        c().Cmd_PROC_COPY.user_click();
        EXPECT_EQ(Read(Flights2002() / "Tours" / "TVA52 - EIDW to KBOS.FLT"), k.expected);
        prg.reset();
    }
}

TEST_F(Copier, AFlightThatCannotBeReadLeavesNoFileAndIsKept) {
    Lay_Out();
    Lay_Out_Files();
    Open();
    c().Chk_KeepPlan.user_click();
    Choose_All();
    // The flight is swapped for a folder of the same name after it was chosen: the path still
    // exists, but cannot be read as a file.
    sfs::remove(Flights2002() / "myflts" / "dublin.flt");
    sfs::create_directories(Flights2002() / "myflts" / "dublin.flt");
    c().Cmd_PROC_COPY.user_click();
    EXPECT_TRUE(Has_Event("BOX COPY ERROR|Exclamation|OK|Flight " + fs2002_ +
                          "/flights/myflts/dublin.flt could not be read ..!   -> OK (default)"));
    // A failed read must not leave an empty or partial flight behind.
    EXPECT_FALSE(sfs::exists(Flights2002() / "Tours" / "TVA52 - EIDW to KBOS.FLT"));
    // The keep box is unticked, yet a source that was not copied must not be deleted.
    EXPECT_TRUE(sfs::is_directory(Flights2002() / "myflts" / "dublin.flt"));
    EXPECT_NE(c().Txt_Status.Text(), "TVA52 - EIDW to KBOS: Selected Files done!");
}

// Only the briefing depends on the output text. A missing text is reported while plan and flight
// are still copied, and an empty one gives a briefing of the header alone.
TEST_F(Copier, AMissingOrEmptyOutputText) {
    Lay_Out();
    Lay_Out_Files();
    Open();
    Choose_All();
    // Chosen in another folder: the copy reads the one of that name in Flplan\Outfiles.
    host.queue_file((top_ / "sims" / "elsewhere" / "NONE.TXT").string());
    c().Cmd_Sel_BRF.user_click();
    // Only the file name is kept from the dialog; its folder is dropped.
    ASSERT_EQ(c().Txt_Sel_BRF.Text(), "NONE.TXT");
    c().Cmd_PROC_COPY.user_click();
    EXPECT_TRUE(Has_Event("BOX COPY ERROR|Exclamation|OK|XVK Outfile NONE.TXT not found in "
                          "Flplan\\Outfiles ..!   -> OK (default)"));
    EXPECT_EQ(Names(Flights2002() / "Tours"), "TVA52 - EIDW to KBOS.FLT TVA52 - EIDW to KBOS.PLN");
    Put(inst() / "Flplan" / "Outfiles" / "EMPTY.TXT", "");
    Choose_Outfile("EMPTY.TXT");
    // A second run into the same folder: the plan and flight already there do not stop it.
    c().Cmd_PROC_COPY.user_click();
    EXPECT_EQ(Read(Flights2002() / "Tours" / "TVA52 - EIDW to KBOS.brf"),
              "TVA52 - EIDW to KBOS :\r\n"
              " This Flightplan Output was generated with the Travenor :\r\n\r\n");
}

TEST_F(Copier, AFolderOrFileThatCannotBeMadeIsNamedAsOnDisk) {
    Lay_Out();
    Lay_Out_Files();
    Open();
    // A file where the folder should be made.
    Put(Flights2002() / "Tours", "in the way");
    // Creating the folder fails because a file already has that name.
    New_Folder("Tours");
    EXPECT_TRUE(Has_Event("BOX CREATE FOLDER|Exclamation|OK|Could not create the folder " +
                          fs2002_ + "/flights/Tours ..!   -> OK (default)"));
    // A folder where the plan's copy should go: it cannot be replaced.
    sfs::create_directories(Flights2002() / "Trips" / "TVA52 - EIDW to KBOS.PLN");
    New_Folder("Trips");
    Choose_Flight(Flights2002() / "myflts" / "dublin.flt");
    // The destination check does not look for name clashes, so this failure appears only when the
    // plan is written.
    ASSERT_TRUE(c().Cmd_PROC_COPY.Enabled());
    host.clear_events();
    c().Cmd_PROC_COPY.user_click();
    // The "\\r" stands for a backslash and the letter r in the event text, not for a carriage
    // return.
    EXPECT_TRUE(Has_Event("BOX COPY ERROR|Exclamation|OK|Could not write :\\r" + fs2002_ +
                          "/flights/Trips/TVA52 - EIDW to KBOS.PLN -> OK (default)"));
    EXPECT_TRUE(sfs::is_directory(Flights2002() / "Trips" / "TVA52 - EIDW to KBOS.PLN"));
}

// Empty names, dots, both kinds of slash, a drive colon and a wildcard are each refused with a
// message, and nothing is created.
TEST_F(Copier, NewFolderTakesAPlainNameOnly) {
    Lay_Out();
    Open();
    for (const char* bad : {"", "..", ".", "a\\b", "a/b", "..\\..\\x", "c:x", "a*b"}) {
        SCOPED_TRACE(bad);
        host.clear_events();
        New_Folder(bad);
        EXPECT_TRUE(Has_Event_Starting("BOX CREATE FOLDER|Exclamation|OK|"));
        EXPECT_EQ(Names(Flights2002()), "myflts");
        // Looks above the simulator as well: taken from flights, "..\..\x" would climb through
        // FS2002 and create "x" in sims.
        EXPECT_EQ(Names(top_ / "sims"), "Documents FS2002 FS2004");
    }
    const std::string before = c().Dir1.Path();
    // A cancelled input is not the same as an empty name, and leaves folder and disk as they were.
    host.queue_input(std::nullopt);
    c().Cmd_NewFolder.user_click();
    EXPECT_EQ(c().Dir1.Path(), before);
    EXPECT_EQ(Names(Flights2002()), "myflts");
    New_Folder("Tours");
    EXPECT_EQ(Names(Flights2002()), "Tours myflts");
    EXPECT_EQ(c().Dir1.Path(), fs2002_ + "\\flights\\Tours");
    EXPECT_EQ(c().Txt_Status.Text(), "Select Files to copy .. ");
    // An existing folder is taken as it is.
    New_Folder("Tours");
    // Dir1 already shows Tours, yet no Tours appears inside a Tours: the new folder goes directly
    // below flights, whichever folder is shown.
    EXPECT_EQ(Names(Flights2002()), "Tours myflts");
}

// Two ways to leave the copier: "Cmd_OK2" hides it with its choices kept, the close box unloads
// it, and only an unloaded copier takes up the main window's current plan when shown again.
TEST_F(Copier, EnterDoneAndCloseBox) {
    Lay_Out();
    Open();
    // Enter on the focused "&New Folder" does not press it.
    c().Cmd_NewFolder.SetFocus();
    host.clear_events();
    // A result of 0 means the key was swallowed; other keys, such as 'a' below, pass unchanged.
    EXPECT_EQ(c().user_key_press(13), 0);
    EXPECT_FALSE(Has_Event_Starting("INPUT"));
    EXPECT_EQ(c().user_key_press('a'), 'a');
    New_Folder("Tours");
    c().Cmd_OK2.user_click();
    EXPECT_FALSE(c().Visible());
    EXPECT_TRUE(c().Loaded());
    w().Txt_Sel_Flightplan.Text("other.PLN");
    w().Cmd_FS_FLT.user_click();
    // Shown again: kept as it was, the load did not run again.
    EXPECT_EQ(c().Dir1.Path(), fs2002_ + "\\flights\\Tours");
    EXPECT_EQ(c().Txt_Sel_Flightplan.Text(),
              fs2002_ + "\\flights\\myflts\\TVA52 - EIDW to KBOS.PLN");
    c().user_close();
    EXPECT_FALSE(c().Loaded());
    w().Cmd_FS_FLT.user_click();
    // Loaded afresh: Tours is forgotten and the plan name set meanwhile is used.
    EXPECT_EQ(c().Dir1.Path(), fs2002_ + "\\flights\\myflts");
    EXPECT_EQ(c().Txt_Sel_Flightplan.Text(), fs2002_ + "\\flights\\myflts\\other.PLN");
}

TEST_F(Copier, CustomFlightsStartsQuintaroWhenPresent) {
    Lay_Out();
    // Start instead of Open, so that the click itself happens with the events cleared and can be
    // checked.
    Start();
    host.clear_events();
    w().Cmd_FS_FLT.user_click();
    EXPECT_TRUE(Has_Event("SHOW Frm_FSGPS_PREF"));
    EXPECT_FALSE(Has_Event_Starting("START"));
    // Hidden first, since a copier still visible from the first click would fail the last check.
    c().Cmd_OK2.user_click();
    // Put there while the program is running: the file is looked for at each click, not once at
    // the start.
    Put(inst() / "Quintaro", "stand-in\n");
    host.clear_events();
    w().Cmd_FS_FLT.user_click();
    EXPECT_TRUE(Has_Event_Starting("START Quintaro"));
    EXPECT_FALSE(Has_Event("SHOW Frm_FSGPS_PREF"));
    EXPECT_FALSE(c().Visible());
}

} // namespace
} // namespace fs_test
