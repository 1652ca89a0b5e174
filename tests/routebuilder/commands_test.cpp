// The route builder window's commands: the tool-bar dispatch, the save and exit commands, the
// open commands that change nothing when nothing was opened, the keys, the map print-out, the
// file-delete dialogs, the enabled states of the save and route-set menus, and the autorouter's
// start and stop display around a stand-in run.
#include "route_files_fixture.h"

#include "routebuilder/tracks/frm_ots.h"
#include "shared/windows/frm_del_file.h"

namespace routebuilder_test {
namespace {

// Drives the route builder window as a user would, with tool-bar clicks, menu clicks and key
// presses, and then checks its lists, its state and what reached the host. SetUp puts recorders in
// place of the map's drawing hooks; they append to calls_, so a test clears calls_ just before the
// action it measures. File choices, message answers and modal dialogs are queued on the host
// before the command that uses them. Some tests write state such as edit_mode or route_saved
// directly to reach a situation without the commands that normally lead there.
class RouterCommands : public RouteFilesTest {
protected:
    // The base SetUp has to run first, because prg() is used straight after it. The replaced hooks
    // draw nothing; they add a word with the argument, such as "in 1" for Map_ZoomIn(1), so a test
    // can compare both the calls and their order.
    void SetUp() override {
        RouteFilesTest::SetUp();
        auto& m = prg().map;
        m.Map_Redraw = [this] { calls_.push_back("redraw"); };
        m.Map_NAT = [this](char d) { calls_.push_back(std::string("nat ") + d); };
        m.Map_Over = [this] { calls_.push_back("over"); };
        m.Map_ZoomIn = [this](int f) { calls_.push_back("in " + std::to_string(f)); };
        m.Map_ZoomOut = [this](int f) { calls_.push_back("out " + std::to_string(f)); };
    }
    // The key is turned into a position and the click is sent by position, so tests that use keys
    // keep working when a button moves. Tests that mean one fixed place, such as 23 or 24, click
    // by number instead.
    void Tool(const char* key) { w().Toolbar1.user_button_click(w().Toolbar1.position_of(key)); }
    bool Pressed(const char* key) {
        return w().Toolbar1.ButtonValue(w().Toolbar1.position_of(key));
    }
    // The order is fixed: main save, alternate save, trunc save, then the route-set menu. Callers
    // compare the whole list, so an expected list must name all four in this order.
    std::vector<std::string> Menus() {
        std::vector<std::string> m;
        for (ui::Menu* i : {&w().mnu_Rsave, &w().mnu_RALTSave, &w().mnu_RTRSave, &w().mnu_ROTS_Gen})
            m.push_back(i->Name() + (i->Enabled() ? "=on" : "=off"));
        return m;
    }
    // The five points of the demo route's enroute section in the route list.
    void Open_Enroute() {
        Open("EIDWKBOS.001");
        // A failed ASSERT here leaves only this helper, not the calling test, which then runs on
        // with whatever was opened.
        ASSERT_EQ(s().route_section, routebuilder::kSectionEnroute);
        ASSERT_GE(w().LstMAP.ListCount(), 5);
    }
    std::vector<std::string> calls_;
};

TEST_F(RouterCommands, TheNatButtonsShowOneDirectionAndTheLayersRedraw) {
    Tool("M_NATW");
    EXPECT_TRUE(Pressed("M_NATW"));
    // Drops what the first click recorded, so that the comparison below sees the second click
    // alone.
    calls_.clear();
    Tool("M_NATE");
    EXPECT_TRUE(Pressed("M_NATE"));
    EXPECT_FALSE(Pressed("M_NATW"));
    // The direction is handed to the map before the redraw; the other way round the map would be
    // drawn with the old direction.
    EXPECT_EQ(calls_, (std::vector<std::string>{"nat E", "redraw"}));
    // Releasing the pressed one leaves none.
    Tool("M_NATE");
    EXPECT_FALSE(Pressed("M_NATE"));
    EXPECT_FALSE(Pressed("M_NATW"));
    calls_.clear();
    // The grid starts out pressed, so a single click releases it. Were it to start released, the
    // check after the click would mean the opposite.
    ASSERT_TRUE(Pressed("M_GRID"));
    Tool("M_GRID");
    EXPECT_FALSE(Pressed("M_GRID"));
    EXPECT_EQ(calls_, std::vector<std::string>{"redraw"});
    for (const char* key : {"M_APT", "M_VOR", "M_NDB", "M_WPT", "FIR", "M_GC", "COUNTRY"}) {
        calls_.clear();
        Tool(key);
        // One redraw and nothing else: a layer button must not touch the NAT direction or redraw
        // twice.
        EXPECT_EQ(calls_, std::vector<std::string>{"redraw"}) << key;
    }
}

TEST_F(RouterCommands, OverviewZoomAndTheGapAtDoGc) {
    Open_Enroute();
    ASSERT_TRUE(w().mnu_TRACK.Enabled());
    // Opening the route has used the map hooks' record too, so it is emptied before the overview
    // click.
    calls_.clear();
    Tool("OVER");
    EXPECT_EQ(s().overview_mode, 1);
    EXPECT_FALSE(w().mnu_TRACK.Enabled());
    EXPECT_FALSE(w().Toolbar1.ButtonVisible(23));
    EXPECT_FALSE(w().Toolbar1.ButtonVisible(24));
    EXPECT_FALSE(w().Cmd_MTT.Enabled());
    Tool("Z_UP");
    Tool("Z_DOWD");
    // One list covers three clicks: the overview calls Map_Over without a separate redraw, and
    // both zoom buttons pass 1. The zoom keys pass other numbers, 0 without Ctrl and 2 with it.
    EXPECT_EQ(calls_, (std::vector<std::string>{"over", "in 1", "out 1"}));
    // Position 23 is a gap: nothing is bound to it.
    EXPECT_EQ(w().Toolbar1.Button(23).style, ui::tbrPlaceholder);
    // The editor snapshot, the host's events and the map calls are checked together, so an effect
    // of the click in any of the three places would show.
    const auto before = Editor();
    host().clear_events();
    calls_.clear();
    w().Toolbar1.user_button_click(23);
    EXPECT_EQ(Editor(), before);
    EXPECT_TRUE(host().events().empty());
    EXPECT_TRUE(calls_.empty());
}

TEST_F(RouterCommands, AddAndDelRunOnlyWhileTheirButtonsAreEnabled) {
    Open_Enroute();
    int deletes = 0;
    // The counter takes the place of the real delete handler. DEL therefore removes no row, which
    // is why the count at the end is points + 1 and not points.
    w().cmdDEL.on_click = [&] { ++deletes; };
    const int points = w().LstMAP.ListCount();
    // ADD needs a candidate in LstNEW. With one waiting, an unchanged route list can only come
    // from the disabled button and not from having nothing to add.
    t().LstNEW.AddItem(w().LstMAP.List(0));
    w().cmdADD.Enabled(false);
    w().cmdDEL.Enabled(false);
    Tool("ADD");
    Tool("DEL");
    EXPECT_EQ(w().LstMAP.ListCount(), points);
    EXPECT_EQ(deletes, 0);
    // route_saved is -1 while there is nothing to save and drops to 0 on a change. The disabled
    // commands must leave it at -1; the working ADD below turns it to 0.
    EXPECT_EQ(s().route_saved, -1);
    w().cmdADD.Enabled(true);
    w().cmdDEL.Enabled(true);
    Tool("ADD");
    Tool("DEL");
    EXPECT_EQ(w().LstMAP.ListCount(), points + 1);
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(s().route_saved, 0);
}

TEST_F(RouterCommands, SaveInTheTruncModeSavesOnlyTheTruncRoute) {
    Open_Enroute();
    // The mode is set directly, without the command that starts a trunc route, so the opened main
    // route stays in the lists.
    s().edit_mode = routebuilder::kEditTrunc;
    w().CmdSID.Enabled(false);
    w().CmdARD.Enabled(false);
    // An empty file choice stands for a cancelled dialog. The dialog still leaves its title in the
    // host's events, which is enough to tell which save was asked for.
    host().queue_file(std::nullopt);
    host().clear_events();
    Tool("SAVE");
    ASSERT_FALSE(host().events().empty());
    // The trunc dialog must be the first event; a main-route dialog opened before it would take
    // index 0.
    EXPECT_NE(host().events()[0].find("Save Trunc Route .."), std::string::npos)
        << host().events()[0];
    EXPECT_FALSE(fs::exists(root_ / "Flplan" / "FS2K"));
    // In the main mode the route file comes first, then the two plans.
    s().edit_mode = routebuilder::kEditMain;
    host().queue_file(Suite("Flplan\\Flightplans\\EIDWKBOS.009"));
    Tool("SAVE");
    EXPECT_TRUE(fs::exists(root_ / "Flplan" / "Flightplans" / "EIDWKBOS.009"));
    EXPECT_TRUE(fs::exists(root_ / "Flplan" / "FS2K" / "ROUTE" / "EIDWKBOS-RTE.PLN"));
    // A cancelled save dialog writes neither.
    fs::remove_all(root_ / "Flplan" / "FS2K");
    host().queue_file(std::nullopt);
    Tool("SAVE");
    EXPECT_FALSE(fs::exists(root_ / "Flplan" / "FS2K"));
}

TEST_F(RouterCommands, ExitAsksOnlyAfterAChangeThatNoMainOrAlternateSaveCovered) {
    struct Case {
        const char* name;
        std::function<void()> before;
        bool asks;
    };
    const std::vector<Case> cases = {
        {"after start-up", [] {}, false},
        {"after an open", [this] { Open("EIDWKBOS.001"); }, false},
        {"after an add and a main save",
         [this] {
             Open("EIDWKBOS.001");
             // Writing 0 directly marks the route as changed without a real edit; the main save
             // that follows has to take the mark away again.
             s().route_saved = 0;
             Save_As("Flplan\\Flightplans\\EIDWKBOS.007");
         },
         false},
        {"after an add", [this] { s().route_saved = 0; }, true},
        {"after an add and a trunc save",
         [this] {
             Open("EIDWKBOS.001");
             s().route_saved = 0;
             host().queue_file(Suite("Flplan\\Trunc\\T@TEST_PIECE.001"));
             // A trunc save writes its file but does not cover the change in the main route, so
             // EXIT must still ask.
             h().mnu_RTRSave_Click();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh start, because a case that does not ask ends the program and
        // hides the window.
        Start();
        c.before();
        host().clear_boxes();
        // The answer is queued for every case, including those in which no question should come
        // up; there it is simply not used.
        host().queue_answer(ui::vbYes);
        Tool("EXIT");
        // Questions are counted by their text, so another box shown on the way out does not count
        // as one.
        std::size_t questions = 0;
        for (const auto& b : host().boxes())
            if (b.text == "Return to SAVE changed Routing before EXIT ? ") {
                ++questions;
                EXPECT_EQ(b.title, "XVK ROUTER");
                EXPECT_EQ(b.style, ui::vbYesNo | ui::vbQuestion);
            }
        EXPECT_EQ(questions, c.asks ? 1u : 0u);
        // Yes keeps the window and the route.
        EXPECT_EQ(w().Visible(), c.asks);
        EXPECT_EQ(host().ended(), !c.asks);
    }
}

TEST_F(RouterCommands, TheSectionKeysAndTheAirwayLevelKeys) {
    Open_Enroute();
    // F9 and F10 toggle the levels only en route and without a direct point.
    ASSERT_EQ(w().Chk_HIGH.Value(), ui::vbChecked);
    // nav_pick 1 means that a point from the direct search is picked. F9 must then leave the level
    // as it was, and works again once the pick is back at 0.
    s().nav_pick = 1;
    w().user_key_down(ui::vbKeyF9);
    EXPECT_EQ(w().Chk_HIGH.Value(), ui::vbChecked);
    s().nav_pick = 0;
    w().user_key_down(ui::vbKeyF10);
    EXPECT_EQ(w().Chk_LOW.Value(), ui::vbChecked);
    w().user_key_down(ui::vbKeyF9);
    EXPECT_EQ(w().Chk_HIGH.Value(), ui::vbUnchecked);
    // F1 selects the departure section, and asks for the quick help.
    host().clear_events();
    w().user_key_down(ui::vbKeyF1);
    EXPECT_EQ(s().route_section, routebuilder::kSectionDeparture);
    EXPECT_TRUE(w().Opt_SID.Value());
    bool help = false;
    for (const std::string& e : host().events())
        help = help || e.find("xvk_help.chm") != std::string::npos;
    EXPECT_TRUE(help);
    // The departure section is now active, so F10 must do nothing. The value is read first and
    // compared, so the check does not depend on which state the box is in.
    const int low = w().Chk_LOW.Value();
    w().user_key_down(ui::vbKeyF10);
    EXPECT_EQ(w().Chk_LOW.Value(), low);
    // F3 rebuilds the enroute section, F2 the destination's; F11 asks the autorouter to stop.
    w().user_key_down(ui::vbKeyF3);
    EXPECT_EQ(s().route_section, routebuilder::kSectionEnroute);
    w().user_key_down(ui::vbKeyF2);
    EXPECT_EQ(s().route_section, routebuilder::kSectionArrival);
    w().user_key_down(ui::vbKeyF11);
    // F11 only asks for a stop: mtt_stop becomes -1 while mtt_abort stays 0. A click on button 24
    // during a run sets both to -1.
    EXPECT_EQ(s().mtt_stop, -1);
    EXPECT_EQ(s().mtt_abort, 0);
    // QUICK - HELP acts as F1.
    w().mnu_QHELP.user_click();
    EXPECT_EQ(s().route_section, routebuilder::kSectionDeparture);
    calls_.clear();
    // Key 107 zooms in and key 109 zooms out. Without a mask the map gets 0 and with Ctrl it gets
    // 2, so neither is mistaken for the tool-bar's 1.
    w().user_key_down(107, 0);
    w().user_key_down(109, ui::vbCtrlMask);
    EXPECT_EQ(calls_, (std::vector<std::string>{"in 0", "out 2"}));
}

TEST_F(RouterCommands, CtrlDeleteCutsTheSectionBackToItsFirstPoint) {
    Open_Enroute();
    while (w().LstMAP.ListCount() > 5) w().LstMAP.RemoveItem(w().LstMAP.ListCount() - 1);
    // Copied before the key press, since the command rewrites the list the text comes from.
    const std::string first = w().LstMAP.List(0);
    w().user_key_down(ui::vbKeyDelete, ui::vbCtrlMask);
    EXPECT_EQ(Rows(w().LstMAP), std::vector<std::string>{first});
    // The enroute section list must be cut along with the shown list; if only one were cut, the
    // window and the stored section would disagree.
    ASSERT_EQ(t().LstRTD.ListCount(), 1);
    EXPECT_EQ(t().LstRTD.List(0), first);
    EXPECT_EQ(s().proc_pick, 0);
    EXPECT_EQ(s().route_saved, 0);
    // With an empty route list Delete does nothing.
    int deletes = 0;
    // The counter shows whether Delete reaches the DEL button at all. Plain Delete and Ctrl+Delete
    // are both tried on the empty list, and neither may press it or change the editor.
    w().cmdDEL.on_click = [&] { ++deletes; };
    w().LstMAP.Clear();
    const auto before = Editor();
    w().user_key_down(ui::vbKeyDelete);
    w().user_key_down(ui::vbKeyDelete, ui::vbCtrlMask);
    EXPECT_EQ(deletes, 0);
    EXPECT_EQ(Editor(), before);
}

TEST_F(RouterCommands, ThePrintOutNeedsThePrinterFontAndNamesTheRoute) {
    Open_Enroute();
    // Only the first four characters are replaced and the rest of the airport row is kept. The
    // title takes just these four, so EGLL and KJFK appear without the rest of the row.
    w().Txt_APT1.Text("EGLL" + w().Txt_APT1.Text().substr(4));
    w().Txt_APT2.Text("KJFK" + w().Txt_APT2.Text().substr(4));
    EXPECT_EQ(h().Print_Title(), "           EGLL - KJFK :   E N R O U T E");
    s().route_section = routebuilder::kSectionDeparture;
    EXPECT_EQ(h().Print_Title(), "           EGLL - KJFK :   D E P A R T U R E");
    s().route_section = routebuilder::kSectionArrival;
    EXPECT_EQ(h().Print_Title(), "           EGLL - KJFK :   D E S T I N A T I O N");
    // The fixture's XVK.INI names Courier New: a printer with it prints one page.
    host().set_printer_fonts({"Arial", "Courier New"});
    // Gives the map canvas something to print.
    w().picMAP.canvas().Line(0, 0, 100, 100, ui::vbRed);
    Tool("M_PRINT");
    ASSERT_EQ(host().printed().size(), 1u);
    ASSERT_EQ(host().printed()[0].pages.size(), 1u);
    EXPECT_TRUE(host().boxes().empty());
    // The map goes at 200, 100 printer pixels, but at 600 dpi under the title it would hide.
    const ui::Canvas& page = host().printed()[0].pages[0];
    // Items are taken by place: the title is the third item on the page and the map the last.
    // std::get throws if the item there is of another kind, so a changed print order fails the
    // test.
    const auto& title = std::get<ui::TextItem>(page.items()[2].shape);
    EXPECT_EQ(title.text, h().Print_Title());
    const auto& map = std::get<ui::PictureItem>(page.items().back().shape);
    EXPECT_DOUBLE_EQ(map.x, 200);
    // map.y is in printer pixels and title.y in twips, so the map's place is converted first. Ten
    // points are 200 twips, 20 to the point. At 600 dpi a pixel is 1440 / 600 = 2.4 twips, so 100
    // pixels would be only 240 twips down the page.
    EXPECT_GE(map.y * page.twips_per_pixel(), title.y + 200) << "below the 10-point title";
    // Without the font nothing prints, and every later print-out fails the same way.
    s().pfont.clear();
    // Two rounds, since the first failure must not leave something behind that lets the second
    // print. The boxes are not cleared in between, so round i expects i + 1 of them.
    for (int i = 0; i < 2; ++i) {
        Tool("M_PRINT");
        ASSERT_EQ(host().boxes().size(), static_cast<std::size_t>(i + 1));
        EXPECT_EQ(host().boxes()[i].text, "Could not find Printer and Font !   ");
        EXPECT_EQ(host().boxes()[i].title, "FILE OPEN ERROR ...");
        EXPECT_EQ(ui::message_icon(host().boxes()[i].style), ui::vbCritical);
    }
    // Still the one print-out from before, so neither failed attempt reached the printer.
    EXPECT_EQ(host().printed().size(), 1u);
}

TEST_F(RouterCommands, EachDeleteCommandOpensTheDialogOnItsFolder) {
    struct Case {
        ui::Menu* menu;
        const char* folder;
        std::vector<std::string> patterns;
        bool backup;
    };
    const std::vector<Case> cases = {
        {&w().mnu_RDel, "Flplan/Flightplans", {"*.*"}, true},
        {&w().mnu_RALTDel, "Flplan/Alternate", {"*.*"}, true},
        {&w().mnu_RTRDel, "Flplan/Trunc", {"*.*"}, true},
        {&w().mnu_ROTS_Del, "Flplan/OTS", {"*.*"}, true},
        {&w().mnu_ROTS_DelIMP, "Weather/ots_imp", {"*.*"}, false},
        {&w().mnu_WDEL, "Weather/UWX", {"*.*U", "*.*"}, true},
        {&w().mnu_DELMetar, "Weather/METAR", {"*.*"}, true},
    };
    // One dialog object serves all the cases. Its pattern list is compared whole, so rows left
    // from the case before would fail the next one.
    shared::Frm_Del_File& d = prg().del_file();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        fs::remove_all(root_ / c.folder); // a missing folder is made first
        std::vector<std::string> patterns;
        bool frame = false;
        std::string path;
        // The action runs while the dialog is open. It copies the values out and hides the form,
        // which lets the menu click below return; the checks come afterwards on the copies.
        host().queue_modal([&](ui::Form&) {
            patterns = Rows(d.Cbo_Pattern);
            frame = d.Frame1.Enabled();
            path = d.File1.Path();
            d.Hide();
        });
        c.menu->user_click();
        EXPECT_EQ(patterns, c.patterns);
        EXPECT_EQ(frame, c.backup);
        // The first slash of the folder is turned into a backslash, as in "Flplan/OTS" to
        // "Flplan\OTS", because the dialog holds the path in Windows form.
        EXPECT_EQ(path,
                  Suite(std::string(c.folder).replace(std::string(c.folder).find('/'), 1, "\\")));
        EXPECT_TRUE(fs::is_directory(root_ / c.folder));
        // The Backup folder goes with the enabled frame: it is made for the cases that offer a
        // backup and must be absent for the imported tracks.
        EXPECT_EQ(fs::is_directory(root_ / c.folder / "Backup"), c.backup);
    }
}

TEST_F(RouterCommands, TheSaveAndRouteSetMenusFollowTheRouteCommands) {
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> menus;
    };
    const std::vector<Step> steps = {
        {"start-up",
         [] {},
         {"mnu_Rsave=on", "mnu_RALTSave=off", "mnu_RTRSave=off", "mnu_ROTS_Gen=off"}},
        {"open route",
         [this] { Open("EIDWKBOS.001"); },
         {"mnu_Rsave=on", "mnu_RALTSave=off", "mnu_RTRSave=off", "mnu_ROTS_Gen=on"}},
        {"new alternate route",
         [this] { h().mnu_RALTNew_Click(); },
         {"mnu_Rsave=off", "mnu_RALTSave=on", "mnu_RTRSave=off", "mnu_ROTS_Gen=off"}},
        {"new trunc route",
         [this] { h().mnu_RTRNew_Click(); },
         {"mnu_Rsave=off", "mnu_RALTSave=off", "mnu_RTRSave=on", "mnu_ROTS_Gen=off"}},
        {"new route",
         [this] { Tool("NEW_RTG"); },
         {"mnu_Rsave=on", "mnu_RALTSave=off", "mnu_RTRSave=off", "mnu_ROTS_Gen=off"}},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        // The steps build on each other with no new start between them. Each row therefore also
        // shows that the menus of the mode before were switched off again; reordering the rows
        // changes what they test.
        st.act();
        EXPECT_EQ(Menus(), st.menus);
    }
}

TEST_F(RouterCommands, TheTrackCommandsAndTheOverviewFollowTheSections) {
    // The TRACK menu, buttons 23 and 24 and Cmd_MTT go together; then the overview flag.
    const auto state = [this] {
        // The TRACK menu is the reference and the other three controls are compared with it, so
        // the returned text needs only one track value.
        const bool track = w().mnu_TRACK.Enabled();
        EXPECT_EQ(w().Toolbar1.ButtonVisible(23), track);
        EXPECT_EQ(w().Toolbar1.ButtonVisible(24), track);
        EXPECT_EQ(w().Cmd_MTT.Enabled(), track);
        return std::string(track ? "track=on" : "track=off") +
               " overview=" + std::to_string(s().overview_mode);
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        const char* state;
    };
    // Leaving the overview by a click in the route list clears the flag but does not bring the
    // track commands back; that takes choosing the enroute section. The rows run in this order on
    // one window.
    const std::vector<Step> steps = {
        {"start-up", [] {}, "track=off overview=0"},
        {"open route: enroute between SID and STAR points", [this] { Open_Enroute(); },
         "track=on overview=0"},
        {"overview", [this] { Tool("OVER"); }, "track=off overview=1"},
        {"a click in the route list", [this] { w().LstMAP.user_choose(0); },
         "track=off overview=0"},
        {"SID option", [this] { w().Opt_SID.user_click(); }, "track=off overview=0"},
        {"enroute section", [this] { w().Opt_RTD.user_click(); }, "track=on overview=0"},
        {"overview again", [this] { Tool("OVER"); }, "track=off overview=1"},
        {"a section chosen", [this] { w().Opt_SID.user_click(); }, "track=off overview=0"},
        {"enroute section again", [this] { w().Opt_RTD.user_click(); }, "track=on overview=0"},
        {"STAR option", [this] { w().Opt_ARD.user_click(); }, "track=off overview=0"},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        st.act();
        EXPECT_EQ(state(), st.state);
    }
}

TEST_F(RouterCommands, AnOpenThatOpensNothingChangesNothing) {
    // Open Altenate Route cancelled while a main route is edited.
    Open("EIDWKBOS.001");
    const auto main_route = Editor();
    const auto menus = Menus();
    // The captions are copied because a switch to the alternate mode would rename these options,
    // even with the lists unchanged.
    const std::vector<std::string> options{w().Opt_SID.Caption(), w().Opt_ARD.Caption()};
    host().queue_file(std::nullopt);
    w().mnu_RALTLoad.user_click();
    EXPECT_EQ(Editor(), main_route);
    EXPECT_EQ(Menus(), menus);
    EXPECT_EQ(s().edit_mode, routebuilder::kEditMain);
    EXPECT_EQ((std::vector<std::string>{w().Opt_SID.Caption(), w().Opt_ARD.Caption()}), options);
    // Open Route given a damaged file while an alternate route is edited.
    h().mnu_RALTNew_Click();
    // A marker that no command sets by itself: if the failed open reset the state before reading
    // the file, the name would be lost.
    s().nat_trunc_name = "N!KEEP";
    const auto alternate = Editor();
    const auto alt_menus = Menus();
    // The file exists and can be read but holds no route, so the open fails only after the dialog
    // has returned a name.
    Write(root_ / "Flplan" / "Flightplans" / "BROKEN.001", "REM\r\nnot a route\r\n");
    host().queue_file(Suite("Flplan\\Flightplans\\BROKEN.001"));
    w().mnu_Rload.user_click();
    EXPECT_EQ(Editor(), alternate);
    EXPECT_EQ(Menus(), alt_menus);
    EXPECT_EQ(s().edit_mode, routebuilder::kEditAlternate);
    EXPECT_EQ(s().nat_trunc_name, "N!KEEP");
    EXPECT_EQ(w().Opt_SID.Caption(), "GA");
}

TEST_F(RouterCommands, TheAutorouterDisplayAroundARunAndItsStops) {
    routebuilder::Rout_Handlers& r = h();
    std::vector<std::string> during;
    // The stand-in run: the user clicks button 24 again while it runs.
    r.proc_mtt = [&] {
        during.push_back(w().Cmd_MTT.Caption() + " " +
                         std::to_string(w().Toolbar1.ButtonImage(24)));
        w().Toolbar1.user_button_click(24);
        during.push_back(std::to_string(s().mtt_stop) + " " + std::to_string(s().mtt_abort));
    };
    // No route is open in this test, so the button is still hidden and has to be shown by hand.
    w().Toolbar1.ButtonVisible(24, true);
    w().Toolbar1.user_button_click(24);
    // During the run the button reads S&TOP with picture 10, and the inner click has set both
    // flags to -1. Afterwards the caption is M&TT and the picture 9 again.
    EXPECT_EQ(during, (std::vector<std::string>{"S&TOP 10", "-1 -1"}));
    EXPECT_EQ(w().Cmd_MTT.Caption(), "M&TT");
    EXPECT_EQ(w().Toolbar1.ButtonImage(24), 9);
    EXPECT_EQ(s().route_section, routebuilder::kSectionEnroute); // stopped: the enroute option set
    // Do MTT during a run started by button 24 stops that run.
    during.clear();
    r.proc_mtt = [&] {
        w().mnu_MTT.user_click();
        during.push_back(w().mnu_MTT.Caption() + " " + std::to_string(s().mtt_abort));
    };
    // Enabled by hand for the same reason: only an open enroute section would switch these on.
    w().Cmd_MTT.Enabled(true);
    w().mnu_TRACK.Enabled(true);
    w().Cmd_MTT.user_click();
    EXPECT_EQ(during, (std::vector<std::string>{"Do MTT -1"}));
    // The menu's own run shows its caption while it lasts.
    r.proc_mtt = [&] { during.push_back(w().mnu_MTT.Caption()); };
    w().mnu_MTT.Enabled(true);
    w().mnu_TRACK.Enabled(true);
    w().mnu_MTT.user_click();
    // The list still holds the entry of the run before, so only the last one belongs to this run.
    EXPECT_EQ(during.back(), "Exit MTT Do");
    EXPECT_EQ(w().mnu_MTT.Caption(), "Do MTT");
    EXPECT_EQ(w().Toolbar1.ButtonImage(24), 9);
}

TEST_F(RouterCommands, OtherProgramsStartOnlyWhenPresent) {
    // The plotter's button shows beside the navigation-data editor only.
    Write(root_ / "XVK_NDED", "stand-in");
    // Started again so that the window comes up with the editor's file already in place.
    Start();
    ASSERT_TRUE(w().Toolbar1.ButtonVisible(32));
    for (const char* m : {"mnu_NAVIND", "mnu_WREQ", "mnu_GoOrtelia"})
        static_cast<ui::Menu*>(w().control(m))->user_click();
    Tool("GO_ORTELIA");
    // Three menus and one button were clicked with no program there, and none may have started
    // anything.
    EXPECT_TRUE(host().started().empty());
    Write(root_ / "XVK_NAVIND", "stand-in");
    Write(root_ / "Request", "stand-in");
    Write(root_ / "ORTELIA" / "ortelia", "stand-in");
    w().mnu_NAVIND.user_click();
    w().mnu_WREQ.user_click();
    Tool("GO_ORTELIA");
    // The order of the starts is the order of the clicks, so the three checks below can go by
    // index.
    ASSERT_EQ(host().started().size(), 3u) << ::testing::PrintToString(host().started());
    EXPECT_TRUE(host().started()[0].ends_with("\\XVK_NAVIND.exe"));
    EXPECT_TRUE(host().started()[1].ends_with("\\Request.exe"));
    EXPECT_TRUE(host().started()[2].ends_with("\\ORTELIA\\ortelia.exe"));
    // The organised-track window opens modal on its edit frame; the about box modal too.
    bool ots_shown = false;
    host().queue_modal([&](ui::Form& f) {
        ots_shown = f.Name() == "Frm_OTS";
        f.Hide();
    });
    w().mnu_ROTS_SEL.user_click();
    EXPECT_TRUE(ots_shown);
    host().queue_modal([&](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "Info about XVK ROUTER");
        f.Hide();
    });
    w().mnu_R_about.user_click();
}

} // namespace
} // namespace routebuilder_test
