// FrmATC: loaded unseen at start-up, placed from the screen size, the text box takes the
// focus, O K and Enter accept only 118 <= f < 136, and a modal showing ends on an accepted one.
#include "tests/simexport/fs_fixture.h"

namespace fs_test {
namespace {

class AtcTest : public FsTest {
protected:
    void SetUp() override {
        FsTest::SetUp();
        Registry({});
        host.set_screen(19200, 14400);
        Start();
    }
    simexport::FrmATC& atc() { return static_cast<simexport::Program&>(*prg).atc(); }
    // Shows the dialog modally as the adventure writer does and lets `drive` act in it.
    void Ask(const std::function<void()>& drive) {
        atc().Txt_ATC.Text("");
        atc().Caption("Set ATC-Frequency of FIR : EGTT");
        host.queue_modal([drive](ui::Form&) { drive(); });
        atc().ShowModal();
    }
};

TEST_F(AtcTest, LoadedUnseenAndPlacedFromTheScreen) {
    EXPECT_TRUE(atc().Loaded());
    EXPECT_FALSE(atc().Visible());
    EXPECT_EQ(atc().Caption(), "  ATC-COM FREQUENCY");
    EXPECT_FALSE(atc().ControlBox());
    EXPECT_EQ(atc().Top(), (14400 - atc().Height()) / 2);
    EXPECT_EQ(atc().Left(), (19200 - atc().Width()) * 2 / 3);
    EXPECT_EQ(atc().Cmd_AtcOK.Caption(), "O K");
}

TEST_F(AtcTest, OkAcceptsOnlyTheAirband) {
    const struct {
        const char* typed;
        const char* after;
        bool hidden;
    } cases[] = {{"118", "118.000", true},   {"121.5", "121.500", true},
                 {"121,5", "121.000", true}, {"135.975", "135.975", true},
                 {"136", "", false},         {"117.99", "", false},
                 {"abc", "", false},         {"", "", false}};
    for (const auto& c : cases) {
        Ask([&] {
            atc().Txt_ATC.user_edit(c.typed);
            atc().Cmd_AtcOK.user_click();
            EXPECT_EQ(atc().Txt_ATC.Text(), c.after) << c.typed;
            EXPECT_EQ(atc().Visible(), !c.hidden) << c.typed;
            // A refused entry hands the focus back to the text box.
            if (!c.hidden) {
                EXPECT_TRUE(atc().Txt_ATC.has_focus()) << c.typed;
            }
        });
    }
}

TEST_F(AtcTest, EnterActsAsOkAndTheDialogIsReused) {
    Ask([&] {
        EXPECT_TRUE(atc().Txt_ATC.has_focus());
        atc().user_key_down(13);
        EXPECT_TRUE(atc().Visible());
        atc().Txt_ATC.user_edit("119.25");
        atc().user_key_down(13);
        EXPECT_FALSE(atc().Visible());
    });
    EXPECT_EQ(atc().Txt_ATC.Text(), "119.250");
    EXPECT_EQ(atc().Caption(), "Set ATC-Frequency of FIR : EGTT");
    // Shown again, the focus goes straight to the box.
    Ask([&] {
        EXPECT_TRUE(atc().Txt_ATC.has_focus());
        atc().Cmd_AtcOK.SetFocus();
        atc().user_activate();
        EXPECT_TRUE(atc().Txt_ATC.has_focus());
        atc().Txt_ATC.user_edit("124.1");
        atc().user_key_down(13);
    });
    EXPECT_EQ(atc().Txt_ATC.Text(), "124.100");
}

} // namespace
} // namespace fs_test
