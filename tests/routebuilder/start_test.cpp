// The route builder's start: Init_ROUT and the window's load up to the first section set-up.
#include "router_fixture.h"

#include "routebuilder/core/init_rout.h"

namespace routebuilder_test {
namespace {

using RouterStart = RouterTest;

// An empty first line gives an empty cycle; the search does not go on to the second line, although
// that one holds a valid value.
TEST_F(RouterStart, CycleComesFromTheFirstLineOfCycleInf) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::string cycle;
    };
    for (const Case& c :
         {Case{"absent", std::nullopt, ""}, Case{"cycle", "200303\r\nX\r\n", "200303"},
          Case{"empty first line", "\r\n200303\r\n", ""}}) {
        SCOPED_TRACE(c.name);
        // The cases share one installation, so the file of the case before must go first. Removing
        // a file that does not exist is no error.
        fs::remove(root_ / "NAVDB" / "Cycle.inf");
        if (c.file) Write(root_ / "NAVDB" / "Cycle.inf", *c.file);
        Start();
        EXPECT_EQ(s().nav_cycle, c.cycle);
        // An empty cycle leaves its label and both blanks in the caption.
        EXPECT_EQ(w().Caption(),
                  "XVK-Router  - NAV-Cycle: " + c.cycle + " - EDIT MAIN ROUTE - UNKNOWN");
    }
}

// Calls Init_ROUT directly on a context without its window. The second call shows that the owner
// is read anew and replaces the earlier text, 300 characters coming back as 255.
TEST_F(RouterStart, OwnerTextIsTheSystemUserUpToItsNul) {
    Make();
    prg().library().set_user_name("Dispatch Owner");
    routebuilder::Init_ROUT(prg());
    EXPECT_EQ(s().owner_text, "Dispatch Owner");
    // The library cuts a text to 255 bytes and ends it with a NUL.
    prg().library().set_user_name(std::string(300, 'o'));
    routebuilder::Init_ROUT(prg());
    EXPECT_EQ(s().owner_text, std::string(255, 'o'));
}

// The database files are present but empty here, which is enough to start; what the window then
// shows comes from its own defaults and not from navigation data.
TEST_F(RouterStart, StartLeavesEverythingEmptyAndTheSaveAndTrackCommandsAsDesigned) {
    Write(root_ / "NAVDB" / "Cycle.inf", "200303\r\n");
    Start();
    EXPECT_EQ(w().Caption(), "XVK-Router  - NAV-Cycle: 200303 - EDIT MAIN ROUTE - UNKNOWN");
    EXPECT_TRUE(w().Visible());
    EXPECT_FALSE(t().Visible());
    // -1 stands for no unsaved change; 0 would mean there is one.
    EXPECT_EQ(s().route_saved, -1);
    EXPECT_EQ(s().mtt_prefix, 23);
    EXPECT_EQ(s().map_scale, 1);
    EXPECT_EQ(s().edit_mode, routebuilder::kEditMain);
    EXPECT_EQ(s().route_section, 0);
    EXPECT_EQ(s().airports_set, 0);
    EXPECT_EQ(s().map_area, "EUR");
    EXPECT_EQ(s().status_text, "UNKNOWN");
    // Each of these lists is named in the failure message, as the loop alone would not tell which
    // one had rows.
    for (ui::ListBox* l : {&t().LstSID, &t().LstRTD, &t().LstARD, &t().LstFPL, &w().LstMAP,
                           &t().LstNEW, &t().Lst_DAT, &t().Lst_IND})
        EXPECT_EQ(l->ListCount(), 0) << l->Name();
    EXPECT_EQ(Rows(t().Lst_ALVL), (std::vector<std::string>{"050", "100", "180", "240", "300",
                                                            "340", "390", "450", "630"}));
    EXPECT_EQ(w().Chk_HIGH.Value(), ui::vbChecked);
    EXPECT_EQ(w().Chk_LOW.Value(), ui::vbUnchecked);
    EXPECT_EQ(w().Chk_DCT.Value(), ui::vbChecked);
    // -1 is no choice made.
    EXPECT_EQ(w().cbo_DEF1.ListIndex(), -1);
    EXPECT_EQ(w().cbo_DEF2.ListIndex(), -1);
    EXPECT_FALSE(w().cboAWY.Enabled());
    EXPECT_FALSE(w().cboTO.Enabled());
    // In main mode the main route's save is open, while the saves for the other kinds of route
    // stay closed.
    EXPECT_TRUE(w().mnu_Rsave.Enabled());
    for (ui::Menu* m : {&w().mnu_RALTSave, &w().mnu_RTRSave, &w().mnu_ROTS_Gen, &w().mnu_TRACK})
        EXPECT_FALSE(m->Enabled()) << m->Name();
    EXPECT_FALSE(w().Toolbar1.ButtonVisible(23));
    EXPECT_FALSE(w().Toolbar1.ButtonVisible(24));
    // Whether this button is enabled is separate from whether it is visible, which depends on the
    // layout.
    EXPECT_FALSE(w().Cmd_MTT.Enabled());
    EXPECT_TRUE(w().CmdSID.Enabled());
    EXPECT_TRUE(w().CmdARD.Enabled());
    EXPECT_FALSE(w().cmdADD.Enabled());
    // The pointer is back to normal once the start is over.
    EXPECT_EQ(host().mouse_pointer(), ui::vbDefault);
    EXPECT_EQ(apt().cboAPT.ListIndex(), -1);
    EXPECT_EQ(prg().library().program_version(), "XVK_ROUT V1.0.0");
}

// Each window handles the key itself, so the second press goes to the work tables. They are hidden
// and not unloaded, which keeps the lists the rest of the program works on.
TEST_F(RouterStart, F12ShowsTheWorkTablesAndF12ThereHidesThem) {
    Start();
    w().user_key_down(ui::vbKeyF12);
    EXPECT_TRUE(t().Visible());
    EXPECT_EQ(t().Caption(), "DEBUG XVK ...");
    t().user_key_down(ui::vbKeyF12);
    EXPECT_FALSE(t().Visible());
    EXPECT_TRUE(t().Loaded());
}

} // namespace
} // namespace routebuilder_test
