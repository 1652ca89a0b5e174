// Damaged files are refused with a message that names them, and nothing of them is taken: a
// route record, a cruising-level rule or a performance line cut short, an alternates slot that
// is no alternate row, schedule records whose times or dates do not read.
#include "tests/planner/loaders/install_fixture.h"

#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace loaders_test {

namespace {

// An alternate row as the alternates panel stores it: Belfast, flown direct.
const std::string kEgaa = "EGAA*099" + std::string(41, ' ') +
                          "05465750-0062158300030EG A EGAA              A    091     BELFAST";

// The text of an empty slot, used both for writing files and for the expected rows.
const std::string kFive = "*None";

// Puts a position block where a stored row has it, from column 50 on (8 characters of code and
// distance, then 41 blanks), so that a case can damage the position and leave the code sound.
std::string With_Position(const std::string& block) {
    return "EINN*130" + std::string(41, ' ') + block + "EI A EINN";
}

} // namespace

class DamagedTest : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        planner::MAINPAGE(ld());
    }
    // The events are cleared before the load, so Boxes() holds this load's messages alone. The
    // file name stays the same from call to call, which the test for repeated reports depends on.
    void Alternates(const std::vector<std::string>& lines) {
        Write("Flplan/Airports/XALT.ALT", lines);
        host().clear_events();
        m().Lbl_DESAPT.Caption("XALT");
        planner::ALT_LoadDefault(ld());
    }
};

TEST_F(DamagedTest, AlternateSlotsThatAreNoAlternateRowsAreLeftEmpty) {
    struct Case {
        const char* what;
        std::string slot;
    };
    // The slot text is checked in two parts, the code and the position. 60 characters end inside
    // the position block; "09527020" reads as a latitude of about 95 degrees and "-1889248" as a
    // longitude of about -189, both outside the globe though their digits are sound.
    const Case refused[] = {
        {"a relative path", "..\\..\\..\\evil"},
        {"an absolute path", "C:\\WINDOWS\\evil.ALT"},
        {"a code of three letters", "EIN"},
        {"a code with a point", "EI.N*130" + kEinn.substr(8)},
        {"a row cut before its position", kEinn.substr(0, 60)},
        {"a position that is no number", With_Position("0527020X-0089248200040")},
        {"a latitude beyond the pole", With_Position("09527020-0089248200040")},
        {"a longitude beyond 180", With_Position("05270200-1889248200040")},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        // The bad slot stands before a good one: the good row must stay in slot 2 and not move up
        // into the emptied place.
        Alternates({c.slot, kEgaa, kFive, kFive, kFive, "0", "-2", "-2"});
        EXPECT_EQ(Rows(m().Lst_AltApt),
                  (std::vector<std::string>{kFive, kEgaa, kFive, kFive, kFive}));
        EXPECT_EQ(Boxes(), std::vector<std::string>{
                               "BOX FILE ERROR ..|Exclamation|OK|File : XALT.ALT\\r   ALT 1 "
                               "(line 1) can not be read and is left empty ..   -> OK (default)"});
        // The load chooses "1st only" as after any load with an alternate in the file.
        EXPECT_TRUE(m().Opt_ALT1.Value());
        // One sound alternate is enough to keep saving enabled; a file whose single filled slot is
        // refused disables it, as a later test checks.
        EXPECT_TRUE(m().Cmd_AltSetSave.Enabled());
    }

    // Several refused slots: one message naming each.
    Alternates({kEinn, "x", "..\\evil", kFive, "/etc/passwd", "0", "-2", "-2"});
    // Slots 2, 3 and 5 are refused and named by slot and line. Slot 4 holds "*None", which is a
    // proper empty slot, so the message passes over it.
    EXPECT_EQ(Rows(m().Lst_AltApt), (std::vector<std::string>{kEinn, kFive, kFive, kFive, kFive}));
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "BOX FILE ERROR ..|Exclamation|OK|File : XALT.ALT\\r   ALT 2 (line 2) "
                           "can not be read and is left empty\\r   DV 1 (line 3) can not be read "
                           "and is left empty\\r   T/O (line 5) can not be read and is left empty "
                           "..   -> OK (default)"});
}

TEST_F(DamagedTest, AnUnreadableSlotIsReportedOnceForOneFile) {
    // A flight set up twice on one file (the list click, then FLIGHT SELECT): one box.
    const std::vector<std::string> bad{kEinn, "..\\X", kFive, kFive, kFive, "0", "-2", "-2"};
    Alternates(bad);
    EXPECT_EQ(Boxes().size(), 1u);
    // The second load of an unchanged file is silent, but the bad slot is still emptied: the
    // memory concerns the message and not the check.
    Alternates(bad);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Rows(m().Lst_AltApt), (std::vector<std::string>{kEinn, kFive, kFive, kFive, kFive}));
    // The file changed, or a good file came between: reported again.
    std::vector<std::string> other = bad;
    // A second bad slot makes the file's content differ, and that is enough for a new report under
    // the same file name.
    other[2] = "x";
    Alternates(other);
    EXPECT_EQ(Boxes().size(), 1u);
    // A load without refused slots forgets the last report, so the following load of the same
    // damaged lines shows its box again.
    Alternates({kEinn, kFive, kFive, kFive, kFive, "0", "-2", "-2"});
    EXPECT_TRUE(Boxes().empty());
    Alternates(other);
    EXPECT_EQ(Boxes().size(), 1u);
}

// A row is judged by its form: a digit in the code or lower-case letters pass, and the row is
// stored without being changed.
TEST_F(DamagedTest, StoredRowsOfAirportsNotInTheListAreTakenAsTheyStand) {
    const std::string zzzz = "ZZ9Z" + kEinn.substr(4);
    Alternates({zzzz, "eidw" + kEgaa.substr(4), kFive, kFive, kFive, "0", "-2", "-2"});
    EXPECT_EQ(m().Lst_AltApt.List(0), zzzz);
    EXPECT_EQ(m().Lst_AltApt.List(1), "eidw" + kEgaa.substr(4));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DamagedTest, AlternatesFilesThatNameNoAlternateAreNoDefaults) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        // Number of messages expected: files without an alternate are silent, and a box comes from
        // the refused slot alone.
        std::size_t boxes;
    };
    const Case cases[] = {
        {"an empty file", {}, 0},
        {"five empty slots", {kFive, kFive, kFive, kFive, kFive, "1", "-2", "-2"}, 0},
        {"only a refused slot", {"..\\..\\..\\evil", kFive, kFive, kFive, kFive, "0", "-2"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first-alternate option is switched on beforehand, so that finding it off afterwards
        // proves that the load moved the choice to "no alternate".
        m().Opt_ALT1.Value(true);
        m().Opt_ALT12.Caption("Higher");
        Alternates(c.lines);
        EXPECT_EQ(Rows(m().Lst_AltApt), std::vector<std::string>(5, kFive));
        EXPECT_TRUE(m().Opt_ALTno.Value());
        EXPECT_FALSE(m().Opt_ALT1.Value());
        EXPECT_FALSE(m().Cmd_AltSetLoad.Enabled());
        EXPECT_FALSE(m().Cmd_AltSetSave.Enabled());
        // The second case carries the flag "1", which in a file with an alternate gives "2nd via
        // 1st". The caption staying "Higher" shows that the flag of a file naming no alternate is
        // not applied.
        EXPECT_EQ(m().Opt_ALT12.Caption(), "Higher");
        EXPECT_EQ(Boxes().size(), c.boxes);
    }
}

TEST_F(DamagedTest, RuleFileWithALineCutShortIsRefusedWhole) {
    std::string code = "EU";
    // Load_CRT returns no text on success and the message otherwise. The EU rules are loaded first
    // to have something a refused file must leave in place.
    ASSERT_EQ(planner::Load_CRT(ld(), code), std::nullopt);
    const auto before = Rows(dbg().Lst_ODD);
    const std::string head = s().crt_head;
    // A rule needs its range in columns 1-7 and a level of four digits from column 12. The cuts
    // end in the level, before it and inside the range; the last one has the full length but a
    // letter among the digits.
    for (const char* cut :
         {"000 179    00", "000 179", "000 1", "000 179    ", "000 179    0X10"}) {
        SCOPED_TRACE(cut);
        Write("NAVDB/CRT/ZC.CRT", {"ZC-RULE  F CUT FILE", "000 179    0010", "180 359    0020", cut,
                                   "180 359    0040"});
        code = "ZC";
        EXPECT_EQ(planner::Load_CRT(ld(), code),
                  "File : NAVDB\\CRT\\ZC.CRT, line 4 is cut short : Cruising-Level Rules not "
                  "loaded ..");
        // The code stays ZC: a damaged file is refused under its own name and does not lead to the
        // fallback, as a missing file does.
        EXPECT_EQ(code, "ZC");
        EXPECT_EQ(Rows(dbg().Lst_ODD), before);
        EXPECT_EQ(s().crt_head, head);
    }
    // Trailing blanks after the level are no cut.
    Write("NAVDB/CRT/ZC.CRT", {"ZC-RULE  F", "000 179    0010   ", "180 359    0020"});
    code = "ZC";
    EXPECT_EQ(planner::Load_CRT(ld(), code), std::nullopt);
    EXPECT_EQ(dbg().Lst_ODD.ListCount(), 2);
}

TEST_F(DamagedTest, CutRouteRecordsAndOverlongCountsRefuseTheFile) {
    const auto demo = Read("Flplan/Flightplans/EIDWKBOS.001");
    const int n = static_cast<int>(shared::Val(demo[3]));
    m().Lst_COMP.AddItem("EIDWKBOS.001");
    // The argument is the row of Lst_COMP whose flightplan is read, and 0 means it was loaded. The
    // rows it gives are kept as the state a refused file must not touch.
    ASSERT_EQ(planner::RTE_Load(ld(), 0), 0);
    const auto rows = Rows(dbg().Lst_Calc);

    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> edit;
        int line;
    };
    const Case cases[] = {
        {"the last record cut short", [&](auto& l) { l[3 + n].resize(100); }, 4 + n},
        {"a record in the middle cut", [](auto& l) { l[9].resize(159); }, 10},
        {"a count one too large", [&](auto& l) { l[3] = std::to_string(n + 1); }, 5 + n},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits its own copy of the demo lines, so the damages do not add up.
        auto lines = demo;
        c.edit(lines);
        Write("Flplan/Flightplans/EIDWKBOS.008", lines);
        m().Lst_COMP.Clear();
        m().Lst_COMP.AddItem("EIDWKBOS.008");
        host().clear_events();
        EXPECT_EQ(planner::RTE_Load(ld(), 0), planner::kRouteUnread);
        EXPECT_EQ(Boxes(), std::vector<std::string>{
                               "BOX FILE ERROR ..|Critical|OK|File : EIDWKBOS.008, line " +
                               std::to_string(c.line) +
                               " is cut short : Flightplan not loaded ..   -> OK (default)"});
        // The table still holds the route loaded at the start, so records read before the bad line
        // must not reach it.
        EXPECT_EQ(Rows(dbg().Lst_Calc), rows);
    }
}

TEST_F(DamagedTest, RouteListShowsOnlyTheReadingsMessage) {
    Start_Up();
    auto lines = Read("Flplan/Flightplans/EIDWKBOS.001");
    lines[6].resize(80);
    Write("Flplan/Flightplans/EIDWKBOS.008", lines);
    struct Case {
        const char* name;
        const char* box;
    };
    const Case cases[] = {
        {"EIDWKBOS.008", "BOX FILE ERROR ..|Critical|OK|File : EIDWKBOS.008, line 7 is cut short "
                         ": Flightplan not loaded ..   -> OK (default)"},
        {"EIDWKBOS.404",
         "BOX FILE OPEN ERROR!|Critical|OK|Can not open Flightplan EIDWKBOS.404 !    -> OK "
         "(default)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m().Lst_COMP.Clear();
        m().Lst_COMP.AddItem(c.name);
        host().clear_events();
        // Selecting the row starts the load as a click in the list does. Exactly one box may
        // follow: the code behind the list must not add a second message to the one the reading
        // has shown.
        m().Lst_COMP.Selected(0, true);
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
        // CALCULATION stays to be pressed and then says why it calculates nothing
        // (tests/tools/scripts/xvk2003_cut_route.xvk shows its box).
        EXPECT_TRUE(ld().Cmd_Calc.Enabled());
        // The name of the refused flightplan is kept in the context, for a damaged file as well as
        // for one that can not be opened.
        EXPECT_EQ(ld().unread_route, c.name);
    }
}

TEST_F(DamagedTest, PerformanceFilesCutShortAreRefusedWithTheTablesAfterThem) {
    Start_Up();
    const std::string folder = "Aircraft/A320-DEM-TVA/";
    struct Case {
        const char* file;
        // The files are read in the order CRS, CLI, DEC, FLS, HLD. The first damaged one ends the
        // reading, so its own tables and those of the files after it are empty, while those before
        // it stay loaded.
        std::vector<const ui::ListBox*> emptied, loaded;
    };
    planner::Frm_DBG& d = dbg();
    const Case cases[] = {
        {"NCR.CRS",
         {&d.Lst_CRU, &d.Lst_CRU_FL, &d.Lst_CLI, &d.Lst_CLI_TMP, &d.Lst_DEC, &d.Lst_FLTLVL,
          &d.Lst_HLD},
         {}},
        {"NCR.DEC", {&d.Lst_DEC, &d.Lst_FLTLVL, &d.Lst_HLD}, {&d.Lst_CRU, &d.Lst_CLI}},
        {"NCR.HLD", {&d.Lst_HLD}, {&d.Lst_CRU, &d.Lst_CLI, &d.Lst_DEC, &d.Lst_FLTLVL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto whole = Read(folder + c.file);
        auto cut = whole;
        // Half of the last line is cut off, so the line named in the message equals the number of
        // lines in the file.
        cut.back().resize(cut.back().size() / 2);
        Write(folder + c.file, cut);
        host().clear_events();
        // The selection is dropped first, so that choosing row 0 is a new choice and the
        // aircraft's files are read again.
        m().Cbo_ACFT.ListIndex(-1);
        m().Cbo_ACFT.ListIndex(0);
        EXPECT_EQ(Boxes(), std::vector<std::string>{
                               "BOX FILE ERROR ..|Critical|OK|File : " + std::string(c.file) +
                               ", line " + std::to_string(whole.size()) +
                               " is cut short ..\\r\\r   Incomplete Aircraft File-Set !    -> OK "
                               "(default)"});
        for (const ui::ListBox* t : c.emptied) EXPECT_EQ(t->ListCount(), 0) << t->Name();
        // More than one row is asked for, so a table holding nothing but a header line would not
        // pass.
        for (const ui::ListBox* t : c.loaded) EXPECT_GT(t->ListCount(), 1) << t->Name();
        // The whole file is put back before the next case; otherwise the reading would stop at
        // this one again and never reach a later file.
        Write(folder + c.file, whole);
    }

    // Lines kept without their trailing blanks still hold every field.
    for (const char* f : {"NCR.CRS", "NCR.CLI", "NCR.DEC", "NCR.FLS", "NCR.HLD"}) {
        auto lines = Read(folder + f);
        for (auto& l : lines) l = std::string(shared::RTrim(l));
        Write(folder + f, lines);
    }
    host().clear_events();
    m().Cbo_ACFT.ListIndex(-1);
    m().Cbo_ACFT.ListIndex(0);
    EXPECT_TRUE(Boxes().empty());
    // The cruise table takes one row per line of the file, header included.
    EXPECT_EQ(Rows(dbg().Lst_CRU).size(), Read(folder + "NCR.CRS").size());
}

TEST_F(DamagedTest, ACruiseTableCutInsideItsLastLevelBlockIsRefused) {
    Start_Up();
    const std::string file = "Aircraft/A320-DEM-TVA/NCR.CRS";
    const auto whole = Read(file);
    // Blocks of ten weights a level: the header, then FL050 from line 2 to FL390 at 162-171.
    ASSERT_EQ(whole.size(), 171u);
    ASSERT_EQ(shared::Cols(whole[161], 1, 6), "000390");
    struct Case {
        std::size_t lines;
        const char* box; // "" : loaded
    };
    const Case cases[] = {
        {170, "line 162"}, {162, "line 162"}, {161, ""}, {151, ""}, {171, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Write(file, std::vector<std::string>(whole.begin(), whole.begin() + c.lines));
        host().clear_events();
        m().Cbo_ACFT.ListIndex(-1);
        m().Cbo_ACFT.ListIndex(0);
        // An empty text marks the cases that have to load.
        if (*c.box) {
            EXPECT_EQ(Boxes(), std::vector<std::string>{
                                   "BOX FILE ERROR ..|Critical|OK|File : NCR.CRS, level block "
                                   "from " +
                                   std::string(c.box) +
                                   " is cut short ..\\r\\r   Incomplete Aircraft File-Set !    "
                                   "-> OK (default)"});
            EXPECT_EQ(dbg().Lst_CRU.ListCount(), 0);
            // The holding table belongs to the last file read, so its being empty shows that the
            // reading stopped at the cruise file.
            EXPECT_EQ(dbg().Lst_HLD.ListCount(), 0);
        } else {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(static_cast<std::size_t>(dbg().Lst_CRU.ListCount()), c.lines);
        }
    }
    Write(file, whole);
}

// A rule file that is there but holds no rule is not a missing one: its (no) rules are loaded,
// so that the plan says its levels went unchecked instead of flying the fallback's rules.
TEST_F(DamagedTest, ARuleFileWithoutRulesIsLoadedAsItIs) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::string> rules;
    };
    const Case cases[] = {
        {"empty", {}, {}},
        {"a header only", {"ZN-RULE  F NO RULES"}, {}},
        {"a header and empty lines", {"ZN-RULE  F NO RULES", "", "   "}, {}},
        {"a header and one rule", {"ZN-RULE  F ONE RULE", "000 179    0010"}, {"000 179    0010"}},
    };
    std::string code;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The EU rules are loaded anew for each case, so that an empty table afterwards proves
        // that they were replaced and not merely never there.
        code = "EU";
        ASSERT_EQ(planner::Load_CRT(ld(), code), std::nullopt);
        Write("NAVDB/CRT/ZN.CRT", c.lines);
        code = "ZN";
        EXPECT_EQ(planner::Load_CRT(ld(), code), std::nullopt);
        // The code is not changed to the fallback's, because the file exists.
        EXPECT_EQ(code, "ZN");
        EXPECT_EQ(Rows(dbg().Lst_ODD), c.rules);
        // An empty file has no header line either, so the header text becomes empty and does not
        // keep the EU one.
        EXPECT_EQ(s().crt_head, c.lines.empty() ? std::string() : c.lines[0]);
    }
    // A missing file falls back; without a fallback either, the rules before stay.
    code = "EU";
    ASSERT_EQ(planner::Load_CRT(ld(), code), std::nullopt);
    const auto eu = Rows(dbg().Lst_ODD);
    // AA is loaded by its own code to get the rows that the fallback must give further down.
    std::string aa = "AA";
    ASSERT_EQ(planner::Load_CRT(ld(), aa), std::nullopt);
    const auto fallback = Rows(dbg().Lst_ODD);
    ASSERT_GT(fallback.size(), 2u);
    code = "ZM";
    EXPECT_EQ(planner::Load_CRT(ld(), code), std::nullopt);
    EXPECT_EQ(code, "AA");
    EXPECT_EQ(Rows(dbg().Lst_ODD), fallback);
    // EU is loaded again because the fallback has just replaced it; the last check needs rules in
    // place that did not come from AA.
    code = "EU";
    ASSERT_EQ(planner::Load_CRT(ld(), code), std::nullopt);
    std::filesystem::remove(root_ / "NAVDB/CRT/AA.CRT");
    code = "ZM";
    // Even with nothing to load there is no message: the text returned is for damaged files, and a
    // missing one leaves the rules as they were.
    EXPECT_EQ(planner::Load_CRT(ld(), code), std::nullopt);
    EXPECT_EQ(Rows(dbg().Lst_ODD), eu);
}

TEST_F(DamagedTest, SchedulesLeaveOutRecordsWhoseTimesOrDatesDoNotRead) {
    const std::string good = "TVA   0001 EGLL 07.00  EDDF 08.20  1234567 2026.10.25  2027.03.27  "
                             "TRAVENOR AIRWAYS     A320-DEM-TVAS";
    // Overwrites one field of the good record and gives the copy its own flight number, by which
    // the list and the messages tell the records apart. Columns 17-21 and 29-33 are the times,
    // 44-53 and 56-65 the first and last date.
    const auto with = [&](int first, int last, const char* text, const char* number) {
        std::string r = good;
        shared::Put_Cols(r, first, last, text);
        shared::Put_Cols(r, 7, 10, number);
        return r;
    };
    // Of eight lines, 3 and 5 have times with a colon and make no record, which leaves the 6
    // flights of the first message. Of these, 0002 (31 February), 0004 (99.99), 0006 (month 13)
    // and 0007 (minute 60) are left out for their values, so 0001 and 0008 are listed.
    Write("Flplan/Company/Schedule.sdl",
          {good, with(44, 53, "2003.02.31", "0002"), with(17, 21, "99:99", "0003"),
           with(29, 33, "99.99", "0004"), with(17, 21, "07:30", "0005"),
           with(56, 65, "2027.13.01", "0006"), with(29, 33, "08.60", "0007"),
           with(44, 53, "2028.02.29", "0008")});
    Start_Up();
    // Messages of the start-up are dropped, so that the boxes compared below are those of the
    // schedule alone.
    host().clear_events();
    planner::SCHED_Load(ld(), 2);
    // The count must hold before the two rows are read, so a wrong one ends the test here.
    ASSERT_EQ(m().Lst_Flight.ListCount(), 2);
    EXPECT_EQ(shared::Cols(m().Lst_Flight.List(0), 7, 10), "0001");
    EXPECT_EQ(shared::Cols(m().Lst_Flight.List(1), 7, 10), "0008"); // 2028 is a leap year
    // A time not written "hh.mm" (lines 3 and 5) makes no record: those lines are damaged, the
    // first named with the flights kept; the records kept whose values do not read are listed.
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{
                  "BOX FILE ERROR ..|Exclamation|OK|Schedule File Schedule.sdl : line 3 is "
                  "damaged : 6 flights kept ..   -> OK (default)",
                  "BOX SCHEDULE ERROR ..|Exclamation|OK|Schedule.sdl : records with a date "
                  "or time that is not valid are left out :"
                  "\\r   TVA   0002 EGLL 07.00  EDDF 08.20"
                  "\\r   TVA   0004 EGLL 07.00  EDDF 99.99"
                  "\\r   TVA   0006 EGLL 07.00  EDDF 08.20"
                  "\\r   TVA   0007 EGLL 07.00  EDDF 08.60    -> OK (default)"}));
}

} // namespace loaders_test
