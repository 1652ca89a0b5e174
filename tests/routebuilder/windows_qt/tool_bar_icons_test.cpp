// The route builder's tool bar as the Qt backend pictures it: each button that can be clicked
// shows a text of its own, so two map layers never look alike.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/qt/cp1252.h"
#include "platform/qt/tool_icons.h"
#include "tests/routebuilder/route_files_fixture.h"

namespace routebuilder_test {
namespace {

using ToolBarIcons = RouteFilesTest;

TEST_F(ToolBarIcons, EveryButtonShowsItsOwnText) {
    const ui::ToolBar& bar = w().Toolbar1;
    std::map<QString, std::string> seen;
    for (int pos = 1; pos <= bar.ButtonCount(); ++pos) {
        const ui::ToolButton& b = bar.Button(pos);
        if (b.style == ui::tbrSeparator || b.style == ui::tbrPlaceholder) continue;
        const QString text =
            qtui::icon_text(qtui::from_cp1252(b.key), qtui::from_cp1252(b.tooltip), b.image);
        EXPECT_FALSE(text.isEmpty()) << b.key;
        const auto [at, fresh] = seen.emplace(text, b.key);
        EXPECT_TRUE(fresh) << b.key << " and " << at->second << " both read " << text.toStdString();
    }
    EXPECT_GT(seen.size(), 20u);
    EXPECT_EQ(seen.count(QStringLiteral("NATW")), 1u);
    EXPECT_EQ(seen.count(QStringLiteral("NATE")), 1u);
}

} // namespace
} // namespace routebuilder_test
