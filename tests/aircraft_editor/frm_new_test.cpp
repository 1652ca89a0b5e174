// Frm_New: the caption table, the composed aircraft ID, the length family and the reserved set
// code, and what stays between uses.
#include "tests/aircraft_editor/editor_fixture.h"

namespace aced_test {

namespace {

// Runs the dialog Frm_New directly under different captions and checks which panel it shows, how
// it corrects typed text and what it hands to the main window. Show queues a handler, runs the
// dialog and returns true for O K and false for Cancel; Type feeds a box one character at a time,
// so that its change handling sees each step. The same dialog object serves all uses within a
// test, so text and check marks left by one use are there in the next unless the caption resets
// them. Tests that need empty boxes therefore empty them first. The last test sits on the plain
// editor fixture and has to start the window itself.
class FrmNewTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Start();
    }
    // Shows the dialog under `caption`; `inside` runs while it is up.
    bool Show(std::string_view caption, std::function<void(aircraft_editor::Frm_New&)> inside,
              bool ok = true) {
        // Queued before Run, which does not return until the dialog is closed. The handler may be
        // null when the dialog is just to be closed.
        Next_Dialog(std::move(inside), ok);
        return dlg().Run(caption);
    }
    // Appends to what the box holds and reads it again for each character, because the change
    // handling may have cut or emptied it: 45 typed behind 322 gives 3224, then 32245, which is
    // cut back to 3224. Taking the focus also leaves the box before, which upper-cases its text
    // and may compose the ID.
    void Type(ui::TextBox& box, const std::string& text) {
        box.SetFocus();
        for (std::size_t n = 1; n <= text.size(); ++n) box.user_edit(box.Text() + text[n - 1]);
    }
};

} // namespace

TEST_F(FrmNewTest, TheCaptionPicksThePanelTheBoxesAndTheFocus) {
    // SAVE AS takes the name from the open aircraft, so one has to be open.
    Open(kDemoId);
    struct Case {
        std::string_view caption;
        const ui::PictureBox* panel;
        const ui::Control* focus;
    };
    // Panels and controls are compared by address. A null focus means that the focus is not
    // checked for that caption.
    const Case cases[] = {
        {aircraft_editor::kOpenCaption, &dlg().Pic_ACLOAD, nullptr},
        {aircraft_editor::kDeleteCaption, &dlg().Pic_ACLOAD, nullptr},
        {aircraft_editor::kNewCaption, &dlg().Pic_MAIN, &dlg().Txt_ACNAME},
        {aircraft_editor::kSaveAsCaption, &dlg().Pic_MAIN, &dlg().Txt_ACID},
        {aircraft_editor::kFleetCaption, &dlg().Pic_FLEET, &dlg().Txt_FLEETID},
        {"NEW CRUISE RECORD", &dlg().Pic_PERF, &dlg().Txt_Desc},
        {aircraft_editor::kGetCruiseCaption, &dlg().Pic_ACLOAD, nullptr}, // lists the files
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption));
        // Old text is put in before each use, so that an empty box afterwards shows that the
        // caption cleared it.
        dlg().Txt_ACNAME.Text("OLD NAME");
        dlg().Txt_ACID.Text("OLD-ID");
        dlg().Txt_FLEETID.Text("OLD");
        dlg().Txt_Rem.Text("OLD");
        Show(c.caption, [&](aircraft_editor::Frm_New& d) {
            EXPECT_EQ(&d.front_panel(), c.panel);
            if (c.focus) {
                EXPECT_EQ(d.ActiveControl(), c.focus);
            }
        });
        if (c.caption == aircraft_editor::kNewCaption) {
            EXPECT_EQ(dlg().Txt_ACNAME.Text(), "");
            EXPECT_FALSE(dlg().Chk_FLEET.Visible());
        }
        if (c.caption == aircraft_editor::kSaveAsCaption) {
            EXPECT_EQ(dlg().Txt_ACNAME.Text(), "GENERIC TWINJET DEMO");
            EXPECT_EQ(dlg().Txt_ACID.Text(), "");
            EXPECT_TRUE(dlg().Chk_FLEET.Visible());
        }
        if (c.caption == aircraft_editor::kFleetCaption) {
            EXPECT_EQ(dlg().Txt_FLEETID.Text(), "");
        }
        if (c.caption == "NEW CRUISE RECORD") {
            EXPECT_EQ(dlg().Txt_Rem.Text(), "");
        }
    }
}

TEST_F(FrmNewTest, OkHandsBackAndCancelChangesNothing) {
    dlg().Lst_ACFT.AddItem("A320-DEM-TVA");
    // A marker that Cancel must leave in place, although a list entry was chosen.
    w().Lbl_ACID.Caption("KEPT");
    Show(
        aircraft_editor::kOpenCaption,
        [](aircraft_editor::Frm_New& d) { d.Lst_ACFT.user_choose(0); }, false);
    EXPECT_EQ(w().Lbl_ACID.Caption(), "KEPT");
    Show(aircraft_editor::kOpenCaption,
         [](aircraft_editor::Frm_New& d) { d.Lst_ACFT.user_choose(0); });
    EXPECT_EQ(w().Lbl_ACID.Caption(), "A320-DEM-TVA");
    // O K with nothing chosen empties the label.
    dlg().Lst_ACFT.ListIndex(-1);
    // The choice of the last use would still stand, which is why it was taken back before this
    // call.
    Show(aircraft_editor::kOpenCaption, nullptr);
    EXPECT_EQ(w().Lbl_ACID.Caption(), "");
    // The text panels: upper-cased by O K, the label trimmed whatever the caption.
    w().Lbl_ACID.Caption("  X  ");
    EXPECT_TRUE(Show(aircraft_editor::kFleetCaption,
                     [&](aircraft_editor::Frm_New& d) { Type(d.Txt_FLEETID, "tv-demc"); }));
    EXPECT_EQ(dlg().Txt_FLEETID.Text(), "TV-DEMC");
    EXPECT_EQ(w().Lbl_ACID.Caption(), "X");
    EXPECT_FALSE(Show(
        aircraft_editor::kFleetCaption,
        [&](aircraft_editor::Frm_New& d) { d.Txt_FLEETID.Text("typed"); }, false));
    EXPECT_EQ(dlg().Txt_FLEETID.Text(), "TYPED"); // kept (upper-cased as it was left)
}

TEST_F(FrmNewTest, TheIdIsComposedFromItsThreeParts) {
    auto& d = dlg();
    Show(aircraft_editor::kNewCaption, [&](aircraft_editor::Frm_New& f) {
        // The part boxes keep their text from use to use, so the test starts them empty itself.
        f.Txt_ICAO.Text("");
        f.Txt_DSC.Text("");
        f.Txt_OPR.Text("");
        f.Txt_ACID.Text("");
        // Moving on to the next part leaves this one, which turns a310 into A310. After 322 the
        // move to the operator box composes A310-322- with an empty last part, and that stays
        // while sw is typed, since 4, 3 and 2 characters are not complete.
        Type(f.Txt_ICAO, "a310");
        Type(f.Txt_DSC, "322");
        Type(f.Txt_OPR, "sw");
        // Leaving a part box composes what stands; typing composes only a complete ID.
        EXPECT_EQ(f.Txt_ACID.Text(), "A310-322-");
        // The third operator letter makes the parts 4, 3 and 3 characters long, which with two
        // dashes is 12, and the ID is composed without leaving the box.
        Type(f.Txt_OPR, "r");
        EXPECT_EQ(f.Txt_ACID.Text(), "A310-322-SWR");
        EXPECT_EQ(f.Txt_OPR.Text(), "SWR");
        // A fifth character disappears at once.
        Type(f.Txt_DSC, "45");
        EXPECT_EQ(f.Txt_DSC.Text(), "3224");
        // SWRx keeps its small x because a part is upper-cased when it is left, and the box still
        // has the focus.
        Type(f.Txt_OPR, "xy");
        EXPECT_EQ(f.Txt_OPR.Text(), "SWRx");
    });
    // A three-letter ICAO part: composed only when a part box is left.
    Show(aircraft_editor::kNewCaption, [&](aircraft_editor::Frm_New& f) {
        f.Txt_ICAO.Text("");
        f.Txt_DSC.Text("");
        f.Txt_OPR.Text("");
        Type(f.Txt_ICAO, "b74");
        Type(f.Txt_DSC, "400");
        Type(f.Txt_OPR, "swr");
        // This was composed when the designator box was left. The operator typed since then did
        // not change it, as the ICAO part has three characters instead of four.
        EXPECT_EQ(f.Txt_ACID.Text(), "B74-400-");
        // Any other box would do here; what counts is that the operator box loses the focus.
        f.Txt_ACNAME.SetFocus();
        EXPECT_EQ(f.Txt_ACID.Text(), "B74-400-SWR");
    });
    // Designator 4 and operator 2 complete it, 4 and 3 do not.
    Show(aircraft_editor::kNewCaption, [&](aircraft_editor::Frm_New& f) {
        f.Txt_ICAO.Text("B738");
        f.Txt_DSC.Text("");
        f.Txt_OPR.Text("");
        // Parts of 4, 4 and 2 characters again make 12 with the dashes. A third operator letter
        // makes 13, so the emptied ID box below stays empty.
        Type(f.Txt_DSC, "800w");
        Type(f.Txt_OPR, "tv");
        EXPECT_EQ(f.Txt_ACID.Text(), "B738-800W-TV");
        f.Txt_ACID.Text("");
        Type(f.Txt_OPR, "a");
        EXPECT_EQ(f.Txt_ACID.Text(), "");
    });
    EXPECT_EQ(d.Txt_ICAO.Text(), "B738"); // the part boxes are never reset
}

TEST_F(FrmNewTest, TheLengthFamilyAndTheReservedCode) {
    struct Case {
        ui::TextBox* box;
        std::string_view caption;
        std::string typed;
        // True for the name and the ID, whose length is checked on leaving; the others are cut as
        // soon as the text changes.
        bool leave; // checked when the box is left
        std::string message, kept;
    };
    auto& d = dlg();
    // Each text is longer than its limit. The name has two leading blanks and 21 letters: 20
    // letters remain, so the blanks go before the cut, which would otherwise leave 18. The small
    // letters of the name and the ID come back as capitals because those boxes are left.
    const Case cases[] = {
        {&d.Txt_Rem, "NEW CRUISE RECORD", std::string(35, 'R'), false,
         "REMARK to long :  Max. Length = 30 !   ", std::string(30, 'R')},
        {&d.Txt_Desc, "NEW CRUISE RECORD", std::string(23, 'D'), false,
         "DESCRIPTION to long :  Max. Length = 22 !   ", std::string(22, 'D')},
        {&d.Txt_Code, "NEW CRUISE RECORD", "HSP1", false, "CODE to long :  Max. Length = 3 !   ",
         "HSP"},
        {&d.Txt_ACNAME, aircraft_editor::kNewCaption, "  " + std::string(21, 'n'), true,
         "NAME to long :  Max. Length = 20 !   ", std::string(20, 'N')},
        {&d.Txt_ACID, aircraft_editor::kNewCaption, std::string(13, 'i'), true,
         "ID to long :  Max. Length = 12 !   ", std::string(12, 'I')},
        {&d.Txt_FLEETID, aircraft_editor::kFleetCaption, std::string(21, 'F'), false,
         "FLEET ID to long :  Max. Length = 20 !   ", std::string(20, 'F')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        host.clear_boxes();
        Show(
            c.caption,
            [&](aircraft_editor::Frm_New&) {
                c.box->SetFocus();
                // Set in one step, so there is one change and one message. The count of one box
                // relies on it.
                c.box->Text(c.typed);
                // Moves the focus away while the dialog is still up, which starts the check on
                // leaving.
                if (c.leave) d.Cmd_Cancel.SetFocus();
            },
            false);
        ASSERT_EQ(host.boxes().size(), 1u);
        EXPECT_EQ(host.boxes()[0].text, c.message);
        EXPECT_EQ(host.boxes()[0].title, "STRING TO LONG!");
        EXPECT_EQ(c.box->Text(), c.kept);
    }
    // Exactly at the limit nothing is said; 21 and 22 description characters pass.
    host.clear_boxes();
    d.Txt_Rem.Text(std::string(30, 'r'));
    d.Txt_Desc.Text(std::string(22, 'd'));
    EXPECT_TRUE(host.boxes().empty());
    // NCR: refused at the third character typed, and as ncr when the box is left.
    Show("NEW CRUISE RECORD", [&](aircraft_editor::Frm_New&) {
        d.Txt_Code.Text("");
        // The comparison while typing heeds the case: NCR is emptied at its third character, ncr
        // stands until the box is left and upper-cased. Each way gives one message.
        Type(d.Txt_Code, "NCR");
        EXPECT_EQ(d.Txt_Code.Text(), "");
        Type(d.Txt_Code, "ncr");
        EXPECT_EQ(d.Txt_Code.Text(), "ncr");
        d.Txt_Rem.SetFocus();
        EXPECT_EQ(d.Txt_Code.Text(), "");
    });
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{"   Illegal Set-Name: NCR in use as Default !   ",
                                        "   Illegal Set-Name: NCR in use as Default !   "}));
}

// All three uses end by Cancel, and still the marks stay. Chk_FLEET is hidden under the NEW
// caption but keeps its value, and Chk_KFU, never clicked, shows that the marks do not spread.
TEST_F(FrmNewTest, CheckBoxesKeepTheirStateBetweenUses) {
    Show(
        aircraft_editor::kSaveAsCaption,
        [](aircraft_editor::Frm_New& d) { d.Chk_FLEET.user_click(); }, false);
    Show(
        "NEW CLIMB RECORD", [](aircraft_editor::Frm_New& d) { d.Chk_KAS.user_click(); }, false);
    Show(aircraft_editor::kNewCaption, nullptr, false);
    EXPECT_EQ(dlg().Chk_FLEET.Value(), ui::vbChecked);
    EXPECT_EQ(dlg().Chk_KAS.Value(), ui::vbChecked);
    EXPECT_EQ(dlg().Chk_KFU.Value(), ui::vbUnchecked);
}

} // namespace aced_test

namespace aced_test {

// Enter goes from the name to the ID and then to O K, passing over the three part boxes. In the
// second use the focus is not set by hand: it begins where the performance caption puts it, in the
// description, so the first Enter leads to the code.
TEST_F(EditorTest, EnterMovesThroughTheBoxesToOk) {
    Start();
    auto& d = dlg();
    Next_Dialog(
        [&](aircraft_editor::Frm_New& f) {
            f.Txt_ACNAME.SetFocus();
            f.user_key_down(ui::vbKeyReturn);
            EXPECT_EQ(f.ActiveControl(), &f.Txt_ACID);
            f.user_key_down(ui::vbKeyReturn);
            EXPECT_EQ(f.ActiveControl(), &f.Cmd_OK);
            // The part boxes have no Enter handling.
            f.Txt_ICAO.SetFocus();
            f.user_key_down(ui::vbKeyReturn);
            EXPECT_EQ(f.ActiveControl(), &f.Txt_ICAO);
        },
        false);
    d.Run(aircraft_editor::kNewCaption);
    Next_Dialog(
        [&](aircraft_editor::Frm_New& f) {
            f.user_key_down(ui::vbKeyReturn);
            EXPECT_EQ(f.ActiveControl(), &f.Txt_Code);
            f.user_key_down(ui::vbKeyReturn);
            EXPECT_EQ(f.ActiveControl(), &f.Txt_Rem);
            f.user_key_down(ui::vbKeyReturn);
            EXPECT_EQ(f.ActiveControl(), &f.Cmd_OK);
        },
        false);
    d.Run("NEW HOLDING RECORD");
}

} // namespace aced_test
