// How the export utility's windows look under the Qt backend where the model alone cannot
// tell: the last tab of the panel strip stands whole inside the window, a label on a disabled
// panel shows grey with the panel, and the folder lists show the path's folders by name above
// the sub-folders and go up through real mouse and key events.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/copier/frm_fsgps_pref.h"
#include "simexport/settings/frm_user_path.h"
#include "tests/platform/qt/test_app.h"
#include "tests/simexport/windows_qt/fs_qt_test.h"

namespace {

namespace fs = std::filesystem;

class FsLookQt : public fs_qt_test::FsQtTest {
protected:
    FsLookQt() : FsQtTest("look_xvk_fs_") {}
    // The simulator's folder lies `under` the installation's folders given (none by default).
    void Start(bool with_simulators, const fs::path& under = {}) {
        if (with_simulators) {
            fs2002_ = dir_ / under / "Sims" / "FS2002";
            fs::create_directories(fs2002_ / "flights" / "myflts");
            fs::create_directories(fs2002_ / "flights" / "Tours");
            std::ofstream(fs2002_ / "FS2002.exe") << "stand-in\n";
            std::ofstream(dir_ / "registry.ini")
                << "[Simulators]\nFS2002=" << fs2002_.string() << "\n";
        }
        Start_Program();
    }
    // Kept in the temporary folder for a look.
    static void Save(const QImage& shot, const std::string& name) {
        static const fs::path out = qtui_test::out_dir("xvk_fs_look");
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(QString::fromStdString((out / (name + ".png")).string())));
    }
    static std::vector<std::string> Rows(const QListWidget& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i)->text().toStdString());
        return out;
    }
    // The first column of a row's band that holds anything but the list's background.
    // The first column of a row that differs from the list's background `back`.
    static int Leftmost_Ink(const QImage& image, const QRect& row, QRgb back) {
        for (int x = row.left(); x <= row.right() && x < image.width(); ++x) {
            for (int y = row.top(); y <= row.bottom() && y < image.height(); ++y)
                if (image.pixel(x, y) != back) return x;
        }
        return image.width();
    }
    // The names of a folder's path from the top down, as a folder list shows them.
    static std::vector<std::string> Path_Names(const fs::path& folder) {
        std::vector<std::string> out{"/"};
        for (const fs::path& part : folder.relative_path()) out.push_back(part.string());
        return out;
    }

    fs::path fs2002_;
};

TEST_F(FsLookQt, TheLastTabStandsWholeInsideTheWindow) {
    Start(true);
    simexport::frm_XVK_FS& w = p().main();
    qtui::FormWindow& win = host_->window(w);
    QWidget* strip = Widget(w, w.TabStrip1);
    ASSERT_NE(strip, nullptr);
    auto* bar = strip->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 3);
    const QRect last = bar->tabRect(2);
    const QPoint right = bar->mapTo(win.client(), QPoint(last.right(), last.center().y()));
    EXPECT_LT(right.x(), win.client()->width() - 1) << "the tab's right border is cut";
    // Its right border is drawn: the tab's face stops before the window's edge.
    const QImage shot = qtui::form_image(*host_, w);
    ASSERT_FALSE(shot.isNull());
    const QPoint in_shot = bar->mapTo(win.client(), last.center());
    const int y = in_shot.y() + (shot.height() - win.client()->height());
    ASSERT_GE(y, 0);
    const QRgb face = shot.pixel(in_shot.x(), y);
    EXPECT_NE(shot.pixel(std::min(right.x(), shot.width() - 1), y), face);
}

TEST_F(FsLookQt, ALabelOnADisabledPanelShowsGrey) {
    Start(false);
    simexport::frm_XVK_FS& w = p().main();
    ASSERT_FALSE(w.Picture3.Enabled());
    Save(qtui::form_image(*host_, w), "frm_XVK_FS_no_simulators");
    ASSERT_TRUE(w.Lbl_PosNr.Enabled()) << "the label itself stays enabled";
    auto* label = qobject_cast<QLabel*>(Widget(w, w.Lbl_PosNr));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isEnabled());
    // Drawn in the disabled grey, not in black.
    const QImage image = label->grab().toImage();
    int dark = 0, grey = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < 60) ++dark;
            if (c.lightness() > 100 && c.lightness() < 160) ++grey;
        }
    }
    EXPECT_EQ(dark, 0);
    EXPECT_GT(grey, 20);
}

// Where the simulator lies below the temporary folder: next to the installation, 40 folders
// down, and down a path of more than 375 characters (the list's rows wider than the list).
struct SimulatorDepth {
    const char* name;
    int levels;
    int name_length;
};

class FsLookDeepQt : public FsLookQt, public ::testing::WithParamInterface<SimulatorDepth> {};

TEST_P(FsLookDeepQt, TheFolderListsShowThePathByNameAndGoUp) {
    fs::path under;
    for (int i = 0; i < GetParam().levels; ++i)
        under /= std::string(static_cast<std::size_t>(GetParam().name_length), 'a' + i % 26);
    Start(true, under);
    const fs::path flights = fs2002_ / "flights";
    // The copier opens on the FS2002 flights' own folder.
    p().main().Txt_Sel_Flightplan.Text("TVA52 - EIDW to KBOS.PLN");
    p().main().Cmd_FS_FLT.user_click();
    simexport::Frm_FSGPS_PREF& c = p().fsgps_pref();
    ASSERT_TRUE(c.Visible());
    auto* list = qobject_cast<QListWidget*>(Widget(c, c.Dir1));
    ASSERT_NE(list, nullptr);
    std::vector<std::string> expected = Path_Names(flights / "myflts");
    ASSERT_EQ(Rows(*list), expected);
    const int shown = static_cast<int>(expected.size()) - 1;
    EXPECT_EQ(list->currentRow(), shown) << "the folder shown is highlighted";
    Save(qtui::form_image(*host_, c), std::string("Frm_FSGPS_PREF_folders_") + GetParam().name);
    // Each of the path's rows, the folder shown among them, drawn a step further in than the one
    // above it and beginning within the list's breadth, however deep the path (the folders of
    // the temporary folder above it): each judged in view (a deep path scrolls its upper rows
    // out of the list; a long name makes the rows wider than the list).
    const QRgb back = list->palette().color(QPalette::Base).rgb();
    int previous = -1;
    for (int row = 0; row <= shown; ++row) {
        list->scrollToItem(list->item(row), QAbstractItemView::PositionAtCenter);
        list->horizontalScrollBar()->setValue(0);
        const QImage drawn = list->viewport()->grab().toImage();
        const QRect r = list->visualItemRect(list->item(row));
        const QRect view = list->viewport()->rect();
        ASSERT_TRUE(view.top() <= r.center().y() && r.center().y() <= view.bottom())
            << "row " << row;
        const int x = Leftmost_Ink(drawn, r, back);
        EXPECT_LT(x, drawn.width()) << "row " << row << " begins beyond the list";
        EXPECT_GT(x, previous) << "row " << row;
        previous = x;
    }
    // A double click on the row above goes up, and the copier takes the new destination.
    // (A system's double click is a click and a second press read as the double click.)
    list->scrollToItem(list->item(shown - 1), QAbstractItemView::PositionAtCenter);
    list->horizontalScrollBar()->setValue(0);
    const QRect row_above = list->visualItemRect(list->item(shown - 1));
    const QPoint above(std::min(row_above.center().x(), list->viewport()->width() / 2),
                       row_above.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, above);
    EXPECT_EQ(c.Dir1.ListIndex(), -2);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, above);
    EXPECT_EQ(fs::path(ui::resolve_path(c.Dir1.Path())), flights);
    EXPECT_EQ(c.Dir1.ListIndex(), -1);
    expected = Path_Names(flights);
    expected.push_back("myflts");
    expected.push_back("Tours");
    EXPECT_EQ(Rows(*list), expected);
    EXPECT_EQ(c.Dir1.List(1), c.Dir1.Path() + "\\Tours") << "sub-folders by full path";
    c.Unload();
}

INSTANTIATE_TEST_SUITE_P(Paths, FsLookDeepQt,
                         ::testing::Values(SimulatorDepth{"Beside", 0, 1},
                                           SimulatorDepth{"FortyDown", 40, 2},
                                           SimulatorDepth{"LongNames", 3, 125}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FsLookQt, ThePickerTakesAnUpperFolderChosenByKey) {
    Start(true);
    simexport::Frm_USER_PATH& picker = p().user_path();
    picker.Load();
    picker.Dir1.Path((fs2002_ / "flights").string());
    picker.Show();
    auto* list = qobject_cast<QListWidget*>(Widget(picker, picker.Dir1));
    ASSERT_NE(list, nullptr);
    const int shown = static_cast<int>(Path_Names(fs2002_ / "flights").size()) - 1;
    ASSERT_EQ(list->currentRow(), shown);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(picker.Dir1.ListIndex(), -2);
    EXPECT_TRUE(picker.Cmd_OK.Enabled());
    EXPECT_EQ(fs::path(ui::resolve_path(picker.Chosen_Folder())), fs2002_);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(picker.Dir1.ListIndex(), 0);
    EXPECT_EQ(fs::path(ui::resolve_path(picker.Chosen_Folder())), fs2002_ / "flights" / "myflts");
    picker.Unload();
}

} // namespace
