// The route map of the demo transatlantic flight (TVA 0052, Boston to Dublin, with its
// STOPS/EROPS scenario) with every layer on, planned on the demo installation by the same user
// actions as the end-to-end script and drawn by the Qt backend offscreen, in both builds: the PNG
// is kept in the temporary folder for a look ("_L" for the 800x600 build), and checked to hold
// the red legs, the blue airports and VORs and the green waypoints, the parallels' labels clear
// of the picture's left edge, the critical points' labels not crossed by the route line, and no
// name over another (round Dublin and Shannon, Keflavik and Gander, where they crowd).
#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "planner/mainwin/main_program.h"
#include "planner/scenario/frm_report.h"
#include "platform/qt/canvas_render.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_font_metrics.h"
#include "platform/ui/script_driver.h"
#include "platform/ui/test_host.h"
#include "tests/platform/qt/test_app.h"
#include "tests/support/demo_install.h"

namespace {

namespace fs = std::filesystem;

int Pixels(const QImage& image, QColor want) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += QColor(image.pixel(x, y)) == want;
    return n;
}

// Pixels of a rectangle (clipped to the image) that `is` picks.
template <class Pick> int Count(const QImage& image, QRect r, Pick is) {
    r = r.intersected(image.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += is(QColor(image.pixel(x, y)));
    return n;
}

bool Letter_Ink(QColor c) {
    return qGray(c.rgb()) < 200 && std::abs(c.red() - c.green()) < 40 &&
           std::abs(c.green() - c.blue()) < 40;
}

bool Route_Red(QColor c) {
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

// The map is in pixels: each label's box is its corner and the extent of its text as the
// picture draws it: the font's points as pixels of 15 twips.
QRectF Drawn_Box(const ui::TextItem& t, const QImage& map) {
    QFont font = qtui::make_font({t.font.name, t.font.size, false, false, false, false});
    font.setPointSizeF(t.font.size * 20.0 / ui::twips_per_pixel * 72.0 / map.logicalDpiY());
    const QFontMetricsF m(font, &map);
    return {t.x, t.y, m.horizontalAdvance(QString::fromLatin1(t.text)), m.height()};
}

// The parallels' labels stand inside the picture, clear of its left edge; the critical points'
// labels in the picture (at least `points` of them) are not crossed by the red route line; no
// two texts of the picture (names, the grid's labels; at least `texts` of them) lie over one
// another, and each name of `named` is among them.
void Expect_Clear_Labels(const ui::Canvas& canvas, const QImage& map, int points, std::size_t texts,
                         const std::vector<std::string>& named = {}) {
    int parallels = 0, shown = 0;
    std::vector<std::pair<std::string, QRectF>> drawn;
    for (const ui::DisplayItem& item : canvas.items()) {
        const auto* t = std::get_if<ui::TextItem>(&item.shape);
        if (!t) continue;
        const QRectF drawn_box = Drawn_Box(*t, map);
        if (drawn_box.intersects(QRectF(map.rect()))) drawn.emplace_back(t->text, drawn_box);
        // The whole pixels of the box.
        const QRect box(QPoint(static_cast<int>(std::ceil(drawn_box.left())),
                               static_cast<int>(std::ceil(drawn_box.top()))),
                        QPoint(static_cast<int>(std::floor(drawn_box.right())) - 1,
                               static_cast<int>(std::floor(drawn_box.bottom())) - 1));
        const bool parallel = t->x == 0 && (t->text.ends_with(" N") || t->text.ends_with(" S"));
        if (parallel && map.rect().contains(box)) {
            ++parallels;
            EXPECT_EQ(Count(map, QRect(0, box.top() + 1, 1, box.height() - 1), Letter_Ink), 0)
                << t->text << " touches the left edge";
            EXPECT_GT(Count(map, box, Letter_Ink), 10) << t->text << " is not drawn";
        }
        const bool point = t->text == "ETP" || t->text == "EEP" || t->text == "EEX";
        if (point && map.rect().contains(box)) {
            ++shown;
            EXPECT_GT(Count(map, box, Letter_Ink), 10) << t->text << " is not drawn";
            EXPECT_EQ(Count(map, box, Route_Red), 0)
                << t->text << " at " << t->x << ", " << t->y << " is crossed by the route";
        }
    }
    EXPECT_GE(parallels, 3);
    EXPECT_GE(shown, points);
    EXPECT_GE(drawn.size(), texts);
    for (const std::string& name : named)
        EXPECT_TRUE(
            std::any_of(drawn.begin(), drawn.end(), [&](const auto& d) { return d.first == name; }))
            << name << " is not named";
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const QRectF& a = drawn[i].second;
            const QRectF& b = drawn[j].second;
            EXPECT_FALSE(a.intersects(b))
                << drawn[i].first << " at " << a.x() << "," << a.y() << " over " << drawn[j].first
                << " at " << b.x() << "," << b.y();
        }
}

// The test host, measuring texts as the Qt backend draws them, so that the map places its names
// by the widths the picture shows.
class Measuring_Host : public ui::TestHost {
public:
    const ui::FontMetrics& font_metrics() const override { return metrics_; }

private:
    qtui::QtFontMetrics metrics_;
};

class ReportMapShot : public ::testing::TestWithParam<bool> {};

TEST_P(ReportMapShot, TheDemoTransatlanticFlightWithEveryLayer) {
    qtui_test::app();
    const fs::path work = fs::temp_directory_path() /
                          ("shots_map_" + std::to_string(::getpid()) + (GetParam() ? "_L" : "_M"));
    fs::remove_all(work);
    ASSERT_TRUE(
        travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR, work))
        << "no demo installation";
    Measuring_Host host;
    ui::ProgramOptions o;
    o.install_dir = work.string();
    o.small_screen = GetParam();
    o.host = &host;
    auto prg = planner::make_main_program(o);
    std::istringstream script("choose frm_MANAGER.Lst_Flight 11\n"
                              "set frm_MANAGER.Txt_DATE 27.03.20\n"
                              "click frm_MANAGER.Opt_WC\n"
                              "set frm_MANAGER.Txt_WC -25\n"
                              "click frm_MANAGER.Cmd_EROPS\n"
                              "file Flplan\\EROPS\\KBOSEIDW.000\n"
                              "click Frm_STOPS.Cmd_OPEN\n"
                              "click Frm_STOPS.Cmd_STOPOK\n"
                              "click frm_MANAGER.Cmd_Calc\n"
                              "toolbar Frm_REPORT.Toolbar1 APT\n"
                              "toolbar Frm_REPORT.Toolbar1 VOR\n"
                              "toolbar Frm_REPORT.Toolbar1 NDB\n"
                              "toolbar Frm_REPORT.Toolbar1 WPT\n"
                              "choose Frm_REPORT.LstMAP 12\n"
                              "key Frm_REPORT 109\n"
                              "key Frm_REPORT 109\n");
    std::ostringstream out, err;
    ASSERT_EQ(ui::ScriptDriver(*prg, host, out, err).run(script), 0) << err.str() << out.str();
    auto* rep = dynamic_cast<planner::Frm_REPORT*>(prg->form("Frm_REPORT"));
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->Lbl_Zoom.Caption(), "< 1920 NM >");
    const ui::Canvas& canvas = rep->picMAP.canvas();
    const QImage map = qtui::canvas_image(canvas);
    const fs::path shots = fs::temp_directory_path() / "travenor_window_shots";
    fs::create_directories(shots);
    EXPECT_TRUE(map.save(QString::fromStdString(
        (shots / (GetParam() ? "Frm_REPORT_map_L.png" : "Frm_REPORT_map.png")).string())));
    EXPECT_GT(map.width(), 500);
    EXPECT_GT(map.height(), 400);
    EXPECT_GT(Pixels(map, QColor(255, 0, 0)), 500); // the legs, two pixels wide
    EXPECT_GT(Pixels(map, QColor(0, 0, 255)), 300); // airports and VORs
    EXPECT_GT(Pixels(map, QColor(0, 128, 0)), 100); // waypoints
    EXPECT_GT(qtui_test::pixels_unlike_corner(map), 5000);

    // The crowded corners: Gander, Keflavik and Reykjavik, Shannon and Dublin.
    Expect_Clear_Labels(canvas, map, 3, 60, {"CYQX", "BIKF", "BIRK", "EINN"});

    // Zoomed in to 480 NM around the same point, the route runs close by the ETP.
    std::istringstream zoom_in("key Frm_REPORT 107\nkey Frm_REPORT 107\n");
    ASSERT_EQ(ui::ScriptDriver(*prg, host, out, err).run(zoom_in), 0) << err.str();
    EXPECT_EQ(rep->Lbl_Zoom.Caption(), "< 480 NM >");
    const QImage near = qtui::canvas_image(canvas);
    EXPECT_TRUE(near.save(QString::fromStdString(
        (shots / (GetParam() ? "Frm_REPORT_map480_L.png" : "Frm_REPORT_map480.png")).string())));
    Expect_Clear_Labels(canvas, near, 1, 15);

    // 960 NM around Dublin, the route's end: its airports and navaids and Shannon's apart.
    std::istringstream dublin("choose Frm_REPORT.LstMAP " +
                              std::to_string(rep->LstMAP.ListCount() - 1) +
                              "\nkey Frm_REPORT 109\n");
    ASSERT_EQ(ui::ScriptDriver(*prg, host, out, err).run(dublin), 0) << err.str();
    EXPECT_EQ(rep->Lbl_Zoom.Caption(), "< 960 NM >");
    const QImage east = qtui::canvas_image(canvas);
    EXPECT_TRUE(east.save(QString::fromStdString(
        (shots / (GetParam() ? "Frm_REPORT_map_EIDW_L.png" : "Frm_REPORT_map_EIDW.png"))
            .string())));
    Expect_Clear_Labels(canvas, east, 0, 40, {"EIDW", "EINN", "DUB"});
    prg.reset();
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, ReportMapShot, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Small" : "Large"; });

} // namespace
