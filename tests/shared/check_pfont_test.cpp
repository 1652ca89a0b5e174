/*
 * Runs Check_PFONT against a test host whose printer font list each case sets. A font that is
 * found gives -1 and leaves the name alone; otherwise the result is 0, the name is emptied, the
 * callback runs once and one critical message box appears.
 */
#include "platform/ui/test_host.h"
#include "shared/print/check_pfont.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* pfont;
    std::vector<std::string> fonts;
    std::int16_t found;
    bool warned;
};

TEST(CheckPFONT, FoundOnlyOnAnExactName) {
    const Case cases[] = {
        {"Courier New", {"Arial", "Courier New"}, -1, false},
        {"courier new", {"Arial", "Courier New"}, 0, true}, // case counts
        {"Courier", {"Courier New"}, 0, true},
        {"Courier New", {}, 0, true}, // no printer
        {"", {"Arial", ""}, 0, true}, // empty: the printer is not asked
    };
    for (const auto& c : cases) {
        ui::TestHost host;
        host.set_printer_fonts(c.fonts);
        std::string pfont = c.pfont;
        // Neither of the two possible results, so a call that left it unset would fail.
        std::int16_t found = 7;
        int switched_off = 0;
        shared::Check_PFONT(found, pfont, host, [&] { ++switched_off; });
        EXPECT_EQ(found, c.found) << c.pfont;
        EXPECT_EQ(switched_off, c.warned ? 1 : 0) << c.pfont;
        EXPECT_EQ(pfont, c.warned ? "" : c.pfont);
        // Stops here on a wrong count, because boxes()[0] below needs an entry.
        ASSERT_EQ(host.boxes().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(host.boxes()[0].text,
                      "Could not find Printer and Font !   \r\rSetup in Preferences Menu..  ");
            EXPECT_EQ(host.boxes()[0].title, "FILE OPEN ERROR ...");
            EXPECT_EQ(ui::message_icon(host.boxes()[0].style), ui::vbCritical);
        }
    }
}

} // namespace
