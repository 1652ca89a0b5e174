// The aircraft editor's keys, driven through real Qt key events (QtTest): Enter in the dialog's
// boxes moves the focus on (the key is swallowed, the box keeps its text), and a value typed
// into the main window's focused box reaches the file whichever command saves it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <string>

#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "shared/aircraft/aircraft_file.h"
#include "tests/aircraft_editor/windows_qt/demo_editor_qt.h"
#include "tests/platform/qt/test_app.h"

namespace {

TEST(AcedKeysQt, EnterInTheDialogsBoxesMovesTheFocusOn) {
    aced_qt::DemoEditor editor("keys_aced");
    qtui::QtHost& host = editor.host();
    aircraft_editor::Program& p = editor.p();
    {
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        editor.program().start();
        aircraft_editor::Frm_New& d = p.frm_new();
        d.Caption(std::string(aircraft_editor::kSaveAsCaption));
        d.Showing();
        d.Show();
        const struct {
            ui::TextBox* box;
            ui::Control* next;
        } moves[] = {
            {&d.Txt_ACNAME, &d.Txt_ACID}, {&d.Txt_Desc, &d.Txt_Code}, {&d.Txt_Code, &d.Txt_Rem}};
        int tried = 0;
        for (const auto& m : moves) {
            SCOPED_TRACE(m.box->Name());
            if (!m.box->Visible()) continue;
            ++tried;
            m.box->SetFocus();
            qtui::ControlView* v = host.window(d).view_of(m.box);
            ASSERT_NE(v, nullptr);
            auto* edit = qobject_cast<QLineEdit*>(v->widget());
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->end(false);
            const std::string before = m.box->Text();
            QTest::keyClicks(edit, "X1");
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(m.box->Text(), before + "X1");
            EXPECT_EQ(d.ActiveControl(), m.next);
            EXPECT_TRUE(d.Visible()); // Enter pressed no button
        }
        EXPECT_GT(tried, 0);
        d.Hide();
    }
}

} // namespace

namespace {

// A value typed with real keys into the box that has the focus, then a command that takes no
// focus from it: the save that follows holds the value.
TEST(AcedKeysQt, AValueTypedIntoTheFocusedBoxIsSavedByEveryCommand) {
    for (const std::string how : {"Ctrl+S", "Ctrl+E", "NEW Fleet Record", "close box"}) {
        SCOPED_TRACE(how);
        aced_qt::DemoEditor editor("keys_acsave");
        qtui::QtHost& host = editor.host();
        aircraft_editor::Program& p = editor.p();
        host.set_screenshot_mode(60000); // boxes take their default: OK to keep the changes
        {
            qtui_test::WindowsClosed<qtui::QtHost> closed{host};
            aircraft_editor::frm_ACFTED& w = p.frm_acfted();
            aircraft_editor::Frm_New& d = p.frm_new();
            editor.program().start();
            editor.Open_First();
            ASSERT_EQ(w.open_id(), "A320-DEM-TVA");
            ui::TextBox& mtow = w.Txt_ITEMS(10); // MAX TAKE-OFF WEIGHT, columns 72-77
            qtui::FormWindow& window = host.window(w);
            qtui::ControlView* v = window.view_of(&mtow);
            ASSERT_NE(v, nullptr);
            auto* edit = qobject_cast<QLineEdit*>(v->widget());
            ASSERT_NE(edit, nullptr);
            mtow.SetFocus();
            edit->setFocus();
            QCoreApplication::processEvents();
            ASSERT_EQ(w.ActiveControl(), &mtow);
            edit->selectAll();
            QTest::keyClicks(edit, "77000");
            ASSERT_EQ(mtow.Text(), "77000");
            if (how == "Ctrl+S") {
                QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
            } else if (how == "Ctrl+E") {
                QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
            } else if (how == "NEW Fleet Record") {
                // Answered once it is up: the boxes before it run the event loop too.
                auto* poll = new QTimer(&window);
                QObject::connect(poll, &QTimer::timeout, [&d, poll] {
                    if (!d.Visible()) return;
                    poll->stop();
                    d.Txt_FLEETID.Text("TV-DEMC");
                    d.Cmd_OK.user_click();
                });
                poll->start(10);
                QAction* action = nullptr;
                for (QAction* a : window.findChildren<QAction*>())
                    if (a->text() == QStringLiteral("NEW Fleet Record")) action = a;
                ASSERT_NE(action, nullptr);
                action->trigger();
                EXPECT_EQ(w.Cbo_FLEET.ListCount(), 3); // the dialog gave the new record
            } else {
                window.close();
            }
            const aircraft::AircraftRead r =
                aircraft::Read_Aircraft(platform::fs::Installation(editor.dir()), "A320-DEM-TVA",
                                        aircraft::ReadOrder::Editor);
            ASSERT_TRUE(r.file);
            EXPECT_EQ(r.file->main->text.substr(71, 6), "077000");
        }
    }
}

} // namespace
