// The aircraft editor's dialog takes Enter in its boxes as a move to the next control, driven
// through real Qt key events (QtTest): the key is swallowed, the box keeps its text, and the
// next control has the focus.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QtTest/QTest>
#include <string>

#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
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
