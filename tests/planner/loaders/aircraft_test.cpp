// Aircraft loading, the cruise-mode choice with its performance tables, units and frames.
#include "tests/planner/loaders/install_fixture.h"

#include <algorithm>

#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace loaders_test {

namespace {

// Records are indexed by their place in this file throughout the tests: `file[0]` is the main
// record, `file[1]` and `file[2]` are the fleet records, `file[4]` is the author record.
constexpr const char* kAcft = "Aircraft/A320-DEM-TVA.AIR";
// Ends in a slash because the tests append bare file names such as NCR.CRS to it.
constexpr const char* kFolder = "Aircraft/A320-DEM-TVA/";

} // namespace

// Fixture with a started program. A test edits the files on disk, calls `Choose` to have them
// read, and then looks at the lists, captions and state the load left.
class AircraftTest : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        Start_Up();
    }
    // Going through -1 makes the second assignment a real change even when item 0 is already
    // chosen. A test can therefore rewrite the files and call this again to load them anew.
    void Choose() {
        m().Cbo_ACFT.ListIndex(-1);
        m().Cbo_ACFT.ListIndex(0);
    }
    // Finds a cruise mode by its file name, so no test depends on the order of the list. The name
    // stands in columns 24-30, which is why the headers written here begin with 23 blanks. A mode
    // that is not listed gives -1, so a new .CRS file must be written and `Choose` called before
    // it is looked up.
    int Mode(const std::string& file) {
        for (int i = 0; i < ld().Cbo_CRUMod.ListCount(); ++i)
            if (shared::Cols(ld().Cbo_CRUMod.List(i), 24, 30) == file) return i;
        return -1;
    }
};

// One choice of the type must set off the whole chain: records, fleet list, airline, default
// cruise mode and that mode's tables. The lists are compared with the files themselves, so changed
// demo data needs no change here except for the literal values.
TEST_F(AircraftTest, ChoosingTheTypeLoadsRecordsFleetAirlineAndDefaultCruiseMode) {
    Choose();
    const auto file = Read(kAcft);
    EXPECT_EQ(dbg().Lbl_ACFTID.Caption(), "A320-DEM-TVA");
    EXPECT_EQ(s().acft_rec, file[0]);
    EXPECT_EQ(Rows(ld().cbo_FLEET), (std::vector<std::string>{file[1], file[2]}));
    EXPECT_EQ(s().fleet_rec, file[1]);
    EXPECT_EQ(dbg().Lbl_FLEET.Caption(), "TV-DEMA");
    EXPECT_EQ(s().airline_code, "TVA");
    EXPECT_EQ(m().Cbo_AIRLN.ListIndex(), 0);
    ASSERT_EQ(ld().Cbo_CRUMod.ListCount(), 3);
    EXPECT_EQ(ld().Cbo_CRUMod.ListIndex(), Mode("NCR.CRS"));
    EXPECT_EQ(Rows(dbg().Lst_CRU), Read(std::string(kFolder) + "NCR.CRS"));
    EXPECT_EQ(Rows(dbg().Lst_CLI), Read(std::string(kFolder) + "NCR.CLI"));
    EXPECT_EQ(Rows(dbg().Lst_DEC), Read(std::string(kFolder) + "NCR.DEC"));
    EXPECT_EQ(ld().Lbl_CRUREM.Caption(), "Remarks : DEMO DATA - NOT FOR FLIGHT");
    // Holding is read up to the first level above 100.
    const auto hld = Read(std::string(kFolder) + "NCR.HLD");
    // The next two checks count back from the end of the list, so there must be a header and two
    // value rows.
    ASSERT_GE(dbg().Lst_HLD.ListCount(), 3);
    // The limit is strict: a row at 100 does not end the reading, while the row at 150 does and is
    // itself kept. These two are therefore the last rows.
    EXPECT_EQ(shared::Cols_Val(dbg().Lst_HLD.List(dbg().Lst_HLD.ListCount() - 1), 1, 6), 150);
    EXPECT_EQ(shared::Cols_Val(dbg().Lst_HLD.List(dbg().Lst_HLD.ListCount() - 2), 1, 6), 100);
    // STOPS/EROPS: both values and the diversion table.
    EXPECT_EQ(s().stops_lim, 350);
    EXPECT_EQ(s().erops_lim, 700);
    EXPECT_EQ(s().ero_cru, -1);
    EXPECT_EQ(Rows(dbg().Lst_ETOCRS), Read(std::string(kFolder) + "OEI.CRS"));
    EXPECT_TRUE(ld().Cmd_EROPS.Enabled());
    EXPECT_TRUE(m().Opt_FU_min.Value());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AircraftTest, DebugLogShowsEveryLineButTheAuthorRecord) {
    // Starts with an empty log, so that the counts below see the lines of this one choice.
    fs::remove(root_ / "_debug.log");
    Choose();
    const auto log = Read("_debug.log");
    const auto file = Read(kAcft);
    // Gives the position of the first equal line, or the size of the log when there is none.
    const auto at = [&](const std::string& text) {
        return std::find(log.begin(), log.end(), text) - log.begin();
    };
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "ACFT_DatLoad..");
    EXPECT_LT(at("Main Record:"), at("Fleet Record:"));
    EXPECT_LT(at("Fleet Record:"), at("CBO Cruise:"));
    // A missing heading would have the log's size as its position, so this last comparison,
    // together with the two before it, proves that all three headings are there.
    EXPECT_LT(at("CBO Cruise:"), static_cast<long>(log.size()));
    for (const std::string& l : log) EXPECT_EQ(l.find("AUTHOR"), std::string::npos) << l;
    // Each other line as read and as used (a plain file: twice the same).
    EXPECT_EQ(std::count(log.begin(), log.end(), file[3]), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), file[1]), 3); // and as the new fleet item
}

TEST_F(AircraftTest, EncodedFilesLoadTheSameTables) {
    Choose();
    // Copied while the files are still plain; these copies are what the encoded files are measured
    // against.
    const std::string acft = s().acft_rec;
    const auto cru = Rows(dbg().Lst_CRU);
    const auto cli_tmp = Rows(dbg().Lst_CLI_TMP);
    ASSERT_FALSE(cli_tmp.empty());
    // The content is read before the file is overwritten, so the same path can be source and
    // target.
    Write(kAcft, Read(kAcft), true);
    // The other tables stay plain, so the load has to cope with a folder that holds both kinds.
    for (const char* f : {"NCR.CRS", "NCR.CLI", "LRC.CRS", "OEI.CRS"})
        Write(std::string(kFolder) + f, Read(std::string(kFolder) + f), true);
    Start();
    Start_Up();
    Choose();
    EXPECT_EQ(s().acft_rec, acft);
    EXPECT_EQ(Rows(dbg().Lst_CRU), cru);
    EXPECT_EQ(Rows(dbg().Lst_CLI_TMP), cli_tmp);
    ASSERT_EQ(ld().Cbo_CRUMod.ListCount(), 3);
    EXPECT_EQ(shared::Cols(ld().Cbo_CRUMod.List(Mode("LRC.CRS")), 1, 17), "LONG RANGE CRUISE");
}

// LRC brings its own cruise and flight-level files, while climb and holding fall back to NCR. The
// fallback is a normal case and gives no message.
TEST_F(AircraftTest, AnotherSetTakesItsOwnFilesAndNcrForTheRest) {
    Choose();
    ld().Cbo_CRUMod.ListIndex(Mode("LRC.CRS"));
    EXPECT_EQ(dbg().Lst_CRU.List(0), Read(std::string(kFolder) + "LRC.CRS")[0]);
    EXPECT_EQ(dbg().Lst_FLTLVL.List(0), Read(std::string(kFolder) + "LRC.FLS")[0]);
    EXPECT_EQ(dbg().Lst_CLI.List(0), Read(std::string(kFolder) + "NCR.CLI")[0]);
    EXPECT_EQ(dbg().Lst_HLD.List(0), Read(std::string(kFolder) + "NCR.HLD")[0]);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AircraftTest, CruiseLevelsAndFirstBlocksOfTheTables) {
    // Value lines hold every field the tables are read at (a shorter one is a damaged file).
    const std::string cruise = "  000495  000322  002557";
    // Levels 310 and 330 each come twice but are listed once. The row of zeros adds no level.
    Write(std::string(kFolder) + "TST.CRS",
          {std::string(23, ' ') + "TST.CRS 1", "000310  044000" + cruise, "000310  048000" + cruise,
           "000330  044000" + cruise, "000000  000000" + cruise, "000330  048000" + cruise});
    // The third value row goes back to 044000 and has 001000 in its second field: it opens the
    // next block, so only the header and the two rows before it are kept.
    Write(std::string(kFolder) + "TST.FLS",
          {std::string(23, ' ') + "TST.FLS 1", "044000  000000  000390  000390",
           "046000  000000  000390  000390", "044000  001000  000380  000380"});
    Choose();
    ld().Cbo_CRUMod.ListIndex(Mode("TST.CRS"));
    EXPECT_EQ(Rows(dbg().Lst_CRU_FL), (std::vector<std::string>{"310", "330"}));
    EXPECT_EQ(Rows(dbg().Lst_FLTLVL), (std::vector<std::string>{std::string(23, ' ') + "TST.FLS 1",
                                                                "044000  000000  000390  000390",
                                                                "046000  000000  000390  000390"}));
    // The header is 32 characters long and never reaches column 120, where a remark would start.
    EXPECT_EQ(ld().Lbl_CRUREM.Caption(), "No Remarks..");
}

TEST_F(AircraftTest, MissingPerformanceFileEndsTheChoiceWithItsMessage) {
    Choose();
    const auto dec = Rows(dbg().Lst_DEC);
    fs::remove(root_ / kFolder / "NCR.DEC");
    // Drops earlier messages, so that `Boxes` holds just those of the choice that follows.
    host().clear_events();
    ld().Cbo_CRUMod.ListIndex(Mode("LRC.CRS"));
    // A box is recorded as title, icon, buttons, text and answer. Line breaks in the text are
    // recorded as a backslash and an r, hence the doubled backslashes here.
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{
                  "BOX OPEN FILE ERROR ..|Critical|OK|   Open List-File ERROR : NCR.DEC\\r\\r"
                  "   Incomplete Aircraft File-Set !    -> OK (default)"});
    // The load is not undone on a fault: the cruise table is already the new mode's while the
    // descent table is still the old one's.
    EXPECT_EQ(dbg().Lst_CRU.List(0).substr(0, 10), "LONG RANGE"); // loaded before the fault
    EXPECT_EQ(Rows(dbg().Lst_DEC), dec);                          // kept
}

TEST_F(AircraftTest, NoCruiseModeAndNoMainRecordAreRefused) {
    Choose();
    // These are all the .CRS files of the set, so the mode list has nothing left to offer.
    for (const char* f : {"NCR.CRS", "LRC.CRS", "OEI.CRS"}) fs::remove(root_ / kFolder / f);
    host().clear_events();
    Choose();
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "BOX FILE ERROR ..|Exclamation|OK|No Cruise Mode available for this "
                           "Aircraft ..   -> OK (default)"});
    EXPECT_FALSE(m().Frame_FUEL.Enabled());

    // A file of fleet records only: the previous aircraft's main record is not kept.
    const auto file = Read(kAcft);
    // The folder still has no .CRS file, yet a single box comes, about the main record: that fault
    // ends the load before the cruise modes matter.
    Write(kAcft, {file[1], file[2]});
    host().clear_events();
    Choose();
    EXPECT_EQ(s().acft_rec, "");
    EXPECT_EQ(ld().cbo_FLEET.ListCount(), 0);
    EXPECT_FALSE(ld().cbo_FLEET.Enabled());
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("holds no Aircraft Main Record"), std::string::npos);
}

// A main record whose speed, take-off weight or taxi fuel is blank, 0 or negative on disk is not
// planned with: the box names the aircraft file and the item.
TEST_F(AircraftTest, AnItemOfZeroOrLessOnDiskIsNamedAndTheAircraftNotSetUp) {
    const auto file = Read(kAcft);
    const struct {
        // `start` is a column counted from 1, as in the message text.
        int start, length;
        const char* named;
    } items[] = {{72, 6, "MAX TAKE-OFF WEIGHT (columns 72-77)"},
                 {95, 3, "BLOCK SPEED (columns 95-97)"},
                 {100, 3, "ALTERNATE CRUISE SPEED (columns 100-102)"},
                 {105, 5, "TAXI FUEL (columns 105-109)"}};
    for (const auto& it : items) {
        // The empty value leaves the field blank. All three values give the same text, and each
        // choice must show its box again.
        for (const char* value : {"", "0", "-1"}) {
            SCOPED_TRACE(std::string(it.named) + " [" + value + "]");
            std::string main = file[0];
            std::string field(static_cast<std::size_t>(it.length), ' ');
            // Overwrites just the first characters, so the field keeps its width and the later
            // columns stay in place: "-1" in six columns becomes "-1" and four blanks.
            field.replace(0, std::string(value).size(), value);
            // Column 72 is offset 71.
            main.replace(static_cast<std::size_t>(it.start - 1), field.size(), field);
            std::vector<std::string> lines = file;
            lines[0] = main;
            Write(kAcft, lines);
            host().clear_events();
            Choose();
            EXPECT_EQ(s().acft_rec, "");
            EXPECT_EQ(ld().cbo_FLEET.ListCount(), 0);
            EXPECT_EQ(Boxes(), std::vector<std::string>{
                                   "BOX FILE ERROR ..|Exclamation|OK|File : A320-DEM-TVA.AIR, "
                                   "Aircraft Main Record : " +
                                   std::string(it.named) + " is not above 0 ..   -> OK (default)"});
        }
    }
}

// The main program reads the aircraft file through the editor's reader: blank lines after the
// last record are none, nothing in a record is validated, and a file cut off in its last line
// or with two passwords is refused with the reader's message, keeping nothing of it.
TEST_F(AircraftTest, TheAircraftFileIsReadAsTheEditorReadsIt) {
    const auto file = Read(kAcft);
    std::string no_mark = file[2];
    // Cuts the record from its last "<" on, which removes the end mark.
    no_mark.erase(no_mark.rfind('<'));
    std::string second_pw = file[4];
    // Offset 89 is column 90, where the author record's password starts.
    second_pw.replace(89, 3, "PW2");
    std::string first_pw = file[4];
    first_pw.replace(89, 3, "PW1");
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool cut_last = false;
        std::vector<std::string> fleets;
        // Null means that the file is accepted.
        const char* box = nullptr;
    };
    // The accepted cases come first, so the refused ones must also clear the aircraft that those
    // left loaded.
    const Case cases[] = {
        {"trailing blank lines",
         {file[0], file[1], file[2], file[3], file[4], "", "  "},
         false,
         {file[1], file[2]}},
        {"a fleet record without its end mark",
         {file[0], file[1], no_mark, file[3], file[4]},
         false,
         {file[1], no_mark}},
        {"cut off in its last line",
         {file[0], file[1], file[2].substr(0, 30)},
         true,
         {},
         "BOX FILE ERROR ..|Exclamation|OK|File : A320-DEM-TVA.AIR - Line 3 : last Line cut "
         "short ..   -> OK (default)"},
        {"two passwords",
         {file[0], file[1], file[2], file[3], first_pw, second_pw},
         false,
         {},
         "BOX FILE ERROR ..|Exclamation|OK|File : A320-DEM-TVA.AIR - Line 6 : Author Records "
         "with different Passwords ..   -> OK (default)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(kAcft, c.lines);
        if (c.cut_last) fs::resize_file(root_ / kAcft, fs::file_size(root_ / kAcft) - 2);
        host().clear_events();
        Choose();
        EXPECT_EQ(Rows(ld().cbo_FLEET), c.fleets);
        if (c.box) {
            EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
            EXPECT_EQ(s().acft_rec, "");
            EXPECT_FALSE(ld().cbo_FLEET.Enabled());
        } else {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(s().acft_rec, file[0]);
            EXPECT_EQ(s().fleet_rec, file[1]);
            EXPECT_EQ(ld().Cbo_CRUMod.ListCount(), 3);
        }
    }
}

// A refused aircraft file is told once: choosing the aircraft again, after the lists were
// reset too, does not repeat the box; once the file reads, a new damage is told again.
TEST_F(AircraftTest, ARefusedAircraftFileIsToldOnce) {
    const auto file = Read(kAcft);
    std::string first_pw = file[4], second_pw = file[4];
    first_pw.replace(89, 3, "PW1");
    second_pw.replace(89, 3, "PW2");
    Write(kAcft, {file[0], file[1], file[2], file[3], first_pw, second_pw});
    // Events are cleared only here, so the box counts below are running totals.
    host().clear_events();
    Choose();
    EXPECT_EQ(Boxes().size(), 1u);
    m().mnu_RESET_A.user_click();
    Choose();
    Choose();
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(s().acft_rec, "");
    Write(kAcft, file);
    Choose();
    EXPECT_EQ(s().acft_rec, file[0]);
    // The same damage as at first, so it is the good read in between, and not a new text, that
    // brings the box back.
    Write(kAcft, {file[0], file[1], file[2], file[3], first_pw, second_pw});
    Choose();
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(AircraftTest, AuthorOnlyFileLeavesTheFleetEmptyWithoutMessage) {
    Choose();
    const auto cru = Rows(dbg().Lst_CRU);
    const std::string main_record = s().acft_rec;
    // Unlike a file of fleet records only, this one is no error: the fleet list and the diversion
    // data are emptied, but the main record and the cruise table stay.
    Write(kAcft, {Read(kAcft)[4]});
    host().clear_events();
    Choose();
    EXPECT_EQ(ld().cbo_FLEET.ListCount(), 0);
    EXPECT_FALSE(ld().cbo_FLEET.Enabled());
    EXPECT_EQ(s().stops_rec, "");
    EXPECT_EQ(dbg().Lst_ETOCRS.ListCount(), 0);
    EXPECT_EQ(Rows(dbg().Lst_CRU), cru);
    EXPECT_EQ(s().acft_rec, main_record); // the previous aircraft stays whole
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AircraftTest, CruiseModeRemarkStandsFromColumn120) {
    const std::string head = std::string(23, ' ') + "TST.CRS 1";
    // The head has 32 characters and gets 87 blanks, so whatever is appended starts at column 120.
    const std::string to_119 = head + std::string(119 - head.size(), ' ');
    struct Case {
        std::string header;
        const char* remark;
    };
    // A remark counts only when an exclamation mark closes it at or after column 120; the mark
    // itself is not shown. A closed but empty remark still gets the "Remarks" prefix.
    const Case cases[] = {
        {to_119 + "FAST MODE!", "Remarks : FAST MODE"},
        {to_119 + "!", "Remarks : "},
        {to_119 + "FAST MODE", "No Remarks.."},
        {head + " SHORT!", "No Remarks.."},
    };
    for (const Case& c : cases) {
        Write(std::string(kFolder) + "TST.CRS",
              {c.header, "000310  044000  000495  000322  002557"});
        Choose();
        ld().Cbo_CRUMod.ListIndex(Mode("TST.CRS"));
        EXPECT_EQ(ld().Lbl_CRUREM.Caption(), c.remark) << c.header;
    }
}

struct UnitCase {
    // The first pair of letters is the fuel unit and the second the weight unit.
    const char* units; // main-record columns 36-41
    const char* fuel_caption;
    double fuel_fac;
    const char *dow, *bagg_tot, *zfw_exp, *hfu;
    // In kilograms whatever the aircraft's unit: 1100 lb is expected as about 499.
    double fres;
};

class UnitTest : public AircraftTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitTest, FramesShowTheAircraftsUnits) {
    const UnitCase& c = GetParam();
    auto file = Read(kAcft);
    // Only the unit codes change, so the record's numbers stay the same and are taken in another
    // unit.
    shared::Put_Cols(file[0], 36, 41, c.units);
    Write(kAcft, file);
    Choose();
    EXPECT_EQ(m().Frame_FUEL.Caption(), c.fuel_caption);
    EXPECT_DOUBLE_EQ(s().acft_fuel_fac, c.fuel_fac);
    EXPECT_EQ(m().Lbl_DOWOPT.Caption(), c.dow);
    EXPECT_EQ(m().Lbl_PassMAX.Caption(), "180");
    EXPECT_EQ(m().Txt_Pass.Text(), "90");
    EXPECT_EQ(m().Txt_BaggTOT.Text(), c.bagg_tot);
    EXPECT_EQ(m().Txt_ZFWEXP.Text(), c.zfw_exp);
    EXPECT_EQ(m().Txt_FU_HFU.Text(), c.hfu);
    EXPECT_EQ(m().Txt_FU_CFU.Text(), c.hfu);
    EXPECT_NEAR(s().fres_fuel, c.fres, 0.01);
    EXPECT_EQ(m().Lbl_CruMAX.Caption(), "390");
    EXPECT_EQ(s().cont_pct, 5);
    EXPECT_TRUE(m().Frame_WaB.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Units, UnitTest,
                         ::testing::Values(UnitCase{"KGKGKG", "FUEL CALCULATION (all in KG)", 1,
                                                    "42150", "2250", "51600", "809", 1100},
                                           UnitCase{"LBLBKG", "FUEL CALCULATION (all in LB)",
                                                    1 / 2.2046218, "42150", "4960", "62983", "809",
                                                    1100 / 2.2046218},
                                           UnitCase{"KGTOKG", "FUEL CALCULATION (all in KG)", 1,
                                                    "42150.00", "2.25", "42159.45", "809", 1100}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(AircraftTest, OutputUnitsFollowTheChosenItem) {
    Choose();
    struct Case {
        int item;
        double wt, fuel;
        const char *wt_fmt, *fuel_fmt;
    };
    // Kilograms in one pound; the factors are kilograms per output unit.
    const double lb = 1 / 2.2046218;
    for (const Case& c :
         {Case{0, 1, 1, "0", "0"}, Case{1, lb, lb, "0", "0"}, Case{2, lb, 6 * lb, "0", "0.0"},
          Case{3, 1, 1, "0", "0"}, Case{4, 1000, 1000, "0.00", "0.00"}}) {
        m().Cbo_Out_Units.ListIndex(c.item);
        planner::Out_Units(ld());
        EXPECT_DOUBLE_EQ(s().out_wt_fac, c.wt) << c.item;
        EXPECT_DOUBLE_EQ(s().out_fuel_fac, c.fuel) << c.item;
        EXPECT_EQ(s().out_wt_fmt, c.wt_fmt) << c.item;
        EXPECT_EQ(s().out_fuel_fmt, c.fuel_fmt) << c.item;
    }
    // A capacity above 99999 in the aircraft's own unit prints fuel in thousands.
    m().Lbl_FULDMAX.Caption("100000");
    m().Cbo_Out_Units.ListIndex(0);
    planner::Out_Units(ld());
    EXPECT_DOUBLE_EQ(s().out_fuel_fac, 1000);
    EXPECT_EQ(s().out_fuel_fmt, "0.00");
    // Fuel kept in tonnes already is not scaled again.
    shared::Put_Cols(s().acft_rec, 36, 37, "TO");
    // Item 0 and the capacity of 100000 still stand, so the unit code alone prevents the scaling.
    planner::Out_Units(ld());
    EXPECT_DOUBLE_EQ(s().out_fuel_fac, s().acft_fuel_fac);
    EXPECT_EQ(s().out_fuel_fmt, s().fuel_fmt);
}

TEST_F(AircraftTest, FinalReserveIsAtLeastTheHoldingFuelOfItsTime) {
    const auto file = Read(kAcft);
    // One reserve lies below the holding fuel and one above it, so each side of the maximum
    // decides once. The two asserts below make sure of that.
    for (const char* reserve : {"00010", "09999"}) {
        auto edited = file;
        shared::Put_Cols(edited[0], 125, 129, reserve);
        Write(kAcft, edited);
        Choose();
        // Must follow `Choose`, which loads the holding table and the reserve time used here.
        const double holding = planner::HLD_Fuel(ld(), s().fres_time);
        ASSERT_GT(holding, 10);
        ASSERT_LT(holding, 9999);
        EXPECT_DOUBLE_EQ(s().fres_fuel, std::max(holding, shared::Val(reserve))) << reserve;
    }
}

TEST_F(AircraftTest, HalfTheSeatsAreProposedRoundedDown) {
    auto file = Read(kAcft);
    // An odd number of seats shows the rounding: 189 / 2 = 94.5 gives 94, and 94 bags of 25 make
    // 2350.
    shared::Put_Cols(file[0], 137, 139, "189");
    Write(kAcft, file);
    Choose();
    EXPECT_EQ(m().Txt_Pass.Text(), "94");
    EXPECT_EQ(m().Txt_Bagg.Text(), "25");
    EXPECT_EQ(m().Txt_BaggTOT.Text(), "2350");
}

} // namespace loaders_test
