// Saving and opening main and alternate routes, and the save, open, new and exit commands, on
// the demo navigation data with the demo route files.
#include "route_files_fixture.h"

#include "routebuilder/core/flight_plan.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/core/route_io.h"
#include "shared/enc/line_transforms.h"
#include "shared/navdb/route_record.h"

#include <regex>

namespace routebuilder_test {

namespace {

namespace navdb = shared::navdb;
using navdb::RouteRecord;

// Path below the test root, in the form Bytes() takes. Its content serves both as the expected
// result of a save and as the set of lines that later tests damage and write under another name.
constexpr const char* kDemo = "Flplan/Flightplans/KBOSEIDW.001";

// A round trip: the route goes from the file into the lists and back into a second file, which
// must match byte for byte. The checks before the save pin what opening sets up, since a save
// works from that state and not from the file read earlier.
TEST_F(RouteFilesTest, OpeningADemoRouteAndSavingItGivesTheSameFile) {
    Open("KBOSEIDW.001");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(w().Caption(), s().caption_base + "EDIT MAIN ROUTE - KBOSEIDW.001");
    EXPECT_EQ(s().airports_set, 3);
    // route_saved holds -1 for a route without unsaved changes and 0 for one that still needs
    // saving. A route just opened counts as saved, so EXIT would not ask about it.
    EXPECT_EQ(s().route_saved, -1);
    EXPECT_EQ(s().route_name, "KBOSEIDW");
    EXPECT_EQ(s().route_section, routebuilder::kSectionEnroute);
    EXPECT_TRUE(w().mnu_Rsave.Enabled());
    EXPECT_FALSE(w().mnu_RALTSave.Enabled());
    EXPECT_FALSE(w().mnu_RTRSave.Enabled());
    EXPECT_TRUE(w().mnu_TRACK.Enabled());
    EXPECT_TRUE(w().mnu_ROTS_Gen.Enabled());
    EXPECT_TRUE(w().Cmd_MTT.Enabled());
    EXPECT_TRUE(w().Toolbar1.ButtonVisible(routebuilder::kButtonDoGc));
    EXPECT_EQ(w().Opt_SID.Caption(), "SID");
    EXPECT_EQ(t().LstSID.ListCount(), 3);
    EXPECT_EQ(t().LstRTD.ListCount(), 15); // from BOS, where the departure BOS5 ends
    EXPECT_EQ(t().LstARD.ListCount(), 10); // BEL1D, I28, G28 and I28 flown again

    // Drops the events of the opening, so that Boxes() below lists the save's own boxes. The
    // recorded file dialogs are kept, which is why back() is used to reach the latest one.
    host().clear_events();
    Save_As("Flplan\\Flightplans\\KBOSEIDW.003");
    const ui::FileDialogRequest& d = host().file_dialogs().back();
    EXPECT_EQ(d.kind, ui::DialogKind::Save);
    EXPECT_EQ(d.title, "Save Flightplan ..");
    EXPECT_EQ(d.file_name, "KBOSEIDW.003"); // .001 and .002 are the demo's
    EXPECT_EQ(d.filter, "Flightplans (*.*)|KBOSEIDW.*");
    EXPECT_EQ(d.init_dir, Suite("Flplan\\Flightplans"));
    // Comparing the raw bytes also covers the header, the order of the sections, the counts and
    // the line ends, which a comparison of parsed routes could miss.
    EXPECT_EQ(Bytes("Flplan/Flightplans/KBOSEIDW.003"), Bytes(kDemo));
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // regex_match must cover the whole text, hence the closing ".*". The distance may be any whole
    // number, while the GCI is held to 100 to 109, so small changes in the distance sums do not
    // break the test.
    EXPECT_TRUE(std::regex_match(
        boxes[0], std::regex(R"(BOX SAVE ROUTE\.\.\|Information\|OK\|ROUTE SAVED : Enroute )"
                             R"(Distance=[0-9]+ NM, GCI=10[0-9]    -> OK.*)")))
        << boxes[0];
    EXPECT_EQ(s().route_saved, -1);
    EXPECT_EQ(s().status_text, "");
    // One save writes three files: the route under the chosen name and the same plan in two export
    // folders. The exports are named after the airport pair and not after the chosen .003.
    EXPECT_TRUE(fs::exists(root_ / "Flplan/FS2K/ROUTE/KBOSEIDW-RTE.PLN"));
    EXPECT_TRUE(fs::exists(root_ / "Flplan/FS2K/ROUTE_FS9/KBOSEIDW-RTE.PLN"));
}

// Replaces the enroute rows by points on one meridian, where the distances can be worked out by
// hand. GCI is the flown distance as a percentage of the great circle from the first to the last
// enroute point, so the case where that reference is zero has to be covered too.
TEST_F(RouteFilesTest, SavedEnrouteDistanceAndGciAreTheRoundedSums) {
    Open("KBOSEIDW.001");
    // Route_Save refuses a plan that has no courses and distances, so each save in these tests
    // needs Plan() before it. Here it runs before the rows are replaced, and the figures checked
    // below still follow the new rows, so they come from LstRTD and not from the plan.
    Plan();
    // Three enroute points in a line: 60 NM north, then 60 NM back south, around a 0 NM
    // reference is no GCI; around 60 NM it is 200.
    const std::string base = t().LstRTD.List(0);
    // Copies the first demo row and overwrites the eight latitude characters from column 49. The
    // longitude stays the same in every copy, so one degree of latitude between two rows is a leg
    // of about 60 NM.
    auto at = [&](const char* lat) {
        std::string r = base;
        r.replace(49, 8, lat);
        return r;
    };
    t().LstRTD.Clear();
    // Latitudes 50, 51, 52 and 51 degrees give three legs of 60 NM, 180 NM in all. From the first
    // point to the last it is one degree, 60 NM, and 180 / 60 * 100 gives the GCI of 300.
    for (const char* lat : {"05000000", "05100000", "05200000", "05100000"})
        t().LstRTD.AddItem(at(lat));
    host().clear_events();
    // Queues the answer for the next file dialog, so it must come before the call that opens the
    // dialog.
    host().queue_file(Suite("Flplan\\Flightplans\\X.001"));
    ASSERT_TRUE(routebuilder::Route_Save(prg()));
    EXPECT_NEAR(s().gc_ref_dist, 60, 0.5);
    ASSERT_EQ(Boxes().size(), 1u);
    // The blanks after 300 are part of the search text: without them a longer number such as 3000
    // would match as well.
    EXPECT_NE(Boxes()[0].find("Enroute Distance=180 NM, GCI=300   "), std::string::npos)
        << Boxes()[0];
    // First and last enroute point at one place: the file is complete, no box follows.
    t().LstRTD.Clear();
    // Out to 51 degrees and back to 50: the legs sum to 120 NM, but first and last point coincide,
    // so the reference is 0 and no percentage can be formed.
    for (const char* lat : {"05000000", "05100000", "05000000"}) t().LstRTD.AddItem(at(lat));
    host().clear_events();
    Plan();
    host().queue_file(Suite("Flplan\\Flightplans\\Y.001"));
    // Set to unsaved first, so that the -1 checked below can only have been set by this save.
    s().route_saved = 0;
    ASSERT_TRUE(routebuilder::Route_Save(prg()));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(s().route_saved, -1);
    routebuilder::RouteFile f;
    // The missing box must not mean a missing file, so the file is parsed again and its three
    // enroute rows are counted.
    ASSERT_TRUE(routebuilder::read_route_file(Bytes("Flplan/Flightplans/Y.001"), f));
    EXPECT_EQ(f.enroute.size(), 3u);
}

// Walks through the file names offered by the save dialog. With no track flags the extension is
// the next free number; flag 1 gives D01 and flag 2 gives M01, and with both set (3) the M form
// wins. Mode 2, the alternate mode, ignores the flags: its name joins each airport with its
// procedure, KBOS + BOS5 and EIDW + I28, and takes a numeric extension again.
TEST_F(RouteFilesTest, ProposedNamesByModeAndTrackFlags) {
    Open("KBOSEIDW.001");
    Plan();
    struct Case {
        std::uint8_t mode, flags;
        const char *name, *title, *filter;
    };
    const Case cases[] = {
        {1, 0, "KBOSEIDW.003", "Save Flightplan ..", "Flightplans (*.*)|KBOSEIDW.*"},
        {1, 1, "KBOSEIDW.D01", "Save Flightplan ..", "Flightplans (*.*)|KBOSEIDW.*"},
        {1, 2, "KBOSEIDW.M01", "Save Flightplan ..", "Flightplans (*.*)|KBOSEIDW.*"},
        {1, 3, "KBOSEIDW.M01", "Save Flightplan ..", "Flightplans (*.*)|KBOSEIDW.*"},
        {2, 3, "KBOSBOS5_EIDWI28.001", "Save Alternate Plan ..",
         "ALT-Flightplans (*.*)|KBOSBOS5_EIDWI28.*"},
    };
    for (const Case& c : cases) {
        s().edit_mode = c.mode;
        s().track_flags = c.flags;
        // An empty answer stands for a cancelled dialog. Each case ends there, so no file is
        // written that would push the next free number on for the cases after it.
        host().queue_file(std::nullopt);
        // Taken after the case has set its mode and flags, so the comparison below shows changes
        // made by Route_Save and not those made by the test.
        const auto before = Editor();
        EXPECT_FALSE(routebuilder::Route_Save(prg()));
        const ui::FileDialogRequest& d = host().file_dialogs().back();
        EXPECT_EQ(d.file_name, c.name);
        EXPECT_EQ(d.title, c.title);
        EXPECT_EQ(d.filter, c.filter);
        // The stem of the proposed name goes into route_name even though the dialog is cancelled.
        // For the alternate case that is KBOSBOS5_EIDWI28 and no longer the airport pair, so the
        // old name is put back before the editor is compared.
        EXPECT_EQ(s().route_name, std::string(c.name).substr(0, std::string(c.name).find('.')));
        s().route_name = "KBOSEIDW";
        EXPECT_EQ(Editor(), before) << "a cancelled save changes nothing";
    }
}

// Two refusals that come before any dialog: an empty plan, and a plan whose rows exist but carry
// no courses and distances. Counting the dialogs shows that the user is not asked for a name in
// vain.
TEST_F(RouteFilesTest, NothingToSaveAndAPlanWithoutCourses) {
    Open("KBOSEIDW.001");
    t().LstFPL.Clear();
    const std::size_t dialogs = host().file_dialogs().size();
    EXPECT_FALSE(routebuilder::Route_Save(prg()));
    EXPECT_EQ(host().file_dialogs().size(), dialogs);
    // Builds the plan rows without the step that computes headings, which is the difference to
    // Plan().
    routebuilder::FPL_Create(prg()); // no courses and distances yet
    host().clear_events();
    EXPECT_FALSE(routebuilder::Route_Save(prg()));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "BOX XVK ROUTER|Exclamation|OK|  Proceed Headings and Distances "
                           "first!   -> OK (default)"}));
    EXPECT_EQ(host().file_dialogs().size(), dialogs);
}

// Follows the flight levels from a trunc file to the end of the saved route. A trunc file starts
// with a header line and a count, followed by that many levels. The header of the route starts
// with "REM" or "OTS", depending on whether the plan has a track point, but the levels are
// appended in both cases.
TEST_F(RouteFilesTest, TrackLevelsOfTheAttachedNatTruncFile) {
    Open("KBOSEIDW.001");
    // The count of 3 takes in 310, 350 and 390. The lines "5" and "x" after them belong to what
    // follows in the file and must not reach the route.
    const std::string levels = "\r\n3\r\n310\r\n350\r\n390\r\n5\r\nx\r\n";
    Write(root_ / "Flplan/Trunc/N!KBOS_EIDW.001", "N!HEADER" + levels);
    Plan();
    s().nat_trunc_name = "N!KBOS_EIDW.001";
    // Without a track point in the plan: "REM" without the name, the levels still appended.
    host().queue_file(Suite("Flplan\\Flightplans\\REM.001"));
    ASSERT_TRUE(routebuilder::Route_Save(prg()));
    routebuilder::RouteFile f;
    const std::string rem = Bytes("Flplan/Flightplans/REM.001");
    ASSERT_TRUE(routebuilder::read_route_file(rem, f));
    EXPECT_EQ(f.header.substr(0, 5), "REM!C");
    EXPECT_EQ(f.header.find("N!"), std::string::npos);
    EXPECT_NE(rem.find("\r\n3\r\n310\r\n350\r\n390\r\n"), std::string::npos);
    // The file has to end with the last counted level, which shows that reading stopped at the
    // count.
    EXPECT_EQ(rem.substr(rem.size() - 5), "390\r\n");

    // A track point makes it "OTS" with the name; an encoded trunc file is read through the
    // transform.
    Plan();
    // List(5) is changed as a copy and has to be written back with List(5, plan), or the plan
    // would keep its old role for that row.
    std::string plan = t().LstFPL.List(5);
    navdb::put(plan, RouteRecord::Role, "T");
    t().LstFPL.List(5, plan);
    std::string encoded;
    // Each line is transformed on its own and the line ends are added afterwards in plain form, so
    // the file can be split into lines before anything is decoded.
    for (const char* l : {"N!HEADER", "2", "330", "370"})
        encoded += shared::ENCOUT(l, 0, -1) + "\r\n";
    Write(root_ / "Flplan/Trunc/N!KBOS_EIDW.001", encoded);
    host().queue_file(Suite("Flplan\\Flightplans\\OTS.001"));
    ASSERT_TRUE(routebuilder::Route_Save(prg()));
    const std::string ots = Bytes("Flplan/Flightplans/OTS.001");
    ASSERT_TRUE(routebuilder::read_route_file(ots, f));
    EXPECT_EQ(f.header.substr(0, 5), "OTS!C");
    // The attached name closes the header line. It has 15 characters, which is the length cut off
    // here.
    EXPECT_EQ(f.header.substr(f.header.size() - 15), "N!KBOS_EIDW.001");
    // The levels were read from an encoded file but stand in plain text here, as the 13 characters
    // 2, 330 and 370 with their line ends: the form of the route does not follow the form of the
    // trunc file.
    EXPECT_EQ(ots.substr(ots.size() - 13), "2\r\n330\r\n370\r\n");

    // Alternate mode writes "REM" whatever is attached.
    s().edit_mode = routebuilder::kEditAlternate;
    Plan();
    host().queue_file(Suite("Flplan\\Alternate\\ALT.001"));
    ASSERT_TRUE(routebuilder::Route_Save(prg()));
    ASSERT_TRUE(routebuilder::read_route_file(Bytes("Flplan/Alternate/ALT.001"), f));
    EXPECT_EQ(f.header.substr(0, 3), "REM");
}

// If the levels cannot be read, the save as a whole fails; a route without its levels is not
// written. The target is the demo route itself, so a file opened for writing too early would show
// up as changed bytes.
TEST_F(RouteFilesTest, AMissingOrShortNatTruncFileFailsTheSaveAndKeepsTheOldFile) {
    Open("KBOSEIDW.001");
    Plan();
    const std::string old = Bytes(kDemo);
    // The empty string means that no trunc file exists. The other one announces four levels and
    // holds a single one, so the count runs past the end of the file.
    for (const char* trunc : {"", "N!HEADER\r\n4\r\n310\r\n"}) {
        // Clears what the previous pass may have written; removing a file that does not exist is
        // no error.
        fs::remove(root_ / "Flplan/Trunc/N!LEVELS.001");
        if (*trunc) Write(root_ / "Flplan/Trunc/N!LEVELS.001", trunc);
        s().nat_trunc_name = "N!LEVELS.001";
        s().route_saved = 0;
        host().clear_events();
        Plan();
        host().queue_file(Suite("Flplan\\Flightplans\\KBOSEIDW.001"));
        EXPECT_FALSE(routebuilder::Route_Save(prg()));
        EXPECT_EQ(Boxes(),
                  (std::vector<std::string>{"BOX SAVE ROUTE..|Exclamation|OK|The flight levels of "
                                            "N!LEVELS.001 could not be read: the Route is not "
                                            "saved !    -> OK (default)"}));
        EXPECT_EQ(Bytes(kDemo), old);
        EXPECT_EQ(s().route_saved, 0);
    }
    // A name leaving the trunc folder is never opened.
    Write(root_ / "Flplan/x", "N!HEADER\r\n1\r\n310\r\n");
    // The file planted just above is well formed, with a count of 1 and one level. If it were
    // reached, the levels could be read and the save would go through, so the refusal must come
    // from the name.
    s().nat_trunc_name = "N!..\\x";
    host().queue_file(Suite("Flplan\\Flightplans\\KBOSEIDW.001"));
    EXPECT_FALSE(routebuilder::Route_Save(prg()));
    EXPECT_EQ(Bytes(kDemo), old);
}

// With data_encoded set, the save transforms every line of the route. The flag is set after the
// opening, so the route was read in plain form and the result can be compared line by line with
// the plain demo file.
TEST_F(RouteFilesTest, EncodedNavigationDataGivesAnEncodedFileOfTheSameLines) {
    Open("KBOSEIDW.001");
    s().data_encoded = -1;
    Save_As("Flplan\\Flightplans\\KBOSEIDW.003");
    const std::string enc = Bytes("Flplan/Flightplans/KBOSEIDW.003");
    const auto plain = platform::text::split_lines(Bytes(kDemo)).lines;
    const auto stored = platform::text::split_lines(enc).lines;
    ASSERT_EQ(stored.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Transforming line by line keeps the number and the order of the lines, so both files can
        // be walked with one index.
        EXPECT_EQ(stored[i], shared::ENCOUT(plain[i], 0, -1)) << "line " << i;
        // The check above would also hold if the transform returned its input unchanged. This one
        // rules that out for each line.
        EXPECT_NE(stored[i], plain[i]) << "line " << i << " not transformed";
    }
    // It opens again as the same route.
    const auto tables = [&] {
        std::vector<std::string> e{w().Txt_APT1.Text(), w().Txt_APT2.Text()};
        for (const ui::ListControl* l : {&t().LstSID, &t().LstRTD, &t().LstARD})
            for (const auto& r : Rows(*l)) e.push_back(r);
        return e;
    };
    const auto before = tables();
    host().clear_events();
    Open("KBOSEIDW.003");
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

// A failed save must leave everything as it was: the state unsaved, the chosen target untouched
// and the older export in place. Since the export keeps its old text, it cannot have been written
// ahead of the route file.
TEST_F(RouteFilesTest, AWriteFailureShowsABoxAndLeavesTheOldFilesAndTheState) {
    Open("KBOSEIDW.001");
    fs::create_directories(root_ / "Flplan/FS2K/ROUTE");
    Write(root_ / "Flplan/FS2K/ROUTE/KBOSEIDW-RTE.PLN", "OLD PLAN");
    // The chosen name is a folder: it cannot be replaced.
    fs::create_directories(root_ / "Flplan/Flightplans/KBOSEIDW.009");
    s().route_saved = 0;
    host().clear_events();
    Save_As("Flplan\\Flightplans\\KBOSEIDW.009");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "BOX SAVE ROUTE..|Exclamation|OK|The Route could not be saved as "
                           "KBOSEIDW.009 !    -> OK (default)"}));
    EXPECT_EQ(s().route_saved, 0);
    EXPECT_TRUE(fs::is_directory(root_ / "Flplan/Flightplans/KBOSEIDW.009"));
    EXPECT_EQ(Bytes("Flplan/FS2K/ROUTE/KBOSEIDW-RTE.PLN"), "OLD PLAN");
}

// The exports are replaced when a save succeeds, and not when the save button is pressed. Both
// ways of stopping before the file is written are tried, with old exports planted in both folders.
TEST_F(RouteFilesTest, ARefusedAssemblyOrACancelledSaveLeavesTheOldPlans) {
    Open("KBOSEIDW.001");
    for (const char* d : {"ROUTE", "ROUTE_FS9"}) {
        fs::create_directories(root_ / "Flplan/FS2K" / d);
        Write(root_ / "Flplan/FS2K" / d / "KBOSEIDW-RTE.PLN", "OLD PLAN");
    }
    h().Cmd_RSave_Click(); // the dialog is cancelled
    // One dialog from opening the route and one from the cancelled save. The count is still two
    // after the second click, because a refused assembly stops before a name is asked for and the
    // queued answer stays unused.
    EXPECT_EQ(host().file_dialogs().size(), 2u);
    t().LstARD.Clear(); // the assembly refuses
    host().clear_events();
    host().queue_file(Suite("Flplan\\Flightplans\\KBOSEIDW.003"));
    h().Cmd_RSave_Click();
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(host().file_dialogs().size(), 2u);
    EXPECT_FALSE(fs::exists(root_ / "Flplan/Flightplans/KBOSEIDW.003"));
    for (const char* d : {"ROUTE", "ROUTE_FS9"})
        EXPECT_EQ(Bytes(std::string("Flplan/FS2K/") + d + "/KBOSEIDW-RTE.PLN"), "OLD PLAN");
}

// A cycle that differs or cannot be recognised leads to a warning, but the route is loaded all the
// same. The row count is therefore checked in every case, with or without a box.
TEST_F(RouteFilesTest, LoadingWarnsOfOtherCyclesAndTakesTheFileAsItIs) {
    auto lines = platform::text::split_lines(Bytes(kDemo)).lines;
    struct Case {
        const char* what;
        std::string header;
        bool warns;
    };
    // The header begins with three characters for the kind, two for the cycle marker "!C" and six
    // for the cycle, 11 in all. Keeping the rest lets each case vary just this front part.
    const std::string rest = lines[0].substr(11);
    const Case cases[] = {
        {"same cycle", lines[0], false},
        {"another cycle", "REM!C200302" + rest, true},
        {"no cycle marker", "REM  200303" + rest, true},
    };
    for (const Case& c : cases) {
        lines[0] = c.header;
        Write(root_ / "Flplan/Flightplans/T.001", platform::text::join_crlf(lines));
        host().clear_events();
        Open("T.001");
        EXPECT_EQ(Boxes().size(), c.warns ? 1u : 0u) << c.what;
        if (c.warns) {
            EXPECT_EQ(Boxes()[0], "BOX CYCLE ERROR|Critical|OK|The cycle date of this Route is "
                                  "outdated!   \\rCheck the tracks or rebuild please!    -> OK "
                                  "(default)")
                << c.what;
        }
        EXPECT_EQ(t().LstRTD.ListCount(), 15) << c.what;
        EXPECT_EQ(w().Caption(), s().caption_base + "EDIT MAIN ROUTE - T.001");
    }
}

// Builds a route that is sparse but valid: no departure airport, an empty departure section and a
// blank enroute record. These must load, unlike the damaged files of the next test.
TEST_F(RouteFilesTest, NoneSelectedEmptySectionsAndEmptyLines) {
    auto lines = platform::text::split_lines(Bytes(kDemo)).lines;
    // Departure airport "None selected", departure section count 0, an empty enroute line.
    lines[1] = "      None selected";
    const std::size_t sid = 4 + 26;
    ASSERT_EQ(lines[sid], "3");
    // Takes out the count and its three records and puts a count of 0 in their place. The enroute
    // count then follows at sid + 1 and the first enroute record at sid + 2.
    lines.erase(lines.begin() + sid, lines.begin() + sid + 4);
    lines.insert(lines.begin() + sid, "0");
    lines[sid + 2] = "";
    Write(root_ / "Flplan/Flightplans/N.001", platform::text::join_crlf(lines));
    // A value that no airport here would give. It must survive the opening, because a route
    // without a departure airport has no area to set.
    s().map_area = "AFR";
    Open("N.001");
    EXPECT_EQ(w().Txt_APT1.Text(), "*None");
    EXPECT_EQ(s().map_area, "AFR");
    EXPECT_EQ(t().LstSID.ListCount(), 0);
    // The blank record still counts as a row. Were it skipped, the list would hold 14 rows and
    // each later point would move up by one.
    ASSERT_EQ(t().LstRTD.ListCount(), 15);
    EXPECT_EQ(t().LstRTD.List(0), "");
    // A destination's area comes from the first airport only.
    Open("KBOSEIDW.001");
    EXPECT_EQ(s().map_area, "USA");
}

// A file has to be checked in full before the editor is touched. The .002 route is loaded first so
// that there is content to lose, and each bad file must leave exactly that content behind.
TEST_F(RouteFilesTest, ADamagedFileOrACancelLeavesTheEditorAsItWas) {
    Open("KBOSEIDW.002");
    const auto lines = platform::text::split_lines(Bytes(kDemo)).lines;
    // Works on a copy of the good lines, so each case carries one kind of damage and the cases do
    // not add up.
    const auto damaged = [&](const std::function<void(std::vector<std::string>&)>& edit) {
        auto l = lines;
        edit(l);
        return platform::text::join_crlf(l);
    };
    struct Case {
        const char* what;
        std::string data;
    };
    // The cases attack the length of the file and of single records, the counts (negative, not a
    // number, beyond the end) and the header, where "OTS" requires the name of a trunc file that
    // stays in its folder. All of them end in the same box.
    const Case cases[] = {
        {"cut short", damaged([](auto& l) { l.resize(36); })},
        {"last record cut to 25 characters", damaged([](auto& l) { l.back().resize(25); })},
        {"an enroute record cut", damaged([](auto& l) { l[32].resize(120); })},
        {"a negative count", damaged([](auto& l) { l[3] = "-3"; })},
        {"a count that is no number", damaged([](auto& l) { l[3] = "x"; })},
        {"random bytes", std::string("\x9c\x01R\xffz\r\n\x80\x80\r\n\x13\r\n", 12)},
        {"count beyond the end", damaged([](auto& l) { l[3] = "999"; })},
        {"OTS without a NAT name", damaged([](auto& l) { l[0].replace(0, 3, "OTS"); })},
        {"OTS with a name leaving the folder",
         damaged([](auto& l) { l[0] = "OTS" + l[0].substr(3) + "N!..\\x"; })},
        {"empty", ""},
    };
    const auto before = Editor();
    for (const Case& c : cases) {
        Write(root_ / "Flplan/Flightplans/BAD.001", c.data);
        host().clear_events();
        Open("BAD.001");
        EXPECT_EQ(Boxes(), (std::vector<std::string>{
                               "BOX FILE OPEN ERROR|Critical|OK|Can not open this File! "
                               "(Possibly to old Version?)   \\r\\r   File : BAD.001    -> OK "
                               "(default)"}))
            << c.what;
        EXPECT_EQ(Editor(), before) << c.what;
    }
    // Cancelling the dialog for an alternate route must not switch the mode or clear the lists;
    // those changes belong to a successful load.
    host().queue_file(std::nullopt);
    h().mnu_RALTLoad_Click();
    EXPECT_EQ(host().file_dialogs().back().title, "Open Alternate Plan ..");
    EXPECT_EQ(Editor(), before);
    // A missing file likewise.
    host().clear_events();
    Open("MISSING.001");
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Editor(), before);
}

// Each case starts from a route that counts as saved. A save that fails turns the state to
// unsaved, while a cancelled dialog keeps it, because nothing was attempted.
TEST_F(RouteFilesTest, AFailedSaveLeavesTheRouteUnsavedAndExitAsks) {
    // Tells the loop which answer to queue. With kNone the save stops before the dialog, so nobody
    // would take an answer.
    enum Dialog { kNone, kChosen, kCancelled };
    struct Case {
        const char* what;
        std::function<void()> damage;
        Dialog dialog;
        std::int16_t saved; // route_saved afterwards
    };
    const Case cases[] = {
        {"the file cannot be written",
         [this] { fs::create_directories(root_ / "Flplan/Flightplans/KBOSEIDW.009"); }, kChosen, 0},
        {"the assembly refuses the route", [this] { t().LstARD.Clear(); }, kNone, 0},
        {"the dialog is cancelled", [] {}, kCancelled, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening again in each pass brings back the arrival rows that a case may have cleared and
        // sets route_saved to -1.
        Open("KBOSEIDW.001");
        ASSERT_EQ(s().route_saved, -1);
        c.damage();
        if (c.dialog == kCancelled) host().queue_file(std::nullopt);
        if (c.dialog == kChosen) host().queue_file(Suite("Flplan\\Flightplans\\KBOSEIDW.009"));
        h().mnu_Rsave_Click();
        // Asks for a regular file and not for mere existence, because the first case puts a folder
        // under this very name.
        EXPECT_FALSE(fs::is_regular_file(root_ / "Flplan/Flightplans/KBOSEIDW.009"));
        EXPECT_EQ(s().route_saved, c.saved);
        fs::remove_all(root_ / "Flplan/Flightplans/KBOSEIDW.009");
    }
    // After a failed save EXIT asks before the route is dropped.
    t().LstARD.Clear();
    h().mnu_Rsave_Click();
    host().clear_events();
    // Yes means going back to save, so the program must still be running afterwards.
    host().queue_answer(ui::vbYes);
    h().mnu_Rexit_Click();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"BOX XVK ROUTER|Question|YesNo|Return to SAVE "
                                                 "changed Routing before EXIT ?  -> Yes"}));
    EXPECT_FALSE(host().ended());
}

// Writes an alternate route from the loaded main route and opens it again. The open has to switch
// the mode, the menus and the captions, and has to drop state left over from the main route.
TEST_F(RouteFilesTest, AlternateRoutesOpenInAlternateMode) {
    Open("KBOSEIDW.001");
    Plan();
    s().edit_mode = routebuilder::kEditAlternate;
    host().queue_file(Suite("Flplan\\Alternate\\KBOSBOS5_EIDWAPT.001"));
    ASSERT_TRUE(routebuilder::Route_Save(prg()));
    // Planted so that the empty name checked below shows a real reset by the load.
    s().nat_trunc_name = "N!X";
    host().queue_file(Suite("Flplan\\Alternate\\KBOSBOS5_EIDWAPT.001"));
    h().mnu_RALTLoad_Click();
    EXPECT_EQ(s().edit_mode, routebuilder::kEditAlternate);
    EXPECT_EQ(w().Caption(), s().caption_base + "EDIT ALTERNATE ROUTE - KBOSBOS5_EIDWAPT.001");
    EXPECT_FALSE(w().mnu_Rsave.Enabled());
    EXPECT_TRUE(w().mnu_RALTSave.Enabled());
    EXPECT_FALSE(w().mnu_ROTS_Gen.Enabled());
    EXPECT_EQ(s().nat_trunc_name, "");
    EXPECT_EQ(w().Opt_SID.Caption(), "GA");
    // The name comes from the two airports and not from the file's stem, KBOSBOS5_EIDWAPT.
    EXPECT_EQ(s().route_name, "KBOSEIDW");
}

// Switches from a loaded main route to a new alternate and back to a new main route, so that each
// command has to undo the labels and menu states of the other mode.
TEST_F(RouteFilesTest, NewRoutesResetTheEditor) {
    Open("KBOSEIDW.001");
    h().mnu_RALTNew_Click();
    EXPECT_EQ(s().edit_mode, routebuilder::kEditAlternate);
    EXPECT_EQ(w().CmdSID.Caption(), "&DESTINATION");
    EXPECT_EQ(w().CmdARD.Caption(), "ALT&ERNATE");
    EXPECT_EQ(w().Txt_APT1.Text(), "");
    EXPECT_EQ(t().LstRTD.ListCount(), 0);
    EXPECT_FALSE(w().mnu_Rsave.Enabled());
    EXPECT_TRUE(w().mnu_RALTSave.Enabled());
    EXPECT_EQ(w().Caption(), s().caption_base + "EDIT ALTERNATE ROUTE - UNKNOWN");
    h().mnu_Rnew_Click();
    EXPECT_EQ(s().edit_mode, routebuilder::kEditMain);
    EXPECT_EQ(w().CmdSID.Caption(), "&DEPARTURE");
    EXPECT_TRUE(w().mnu_Rsave.Enabled());
    EXPECT_FALSE(w().mnu_RALTSave.Enabled());
    EXPECT_EQ(w().Opt_SID.Caption(), "SID");
    EXPECT_EQ(w().Caption(), s().caption_base + "EDIT MAIN ROUTE - UNKNOWN");
}

TEST_F(RouteFilesTest, ExitAsksOnlyAfterAChange) {
    h().mnu_Rexit_Click();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(host().ended());
}

// Both answers in one session: Yes leaves the window and the route as they are, and since the
// route is still unsaved, the second EXIT asks again; No then ends the program.
TEST_F(RouteFilesTest, ExitAfterAChangeAsksAndYesKeepsTheWindow) {
    Open("KBOSEIDW.001");
    s().route_saved = 0;
    host().queue_answer(ui::vbYes);
    h().mnu_Rexit_Click();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"BOX XVK ROUTER|Question|YesNo|Return to SAVE "
                                                 "changed Routing before EXIT ?  -> Yes"}));
    EXPECT_FALSE(host().ended());
    EXPECT_EQ(t().LstRTD.ListCount(), 15); // from BOS, where the departure BOS5 ends
    host().queue_answer(ui::vbNo);
    h().mnu_Rexit_Click();
    EXPECT_TRUE(host().ended());
}

} // namespace
} // namespace routebuilder_test

namespace routebuilder_test {
namespace {

// A save the disk or the name refuses is said and leaves no file: a read-only route (refused
// whoever saves, root included) and names no file could rightly bear.
TEST_F(RouteFilesTest, ARefusedSaveIsSaidNeverSaved) {
    Write(root_ / "Flplan/Flightplans/KBOSEIDW.009", "kept");
    fs::permissions(root_ / "Flplan/Flightplans/KBOSEIDW.009", fs::perms::owner_read);
    Open("KBOSEIDW.001");
    // Besides the read-only file, the names hold a colon, a trailing blank, a trailing dot, a
    // control character and a bar. The control character's literal is split in two because a hex
    // escape takes in all hex digits after it: "\x01B" would be one character, 0x1B.
    for (const std::string& name : {std::string("KBOSEIDW.009"), std::string("a:b.003"),
                                    std::string("KBOSEIDW.003 "), std::string("KBOSEIDW."),
                                    std::string("A\x01"
                                                "B.003"),
                                    std::string("A|B.003")}) {
        SCOPED_TRACE(name);
        Plan();
        host().clear_events();
        Save_As("Flplan\\Flightplans\\" + name);
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("The Route could not be saved as"), std::string::npos) << boxes[0];
        // The route was opened as saved, so the 0 comes from the first refused save, and no later
        // one may turn it back.
        EXPECT_EQ(s().route_saved, 0);
    }
    EXPECT_EQ(Bytes("Flplan/Flightplans/KBOSEIDW.009"), "kept");
    for (const char* absent : {"a:b.003", "KBOSEIDW.003 ", "KBOSEIDW.", "A|B.003"})
        EXPECT_FALSE(fs::exists(root_ / "Flplan/Flightplans" / absent)) << absent;
}

// A route file far beyond any route's size is refused unread, and the box says why.
TEST_F(RouteFilesTest, AnOversizedRouteIsRefusedAndSaid) {
    // The demo route plus as many bytes as the limit allows, so the file is over the limit by the
    // length of the demo route. It starts as a valid route, so the size is what sets it apart.
    Write(root_ / "Flplan/Flightplans/HUGE.001",
          Bytes(kDemo) + std::string(routebuilder::kMaxRouteFileBytes, 'x'));
    host().clear_events();
    Open("HUGE.001");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "BOX FILE OPEN ERROR|Critical|OK|File HUGE.001 is too large for a "
                           "Route (more than 1 MB) !    -> OK (default)"}));
    EXPECT_EQ(t().LstSID.ListCount(), 0);
}

} // namespace
} // namespace routebuilder_test
