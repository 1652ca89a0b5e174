// The aircraft editor's windows drawn by the Qt backend under the offscreen platform: the main
// window with the demo aircraft's stores and Frm_New under its aircraft and list captions,
// written as PNG files (kept in the temporary folder for a look), not blank, every caption whole.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/qt/caption_check.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "shared/aircraft/aircraft_file.h"
#include "tests/aircraft_editor/windows_qt/demo_editor_qt.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

// `stores`: the hidden labels kept outside the visible part of the window are not checked.
void Shoot(qtui::QtHost& host, ui::Form& w, const std::string& name, bool stores = false) {
    static const fs::path dir = qtui_test::out_dir("aced");
    const QImage shot = qtui::form_image(host, w);
    ASSERT_FALSE(shot.isNull());
    const fs::path out = dir / (name + ".png");
    EXPECT_TRUE(shot.save(QString::fromStdString(out.string())));
    EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 3000);
    for (const qtui::HiddenCaption& c : qtui::hidden_captions(host.window(w))) {
        const std::string control = c.control.toStdString();
        if (stores && (control == "Lbl_MAIN" || control == "Lbl_REC" || control == "Lbl_EROP"))
            continue;
        ADD_FAILURE() << name << " " << c.control.toStdString() << ": " << c.text.toStdString()
                      << " (" << c.why.toStdString() << ")";
    }
}

TEST(AcedShot, TheMainWindowAndTheDialog) {
    aced_qt::DemoEditor editor("shots_aced");
    qtui::QtHost& host = editor.host();
    aircraft_editor::Program& p = editor.p();
    {
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        aircraft_editor::frm_ACFTED& w = p.frm_acfted();
        editor.program().start();
        w.Lbl_ACID.Caption("A320-DEM-TVA");
        w.Txt_PW.Text("SECRET");
        w.Caption("XVK - AIRCRAFT EDITOR -- A320-DEM-TVA  [ENCODED]");
        w.Cbo_FLEET.AddItem("TV-DEMA");
        w.Cbo_FLEET.ListIndex(0);
        Shoot(host, w, "frm_ACFTED");
        aircraft_editor::Frm_New& d = p.frm_new();
        d.Caption(std::string(aircraft_editor::kSaveAsCaption));
        d.Txt_ICAO.Text("A320");
        d.Txt_DSC.Text("DE2");
        d.Txt_OPR.Text("TVA");
        d.Showing();
        d.Txt_ACNAME.Text("GENERIC TWINJET DEMO");
        d.Show();
        Shoot(host, d, "Frm_New_aircraft");
        d.Hide();
        d.Caption(std::string(aircraft_editor::kOpenCaption));
        d.Lst_ACFT.AddItem("A320-DEM-TVA");
        d.Lst_ACFT.AddItem("B738-800-TVA");
        d.Showing();
        d.Show();
        Shoot(host, d, "Frm_New_list");
        d.Hide();
        d.Caption("NEW CRUISE RECORD");
        d.Showing();
        d.Show();
        Shoot(host, d, "Frm_New_performance");
        // The panel is of the dialog's face, behind its labels too: a spot of it below the check
        // boxes, where no control stands.
        QWidget* panel = host.window(d).findChild<QWidget*>(QStringLiteral("Pic_PERF"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(QColor(panel->grab().toImage().pixel(300, 100)), QColor(192, 192, 192));
        d.Hide();
    }
}

// The main, fleet and STOPS/EROPS record screens of the demo aircraft, built from the demo
// dictionary, and the performance frame with the engine multiplier and DEL LINE.
TEST(AcedShot, TheRecordScreens) {
    aced_qt::DemoEditor editor("shots_acrec");
    qtui::QtHost& host = editor.host();
    aircraft_editor::Program& p = editor.p();
    {
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        aircraft_editor::frm_ACFTED& w = p.frm_acfted();
        editor.program().start();
        const aircraft::AircraftRead r = aircraft::Read_Aircraft(
            platform::fs::Installation(editor.dir()), "A320-DEM-TVA", aircraft::ReadOrder::Editor);
        ASSERT_TRUE(r.file);
        w.Lbl_ACID.Caption("A320-DEM-TVA");
        w.Caption("XVK - AIRCRAFT EDITOR -- A320-DEM-TVA");
        w.Lbl_MAIN.Caption(r.file->main->text);
        w.Lbl_EROP.Caption(r.file->stops->text);
        for (const aircraft::FleetRecord& f : r.file->fleets) w.Cbo_FLEET.AddItem(f.text);
        w.Cbo_FLEET.Enabled(true);
        w.Frame_FLEET.Enabled(true);
        w.Frame_ITEMS.Enabled(true);
        w.Frame_REC.Enabled(true);
        w.Cmd_MAIN_Click();
        Shoot(host, w, "frm_ACFTED_main", true);
        // The dictionary's "&" is a character of the label, no access key.
        bool wb = false;
        for (const QLabel* l : host.window(w).findChildren<QLabel*>())
            wb = wb || l->text() == QStringLiteral("W&B UNIT [KG TO LB]");
        EXPECT_TRUE(wb);
        w.Cbo_FLEET.ListIndex(1);
        Shoot(host, w, "frm_ACFTED_fleet", true);
        w.Cmd_EROPS_Click();
        w.Txt_ITEMS(2).SetFocus();
        Shoot(host, w, "frm_ACFTED_stops", true);
        w.Cmd_PERF_Click();
        w.Lst_PERFED.AddItem("CLIMB 250/290/M76      NCR.CLI 1 TOC     GRW     TMP");
        w.Lst_VAL.AddItem("000050  044000  000000  000003  000001  000107");
        w.Txt_ENG.Text("1");
        Shoot(host, w, "frm_ACFTED_performance", true);
        // The frame's top line runs whole above the list label, as above the fleet label: the
        // first row at the frame's right end that differs from the window above it is the line,
        // and the label leaves that row to it.
        const std::pair<const char*, const char*> in_frames[] = {
            {"Frame_REC", "Lbl_PerfLists"}, {"Frame_FLEET", "Lbl_FleetSelect"}};
        for (auto [frame_name, label_name] : in_frames) {
            auto* frame = host.window(w).findChild<QGroupBox*>(QString::fromLatin1(frame_name));
            ASSERT_NE(frame, nullptr) << frame_name;
            const auto* label = frame->findChild<QLabel*>(QString::fromLatin1(label_name));
            ASSERT_NE(label, nullptr) << label_name;
            const QImage img = frame->grab().toImage();
            const int right = img.width() - 4;
            const QRgb outside = img.pixel(right, 0);
            int line = 0;
            while (line < label->geometry().bottom() && img.pixel(right, line) == outside) ++line;
            ASSERT_LT(line, label->geometry().bottom()) << frame_name << ": no top line";
            for (int x = label->geometry().left(); x < label->geometry().right(); x += 8)
                EXPECT_EQ(img.pixel(x, line), img.pixel(right, line)) << label_name << " x " << x;
        }
    }
}

// The performance frame with a cruise list laid out from its header: seven labelled boxes, the
// remark, a line shown in the boxes.
TEST(AcedShot, ThePerformanceTable) {
    aced_qt::DemoEditor editor("shots_acperf");
    qtui::QtHost& host = editor.host();
    aircraft_editor::Program& p = editor.p();
    {
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        aircraft_editor::frm_ACFTED& w = p.frm_acfted();
        editor.program().start();
        const aircraft::AircraftRead r = aircraft::Read_Aircraft(
            platform::fs::Installation(editor.dir()), "A320-DEM-TVA", aircraft::ReadOrder::Editor);
        ASSERT_TRUE(r.file);
        w.Lbl_ACID.Caption("A320-DEM-TVA");
        w.Caption("XVK - AIRCRAFT EDITOR -- A320-DEM-TVA");
        w.Lbl_MAIN.Caption(r.file->main->text);
        w.Frame_FLEET.Enabled(true);
        w.Frame_REC.Enabled(true);
        w.Cmd_PERF_Click();
        std::string header = "HIGH SPEED CRUISE      HSP.CRS 1 CRU     GRW     MCH     TAS     "
                             "FUEL    KTA%    KFF%";
        header.resize(118, ' ');
        header += "<M80 DEMO DATA!";
        w.Lst_PERFED.AddItem("CLIMB 250/290/M76      NCR.CLI 1 TOC     GRW     TMP");
        w.Lst_PERFED.AddItem(header);
        w.Lst_PERFED.ListIndex(1);
        w.Lst_VAL.AddItem("000350  060000  000800  000470  003240  002%    002%    ");
        w.Lst_VAL.AddItem("000370  060000  000800  000465  003120  002%    002%    ");
        w.Lst_VAL.AddItem("000390  056000  000800  000460  002890  002%    002%    ");
        w.Lst_VAL.ListIndex(1);
        EXPECT_TRUE(w.Txt_PER(6).Visible());
        EXPECT_EQ(w.Txt_PER(3).Text(), "465");
        Shoot(host, w, "frm_ACFTED_performance_table", true);
    }
}

// The window after an open that failed while a performance list was shown: the record screen in
// front as after start-up, nothing of the list left. Boxes are answered with their defaults and
// pictured, the refusal of a name that would read back as encoded among them.
// A block speed of 0 typed with real keys and left with TAB: the item editor's box refuses it,
// and the item keeps what the record holds. The box and the window are pictured.
TEST(AcedShot, AZeroBlockSpeedTypedWithKeysIsRefusedWhereItIsTyped) {
    aced_qt::DemoEditor editor("shots_acspeed");
    qtui::QtHost& host = editor.host();
    host.set_screenshot_mode(60000);
    {
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        aircraft_editor::frm_ACFTED& w = editor.p().frm_acfted();
        editor.program().start();
        editor.Open_First();
        ASSERT_EQ(w.open_id(), "A320-DEM-TVA");
        ui::TextBox& speed = w.Txt_ITEMS(13); // BLOCK SPEED [KTS], columns 95-97
        ASSERT_EQ(w.Lbl_ITEMS(13).Caption(), "BLOCK SPEED [KTS]");
        qtui::FormWindow& window = host.window(w);
        auto* edit = qobject_cast<QLineEdit*>(window.view_of(&speed)->widget());
        ASSERT_NE(edit, nullptr);
        speed.SetFocus();
        edit->setFocus();
        QCoreApplication::processEvents();
        edit->selectAll();
        QTest::keyClicks(edit, "0");
        ASSERT_EQ(speed.Text(), "0");
        const std::size_t boxes = host.dialog_pictures().size();
        QTest::keyClick(edit, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(speed.Text(), "430");
        EXPECT_EQ(w.Lbl_MAIN.Caption().substr(94, 3), "430");
        ASSERT_EQ(host.dialog_pictures().size(), boxes + 1);
        const fs::path out = qtui_test::out_dir("aced_boxes");
        EXPECT_TRUE(host.dialog_pictures().back().image.save(
            QString::fromStdString((out / "block_speed_refused_box.png").string())));
        Shoot(host, w, "frm_ACFTED_block_speed_refused", true);
    }
}

TEST(AcedShot, TheWindowAfterAFailedOpen) {
    aced_qt::DemoEditor editor("shots_acfail");
    qtui::QtHost& host = editor.host();
    aircraft_editor::Program& p = editor.p();
    host.set_screenshot_mode(60000);
    {
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        aircraft_editor::frm_ACFTED& w = p.frm_acfted();
        aircraft_editor::Frm_New& d = p.frm_new();
        editor.program().start();
        // The dialog is answered as soon as it is up.
        const auto answer = [&](bool ok) {
            QTimer::singleShot(0, [&d, ok] {
                if (ok) d.Lst_ACFT.user_choose(0);
                (ok ? d.Cmd_OK : d.Cmd_Cancel).user_click();
            });
        };
        answer(true);
        w.mnu_load.user_click();
        ASSERT_EQ(w.open_id(), "A320-DEM-TVA");
        w.Cmd_PERF.user_click();
        w.Lst_PERFED.user_choose(6);
        w.Lst_VAL.user_choose(0);
        Shoot(host, w, "frm_ACFTED_before_failed_open", true);
        fs::resize_file(editor.dir() / "Aircraft" / "A320-DEM-TVA.AIR", 0);
        answer(false); // Cancel reads the open aircraft again, which is now empty
        w.mnu_load.user_click();
        EXPECT_EQ(w.open_id(), "");
        EXPECT_EQ(w.Lbl_FORMAT(0).Caption(), "");
        Shoot(host, w, "frm_ACFTED_after_failed_open", true);
        d.Caption(std::string(aircraft_editor::kNewCaption));
        d.Showing();
        d.Show();
        d.Txt_ACNAME.Text("\xC9"
                          "CUREUIL");
        EXPECT_EQ(d.Txt_ACNAME.Text(), "");
        Shoot(host, d, "Frm_New_name_refused");
        d.Hide();
        // Beside the window pictures: the first picture made the folder.
        const fs::path out = qtui_test::out_dir("aced_boxes");
        int n = 0;
        for (const qtui::QtHost::Picture& pic : host.dialog_pictures())
            EXPECT_TRUE(pic.image.save(QString::fromStdString(
                (out / ("failed_open_box" + std::to_string(++n) + ".png")).string())));
        EXPECT_EQ(n, 3); // the refusal of the empty file, the failed open, the refused name
    }
}

} // namespace
