/*
 * Drives the planner's main program through a test host and checks what its commands leave on the
 * forms, in the message boxes and in XVK.INI. A test of the running program creates a Started
 * fixture in its own folder, puts changed files there before make() builds the program, and calls
 * start() before it uses a control. Answers to input boxes, file choices and modal forms are
 * queued before the click that asks for them, because the click runs to its end before it returns.
 * Message boxes add up over a test, so checks compare with an earlier count or read the last box.
 * The wind, arrival and version tests call plain functions and need no fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include <fstream>

#include "mainwin_fixture.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/mainwin/panels.h"
#include "planner/windows/frm_apt.h"
#include "platform/text/lines.h"
#include "platform/ui/types.h"
#include "shared/windows/frm_about.h"
#include "tests/planner/demo_install_test.h"
#include "tests/support/slurp.h"

namespace {

using mainwin_test::Started;

using test_support::Slurp;

struct KeyCase {
    const char* ini_line; // appended to XVK.INI, "" for none
    const char* typed;
    bool opens;
};

class DeveloperKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DeveloperKey, FollowsTheSetting) {
    Started s("devkey");
    // Appending keeps the fixture's other settings, and it happens before make() so that the line
    // is in place when the program starts.
    if (*GetParam().ini_line)
        std::ofstream(s.dir / "XVK.INI", std::ios::app) << GetParam().ini_line;
    planner::MainProgram& p = s.make();
    p.start();
    // The typed word has to be waiting before F12 is pressed, since the key handler asks for it at
    // once and the form's visibility is read right after.
    s.host.queue_input(std::string(GetParam().typed));
    p.frm_manager().user_key_down(ui::vbKeyF12);
    EXPECT_EQ(p.frm_dbg().Visible(), GetParam().opens);
}

// With nothing appended the built-in word opens the form in lower case too, but one letter short
// it does not. A DEVKEY line is also matched without regard to case, and it replaces the built-in
// word, which is then refused.
INSTANTIATE_TEST_SUITE_P(Keys, DeveloperKey,
                         ::testing::Values(KeyCase{"", "qubal", true}, KeyCase{"", "QUBA", false},
                                           KeyCase{"DEVKEY=Secret7\r\n", "SECRET7", true},
                                           KeyCase{"DEVKEY=Secret7\r\n", "QUBAL", false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(Names, CancelChangesNothingAndSavesNothing) {
    Started s("names");
    planner::MainProgram& p = s.make();
    p.start();
    const std::string before = Slurp(s.dir / "XVK.INI");
    // nullopt is the answer of a cancelled input box; a string, even an empty one, would be an
    // entry. Comparing the whole file also catches a change to some other setting.
    s.host.queue_input(std::nullopt);
    p.frm_manager().mnu_Pilot.user_click();
    EXPECT_EQ(p.Pilot_Name(), "TEST PILOT");
    EXPECT_EQ(Slurp(s.dir / "XVK.INI"), before);
    // The counterpart to the cancel: an accepted name changes the program's value and reaches the
    // file within the same click.
    s.host.queue_input(std::string("NEW DISP"));
    p.frm_manager().mnu_Disp.user_click();
    EXPECT_EQ(p.Disp_Name(), "NEW DISP");
    EXPECT_NE(Slurp(s.dir / "XVK.INI").find("DISP=NEW DISP"), std::string::npos);
}

TEST(Toolbar, CalculationButtonBuildsTheHeaderFirst) {
    Started s("tb25");
    planner::MainProgram& p = s.make();
    std::string header_seen;
    // The hook takes the place of the calculation and copies the header at the moment of the call.
    // A header built only after the start of the calculation would leave header_seen without the
    // expected text.
    p.links.CALC_Start = [&] { header_seen = p.fman.flt_header; };
    p.start();
    // TVA 0002 Frankfurt - London of the schedule, its number typed over.
    p.frm_manager().Lst_Flight.ListIndex(1);
    // The number is set without moving the focus afterwards, yet the header must carry 0007 and
    // not the schedule's 0002.
    p.frm_manager().Txt_FltNr.Text("7");
    p.Toolbar1_ButtonClick(25);
    EXPECT_EQ(header_seen, "TVA   0007 EDDF 10.00  EGLL 11.20  1234567 2026.10.25  2027.03.27  "
                           "TRAVENOR AIRWAYS     A320-DEM-TVA ");
}

TEST(Toolbar, DataToolTipShownWithoutTheProgram) {
    Started s("tb14");
    planner::MainProgram& p = s.make();
    p.start();
    // Start-up may have logged events of its own; without clearing them the search for START below
    // could hit one that the button did not cause.
    s.host.clear_events();
    const std::size_t before = s.host.boxes().size();
    p.Toolbar1_ButtonClick(14);
    ASSERT_EQ(s.host.boxes().size(), before + 1);
    EXPECT_EQ(s.host.boxes().back().text,
              "Tip: Run Main-Programm again to avoid data errors.. !   ");
    // The tip must come alone: a START event would mean that the button had launched a program as
    // well.
    for (const std::string& e : s.host.events()) EXPECT_EQ(e.find("START"), std::string::npos);
}

struct FieldCase {
    const char* box;
    const char* typed;
    const char* shown;
};

class EntryField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(EntryField, LeavesTheBoxFormatted) {
    Started s("fields");
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    // The route and level frames open with a route; the fixture has none.
    m.Frame_COMP.Enabled(true);
    m.Frame_FLSel.Enabled(true);
    // This caption is the ceiling for the cruise level, so the table's 450 comes back as 410.
    m.Lbl_CruMAX.Caption("410");
    // The box is looked up by name; a wrong name or a control that is no text box gives null, and
    // the test stops before using it.
    auto* box = dynamic_cast<ui::TextBox*>(m.control(GetParam().box));
    ASSERT_NE(box, nullptr);
    // The box needs the focus first, because the formatting runs when the focus leaves it. Without
    // this the move to Cmd_DEP would leave nothing.
    box->SetFocus();
    box->user_edit(GetParam().typed);
    m.Cmd_DEP.SetFocus(); // focus leaves the box
    EXPECT_EQ(box->Text(), GetParam().shown);
}

// Flight numbers keep four digits: 12345 is cut to 1234, 7 is filled to 0007 and text without
// digits becomes 0000. A departure time of another form, such as 9.30, or with hour 24 falls back
// to 12.00, while 12.3 gains its last zero. For Txt_Scheduled a blank counts as a wrong letter and
// gives N, but an empty box stays empty. A cruise level of 0 empties its box.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryField,
    ::testing::Values(FieldCase{"Txt_FltNr", "12345", "1234"}, FieldCase{"Txt_FltNr", "7", "0007"},
                      FieldCase{"Txt_FltNr", "ab", "0000"},
                      FieldCase{"Txt_DEPTime", "9.30", "12.00"},
                      FieldCase{"Txt_DEPTime", "24.10", "12.00"},
                      FieldCase{"Txt_DEPTime", "23.75", "23.75"},
                      FieldCase{"Txt_DEPTime", "12.3", "12.30"},
                      FieldCase{"Txt_Scheduled", "s", "S"}, FieldCase{"Txt_Scheduled", "x", "N"},
                      FieldCase{"Txt_Scheduled", " ", "N"}, FieldCase{"Txt_Scheduled", "", ""},
                      FieldCase{"Txt_WC", "20.4", "20"}, FieldCase{"Txt_CruFL", "0", ""},
                      FieldCase{"Txt_CruFL", "450", "410"}, FieldCase{"Txt_WC", "-35", "-35"}),
    [](const auto& info) { return std::to_string(info.index); });

// The text is four characters wide in these cases: a sign column, blank for zero and tailwind-free
// of a plus, then three digits filled with zeros.
TEST(EntryFields, FixedWindText) {
    EXPECT_EQ(planner::Fixed_Wind_Text(20), " 020");
    EXPECT_EQ(planner::Fixed_Wind_Text(-35), "-035");
    EXPECT_EQ(planner::Fixed_Wind_Text(0), " 000");
}

// Times are decimals read as hours.minutes, so 22.30 is half past ten. The first case passes
// midnight and must come back as hour 00 with both digits.
TEST(FlightSelect, ArrivalEstimate) {
    EXPECT_EQ(planner::STA_Estimate(22.30, 1000, 440), "00.30");
    EXPECT_EQ(planner::STA_Estimate(10.00, 220, 440), "10.40");
}

TEST(AirportPicker, CodeSearchesKeepTheLastMatch) {
    Started s("picker");
    planner::MainProgram& p = s.make();
    p.start();
    planner::Frm_APT& a = p.frm_apt();
    a.Show();
    a.TxtIATA.user_edit("FR");
    EXPECT_EQ(a.TxtIATA.Text(), "FR"); // two characters search nothing
    // The third character starts the search: it selects the airport's row in the combo box and
    // empties the search field for the next code.
    a.TxtIATA.user_edit("FRA");
    ASSERT_GE(a.cboAPT.ListIndex(), 0);
    EXPECT_EQ(a.cboAPT.List(a.cboAPT.ListIndex()).substr(0, 4), "EDDF");
    EXPECT_EQ(a.TxtIATA.Text(), "");
    p.fman.apt_target = 8; // no target: hides, writes nothing
    // The caption is kept from before OK, so the last check shows that the main window was left
    // alone although an airport was selected.
    const std::string dep = p.frm_manager().Lbl_DEPAPT.Caption();
    a.Cmd_OK.user_click();
    EXPECT_FALSE(a.Visible());
    EXPECT_EQ(p.frm_manager().Lbl_DEPAPT.Caption(), dep);
}

// The third number is split at the thousands and the rest is filled to three digits: 8000 gives
// 8.000, 950 gives 0.950 and 1 gives 0.001.
TEST(About, VersionLabel) {
    EXPECT_EQ(shared::Version_Label(1, 2, 8000), "Version 1.2.8.000");
    EXPECT_EQ(shared::Version_Label(1, 3, 1), "Version 1.3.0.001");
    EXPECT_EQ(shared::Version_Label(1, 2, 950), "Version 1.2.0.950");
}

} // namespace

namespace {

// Chooses `code` in the picker for alternate slot `k` of the main window.
void Choose_Alt(mainwin_test::Started& s, int k, const std::string& code) {
    // Dereferences s.prg, so the program must have been made before this is called.
    planner::MainProgram& p = *s.prg;
    // The handler acts as the user inside the open picker and has to be queued before the slot
    // button is clicked. It holds its own copy of the code.
    s.host.queue_modal([&p, code](ui::Form&) {
        p.frm_apt().txtICAO.user_edit(code);
        p.frm_apt().Cmd_OK.user_click();
    });
    p.frm_manager().Cmd_ALT(k).user_click();
}

TEST(Alternates, SlotChoicesResetLaterSlotsAndRefuseALT1AsALT2) {
    mainwin_test::Started s("alts");
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    p.Toolbar1_ButtonClick(6); // select the flight: the panel opens
    Choose_Alt(s, planner::kAlt1, "EDDM");
    Choose_Alt(s, planner::kTakeOffAlt, "EDDL");
    // Choosing the take-off alternate after ALT1 must leave ALT1 in place, so both rows are read
    // again.
    EXPECT_EQ(m.Lst_AltApt.List(planner::kTakeOffAlt).substr(0, 5), "EDDL*");
    EXPECT_EQ(m.Lst_AltApt.List(planner::kAlt1).substr(0, 5), "EDDM*");
    // The airport already chosen as ALT1 is refused for ALT2: the slot stays at kNone, a box tells
    // why and the selection goes back to ALT1.
    Choose_Alt(s, planner::kAlt2, "EDDM");
    EXPECT_EQ(m.Lst_AltApt.List(planner::kAlt2), planner::kNone);
    EXPECT_EQ(s.host.boxes().back().title, "INVALID ENTRY OF ALTERNATE 2");
    EXPECT_TRUE(m.Opt_ALT1.Value());
    Choose_Alt(s, planner::kAlt1, "EDDH");
    for (int k = planner::kAlt2; k < planner::kAltSlots; ++k)
        EXPECT_EQ(m.Lst_AltApt.List(k), planner::kNone) << k;
}

TEST(Alternates, AnUnreadableSlotIsReportedOnceForOneFlightSetUp) {
    mainwin_test::Started s("alts_once");
    planner_test::Lay_Out_Demo(s.dir);
    const auto file = s.dir / "Flplan" / "Airports" / "EIDW.ALT";
    std::ifstream in(file, std::ios::binary);
    auto lines =
        platform::text::split_lines(std::string(std::istreambuf_iterator<char>(in), {})).lines;
    in.close();
    // The second line is overwritten next, so the file must really have one.
    ASSERT_GT(lines.size(), 2u);
    lines[1] = "..\\X";
    // The temporary stream closes at the end of this statement, so the changed file is complete
    // before the program is made.
    std::ofstream(file, std::ios::binary) << platform::text::join_crlf(lines);
    planner::MainProgram& p = s.make();
    p.start();
    // Counts over the boxes of the whole run, so the expected numbers are running totals: 1 after
    // the set-up, 2 after LOAD.
    const auto reported = [&s] {
        int n = 0;
        for (const ui::MessageRequest& b : s.host.boxes())
            n += b.text.find("EIDW.ALT") != std::string::npos;
        return n;
    };
    // The list click sets the flight up, FLIGHT SELECT again: one box.
    mainwin_test::Choose_Flight(p, "0052");
    p.Toolbar1_ButtonClick(6);
    EXPECT_EQ(reported(), 1);
    // LOAD asks for the file again: reported again.
    p.frm_manager().Cmd_AltSetLoad.user_click();
    EXPECT_EQ(reported(), 2);
}

// A stored route record of the route builder's width with its leg distance at 29-33.
std::string Alt_Record(const std::string& ident, const std::string& leg) {
    std::string r(160, ' ');
    r.replace(0, ident.size(), ident);
    // Offset 28 is column 29. The leg must have five characters, otherwise the record would change
    // its length.
    r.replace(28, 5, leg);
    return r;
}

// The count is text and separate from the number of records written, so a case can hold a count
// that is no number or does not fit the file.
struct AltFileCase {
    const char* what;
    std::string count;
    int records;     // records written after the count line
    bool cut_last;   // the last record ends early
    std::string box; // "" when the route is taken; "NAME" stands for the file's name
    std::string title;
};

TEST(Alternates, AStoredRouteIsTakenOnlyWhenItReadsWhole) {
    const AltFileCase cases[] = {
        {"whole", "2", 2, false, "", ""},
        {"no records", "0", 0, false, "", ""},
        {"a count beyond any double cast", "1e300", 2, false, "Can not open Flightplan NAME !   ",
         "FILE OPEN ERROR!"},
        {"a count beyond int", "99999999999", 2, false, "Can not open Flightplan NAME !   ",
         "FILE OPEN ERROR!"},
        {"a negative count", "-3", 2, false, "Can not open Flightplan NAME !   ",
         "FILE OPEN ERROR!"},
        {"junk for a count", "ZZ", 2, false, "Can not open Flightplan NAME !   ",
         "FILE OPEN ERROR!"},
        {"fewer records than counted", "3", 2, false, "Can not open Flightplan NAME !   ",
         "FILE OPEN ERROR!"},
        {"a record cut short", "2", 2, true,
         "File : NAME, line 6 is cut short : Flightplan not loaded ..  ", "FILE ERROR .."},
    };
    int n = 0;
    for (const AltFileCase& c : cases) {
        mainwin_test::Started s("altroute" + std::to_string(n++));
        planner::MainProgram& p = s.make();
        p.start();
        planner::frm_MANAGER& m = p.frm_manager();
        p.Toolbar1_ButtonClick(6);
        const std::string des = m.Lbl_DESAPT.Caption().substr(0, 4);
        const std::string name = des + "_EDDM.ALT";
        const mainwin_test::fs::path file = s.dir / "Flplan" / "Alternate" / name;
        {
            std::ofstream out(file, std::ios::binary);
            out << "ALTERNATE ROUTE\r\n" << des << "\r\nEDDM\r\n" << c.count << "\r\n";
            for (int i = 0; i < c.records; ++i) {
                // The legs of 120 and 95 add up to the 215.0 expected in the slot's row.
                std::string r = Alt_Record("WPT" + std::to_string(i), i == 0 ? "00120" : "00095");
                // 120 of the 160 columns still hold the leg distance, so it is the short length
                // alone that makes this record unacceptable.
                if (c.cut_last && i + 1 == c.records) r.resize(120);
                out << r << "\r\n";
            }
        }
        // Answers the file dialog that comes up while the alternate is being chosen below.
        s.host.queue_file(file.string());
        const std::size_t boxes = s.host.boxes().size();
        Choose_Alt(s, planner::kAlt1, "EDDM");
        const std::string slot = m.Lst_AltApt.List(planner::kAlt1);
        if (c.box.empty()) {
            EXPECT_EQ(s.host.boxes().size(), boxes) << c.what;
            EXPECT_EQ(slot.substr(0, 4), "EDDM") << c.what;
            EXPECT_EQ(slot.substr(5, 5), c.records == 0 ? "000.0" : "215.0") << c.what;
            // The list holds two rows besides the records: 4 for two records, 2 for none.
            EXPECT_EQ(p.frm_dbg().Lst_ALT1.ListCount(), c.records + 2) << c.what;
            continue;
        }
        std::string box = c.box;
        box.replace(box.find("NAME"), 4, name);
        ASSERT_EQ(s.host.boxes().size(), boxes + 1) << c.what;
        EXPECT_EQ(s.host.boxes().back().text, box) << c.what;
        EXPECT_EQ(s.host.boxes().back().title, c.title) << c.what;
        // A refusal leaves nothing behind, even when earlier records of the file were good: the
        // slot is empty and no row stays in the list.
        EXPECT_EQ(slot, planner::kNone) << c.what;
        EXPECT_EQ(p.frm_dbg().Lst_ALT1.ListCount(), 0) << c.what;
    }
}

} // namespace
