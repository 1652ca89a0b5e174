// The adventure panel on frm_XVK_FS: Custom_Init, the lost-focus handlers of its boxes,
// "&Default Frequencies", "&Save Frequencies" with the table it writes, and "&EXIT". The plan
// labels and the Freq_ lines are set here as the plan loader leaves them.
#include "tests/simexport/fs_fixture.h"

#include <algorithm>

#include "shared/text/columns.h"
#include "simexport/freq/apt_freq_table.h"

namespace fs_test {
namespace {

// TRAVENOR_SOURCE_DIR has to expand to a string literal, because the path is formed by joining two
// adjacent literals at compile time.
const char* const kFixtures = TRAVENOR_SOURCE_DIR "/tests/fixtures/simexport/aptfreq/";

// The contents are compared whole with the saved table, so a fixture's line ends count as much as
// its text.
std::string Fixture(const std::string& name) {
    std::string data;
    platform::fs::read_file(sfs::path(kFixtures) / name, data);
    return data;
}

// A test calls Start_With first, then Plan, then types into boxes, and only then clicks a button.
// Plan ends in Custom_Init, which fills the frequency boxes afresh, so anything typed into them
// earlier would be lost.
class AdventureTest : public FsTest {
protected:
    // An installation whose PS1.3 folder enables the adventure panel; `sub_lib` plain makes
    // the script libraries (and so the saved table) plain, else they count as encoded.
    void Start_With(const std::optional<std::string>& table, bool plain_libraries = true) {
        // The ini file, the table and SUB.lib are all in place before Start, so that the program
        // finds them as it comes up. A table of nullopt writes no file, while "" writes an empty
        // one; the two are different cases for the tests.
        Registry({});
        User_Ini({{"PS_PATH", Folder("PS13", {"PS.exe"})}});
        if (table) Put(Table_Path(), *table);
        if (plain_libraries) Put(inst() / "UtLib" / "SUB.lib", "plain library\r\n");
        Start();
        // A failed ASSERT only leaves this helper, not the calling test, which would then run on
        // with the panel disabled and report follow-up failures.
        ASSERT_TRUE(w().Picture1.Enabled());
    }
    sfs::path Table_Path() const { return inst() / "UtLib" / "APTFREQ.dat"; }
    std::string Table() const { return Read(Table_Path()); }

    // What the loader leaves: the airport labels, the alternate choice, the Freq_ lines picked
    // from the list, then Custom_Init.
    void Plan(const std::string& dep, const std::string& des, const std::string& alt) {
        // Only the code in front varies between plans. An empty code gives an empty caption, which
        // stands for no airport.
        w().Lbl_DEPAPT.Caption(dep.empty() ? "" : dep + "  AIRPORT OF DEPARTURE");
        w().Lbl_DESAPT.Caption(des.empty() ? "" : des + "  AIRPORT OF DESTINATION");
        w().Lbl_ALTAPT.Caption(alt.empty() ? "" : alt + "  ALTERNATE AIRPORT");
        // Plan itself knows only 0 and 1. A test that needs another choice sets Alt_Choice
        // afterwards and calls Custom_Init again.
        m().Alt_Choice = alt.empty() ? 0 : 1;
        m().Freq_DEP = Pick(dep, "*DEP");
        m().Freq_DES = Pick(des, "*DES");
        m().Freq_ALT = Pick(alt, "*ALT");
        // Custom_Init comes last because it fills the boxes from the Freq_ lines and enables the
        // alternate's column by Alt_Choice.
        w().Custom_Init();
    }
    // Takes the first list row whose four leading characters are the code. Without a match it
    // returns the key and 60 blanks, 64 characters in all. That is the length of a table line (an
    // 8-character code field and seven 8-character frequency fields), so fixed positions still
    // fall inside it. The list is read at each call, so a Plan after a save sees the saved values.
    std::string Pick(const std::string& code, const std::string& key) {
        for (const ui::ListRow& r : w().Lst_AptFreq.rows())
            if (!code.empty() && r.text.substr(0, 4) == code) return r.text;
        return key + std::string(60, ' ');
    }
    // Types into a box, then moves the focus on, so that the box's lost-focus handler runs.
    void Type(ui::TextBox& box, const std::string& text) {
        // The handler runs only when the focus goes from the box to another control. Lst_Fail
        // serves as that other control, and the check below makes sure the focus really left.
        box.user_edit(text);
        w().Lst_Fail.SetFocus();
        ASSERT_FALSE(box.has_focus());
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (const ui::ListRow& r : p().main().Lst_AptFreq.rows()) out.push_back(r.text);
        return out;
    }
    // static_cast makes no check at run time, so this holds only while the fixture's prg really is
    // a simexport::Program.
    simexport::Program& p() const { return static_cast<simexport::Program&>(*prg); }
    // Column 0 is the departure, 1 the destination and 2 the alternate. The texts come in the
    // order of the table's fields: ATIS first, the tower at index 4, approach at index 6.
    std::vector<std::string> Column(int c) {
        std::vector<std::string> out;
        for (ui::TextBox* b : w().Freq_Boxes(c)) out.push_back(b->Text());
        return out;
    }
    // Returns a copy, so a result that was kept does not show message boxes raised later; the
    // tests call it again each time.
    std::vector<ui::MessageRequest> Boxes() const { return host.boxes(); }
};

using Texts = std::vector<std::string>;

TEST_F(AdventureTest, StartUpFillsTheBoxesFromTheDefaultLines) {
    Start_With(std::nullopt);
    // The extra parentheses around Texts{...} are needed: the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ(Column(0), (Texts{"", "121.50", "121.60", "121.70", "118.10", "120.60", "119.10"}));
    EXPECT_EQ(Column(1), (Texts{"", "122.50", "122.60", "122.70", "119.50", "121.70", "118.50"}));
    EXPECT_EQ(Column(2), (Texts(7, "")));
    for (ui::TextBox* b : w().Freq_Boxes(2)) EXPECT_FALSE(b->Enabled()) << b->Name();
    // The element type is spelled out because the list mixes text boxes and a check box, from
    // which no common pointer type can be deduced.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&w().Txt_ARWY, &w().Txt_ACross,
                                                              &w().Txt_Avia, &w().Chk_AGate})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_FALSE(w().Chk_Alternate.Enabled());
    EXPECT_EQ(w().Chk_Alternate.Value(), ui::vbUnchecked);
    EXPECT_EQ(w().Lst_Fail.ListIndex(), 0);
    EXPECT_EQ(w().Lst_AptFreq.ListCount(), 0);
}

TEST_F(AdventureTest, CustomInitPutsEveryOptionBackToItsDefault) {
    Start_With(std::nullopt);
    struct Option {
        ui::CheckBox& box;
        int value;
    };
    // Each entry pairs a box with the value Custom_Init must give it.
    const Option options[] = {
        {w().Chk_E, 1},        {w().Chk_scroll, 0}, {w().Chk_OnGround, 1}, {w().Chk_Jump, 1},
        {w().Chk_chatMain, 1}, {w().Chk_ChDEP, 1},  {w().Chk_ChAPP, 1},    {w().Chk_Alert, 1},
        {w().Chk_Push, 0},     {w().Chk_DGate, 0},  {w().Chk_AGate, 0},    {w().Chk_Atc, 1},
        {w().Chk_Nav2, 1},
    };
    // Every box is set to the opposite of its default first, so one that Custom_Init leaves alone
    // fails the check below instead of passing by luck.
    for (const Option& o : options) o.box.Value(1 - o.value);
    w().Lst_Fail.ListIndex(3);
    w().Custom_Init();
    for (const Option& o : options) EXPECT_EQ(o.box.Value(), o.value) << o.box.Name();
    EXPECT_EQ(w().Lst_Fail.ListIndex(), 0);
}

TEST_F(AdventureTest, AtisOfDepartureAndDestinationOnlyFromTheAirband) {
    Start_With("EGAA    112.50  000.00  121.75  1200.0  118.30  -12.00  120.90  \r\n");
    // One airport in all three places gives the columns the same line, so a difference between
    // them can only come from the rule for that column.
    Plan("EGAA", "EGAA", "EGAA");
    // 112.50 is no airband ATIS at the departure or the destination, but fills the
    // alternate's; "000.00" is no frequency; neither is a damaged 1200.0 or -12.00.
    const Texts dep = {"", "", "121.75", "", "118.30", "", "120.90"};
    EXPECT_EQ(Column(0), dep);
    EXPECT_EQ(Column(1), dep);
    EXPECT_EQ(Column(2), (Texts{"112.50", "", "121.75", "", "118.30", "", "120.90"}));
    for (ui::TextBox* b : w().Freq_Boxes(2)) EXPECT_TRUE(b->Enabled()) << b->Name();
    EXPECT_TRUE(w().Chk_AGate.Enabled());
    EXPECT_TRUE(w().Chk_Alternate.Enabled());
    EXPECT_EQ(w().Chk_Alternate.Value(), ui::vbChecked);
}

TEST_F(AdventureTest, WithoutAlternateTheColumnStaysEmptyAndDisabled) {
    Start_With("EIDW    124.72  121.10  121.80  121.80  118.60  126.25  121.10  \r\n");
    Plan("EIDW", "EIDW", "EIDW");
    ASSERT_EQ(w().Txt_FreqATwr.Text(), "118.60");
    // Plan has already covered choice 1. The values 2 and 3 show that any of these non-zero
    // choices counts as an alternate, and running 0 first shows that the column is filled again
    // after it was emptied.
    for (int choice : {0, 2, 3}) {
        // Freq_ALT still holds the EIDW line in every round, so with choice 0 the tower box is
        // empty because of Alt_Choice alone, not for want of data.
        m().Alt_Choice = choice;
        // Filled anew in each round, since the Custom_Init of the round before has emptied it.
        w().Txt_Pos.Text("GATE 12");
        w().Custom_Init();
        const bool alternate = choice != 0;
        EXPECT_EQ(w().Txt_FreqATwr.Text(), alternate ? "118.60" : "") << choice;
        EXPECT_EQ(w().Txt_FreqAAtis.Enabled(), alternate) << choice;
        EXPECT_EQ(w().Txt_Avia.Enabled(), alternate) << choice;
        EXPECT_EQ(w().Chk_AGate.Enabled(), alternate) << choice;
        EXPECT_EQ(w().Chk_Alternate.Enabled(), alternate) << choice;
        EXPECT_EQ(w().Chk_Alternate.Value(), alternate ? 1 : 0) << choice;
        // The position box is emptied on both paths.
        EXPECT_EQ(w().Txt_Pos.Text(), "") << choice;
    }
}

TEST_F(AdventureTest, CustomInitKeepsTheRunwayCrossingAndViaBoxes) {
    Start_With(std::nullopt);
    // The texts are set directly and not through Type, so no lost-focus handler takes part and
    // only Custom_Init could change them.
    w().Txt_SRWY.Text("07L");
    w().Txt_DCross.Text("09C");
    w().Txt_Svia.Text("E5 / GATE B12");
    w().Custom_Init();
    EXPECT_EQ(w().Txt_SRWY.Text(), "07L");
    EXPECT_EQ(w().Txt_DCross.Text(), "09C");
    EXPECT_EQ(w().Txt_Svia.Text(), "E5 / GATE B12");
}

TEST_F(AdventureTest, ViaBoxesKeepTheirRouteAndTarget) {
    Start_With(std::nullopt);
    Plan("EIDW", "KBOS", "EINN");
    // via and to are references to the program's own members, so each check reads the value as the
    // handler has just left it, not a copy from the time the table was built.
    struct Box {
        ui::TextBox& box;
        const std::string& via;
        const std::string& to;
    };
    const Box boxes[] = {{w().Txt_Svia, m().S_Via, m().S_To},
                         {w().Txt_Dvia, m().D_Via, m().D_To},
                         {w().Txt_Avia, m().A_Via, m().A_To}};
    // The order of the steps matters. The text is trimmed, put in upper case and split at the
    // slash, with both parts trimmed again: "  e5 / gate b12 " gives E5 and GATE B12. The last
    // step types nothing and expects the empty via and the A7 that "/A7" left behind.
    const struct {
        const char* typed;
        const char* box;
        const char* via;
        const char* to;
    } steps[] = {
        {"  e5 / gate b12 ", "E5 / GATE B12", "E5", "GATE B12"},
        {"N1", "N1", "N1", ""},
        {"/A7", "/A7", "", "A7"},
        // An emptied box keeps the values it gave last.
        {"", "", "", "A7"},
    };
    for (const Box& b : boxes)
        for (const auto& s : steps) {
            Type(b.box, s.typed);
            EXPECT_EQ(b.box.Text(), s.box) << b.box.Name() << " " << s.typed;
            EXPECT_EQ(b.via, s.via) << b.box.Name() << " " << s.typed;
            EXPECT_EQ(b.to, s.to) << b.box.Name() << " " << s.typed;
        }
    // Each box gives only its own values.
    Type(w().Txt_Dvia, "b2/stand 4");
    EXPECT_EQ(m().D_Via, "B2");
    // After the loop every box stands at an empty via and the target A7. Only the destination's
    // box was typed into since, so the other two must still hold those values.
    EXPECT_EQ(m().S_Via, "");
    EXPECT_EQ(m().A_To, "A7");
}

TEST_F(AdventureTest, RunwayAndCrossingBoxesTakeANumberAndASide) {
    Start_With(std::nullopt);
    Plan("EIDW", "KBOS", "EINN");
    // The number is padded to two digits and the side letter put in upper case, so "7l" gives 07L.
    // An unknown side is dropped and the number kept, as with "9X". Numbers outside 1 to 36, and
    // text that does not start with a number, empty the box.
    const struct {
        const char* typed;
        const char* want;
    } cases[] = {{"7l", "07L"}, {"25r", "25R"}, {"36", "36"}, {"9X", "09"}, {"37", ""},
                 {"0", ""},     {"L7", ""},     {"-5", ""},   {"", ""}};
    for (ui::TextBox* box : {&w().Txt_SRWY, &w().Txt_DRWY, &w().Txt_ARWY})
        for (const auto& c : cases) {
            Type(*box, c.typed);
            EXPECT_EQ(box->Text(), c.want) << box->Name() << " " << c.typed;
        }
    // One case is enough to show that the crossing boxes follow the runway rule; it also covers
    // the side C, which the cases above leave out.
    for (ui::TextBox* box : {&w().Txt_SCross, &w().Txt_DCross, &w().Txt_ACross}) {
        Type(*box, "9c");
        EXPECT_EQ(box->Text(), "09C") << box->Name();
    }
}

TEST_F(AdventureTest, FrequencyBoxesAreCheckedAsTheyLoseTheFocus) {
    Start_With(std::nullopt);
    Plan("EIDW", "KBOS", "EINN");
    // A valid entry is rewritten with three decimals, and one outside the accepted band empties
    // the box. Reading stops at the first character that is no part of a number, so "121,8" counts
    // as 121 and becomes 121.000.
    const struct {
        const char* typed;
        const char* want;
    } cases[] = {{"121.8", "121.800"}, {"108.1", ""}, {"136", ""},  {"", ""},
                 {"121,8", "121.000"}, {"abc", ""},   {"-121", ""}, {" 118.25 ", "118.250"}};
    // All 21 boxes follow the same rule when typed into. That includes the alternate's ATIS box,
    // although it takes a value such as 112.50 when it is filled from the table.
    for (int c = 0; c < 3; ++c)
        for (ui::TextBox* box : w().Freq_Boxes(c))
            for (const auto& k : cases) {
                Type(*box, k.typed);
                EXPECT_EQ(box->Text(), k.want) << box->Name() << " " << k.typed;
            }
}

// The hand-written tables: table_in.dat (plain) and table_in_encoded.dat (its lines encoded)
// are read; KBOS to EIDW with EICK, which has no line, as the alternate; the departure's
// delivery box emptied, the destination's tower typed as 121.725, three of the alternate's
// boxes typed.
class SavingTest : public AdventureTest {
protected:
    // Typing comes after Plan, which would overwrite it. The alternate's tower has to be typed:
    // EICK has no line to supply one, and a save is refused while an enabled tower box is empty.
    void Save_Plan(const std::string& table, bool plain_libraries) {
        Start_With(table, plain_libraries);
        Plan("KBOS", "EIDW", "EICK");
        Type(w().Txt_FreqSDlv, "");
        Type(w().Txt_FreqDTwr, "121.725");
        Type(w().Txt_FreqAAtis, "127.2");
        Type(w().Txt_FreqATwr, "119.7");
        Type(w().Txt_FreqAApp, "119.9");
        w().Cmd_SaveAPT.user_click();
    }
};

TEST_F(SavingTest, PlainLibrariesWriteThePlainTable) {
    Save_Plan(Fixture("table_in.dat"), true);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Airport Data saved !");
    EXPECT_EQ(Table(), Fixture("saved_plain.dat"));
    // The list is reloaded from the file; the Freq_ lines keep the rebuilt values and the
    // alternate's line got its code.
    EXPECT_EQ(Rows(), simexport::AptFreq_Lines(Fixture("saved_plain.dat")));
    EXPECT_EQ(m().Freq_ALT, Rows()[1]);
    // The tower is the fifth frequency field: 8 characters for the code plus four fields of 8 make
    // offset 40. A field holds six characters and two blanks, so the typed 121.725 is stored as
    // 121.72.
    EXPECT_EQ(m().Freq_DES.substr(40, 6), "121.72");
    // The next load of the plan finds the alternate and leaves the emptied box empty.
    Plan("KBOS", "EIDW", "EICK");
    EXPECT_EQ(w().Txt_FreqSDlv.Text(), "");
    EXPECT_EQ(w().Txt_FreqATwr.Text(), "119.70");
    EXPECT_EQ(w().Txt_FreqDTwr.Text(), "121.72");
}

TEST_F(SavingTest, EncodedLibrariesWriteTheEncodedTable) {
    Save_Plan(Fixture("table_in.dat"), false);
    EXPECT_EQ(Table(), Fixture("saved_encoded.dat"));
    // The list holds plain lines whichever form the file has, so it is compared with the plain
    // fixture here too.
    EXPECT_EQ(Rows(), simexport::AptFreq_Lines(Fixture("saved_plain.dat")));
}

TEST_F(SavingTest, AnEncodedTableIsWrittenAsTheLibrariesAre) {
    // The form in which the table was read plays no part: SUB.lib alone decides how it is written,
    // so an encoded table beside plain libraries comes out plain.
    Save_Plan(Fixture("table_in_encoded.dat"), true);
    EXPECT_EQ(Table(), Fixture("saved_plain.dat"));
}

TEST_F(AdventureTest, TwoAirportsTheSameKeepOneLineTheLastRebuiltWinning) {
    Start_With("EIDW    124.72  121.10  121.80  121.80  118.60  126.25  121.10  \r\n");
    Plan("EIDW", "EIDW", "");
    Type(w().Txt_FreqSTwr, "118.6");
    Type(w().Txt_FreqDTwr, "119");
    w().Cmd_SaveAPT.user_click();
    // Both lines are rebuilt for the same code, the departure's first. Its 118.60 is therefore
    // replaced by the destination's 119.00, while the fields nobody typed into keep their values.
    EXPECT_EQ(Table(), "EIDW    124.72  121.10  121.80  121.80  119.00  126.25  121.10  \r\n");
    // Two airports without a line (the loader gives them blank "*" lines): one new line, the
    // destination's.
    Plan("EICK", "EICK", "");
    EXPECT_EQ(Column(0), Texts(7, ""));
    Type(w().Txt_FreqSTwr, "118.1");
    Type(w().Txt_FreqDTwr, "119.5");
    Type(w().Txt_FreqDApp, "120.4");
    w().Cmd_SaveAPT.user_click();
    // Boxes left empty are stored as 000.00. The departure's 118.1 is gone, because the
    // destination's line took its place, and the new line stands before EIDW in code order.
    EXPECT_EQ(Table(), "EICK    000.00  000.00  000.00  000.00  119.50  000.00  120.40  \r\n"
                       "EIDW    124.72  121.10  121.80  121.80  119.00  126.25  121.10  \r\n");
}

TEST_F(AdventureTest, WithoutAPlanNoKeyedLineIsAddedAndOldOnesStayAsRead) {
    const std::string table =
        "*DES  an old keyed line\r\n"
        "EIDW    124.72  121.10  121.80  121.80  118.60  126.25  121.10  \r\n";
    Start_With(table);
    // Nothing is stored without a plan, and the status line says so.
    for (int save = 0; save < 2; ++save) {
        w().Cmd_SaveAPT.user_click();
        EXPECT_EQ(w().Lbl_Stat.Caption(), "No flight plan loaded: Airport Data not saved !");
        EXPECT_EQ(Table(), table) << save;
    }
    // A plan without an alternate adds its two airports, no "*ALT" line.
    Plan("KBOS", "EINN", "");
    Type(w().Txt_FreqSTwr, "118.1");
    Type(w().Txt_FreqDTwr, "119.5");
    w().Cmd_SaveAPT.user_click();
    // The rows are the old keyed line, EIDW, EINN and KBOS. The asterisk sorts before the letters,
    // so the keyed line stays first. The check is an ASSERT because the lines below index into the
    // list.
    ASSERT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Rows()[0], "*DES  an old keyed line");
    EXPECT_EQ(Rows()[2].substr(0, 4), "EINN");
    EXPECT_EQ(Rows()[3].substr(0, 4), "KBOS");
}

TEST_F(AdventureTest, DefaultFrequenciesThenSaveKeepOneLinePerAirport) {
    Start_With("EIDW    124.72  121.10  121.80  121.80  118.60  126.25  121.10  \r\n");
    Plan("EIDW", "KBOS", "");
    // The second round would show a doubled airport if a save added the rebuilt line instead of
    // replacing the one with the same code.
    for (int round = 0; round < 2; ++round) {
        w().Cmd_Default.user_click();
        w().Cmd_SaveAPT.user_click();
    }
    // The defaults replace the whole line, not just the gaps: EIDW loses its ATIS of 124.72 and
    // gets 000.00, because the default ATIS box is empty.
    EXPECT_EQ(Table(), "EIDW    000.00  121.50  121.60  121.70  118.10  120.60  119.10  \r\n"
                       "KBOS    000.00  122.50  122.60  122.70  119.50  121.70  118.50  \r\n");
}

TEST_F(AdventureTest, MissingOrEmptyTableStartsEmptyAndTheFirstSaveCreatesIt) {
    // Missing, without even its folder (the libraries then count as encoded), and empty.
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "empty");
        // Clears what the round before saved, and SUB.lib with it, so that each round starts from
        // its own state.
        sfs::remove_all(inst() / "UtLib");
        if (missing)
            Start_With(std::nullopt, false);
        else
            Start_With("", true);
        EXPECT_EQ(w().Lst_AptFreq.ListCount(), 0);
        Plan("EINN", "EIDW", "");
        Type(w().Txt_FreqSTwr, "118.1");
        Type(w().Txt_FreqDTwr, "119.5");
        w().Cmd_SaveAPT.user_click();
        EXPECT_EQ(w().Lbl_Stat.Caption(), "Airport Data saved !");
        // The lines are in code order, so the destination EIDW comes before the departure EINN.
        const std::vector<std::string> want = {
            "EIDW    000.00  000.00  000.00  000.00  119.50  000.00  000.00  ",
            "EINN    000.00  000.00  000.00  000.00  118.10  000.00  000.00  "};
        EXPECT_EQ(simexport::AptFreq_Lines(Table()), want);
        // The second argument selects the form: -1 writes encoded lines, as for the missing
        // folder, and 0 writes plain ones.
        EXPECT_EQ(Table(), simexport::AptFreq_Text(want, missing ? -1 : 0));
        EXPECT_TRUE(host.boxes().empty());
    }
}

TEST_F(AdventureTest, AFailedSaveSaysSoAndKeepsTheOldTable) {
    Start_With("EIDW    124.72  121.10  121.80  121.80  118.60  126.25  121.10  \r\n");
    Plan("KBOS", "EIDW", "");
    // Only the departure's tower is typed, as the destination's 118.60 comes from its line. The
    // tower check therefore passes and the save gets as far as the file.
    Type(w().Txt_FreqSTwr, "118.1");
    // The table's name taken by a folder: the new table cannot be renamed over it.
    sfs::remove(Table_Path());
    // The subfolder keeps the blocking folder from being empty and serves as the mark that the
    // failed save removed nothing.
    sfs::create_directories(Table_Path() / "kept");
    w().Cmd_SaveAPT.user_click();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "FILE ERROR ..");
    // The mask leaves only the icon bits, so the check does not depend on the box's other flags.
    EXPECT_EQ(Boxes()[0].style & 0x30, ui::vbExclamation);
    EXPECT_EQ(Boxes()[0].text, "File : " + Table_Path().string() + " could not be written ..  ");
    EXPECT_NE(w().Lbl_Stat.Caption(), "Airport Data saved !");
    EXPECT_TRUE(sfs::is_directory(Table_Path() / "kept"));
    // The new airport stays in the list, so the next save still writes it.
    EXPECT_EQ(Rows().size(), 2u);
    sfs::remove_all(Table_Path());
    // Nothing is typed again before this click, so the 118.10 written for KBOS comes from what the
    // program kept through the failure.
    w().Cmd_SaveAPT.user_click();
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Airport Data saved !");
    EXPECT_EQ(Table(), "EIDW    124.72  121.10  121.80  121.80  118.60  126.25  121.10  \r\n"
                       "KBOS    000.00  000.00  000.00  000.00  118.10  000.00  000.00  \r\n");
}

TEST_F(AdventureTest, ATableThatCannotBeReadIsNeverReplaced) {
    // The folder is made before the start, so here the reading of the table fails already, unlike
    // in the test above, where it was read and only the writing failed. Such a table must not be
    // taken for a missing one, which a save would create.
    sfs::create_directories(Table_Path() / "kept");
    Start_With(std::nullopt);
    Plan("KBOS", "EIDW", "");
    Type(w().Txt_FreqSTwr, "118.1");
    Type(w().Txt_FreqDTwr, "119.5");
    w().Cmd_SaveAPT.user_click();
    // Start and save together raise just one message box.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "FILE ERROR ..");
    EXPECT_NE(w().Lbl_Stat.Caption(), "Airport Data saved !");
    EXPECT_TRUE(sfs::is_directory(Table_Path() / "kept"));
}

TEST_F(AdventureTest, SaveIsRefusedWithoutTheTowersInTheirOrder) {
    Start_With(std::nullopt);
    Plan("KBOS", "EIDW", "EINN");
    // The towers are checked in the order departure, destination, alternate, and the first empty
    // one is named. The last case shows that later towers being filled does not hide an empty
    // departure.
    const struct {
        const char* dep;
        const char* des;
        const char* alt;
        const char* refusal;
    } cases[] = {
        {"", "", "", "Missing Departure Tower-Frequency !"},
        {"118.1", "", "", "Missing Destination Tower-Frequency !"},
        {"118.1", "119.5", "", "Missing Alternate Tower-Frequency !"},
        {"", "119.5", "119.7", "Missing Departure Tower-Frequency !"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the count below covers this click alone.
        host.clear_boxes();
        Type(w().Txt_FreqSTwr, c.dep);
        Type(w().Txt_FreqDTwr, c.des);
        Type(w().Txt_FreqATwr, c.alt);
        // Emptied beforehand, so that the check after the click proves a refused save leaves the
        // status line untouched.
        w().Lbl_Stat.Caption("");
        w().Cmd_SaveAPT.user_click();
        ASSERT_EQ(Boxes().size(), 1u) << c.refusal;
        EXPECT_EQ(Boxes()[0].text, std::string(" ERROR :\r") + c.refusal);
        // No title of its own: the box shows the program's.
        EXPECT_EQ(Boxes()[0].title, "XVK_FS");
        EXPECT_EQ(Boxes()[0].style, ui::vbOKOnly | ui::vbExclamation);
        EXPECT_EQ(w().Lbl_Stat.Caption(), "");
        EXPECT_FALSE(sfs::exists(Table_Path())) << c.refusal;
    }
    // Without an alternate its empty tower box is disabled and does not block.
    host.clear_boxes();
    // Loading the plan again empties the tower boxes, since neither airport has a line in a table
    // that was never written. Both towers have to be typed once more.
    Plan("KBOS", "EIDW", "");
    Type(w().Txt_FreqSTwr, "118.1");
    Type(w().Txt_FreqDTwr, "119.5");
    ASSERT_FALSE(w().Txt_FreqATwr.Enabled());
    w().Cmd_SaveAPT.user_click();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Airport Data saved !");
    EXPECT_TRUE(sfs::exists(Table_Path()));
}

TEST_F(AdventureTest, DefaultFrequenciesKeepTheAlternateAndReplaceTypedValues) {
    Start_With("EIDW    124.72  121.10  121.80  121.80  118.60  126.25  121.10  \r\n"
               "EINN    130.95  121.70  121.80  121.80  118.70  124.70  120.20  \r\n");
    Plan("EIDW", "EIDW", "EINN");
    Type(w().Txt_FreqSTwr, "119.9");
    // Typing changes the box only; Freq_ALT keeps the EINN line until a save. Loading the defaults
    // refills this box from that line, which brings back 118.70 in place of the typed 119.9.
    Type(w().Txt_FreqATwr, "119.9");
    w().Chk_Push.Value(1);
    w().Cmd_Default.user_click();
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Airport Defaults loaded !");
    // The departure and destination take over their default lines whole, while the alternate has
    // none here and keeps its own.
    EXPECT_EQ(m().Freq_DEP, m().FreqDef_DEP);
    EXPECT_EQ(m().Freq_DES, m().FreqDef_DES);
    EXPECT_EQ(m().Freq_ALT.substr(0, 4), "EINN");
    EXPECT_EQ(w().Txt_FreqSTwr.Text(), "118.10");
    EXPECT_EQ(w().Txt_FreqDTwr.Text(), "119.50");
    EXPECT_EQ(w().Txt_FreqATwr.Text(), "118.70");
    EXPECT_EQ(w().Chk_Push.Value(), 0);
    // Leaving the button hands the focus to "&OPEN FLIGHTPLAN".
    ASSERT_TRUE(w().Cmd_Default.has_focus());
    // The runway box is only a way to leave the button: its lost-focus handler moves the focus on,
    // so the box asked for does not keep it.
    w().Txt_SRWY.SetFocus();
    EXPECT_TRUE(w().CmdLoad.has_focus());
}

TEST_F(AdventureTest, ExitEndsTheProgramThroughTheEndHandler) {
    Start_With(std::nullopt);
    // Makes sure the atc form was loaded at all; without this the check after the end would prove
    // nothing.
    ASSERT_TRUE(p().atc().Loaded());
    w().Cmd_End.user_click();
    EXPECT_TRUE(host.ended());
    EXPECT_FALSE(p().atc().Loaded());
    EXPECT_FALSE(w().Loaded());
}

} // namespace
} // namespace fs_test
