// Across programs: an aircraft that the aircraft editor saved encoded with a password is read by
// the main program's aircraft loader with the same main, fleet and STOPS/EROPS records.
#include "tests/planner/demo_install_test.h"

#include <filesystem>
#include <string>
#include <vector>

#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "shared/aircraft/aircraft_records.h"
#include "shared/aircraft/line_codec.h"
#include "shared/numbers/val.h"

namespace {

class AircraftRoundTrip : public planner_test::DemoInstallTest {
protected:
    AircraftRoundTrip() : DemoInstallTest("travenor_acft_trip_") {}
};

TEST_F(AircraftRoundTrip, TheMainProgramReadsWhatTheEditorSavedEncoded) {
    ui::TestHost editor_host;
    ui::ProgramOptions o;
    o.install_dir = root_.string();
    o.host = &editor_host;
    auto editor = aircraft_editor::make_program(o);
    editor->fix_user_name("TEST USER");
    editor->start();
    auto& ed = static_cast<aircraft_editor::Program&>(*editor);
    aircraft_editor::frm_ACFTED& w = ed.frm_acfted();
    // The answer to the modal aircraft list is queued before the menu click that opens the list.
    editor_host.queue_modal([&](ui::Form&) {
        ed.frm_new().Lst_ACFT.user_choose(0);
        ed.frm_new().Cmd_OK.user_click();
    });
    w.mnu_load.user_click();
    ASSERT_EQ(w.Lbl_ACID.Caption(), "A320-DEM-TVA");
    // Queued ahead of the encoding command, which asks for the password.
    editor_host.queue_input("trip");
    w.mnu_ENC.user_click();
    w.mnu_save.user_click();
    // The streamed text is evaluated only when the assertion fails, so front() is reached only
    // when there is a box.
    ASSERT_TRUE(editor_host.boxes().empty()) << editor_host.boxes().front().text;
    // The expected values are copied into strings now, because `w` refers to a form that goes with
    // the editor at editor.reset().
    const std::string main = w.Lbl_MAIN.Caption();
    std::vector<std::string> fleets;
    for (int i = 0; i < w.Cbo_FLEET.ListCount(); ++i) fleets.push_back(w.Cbo_FLEET.List(i));
    const std::string stops = w.Lbl_EROP.Caption();
    editor.reset();
    std::string data;
    ASSERT_TRUE(platform::fs::read_file(root_ / "Aircraft" / "A320-DEM-TVA.AIR", data));
    // Without this check the test could pass on a file saved in plain text, proving nothing about
    // decoding.
    ASSERT_TRUE(aircraft::Is_Encoded_First_Line(data));
    ASSERT_EQ(data.find("TRIP"), std::string::npos); // the password is not in clear

    // The main program's loading steps run only after the save, so the aircraft is taken from the
    // file the editor left.
    planner::MAINPAGE(ld());
    std::string missing;
    planner::Load_APT(ld(), missing);
    ASSERT_TRUE(planner::AIRLN_Load(ld()));
    // Clearing the selection first makes choosing entry 0 a change even if it was already
    // selected.
    m().Cbo_ACFT.ListIndex(-1);
    m().Cbo_ACFT.ListIndex(0);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
    EXPECT_EQ(dbg().Lbl_ACFTID.Caption(), "A320-DEM-TVA");
    EXPECT_EQ(s().acft_rec, main);
    EXPECT_EQ(Rows(ld().cbo_FLEET), fleets);
    // Positions count from 0, so this is the 35th character of the record. Being an ASSERT, it
    // stops the test before the limits are compared if the record is not marked "Y".
    ASSERT_EQ(stops.substr(34, 1), "Y");
    EXPECT_EQ(s().stops_rec, stops);
    EXPECT_EQ(s().stops_lim, 350);
    EXPECT_EQ(s().erops_lim, 700);
}

} // namespace

namespace {

class EditedLimits : public planner_test::DemoInstallTest {
protected:
    EditedLimits() : DemoInstallTest("travenor_acft_limits_") {}
};

// The maximum take-off weight and a fleet record's dry operating weight correction, edited on
// the editor's record screens and saved, are the limits the main program gives that aircraft.
TEST_F(EditedLimits, TheMainProgramGivesTheLimitsTheEditorSaved) {
    ui::TestHost editor_host;
    ui::ProgramOptions o;
    o.install_dir = root_.string();
    o.host = &editor_host;
    auto editor = aircraft_editor::make_program(o);
    editor->fix_user_name("TEST USER");
    editor->start();
    auto& ed = static_cast<aircraft_editor::Program&>(*editor);
    aircraft_editor::frm_ACFTED& w = ed.frm_acfted();
    editor_host.queue_modal([&](ui::Form&) {
        ed.frm_new().Lst_ACFT.user_choose(0);
        ed.frm_new().Cmd_OK.user_click();
    });
    w.mnu_load.user_click();
    ASSERT_EQ(w.Lbl_ACID.Caption(), "A320-DEM-TVA");
    // Items are addressed by number, so the caption is checked first: it proves that box 10 is the
    // take-off weight before it is overwritten.
    ASSERT_EQ(w.Lbl_ITEMS(10).Caption(), "MAX TAKE-OFF WEIGHT");
    w.Txt_ITEMS(10).user_edit("77500");
    // Moving the focus away makes the edited box lose it, as when a user goes on to another field,
    // before a fleet is chosen.
    w.Txt_AUTHOR.SetFocus();
    w.Cbo_FLEET.user_choose(1);
    // The same row of boxes now shows the chosen fleet record, so the caption is checked again for
    // the new meaning of the number.
    ASSERT_EQ(w.Lbl_ITEMS(3).Caption(), "DRY OPERATING WEIGHT CORRECTION");
    w.Txt_ITEMS(3).user_edit("-500");
    w.Txt_AUTHOR.SetFocus();
    w.mnu_save.user_click();
    ASSERT_TRUE(editor_host.boxes().empty()) << editor_host.boxes().front().text;
    // Read from the editor's list while the form still exists; its corrections supply the expected
    // figures at the end.
    const aircraft::FleetRecord demb{w.Cbo_FLEET.List(1)};
    ASSERT_EQ(demb.fleet_id(), "TV-DEMB");
    editor.reset();

    planner::MAINPAGE(ld());
    std::string missing;
    planner::Load_APT(ld(), missing);
    ASSERT_TRUE(planner::AIRLN_Load(ld()));
    m().Cbo_ACFT.ListIndex(-1);
    m().Cbo_ACFT.ListIndex(0);
    ASSERT_EQ(dbg().Lbl_ACFTID.Caption(), "A320-DEM-TVA");
    ASSERT_EQ(ld().cbo_FLEET.ListCount(), 2);
    // Entry 1 is the fleet edited above; entry 0 would not carry its correction.
    ld().cbo_FLEET.ListIndex(1);
    // The fleet's own take-off correction is added to the edited 77500, so the figure depends on
    // both records.
    EXPECT_EQ(shared::Val(m().Lbl_TKOMAX.Caption()), 77500 + demb.tow_correction());
    // The edited correction lowers 42000 to 41500.
    EXPECT_EQ(shared::Val(m().Lbl_DOWOPT.Caption()), 42000 - 500);
    EXPECT_EQ(demb.dow_correction(), -500);
}

} // namespace
