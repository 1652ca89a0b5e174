// New performance lists from the dictionary's header templates.
#include "tests/aircraft_editor/editor_fixture.h"

#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/line_codec.h"
#include "shared/aircraft/performance_format.h"
#include "shared/text/columns.h"

namespace aced_test {

namespace {

// What a test enters into the new-list dialog. The two ticks default to false, so an entry with
// three texts leaves both boxes unticked.
struct NewList {
    std::string description, code, remark;
    bool kas = false, kfu = false;
};

class PerfNewListTest : public EditorTest {
protected:
    // Ends on the performance frame without choosing a list, so a test decides for itself whether
    // one is open before it creates another.
    void SetUp() override {
        EditorTest::SetUp();
        Start();
        Open(kDemoId);
        w().Cmd_PERF.user_click();
    }
    // The dialog filled as a user does, then O K; the caption it showed is kept.
    void Fill(const NewList& n, bool ok = true) {
        // Only prepares the answer to the next dialog, so Fill has to come before the menu click
        // that opens it. The entries are captured by value because the handler runs after Fill has
        // returned, when a temporary passed as n is gone.
        Next_Dialog(
            [this, n](aircraft_editor::Frm_New& d) {
                caption = d.Caption();
                d.Txt_Desc.user_edit(n.description);
                d.Txt_Code.user_edit(n.code);
                d.Txt_Rem.user_edit(n.remark);
                d.Chk_KAS.Value(n.kas ? ui::vbChecked : ui::vbUnchecked);
                d.Chk_KFU.Value(n.kfu ? ui::vbChecked : ui::vbUnchecked);
            },
            ok);
    }
    // Counts matching entries instead of just finding one, so a result of 1 rules out both a
    // missing entry and a duplicate.
    int Listed(const std::string& file) {
        int n = 0;
        for (int i = 0; i < w().Lst_PERFED.ListCount(); ++i)
            if (aircraft::Header_File_Name(w().Lst_PERFED.List(i)) == file) ++n;
        return n;
    }
    // Set when the prepared dialog runs, so it holds the caption of the latest dialog and is
    // meaningful only after the menu click.
    std::string caption;
};

} // namespace

TEST_F(PerfNewListTest, EachMenuEntryMakesItsTypeUnderItsCaption) {
    const struct {
        // A pointer to member lets the table name the menu entry without a window; it is bound to
        // the open one at the click.
        ui::Menu aircraft_editor::frm_ACFTED::*menu;
        const char* caption;
        const char* file;
    } cases[] = {
        {&aircraft_editor::frm_ACFTED::mnu_CRUNew, "NEW CRUISE RECORD", "HSP.CRS"},
        {&aircraft_editor::frm_ACFTED::mnu_CLINew, "NEW CLIMB RECORD", "HSP.CLI"},
        {&aircraft_editor::frm_ACFTED::mnu_DECNew, "NEW DESCENT RECORD", "HSP.DEC"},
        {&aircraft_editor::frm_ACFTED::mnu_FLSNew, "NEW FL SELECT RECORD", "HSP.FLS"},
        {&aircraft_editor::frm_ACFTED::mnu_HLDNew, "NEW HOLDING RECORD", "HSP.HLD"},
    };
    for (const auto& c : cases) {
        // The code is typed in lower case and the file name is expected in upper case. The same
        // code serves all five types because the extension keeps their files apart, so no question
        // about overwriting comes up.
        Fill({"HIGH SPEED", "hsp", ""});
        (w().*c.menu).user_click();
        EXPECT_EQ(caption, c.caption);
        ASSERT_TRUE(Exists(kFolder + c.file)) << c.file;
        EXPECT_EQ(Listed(c.file), 1) << c.file;
        EXPECT_EQ(aircraft::Header_File_Name(w().PERFILE), c.file);
        EXPECT_EQ(w().Lst_VAL.ListCount(), 0);
        EXPECT_EQ(w().dchanged, 0); // widened in memory, yet unchanged
        EXPECT_EQ(w().Txt_PER(0).Visible(), true);
    }
}

TEST_F(PerfNewListTest, TheHeaderCarriesCodeDescriptionMarkersAndRemark) {
    // Description and remark are typed in lower case to show that both are stored in upper case.
    // The last two values tick both marker boxes.
    Fill({"high speed cruise", "HSP", "m80 demo", true, true});
    w().mnu_CRUNew.user_click();
    const std::string file = Read(kFolder + "HSP.CRS");
    // Written plain in the 5-character layout of the template, one line.
    EXPECT_EQ(file.substr(0, 30), "HIGH SPEED CRUISE      HSP.CRS");
    // The codes start at index 33 and are 5 characters wide, so the sixth begins at 58 and the
    // seventh at 63. Index 61 and index 66 are their fourth characters, where the tick puts a
    // percent sign.
    EXPECT_EQ(file.substr(61, 1), "%");
    EXPECT_EQ(file.substr(66, 1), "%");
    EXPECT_NE(file.find("<M80 DEMO!\r\n"), std::string::npos);
    // In memory the header is already widened to 8-character fields, which puts the remark at
    // index 119 although the file still has the narrow layout.
    EXPECT_EQ(w().PERFILE.substr(119), "M80 DEMO!");
    EXPECT_EQ(w().Lbl_FORMAT(5).Caption(), "KTA%");
    EXPECT_EQ(w().Lbl_FORMAT(6).Caption(), "KFF%");
    // Without the ticks, no markers.
    Fill({"LOW SPEED", "LSP", ""});
    w().mnu_CRUNew.user_click();
    const std::string plain = Read(kFolder + "LSP.CRS");
    // The same position as above, now holding the last letter of KTAS because the box was not
    // ticked.
    EXPECT_EQ(plain.substr(61, 1), "S");
    // The exclamation mark closes a remark, so an empty remark must not leave one behind.
    EXPECT_EQ(plain.find('!'), std::string::npos);
}

// A refused code must leave the number of listed entries as it was and give a message. Besides
// forbidden characters, the table holds a code that is too short and NCR, whose cruise list
// already exists.
TEST_F(PerfNewListTest, TheDialogRefusesCodesThatCannotNameTheFile) {
    for (const char* code : {"NCR", "HC", "..\\", "A/B", "A:B", "A.B", "A B", "H", "A*B", "A?B",
                             "A|B", "A<B", "A>B", "A\"B", "A\tB", "\x01", "A\x7f"}) {
        // Clearing the messages in each round makes the first box belong to the code under test
        // and not to an earlier one.
        host.clear_boxes();
        const int n = w().Lst_PERFED.ListCount();
        Fill({"BAD", code, ""});
        w().mnu_CRUNew.user_click();
        EXPECT_EQ(w().Lst_PERFED.ListCount(), n) << code;
        ASSERT_FALSE(host.boxes().empty()) << code;
        EXPECT_NE(host.boxes()[0].text.find("Illegal Set-Name"), std::string::npos) << code;
        // The one name rule: a control character names no file either.
        if (std::string(code) == "A\tB") {
            EXPECT_EQ(host.boxes()[0].text, "   Illegal Set-Name: no control character !   ");
        }
        // Pattern and path characters have a message of their own that lists them, different from
        // the one for control characters.
        if (std::string(code) == "A*B") {
            EXPECT_EQ(host.boxes()[0].text,
                      "   Illegal Set-Name: no \\ / : * ? | < > \" . or blank !   ");
        }
    }
    EXPECT_FALSE(Exists(kFolder + "HCR.CRS"));
    EXPECT_FALSE(Exists("Aircraft\\CRS"));
    // The pattern characters and those a Windows file name cannot hold name no list.
    for (const std::string& name : t.inst().list("Aircraft\\" + kDemoId))
        EXPECT_EQ(name.find_first_of("*?|<>\""), std::string::npos) << name;
    // NCR was among the refused codes, so the list already stored under that name must still start
    // with its old description.
    EXPECT_EQ(Read(kFolder + "NCR.CRS").substr(0, 17), "NORMAL CRUISE M78");
}

TEST_F(PerfNewListTest, AnExistingListIsReplacedOnlyWithConsent) {
    // The whole file is kept for comparison, so a declined question has to leave it identical, not
    // merely present.
    const std::string before = Read(kFolder + "LRC.CRS");
    host.clear_boxes();
    Fill({"REPLACED", "LRC", ""});
    host.queue_answer(ui::vbCancel);
    w().mnu_CRUNew.user_click();
    ASSERT_FALSE(host.boxes().empty());
    EXPECT_EQ(host.boxes()[0].text, "Overwrite existing file ?    ");
    EXPECT_EQ(host.boxes()[0].title, "REPLACE FILE");
    EXPECT_EQ(Read(kFolder + "LRC.CRS"), before);
    EXPECT_EQ(Listed("LRC.CRS"), 1);
    // The dialog has to be prepared again, because the first preparation was used up by the
    // declined attempt.
    Fill({"REPLACED", "LRC", ""});
    host.queue_answer(ui::vbOK);
    w().mnu_CRUNew.user_click();
    EXPECT_EQ(Read(kFolder + "LRC.CRS").substr(0, 8), "REPLACED");
    // The replaced list takes the place of its old entry; a second entry for the same file would
    // make this 2.
    EXPECT_EQ(Listed("LRC.CRS"), 1);
}

// A new list is written in the form the aircraft is kept in, so the encode mark stays and the
// next save keeps the aircraft encoded with its password.
TEST_F(PerfNewListTest, ANewListKeepsTheAircraftsEncodingAndPassword) {
    // The encoded round comes first and switches the aircraft back to plain at its end, which is
    // the state the second round starts from.
    for (bool encoded : {true, false}) {
        SCOPED_TRACE(encoded);
        if (encoded) {
            // The password is queued before the click that asks for it. It is entered as pw and
            // read back further down as PW.
            host.queue_input("pw");
            w().mnu_ENC.user_click();
            w().ACFT_SAVE();
            ASSERT_TRUE(aircraft::Is_Encoded_First_Line(Read("Aircraft\\A320-DEM-TVA.AIR")));
        }
        // Each round uses its own set code, so the second one creates a new file and does not run
        // into the overwrite question.
        Fill({"HIGH SPEED", encoded ? "HSE" : "HSP", ""});
        w().mnu_CRUNew.user_click();
        const std::string file = kFolder + (encoded ? "HSE.CRS" : "HSP.CRS");
        EXPECT_EQ(w().mnu_ENC.Checked(), encoded);
        EXPECT_EQ(aircraft::Is_Encoded_First_Line(Read(file)), encoded);
        // The header in memory is readable text in both rounds, even when the file just written is
        // encoded.
        EXPECT_EQ(w().PERFILE.substr(0, 10), "HIGH SPEED");
        w().mnu_save.user_click();
        const std::string air = Read("Aircraft\\A320-DEM-TVA.AIR");
        EXPECT_EQ(aircraft::Is_Encoded_First_Line(air), encoded);
        EXPECT_EQ(aircraft::Read_Passwords(t.inst(), kDemoId),
                  encoded ? std::vector<std::string>{"PW"} : std::vector<std::string>{});
        EXPECT_EQ(aircraft::Is_Encoded_First_Line(Read(file)), encoded);
        if (encoded) {
            // Back to plain for the second round.
            w().mnu_ENC.user_click();
            w().ACFT_SAVE();
        }
    }
}

TEST_F(PerfNewListTest, CancelOrAnEmptyBoxCreatesNothing) {
    const int n = w().Lst_PERFED.ListCount();
    // The entries are complete here, so only the cancelled dialog can prevent the list. The second
    // attempt is confirmed but lacks the description.
    Fill({"HIGH SPEED", "HSP", ""}, false);
    w().mnu_CRUNew.user_click();
    Fill({"", "HSP", ""});
    w().mnu_CRUNew.user_click();
    EXPECT_EQ(w().Lst_PERFED.ListCount(), n);
    EXPECT_FALSE(Exists(kFolder + "HSP.CRS"));
}

TEST_F(PerfNewListTest, ANewListThatIsNotMadeLeavesNoListOpen) {
    // Each row stops the creation at a different point: in the dialog, at an empty box, at the
    // check of the code, or at the overwrite question.
    const struct {
        const char* what;
        NewList fill;
        bool ok;
        int answer; // of "Overwrite existing file ?", 0 when it is not asked
    } cases[] = {
        {"cancelled", {"HOLDING", "HSP", ""}, false, 0},
        {"no description", {"", "HSP", ""}, true, 0},
        {"no set code", {"HOLDING", "", ""}, true, 0},
        {"refused set code", {"HOLDING", "A/B", ""}, true, 0},
        {"existing list kept", {"HOLDING", "OLD", ""}, true, ui::vbCancel},
    };
    // Gives the last case a file to collide with. Its contents are compared after each round to
    // show that it was not touched.
    t.write(kFolder + "OLD.HLD", "OLD HOLDING            OLD.HLD 1 CRU  GRW  TAS  FUEL <\r\n");
    const std::string old = Read(kFolder + "OLD.HLD");
    const std::string hld = Read(kFolder + "NCR.HLD");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An open list is needed first, otherwise finding none open afterwards would prove
        // nothing. The 60 lines confirm that NCR.HLD was really loaded.
        w().Lst_PERFED.ListIndex(-1);
        for (int i = 0; i < w().Lst_PERFED.ListCount(); ++i)
            if (aircraft::Header_File_Name(w().Lst_PERFED.List(i)) == "NCR.HLD")
                w().Lst_PERFED.user_choose(i);
        ASSERT_EQ(w().Lst_VAL.ListCount(), 60);
        Fill(c.fill, c.ok);
        // The answer is queued only for the case that asks the question, so that none is left over
        // for a later message.
        if (c.answer) host.queue_answer(c.answer);
        w().mnu_HLDNew.user_click();
        EXPECT_EQ(w().status, 1);
        Expect_No_List_Open();
        // A question would be answered O K: nothing may be left to keep.
        host.clear_boxes();
        w().Cmd_MAIN.user_click();
        EXPECT_TRUE(host.boxes().empty()) << host.boxes().front().text;
        EXPECT_EQ(Read(kFolder + "NCR.HLD"), hld);
        EXPECT_EQ(Read(kFolder + "OLD.HLD"), old);
        EXPECT_FALSE(Exists(kFolder + "HSP.HLD"));
        // Returns to the performance frame, since the next round chooses its list there.
        w().Cmd_PERF.user_click();
    }
}

TEST_F(PerfNewListTest, ANewListMadeFromARecordScreenIsShown) {
    // Leaves the performance frame first, so the creation itself has to bring it back, with the
    // status, the focus and the order of the frames.
    w().Cmd_MAIN.user_click();
    Fill({"HIGH SPEED", "HSP", ""});
    w().mnu_CRUNew.user_click();
    EXPECT_EQ(w().status, 1);
    EXPECT_EQ(aircraft::Header_File_Name(w().PERFILE), "HSP.CRS");
    EXPECT_EQ(w().ActiveControl(), &w().Lst_PERFED);
    // The performance frame is in front of the record screens.
    EXPECT_GT(w().Frame_REC.z_order(), w().Frame_ITEMS.z_order());
}

TEST_F(PerfNewListTest, TheMultiplierReachesTheFileWithTheListsSave) {
    Fill({"HIGH SPEED", "HSP", ""});
    w().mnu_CRUNew.user_click();
    w().Txt_ENG.user_edit("2");
    w().Lst_VAL.SetFocus();
    // So far the factor is only in the header in memory. It reaches the file when the frame is
    // left and the question about keeping changes is answered O K.
    EXPECT_EQ(w().PERFILE[31], '2');
    EXPECT_EQ(w().dchanged, 2); // a new factor is a change of the list
    host.queue_answer(ui::vbOK);
    w().Cmd_MAIN.user_click();
    EXPECT_EQ(Read(kFolder + "HSP.CRS")[31], '2');
    w().Cmd_PERF.user_click();
    // Leaving the frame closed the list, so it is looked up by file name and chosen again before a
    // line can be added.
    w().Lst_PERFED.ListIndex(-1);
    for (int i = 0; i < w().Lst_PERFED.ListCount(); ++i)
        if (aircraft::Header_File_Name(w().Lst_PERFED.List(i)) == "HSP.CRS")
            w().Lst_PERFED.user_choose(i);
    w().Txt_ENG.user_edit("2");
    w().Lst_VAL.SetFocus();
    const char* values[] = {"390", "60000", "800", "470", "2800", "0", "0"};
    for (int i = 0; i < 7; ++i) w().Txt_PER(i).user_edit(values[i]);
    w().Txt_PER(6).SetFocus();
    // A key press makes the frame look at the filled boxes again and enable ADD, which the next
    // click needs.
    w().user_key_down(ui::vbKeyEnd);
    w().Cmd_ADD.user_click();
    host.queue_answer(ui::vbOK);
    w().Cmd_MAIN.user_click();
    const std::string file = Read(kFolder + "HSP.CRS");
    EXPECT_EQ(file[31], '2');
    // Numbers are padded to six digits and two blanks, so 390 becomes 000390. The last two columns
    // carry no percent marker here and hold three digits and five blanks, which also makes 8
    // characters.
    EXPECT_NE(file.find("\r\n000390  060000  000800  000470  002800  000     000     \r\n"),
              std::string::npos);
}

} // namespace aced_test
