/*
 * Checks that font requests by face name end in a family of the right kind, fixed pitch or
 * proportional, and keep their size and style.
 */
#include "platform/qt/fonts.h"

#include "test_app.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

TEST(Fonts, TypewriterFacesGetAFixedPitchFamily) {
    qtui_test::app();
    for (const char* face : {"Courier New", "courier new", "Courier", "QuickType Mono"}) {
        const QFont font = qtui::make_font({face, 10});
        QFontMetricsF m(font);
        EXPECT_TRUE(qtui::is_fixed_pitch(font.family())) << face;
        // Five narrow and five wide letters take the same width only when the pitch is fixed, so
        // the font's real metrics are tested besides its family.
        EXPECT_DOUBLE_EQ(m.horizontalAdvance(QStringLiteral("iiiii")),
                         m.horizontalAdvance(QStringLiteral("WWWWW")))
            << face;
    }
}

TEST(Fonts, DialogAndUnknownFacesGetAProportionalSansFamily) {
    qtui_test::app();
    // An empty name and an unknown one must fall back to a proportional family too.
    for (const char* face : {"MS Sans Serif", "Small Fonts", "", "No Such Face 123"}) {
        const QFont font = qtui::make_font({face, 8});
        QFontMetricsF m(font);
        EXPECT_FALSE(qtui::is_fixed_pitch(font.family())) << face;
        EXPECT_LT(m.horizontalAdvance(QStringLiteral("iiiii")),
                  m.horizontalAdvance(QStringLiteral("WWWWW")))
            << face;
    }
}

TEST(Fonts, StyleAndSizeAreKept) {
    qtui_test::app();
    // The flags after the size are bold, italic, underline and strikeout; the last is false so
    // that a mix-up shows.
    const QFont font = qtui::make_font({"Small Fonts", 6, true, true, true, false});
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.strikeOut());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 6.0);
}

} // namespace
