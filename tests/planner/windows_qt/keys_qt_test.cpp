// The main program's key handlers driven through real Qt key events on its Qt windows, after
// the start-up on the demo installation: Enter in the load boxes and the departure time moves
// the focus on, Enter in the last box of the weather, upper-wind, schedule and in-flight windows
// moves on to their button without pressing it, the airport picker's name search takes its
// Enter without pressing OK, F1 opens the help file, F12 shows and hides the debug window, and
// the keypad's plus and minus zoom the report window's map.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QtTest/QTest>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/mainwin/calc_parts.h"
#include "planner/mainwin/main_program.h"
#include "planner/scenario/frm_inflt.h"
#include "planner/scenario/frm_report.h"
#include "planner/windows/frm_apt.h"
#include "planner/windows/frm_metar.h"
#include "planner/windows/frm_schedule.h"
#include "planner/windows/frm_wind.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/script_driver.h"
#include "platform/ui/test_host.h"
#include "tests/platform/qt/control_widgets.h"
#include "tests/platform/qt/test_app.h"
#include "tests/support/demo_install.h"

namespace {

namespace fs = std::filesystem;

// The program runs on the test host, so that no box waits for a user; its windows are the Qt
// backend's, and the keys go to them.
class PlannerKeysQt : public ::testing::Test {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() / ("keys_xvk2003_" + std::to_string(::getpid()));
        fs::remove_all(work_);
        ASSERT_TRUE(travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR,
                                                              TRAVENOR_BUILD_DIR, work_))
            << "no demo installation";
        ui::ProgramOptions o;
        o.install_dir = work_.string();
        o.host = &host_;
        prg_ = planner::make_main_program(o);
        std::istringstream script("");
        std::ostringstream out, err;
        ASSERT_EQ(ui::ScriptDriver(*prg_, host_, out, err).run(script), 0) << err.str();
        main_ = dynamic_cast<planner::MainProgram*>(prg_.get());
        ASSERT_NE(main_, nullptr);
    }
    void TearDown() override {
        qt_.close_windows();
        prg_.reset();
        fs::remove_all(work_);
    }
    planner::frm_MANAGER& m() { return main_->frm_manager(); }
    // The window of a form, shown as the real host shows it.
    qtui::FormWindow& Window(ui::Form& form) {
        qtui::FormWindow& window = qt_.window(form);
        if (!window.isVisible()) window.show_window(false);
        return window;
    }
    QWidget* View(ui::Form& form, ui::Control& control) {
        return qtui_test::widget_of(Window(form), control);
    }
    QWidget* Focused(ui::Form& form, ui::Control& control) {
        return qtui_test::focused(Window(form), control);
    }
    QWidget* Keys(ui::Form& form) { return qtui_test::key_target(Window(form)); }
    // Enter in each box of an entry order moves the focus to the control after it, in the
    // model and on the screen.
    struct Move {
        ui::TextBox* box;
        ui::Control* next;
    };
    void Expect_Enter_Order(ui::Form& f, std::initializer_list<Move> order) {
        for (const Move& c : order) {
            SCOPED_TRACE(c.box->Name());
            QWidget* box = Focused(f, *c.box);
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(f.ActiveControl(), c.next);
            EXPECT_EQ(Keys(f), View(f, *c.next));
        }
    }

    // The application comes before the host's windows.
    const bool app_ = (qtui_test::app(), true);
    fs::path work_;
    ui::TestHost host_;
    qtui::QtHost qt_;
    std::unique_ptr<ui::Program> prg_;
    planner::MainProgram* main_ = nullptr;
};

TEST_F(PlannerKeysQt, EnterInTheLoadBoxesAndTheDepartureTimeMovesTheFocusOn) {
    planner::frm_MANAGER& w = m();
    ASSERT_TRUE(w.Visible());
    const struct {
        ui::TextBox* box;
        ui::Control* next;
    } moves[] = {{&w.Txt_Pass, &w.Txt_Bagg},
                 {&w.Txt_Bagg, &w.Txt_Cargo},
                 {&w.Txt_Cargo, &w.Txt_Mail},
                 {&w.Txt_Mail, &w.Txt_Pass},
                 {&w.Txt_DEPTime, &w.Txt_FltNr}};
    int tried = 0;
    for (const auto& c : moves) {
        SCOPED_TRACE(c.box->Name());
        if (!c.box->Enabled() || !c.box->Visible()) continue;
        ++tried;
        auto* edit = qobject_cast<QLineEdit*>(Focused(w, *c.box));
        ASSERT_NE(edit, nullptr);
        const std::string before = c.box->Text();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(w.ActiveControl(), c.next);
        EXPECT_EQ(Keys(w), View(w, *c.next));
        EXPECT_EQ(c.box->Text(), before);
        EXPECT_EQ(edit->text().toStdString(), before);
    }
    EXPECT_GT(tried, 0);
}

TEST_F(PlannerKeysQt, TheFunctionKeysOpenTheHelpAndShowAndHideTheDebugWindow) {
    planner::frm_MANAGER& w = m();
    auto* number = qobject_cast<QLineEdit*>(Focused(w, w.Txt_FltNr));
    ASSERT_NE(number, nullptr);
    const std::string before = w.Txt_FltNr.Text();
    // F1 opens the help file, wherever the focus is.
    const auto helps = [this] {
        int n = 0;
        for (const std::string& e : host_.events()) n += e.rfind("DIALOG help|", 0) == 0;
        return n;
    };
    const int asked = helps();
    QTest::keyClick(number, Qt::Key_F1);
    EXPECT_EQ(helps(), asked + 1);
    // F12 with the developer key shows the debug window; F12 there hides it, other keys do not.
    planner::Frm_DBG& d = main_->frm_dbg();
    host_.queue_input(std::string("qubal"));
    QTest::keyClick(number, Qt::Key_F12);
    ASSERT_TRUE(d.Visible());
    EXPECT_EQ(w.Txt_FltNr.Text(), before);
    EXPECT_EQ(number->text().toStdString(), before);
    QWidget* list = Focused(d, d.Lst_Calc);
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_F11);
    EXPECT_TRUE(d.Visible());
    QTest::keyClick(list, Qt::Key_F12);
    EXPECT_FALSE(d.Visible());
}

TEST_F(PlannerKeysQt, TheReportWindowsKeypadKeysZoomItsMap) {
    planner::Frm_REPORT& r = main_->calc_parts().windows.report_window;
    r.Show();
    ASSERT_TRUE(r.Visible());
    r.Cmd_MAP.user_click(); // the map view
    QWidget* list = Focused(r, r.LstMAP);
    ASSERT_NE(list, nullptr);
    const int zoom = main_->fman.map_zoom;
    ASSERT_GT(zoom, 0);
    ASSERT_LT(zoom, 64);
    // One step out, one step in: each key acts once.
    QTest::keyClick(list, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(main_->fman.map_zoom, 2 * zoom);
    QTest::keyClick(list, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(main_->fman.map_zoom, zoom);
    r.Hide();
}

TEST_F(PlannerKeysQt, ThePickersNameSearchChoosesTheOneMatchWithoutPressingOk) {
    planner::Frm_APT& f = main_->frm_apt();
    f.Show();
    ASSERT_TRUE(f.Visible());
    auto* name = qobject_cast<QLineEdit*>(Focused(f, f.txtAPTName));
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, "heathrow");
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_GE(f.cboAPT.ListIndex(), 0);
    EXPECT_EQ(f.cboAPT.List(f.cboAPT.ListIndex()).substr(0, 4), "EGLL");
    EXPECT_EQ(f.txtAPTName.Text(), "");
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(f.ActiveControl(), &f.Cmd_OK);
    EXPECT_EQ(Keys(f), View(f, f.Cmd_OK));
    EXPECT_TRUE(f.Visible()) << "the search's Enter pressed OK";
    // Several matches: the list shows them, the focus is on it, and the box keeps the name.
    QTest::keyClicks(Focused(f, f.txtAPTName), "london");
    QTest::keyClick(Keys(f), Qt::Key_Return);
    EXPECT_GT(f.Lst_APT.ListCount(), 1);
    EXPECT_EQ(f.Height(), planner::kAptExtended);
    EXPECT_EQ(f.ActiveControl(), &f.Lst_APT);
    EXPECT_EQ(name->text(), QStringLiteral("london"));
    EXPECT_TRUE(f.Visible());
    f.Hide();
}

// Enter in the last box of an entry order moves the focus to the button after it; the button is
// not pressed by that Enter.
TEST_F(PlannerKeysQt, EnterMovesOnToTheButtonWithoutPressingIt) {
    {
        SCOPED_TRACE("weather");
        planner::Frm_METAR& f = main_->metar();
        f.Show();
        ASSERT_TRUE(f.Visible());
        auto* code = qobject_cast<QLineEdit*>(Focused(f, f.Txt_ICAO));
        ASSERT_NE(code, nullptr);
        QTest::keyClicks(code, "egll");
        ASSERT_TRUE(f.Cmd_ADD.Enabled());
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(f.ActiveControl(), &f.Cmd_ADD);
        EXPECT_EQ(Keys(f), View(f, f.Cmd_ADD));
        // SEARCH would have emptied the box.
        EXPECT_EQ(f.Txt_ICAO.Text(), "EGLL");
        EXPECT_EQ(code->text(), QStringLiteral("EGLL"));
        f.Hide();
    }
    {
        SCOPED_TRACE("upper winds");
        planner::frm_Wind& f = main_->wind();
        f.Show();
        ASSERT_TRUE(f.Visible());
        // A cell of the database chosen: OK would write it and put the focus back on top.
        f.Database_Layout();
        f.Lst_ALVL.ListIndex(5);
        f.Lst_LAT.ListIndex(8);
        f.Lst_LON.ListIndex(38);
        Expect_Enter_Order(
            f, {{&f.Txt_WDIR, &f.Txt_KTS}, {&f.Txt_KTS, &f.Txt_DEG}, {&f.Txt_DEG, &f.Cmd_OK}});
        f.Hide();
    }
    {
        SCOPED_TRACE("schedule");
        planner::Frm_SCHEDULE& f = main_->schedule();
        f.Show();
        ASSERT_TRUE(f.Visible());
        const int records = f.Lst_Schedule.ListCount();
        Expect_Enter_Order(f, {{&f.Txt_FltNr, &f.Txt_DAYS},
                               {&f.Txt_DAYS, &f.Txt_DEPTime},
                               {&f.Txt_DEPTime, &f.Txt_DESTime},
                               {&f.Txt_DESTime, &f.Txt_FROM},
                               {&f.Txt_FROM, &f.Txt_TO},
                               {&f.Txt_TO, &f.Cmd_SchedAdd}});
        // "&ADD" would have added the flight.
        EXPECT_EQ(f.Lst_Schedule.ListCount(), records);
        f.Hide();
    }
    {
        SCOPED_TRACE("in-flight");
        planner::Frm_INFLT& f = main_->calc_parts().windows.inflt_window;
        f.Show();
        ASSERT_TRUE(f.Visible());
        f.Lst_RTG.AddItem("DOGAL");
        f.Lst_RTG.Selected(0, true);
        f.Lst_RTG.ListIndex(0);
        Expect_Enter_Order(f, {{&f.Txt_OFL, &f.Txt_FUEL},
                               {&f.Txt_FUEL, &f.Txt_ZFW_EFF},
                               {&f.Txt_ZFW_EFF, &f.Cmd_IN_OK}});
        // OK would have closed the dialog.
        EXPECT_TRUE(f.Loaded());
        EXPECT_TRUE(f.Visible());
        f.Unload();
    }
}

} // namespace
