// The route builder's key handlers, driven through real Qt key events on its Qt windows: the
// function keys of the route window wherever the focus is, Enter in the section, airway and
// search boxes building the demo route without pressing the button the focus lands on, the
// zoom keys kept out of the search box, Delete in the search box, the trunc selector's boxes,
// the airport picker's name search, the user navigation data window's search, Enter in the
// organised-track window's boxes, and Esc in the delete-files dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>
#include <string>

#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "routebuilder/core/route_names.h"
#include "routebuilder/tracks/frm_ots.h"
#include "shared/text/trim.h"
#include "shared/windows/frm_del_file.h"
#include "tests/platform/qt/control_widgets.h"
#include "tests/platform/qt/test_app.h"
#include "tests/routebuilder/route_files_fixture.h"

namespace routebuilder_test {
namespace {

class RouteKeysQt : public RouteFilesTest {
protected:
    void SetUp() override {
        qtui_test::app();
        RouteFilesTest::SetUp();
        // The same installation, now under the real windows.
        prg_.reset();
        qt_ = std::make_unique<qtui::QtHost>();
        // Nothing waits for a user: a box would be answered with its default.
        qt_->set_screenshot_mode(60000);
        qt_->open_url = [](const QUrl&) { return true; };
        qt_->set_install_dir(root_.string());
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = qt_.get();
        prg_ = std::make_unique<routebuilder::RouterProgram>(o);
        prg_->library().set_user_name("Dispatch Owner");
        qt_->adopt(*prg_);
        prg_->start();
        s().owner_text = "TRAVENOR DEMO";
    }
    void TearDown() override {
        if (qt_) qt_->close_windows();
        prg_.reset();
        qt_.reset();
        RouteFilesTest::TearDown();
    }
    QWidget* View(ui::Form& form, ui::Control& control) {
        return qtui_test::widget_of(qt_->window(form), control);
    }
    QWidget* Focused(ui::Form& form, ui::Control& control) {
        return qtui_test::focused(qt_->window(form), control);
    }
    QWidget* Keys(ui::Form& form) { return qtui_test::key_target(qt_->window(form)); }
    void Airports() {
        std::string eidw, kbos;
        for (const std::string& row : Rows(apt().cboAPT)) {
            if (row.rfind("EIDW", 0) == 0) eidw = row;
            if (row.rfind("KBOS", 0) == 0) kbos = row;
        }
        w().Txt_APT1.Text(eidw);
        w().Txt_APT2.Text(kbos);
        s().airports_set = 3;
    }
    static int Row(const ui::ComboBox& c, const std::string& starts) {
        for (int i = 0; i < c.ListCount(); ++i)
            if (shared::Trim(c.List(i)).substr(0, starts.size()) == starts) return i;
        ADD_FAILURE() << starts << " not offered by " << c.Name();
        return -1;
    }
    static std::string Last_Ident(const ui::ListBox& l) {
        return l.ListCount() > 0 ? std::string(shared::Trim(l.List(l.ListCount() - 1).substr(7, 5)))
                                 : std::string();
    }

    std::unique_ptr<qtui::QtHost> qt_;
};

TEST_F(RouteKeysQt, TheFunctionKeysActWhereverTheFocusIs) {
    Airports();
    auto* nav = qobject_cast<QLineEdit*>(View(w(), w().TxtNAV));
    ASSERT_NE(nav, nullptr);
    // The keys go to the route list; each one's effect shows on the screen as in the model.
    const struct {
        Qt::Key key;
        ui::OptionButton* section;
    } sections[] = {{Qt::Key_F2, &w().Opt_ARD}, {Qt::Key_F3, &w().Opt_RTD}};
    for (const auto& c : sections) {
        SCOPED_TRACE(c.section->Name());
        QWidget* list = Focused(w(), w().LstMAP);
        ASSERT_NE(list, nullptr);
        QTest::keyClick(list, c.key);
        EXPECT_TRUE(c.section->Value());
        auto* option = qobject_cast<QRadioButton*>(View(w(), *c.section));
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->isChecked());
    }
    EXPECT_EQ(s().route_section, routebuilder::kSectionEnroute);
    // F1 goes back to the SID section (the help is asked for as well).
    QTest::keyClick(Focused(w(), w().LstMAP), Qt::Key_F1);
    EXPECT_EQ(s().route_section, routebuilder::kSectionDeparture);
    QTest::keyClick(Focused(w(), w().LstMAP), Qt::Key_F3);
    ASSERT_EQ(s().route_section, routebuilder::kSectionEnroute);
    // In the enroute section F9 and F10 turn the airway level boxes over.
    for (const auto& [key, box] :
         {std::pair{Qt::Key_F9, &w().Chk_HIGH}, std::pair{Qt::Key_F10, &w().Chk_LOW}}) {
        SCOPED_TRACE(box->Name());
        QWidget* list = Focused(w(), w().LstMAP);
        auto* shown = qobject_cast<QCheckBox*>(View(w(), *box));
        ASSERT_NE(shown, nullptr);
        const int was = box->Value();
        QTest::keyClick(list, key);
        EXPECT_NE(box->Value(), was);
        EXPECT_EQ(shown->isChecked(), box->Value() == ui::vbChecked);
    }
    // F11 stops a running autorouter's search.
    QTest::keyClick(Keys(w()), Qt::Key_F11);
    EXPECT_EQ(s().mtt_stop, -1);
    // F4 turns the direct box over, twice back (from the route list: a drop-down box has F4
    // for itself).
    Focused(w(), w().LstMAP);
    auto* direct = qobject_cast<QCheckBox*>(View(w(), w().Chk_DCT));
    ASSERT_NE(direct, nullptr);
    const int before = w().Chk_DCT.Value();
    QTest::keyClick(Keys(w()), Qt::Key_F4);
    EXPECT_NE(w().Chk_DCT.Value(), before);
    EXPECT_EQ(direct->isChecked(), w().Chk_DCT.Value() == ui::vbChecked);
    QTest::keyClick(Keys(w()), Qt::Key_F4);
    EXPECT_EQ(w().Chk_DCT.Value(), before);
    EXPECT_EQ(direct->isChecked(), w().Chk_DCT.Value() == ui::vbChecked);
    // F5 puts the focus into the search box, on the screen too.
    QTest::keyClick(Keys(w()), Qt::Key_F5);
    EXPECT_EQ(w().ActiveControl(), &w().TxtNAV);
    EXPECT_EQ(Keys(w()), nav);
    // The keypad's plus and minus zoom the map from the search box and type nothing.
    QTest::keyClicks(nav, "DOR");
    const int scale = s().map_scale;
    ASSERT_GT(scale, 2);
    QTest::keyClick(nav, Qt::Key_Plus, Qt::KeypadModifier);
    const int zoomed = s().map_scale;
    EXPECT_LT(zoomed, scale);
    QTest::keyClick(nav, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_GT(s().map_scale, zoomed);
    EXPECT_EQ(w().TxtNAV.Text(), "DOR");
    EXPECT_EQ(nav->text(), QStringLiteral("DOR"));
    // F12 shows the lists window; F12 there hides it again.
    QTest::keyClick(nav, Qt::Key_F12);
    ASSERT_TRUE(t().Visible());
    QWidget* lists = Focused(t(), t().LstSID);
    ASSERT_NE(lists, nullptr);
    QTest::keyClick(lists, Qt::Key_F12);
    EXPECT_FALSE(t().Visible());
}

TEST_F(RouteKeysQt, EnterBuildsTheRouteWithoutPressingTheButtonTheFocusLandsOn) {
    Airports();
    // Enter on the SID option chooses the section; Enter in the procedure box adds it.
    QWidget* sid = Focused(w(), w().Opt_SID);
    ASSERT_NE(sid, nullptr);
    QTest::keyClick(sid, Qt::Key_Return);
    EXPECT_EQ(s().route_section, routebuilder::kSectionDeparture);
    auto* procedures = qobject_cast<QComboBox*>(View(w(), w().cbo_DEF1));
    ASSERT_NE(procedures, nullptr);
    ASSERT_GT(w().cbo_DEF1.ListCount(), 0);
    EXPECT_EQ(procedures->count(), w().cbo_DEF1.ListCount());
    w().cbo_DEF1.user_choose(Row(w().cbo_DEF1, "BEL1A"));
    ASSERT_EQ(t().LstSID.ListCount(), 0);
    QTest::keyClick(Focused(w(), w().cbo_DEF1), Qt::Key_Return);
    EXPECT_GT(t().LstSID.ListCount(), 0);
    // The STAR through F2 and Enter, then the destination airport after it.
    QTest::keyClick(Keys(w()), Qt::Key_F2);
    w().cbo_DEF1.user_choose(Row(w().cbo_DEF1, "ENE2"));
    QTest::keyClick(Focused(w(), w().cbo_DEF1), Qt::Key_Return);
    EXPECT_GT(t().LstARD.ListCount(), 0);
    w().CmdSelapt.user_click();

    // Enroute: Enter on an airway lists its points and moves on to them; Enter there adds
    // the legs.
    QTest::keyClick(Keys(w()), Qt::Key_F3);
    ASSERT_EQ(s().route_section, routebuilder::kSectionEnroute);
    w().cboAWY.ListIndex(Row(w().cboAWY, "UN546"));
    QTest::keyClick(Focused(w(), w().cboAWY), Qt::Key_Return);
    EXPECT_EQ(w().ActiveControl(), &w().cboTO);
    auto* to = qobject_cast<QComboBox*>(View(w(), w().cboTO));
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(Keys(w()), to);
    ASSERT_GT(w().cboTO.ListCount(), 0);
    EXPECT_EQ(to->count(), w().cboTO.ListCount());
    w().cboTO.ListIndex(Row(w().cboTO, "UN546  MAC"));
    const int legs = w().LstMAP.ListCount();
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_GT(w().LstMAP.ListCount(), legs);
    EXPECT_EQ(Last_Ident(w().LstMAP), "MAC");

    // A point by its ident: the zoom characters of the main block are not taken, Enter finds
    // the one point and leaves the focus on ADD without pressing it; Enter there adds it.
    QTest::keyClick(Keys(w()), Qt::Key_F5);
    auto* nav = qobject_cast<QLineEdit*>(View(w(), w().TxtNAV));
    ASSERT_NE(nav, nullptr);
    ASSERT_EQ(Keys(w()), nav);
    QTest::keyClicks(nav, "55+20N-");
    EXPECT_EQ(w().TxtNAV.Text(), "5520N");
    EXPECT_EQ(nav->text(), QStringLiteral("5520N"));
    const int points = w().LstMAP.ListCount();
    QTest::keyClick(nav, Qt::Key_Return);
    ASSERT_EQ(w().Lst_Nav.ListCount(), 1);
    EXPECT_EQ(w().TxtNAV.Text(), "");
    EXPECT_TRUE(nav->text().isEmpty());
    EXPECT_EQ(w().ActiveControl(), &w().cmdADD);
    EXPECT_EQ(Keys(w()), View(w(), w().cmdADD));
    EXPECT_EQ(w().LstMAP.ListCount(), points);
    QTest::keyClick(Keys(w()), Qt::Key_Return);
    EXPECT_EQ(w().LstMAP.ListCount(), points + 1);
    EXPECT_EQ(Last_Ident(w().LstMAP), "5520N");

    // F6 takes the focus to the airways.
    QTest::keyClick(Keys(w()), Qt::Key_F6);
    EXPECT_EQ(w().ActiveControl(), &w().cboAWY);
    EXPECT_EQ(Keys(w()), View(w(), w().cboAWY));
    // Delete, typed in the search box, deletes the chosen route point as well as a character.
    Focused(w(), w().TxtNAV);
    QTest::keyClicks(nav, "AB");
    nav->home(false);
    const int route = w().LstMAP.ListCount();
    ASSERT_GT(route, 2);
    w().LstMAP.Selected(route - 1, true);
    ASSERT_EQ(w().LstMAP.SelCount(), 1);
    QTest::keyClick(nav, Qt::Key_Delete);
    EXPECT_EQ(w().LstMAP.ListCount(), route - 1);
    EXPECT_EQ(nav->text(), QStringLiteral("B"));
    EXPECT_EQ(w().TxtNAV.Text(), "B");
    // With Ctrl the section goes back to its first point.
    QTest::keyClick(Keys(w()), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(w().LstMAP.ListCount(), 1);
}

TEST_F(RouteKeysQt, TheAirportPickersNameSearchTakesItsEnter) {
    routebuilder::Frm_RAPT& f = apt();
    f.Show();
    ASSERT_TRUE(f.Visible());
    auto* name = qobject_cast<QLineEdit*>(Focused(f, f.txtAPTName));
    ASSERT_NE(name, nullptr);
    // No airport of that name: the box is emptied and keeps the focus.
    QTest::keyClicks(name, "nowhere");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(f.cboAPT.ListIndex(), -1);
    EXPECT_EQ(f.txtAPTName.Text(), "");
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(f.ActiveControl(), &f.txtAPTName);
    // One: it is chosen and the focus goes to OK, which the Enter does not press.
    QTest::keyClicks(name, "dublin");
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_GE(f.cboAPT.ListIndex(), 0);
    EXPECT_EQ(f.cboAPT.List(f.cboAPT.ListIndex()).substr(0, 4), "EIDW");
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(f.ActiveControl(), &f.Cmd_OK);
    EXPECT_EQ(Keys(f), View(f, f.Cmd_OK));
    EXPECT_TRUE(f.Visible());
    f.Hide();
}

TEST_F(RouteKeysQt, TheUserDataWindowsSearchTakesItsEnter) {
    routebuilder::Frm_RDCT& d = prg().frm_rdct();
    d.Show();
    ASSERT_TRUE(d.Visible());
    auto* nav = qobject_cast<QLineEdit*>(Focused(d, d.TxtNAV));
    ASSERT_NE(nav, nullptr);
    QTest::keyClicks(nav, "DORYY");
    QTest::keyClick(nav, Qt::Key_Return);
    ASSERT_EQ(d.Lst_Nav.ListCount(), 1);
    EXPECT_TRUE(nav->text().isEmpty());
    // The one point found leaves the focus on ADD, not pressed by the search's Enter.
    EXPECT_EQ(d.ActiveControl(), &d.Cmd_ADD);
    EXPECT_EQ(Keys(d), View(d, d.Cmd_ADD));
    EXPECT_EQ(d.Lst_SEG.ListCount(), 0);
    QTest::keyClick(Keys(d), Qt::Key_Return);
    EXPECT_EQ(d.Lst_SEG.ListCount(), 1);
    d.Hide();
}

TEST_F(RouteKeysQt, EnterInTheTrackBoxesShapesTheEntryAndMovesOn) {
    routebuilder::Frm_OTS& f = prg().frm_ots();
    f.Show();
    ASSERT_TRUE(f.Visible());
    const struct {
        ui::TextBox* box;
        const char* typed;
        const char* shown; // in the model and on the screen
        ui::Control* next;
    } cases[] = {
        {&f.Txt_OTS_FR, "1130", "1130.00", &f.Txt_OTS_DateTo},
        {&f.Txt_OTS_TO, "7.5", "07.50", &f.Txt_OTS_ID},
        {&f.Txt_WPT, "DOGAL", "DOGAL", &f.Txt_ELS},
        {&f.Txt_ELS, "31", "NIL", &f.Txt_WLS},
        {&f.Txt_WLS, "310", "310", &f.Txt_RTSW},
        {&f.Txt_RTSW, "", "NIL", &f.Txt_NAR},
        {&f.Txt_NAR, "N1", "", &f.Txt_NAR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->Name());
        auto* edit = qobject_cast<QLineEdit*>(Focused(f, *c.box));
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(c.box->Text(), c.shown);
        EXPECT_EQ(edit->text().toStdString(), c.shown);
        EXPECT_EQ(f.ActiveControl(), c.next);
        EXPECT_EQ(Keys(f), View(f, *c.next));
    }
    f.Hide();
}

TEST_F(RouteKeysQt, EscClosesTheDeleteFilesDialog) {
    shared::Frm_Del_File& d = prg().del_file();
    bool pressed = false;
    // Esc, sent once the dialog runs; should it stay, it is closed so the test goes on.
    QTimer esc, stuck;
    esc.setSingleShot(true);
    stuck.setSingleShot(true);
    QObject::connect(&esc, &QTimer::timeout, [&] {
        pressed = d.Loaded() && d.Visible();
        if (pressed) QTest::keyClick(Keys(d), Qt::Key_Escape);
    });
    QObject::connect(&stuck, &QTimer::timeout, [&] {
        if (!d.Loaded()) return;
        ADD_FAILURE() << "Esc left the dialog open";
        d.Unload();
    });
    esc.start(0);
    stuck.start(5000);
    w().mnu_RTRDel.user_click();
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(d.Loaded());
}

// The trunc selector on the demo route KBOS - EIDW opened from its file (the program on the test
// host, which answers the open dialog; its window the Qt backend's): Enter in the file box
// lists the chosen file's points and moves on to them, Enter there adds the legs.
class TruncKeysQt : public RouteFilesTest {
protected:
    void SetUp() override {
        RouteFilesTest::SetUp();
        Open("KBOSEIDW.001");
        rtd_ = Rows(t().LstRTD);
        ASSERT_GE(rtd_.size(), 14u);
        w().Opt_RTD.Value(true);
        const int bel = static_cast<int>(rtd_.size()) - 1;
        for (int k = 0; k < w().LstMAP.ListCount(); ++k) w().LstMAP.Selected(k, k == bel);
        s().file_stem = "??" + routebuilder::trunc_point_name(w().LstMAP.List(bel));
    }
    void TearDown() override {
        qt_.close_windows();
        RouteFilesTest::TearDown();
    }
    QWidget* View(ui::Control& control) {
        qtui::FormWindow& window = qt_.window(w());
        if (!window.isVisible()) window.show_window(false);
        return qtui_test::widget_of(window, control);
    }
    // The application comes before the host's windows.
    const bool app_ = (qtui_test::app(), true);
    qtui::QtHost qt_;
    std::vector<std::string> rtd_;
};

TEST_F(TruncKeysQt, EnterChoosesTheTruncFileThenAddsItsLegs) {
    const std::string head = "!C200303!ATRAVENOR DEMO";
    Write(root_ / "Flplan" / "Trunc" / "T@EGBEL_CYYQX.001",
          head + "\r\nTRC\r\n3\r\n" + rtd_[13] + "\r\n" + rtd_[12] + "\r\n" + rtd_[11]);
    h().RTRload();
    ASSERT_EQ(w().Cbo_TRC_SEL.ListCount(), 1);
    w().Cbo_TRC_SEL.ListIndex(0);
    w().Cbo_TRC_TO.Clear();
    w().Cbo_TRC_SEL.SetFocus();
    QWidget* files = View(w().Cbo_TRC_SEL);
    ASSERT_NE(files, nullptr);
    files->setFocus();
    QTest::keyClick(files, Qt::Key_Return);
    ASSERT_EQ(w().Cbo_TRC_TO.ListCount(), 3);
    EXPECT_EQ(w().ActiveControl(), &w().Cbo_TRC_TO);
    auto* to = qobject_cast<QComboBox*>(View(w().Cbo_TRC_TO));
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(qt_.window(w()).focusWidget(), to);
    EXPECT_EQ(to->count(), 3);

    w().Cbo_TRC_TO.ListIndex(1);
    QTest::keyClick(to, Qt::Key_Return);
    // Behind the current point BEL: its own record, then the next one.
    ASSERT_EQ(w().LstMAP.ListCount(), static_cast<int>(rtd_.size()) + 2);
    EXPECT_EQ(w().LstMAP.List(w().LstMAP.ListCount() - 1).substr(0, 90), rtd_[12].substr(0, 90));
}

} // namespace
} // namespace routebuilder_test
