// A window's bars keep every item on them: where a menu bar's titles do not fit, the blanks they
// are spaced out with give way, as few as need to; where a tool bar's buttons do not fit, its
// icons are drawn smaller. A bar too narrow even so shows its overflow button, and the caption
// check names every item behind it.
#include "platform/qt/caption_check.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/ui.h"

#include "test_app.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Eight menu titles padded with blanks, each with one item, and a tool bar of `buttons`
// buttons, on a window `width_px` wide.
class BarsForm : public ui::Form {
public:
    std::vector<std::unique_ptr<ui::Menu>> menus;
    ui::ToolBar Toolbar1;

    BarsForm(ui::Host& host, int width_px, int buttons) : Form(host, "frmBars") {
        Caption("BARS");
        Move(0, 0, width_px * ui::twips_per_pixel, 6000);
        for (const char* title : {"ROUTE        ", "ALTERNATE ROUTES        ",
                                  "TRUNC ROUTES        ", "OTS ROUTES        ", "TRACK           ",
                                  "WEATHER          ", "TOOLS       ", "?    "}) {
            auto& m = *menus.emplace_back(std::make_unique<ui::Menu>());
            add(m, "mnu_" + std::to_string(menus.size()));
            m.Caption(title);
            auto& item = *menus.emplace_back(std::make_unique<ui::Menu>());
            add(item, "mnu_item_" + std::to_string(menus.size()));
            item.Caption("Item");
            item.Parent(&m);
        }
        add(Toolbar1, "Toolbar1");
        Toolbar1.Move(0, 0, width_px * ui::twips_per_pixel, 480);
        for (int i = 1; i <= buttons; ++i)
            Toolbar1.add_button("B" + std::to_string(i), "Button " + std::to_string(i),
                                ui::tbrDefault, i);
    }
};

struct BarsCase {
    const char* name;
    int width_px, buttons;
    bool titles_padded; // the titles keep every blank they were given
    int icon_px;        // the tool bar's icons; 0: smaller than designed, 16 at the least
    int behind;         // items the caption check finds behind an overflow button; -1: some
};

void PrintTo(const BarsCase& c, std::ostream* os) {
    *os << c.name << " (" << c.width_px << " px, " << c.buttons << " buttons)";
}

class BarsFit : public ::testing::TestWithParam<BarsCase> {
protected:
    void SetUp() override { qtui_test::app(); }
};

TEST_P(BarsFit, EveryItemStandsOnItsBarWhereItCan) {
    const BarsCase& c = GetParam();
    qtui::QtHost host;
    BarsForm form(host, c.width_px, c.buttons);
    qtui_test::WindowsClosed closed{host};
    form.Show();
    qtui::FormWindow& w = host.window(form);
    const QImage shot = w.grab().toImage(); // laid out as it is shown
    ASSERT_FALSE(shot.isNull());
    QMenuBar* menu = w.findChild<QMenuBar*>();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> titles = menu->actions();
    ASSERT_EQ(titles.size(), 8);
    EXPECT_EQ(titles[0]->text() == QStringLiteral("ROUTE        "), c.titles_padded)
        << titles[0]->text().toStdString();
    EXPECT_TRUE(titles[1]->text().startsWith(QStringLiteral("ALTERNATE ROUTES")));
    auto* bar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_NE(bar, nullptr);
    if (c.icon_px > 0) {
        EXPECT_EQ(bar->iconSize().width(), c.icon_px);
    } else {
        EXPECT_LT(bar->iconSize().width(), 24);
        EXPECT_GE(bar->iconSize().width(), 16);
    }
    int behind = 0;
    for (const qtui::HiddenCaption& h : qtui::hidden_captions(w))
        if (h.why == QStringLiteral("behind the bar's overflow button")) ++behind;
    if (c.behind < 0)
        EXPECT_GT(behind, 0);
    else
        EXPECT_EQ(behind, c.behind);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, BarsFit,
    ::testing::Values(
        // Room for all as designed.
        BarsCase{"Wide", 1280, 20, true, 24, 0},
        // An 800 x 600 screen: the titles give up blanks, the icons shrink a step or two.
        BarsCase{"EightHundred", 800, 28, false, 0, 0},
        // Too narrow for anything: the titles bare, the icons at their smallest, and the items
        // that still do not fit named.
        BarsCase{"TooNarrow", 320, 40, false, 16, -1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
