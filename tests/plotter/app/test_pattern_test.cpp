// The test page: the fixed-pitch faces of the host, the swatches and the time bias line.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "tests/plotter/app/ortelia_fixture.h"

namespace ortelia_test {
namespace {

class TestPatternTest : public OrteliaTest {
protected:
    plotter::MainWin& w() { return frame().Client; }
    struct Text {
        std::string text;
        double x, y;
    };
    std::vector<Text> PageTexts() {
        w().Command(51692);
        ui::paint_invalidated(frame());
        std::vector<Text> out;
        for (const ui::DisplayItem& item : w().canvas().items())
            if (const auto* t = std::get_if<ui::TextItem>(&item.shape))
                out.push_back({t->text, t->x, t->y});
        return out;
    }
    static const Text* Find(const std::vector<Text>& texts, const std::string& start) {
        for (const Text& t : texts)
            if (t.text.rfind(start, 0) == 0) return &t;
        return nullptr;
    }
};

TEST_F(TestPatternTest, WithoutFixedPitchFacesTheBiasFollowsOnLineEleven) {
    Put("registry.ini", "[TimeZone]\r\nActiveTimeBias=-60\r\n");
    host.set_font_faces({{"Arial", false, true}, {"Times New Roman", false, true}});
    Start();
    const std::vector<Text> texts = PageTexts();
    for (const char* header :
         {"See ORTELIA.DOC Sec 2.55 for hints", "on how to use this information.",
          "FIXED PITCH FONTS ON THIS SYSTEM:", "  ( TT = True Type Font )", "FONT NAME",
          "8 POINT SAMPLE (or closest match)", "RED-GREEN-BLUE COLORS"})
        EXPECT_NE(Find(texts, header), nullptr) << header;
    EXPECT_EQ(Find(texts, "Arial"), nullptr);
    const Text* names = Find(texts, "FONT NAME");
    const Text* bias = Find(texts, "ACTIVE TIME BIAS");
    ASSERT_TRUE(names && bias);
    // An hour east of Greenwich: -3600 seconds, -60 minutes with the sign.
    EXPECT_EQ(bias->text, "ACTIVE TIME BIAS FROM REGISTRY ADDS -60 MINUTES TO LOCAL TIME TO GET "
                          "UTC. ");
    // Both bottom-aligned in one font: line 11 lies two lines below line 9.
    const Text* pitch = Find(texts, "  ( TT = True Type Font )"); // line 7
    const double lh = (names->y - pitch->y) / 2;
    EXPECT_GT(lh, 0);
    EXPECT_DOUBLE_EQ(bias->y - names->y, 2 * lh);
}

TEST_F(TestPatternTest, EachFixedPitchFaceGetsALineWithItsSample) {
    Start();
    const std::vector<Text> texts = PageTexts();
    const Text* courier = Find(texts, "Courier New");
    const Text* fixedsys = Find(texts, "Fixedsys");
    ASSERT_TRUE(courier && fixedsys);
    EXPECT_EQ(Find(texts, "Arial"), nullptr);
    EXPECT_EQ(Find(texts, "MS Sans Serif"), nullptr);
    // TT only for the TrueType face, on its line.
    int tt = 0;
    for (const Text& t : texts)
        if (t.text == "TT") {
            ++tt;
            EXPECT_DOUBLE_EQ(t.y, courier->y);
        }
    EXPECT_EQ(tt, 1);
    int samples = 0;
    for (const Text& t : texts)
        if (t.text == ".\xB0 ABCDE FGHIJ KLMNO PQRST UVWXYZ 0123456789") ++samples;
    EXPECT_EQ(samples, 2);
    // The bias line follows one line below the last face (the registry stand-in falls back to
    // the system's zone, so the value is always there).
    const Text* bias = Find(texts, "ACTIVE TIME BIAS FROM REGISTRY ADDS ");
    ASSERT_NE(bias, nullptr);
    EXPECT_DOUBLE_EQ(bias->y - fixedsys->y, 2 * (fixedsys->y - courier->y));
}

// One registry for the whole suite: the plotter, installed in its folder ORTELIA, reads the
// installation's registry.ini (one folder up), not a file of its own folder; started from the
// installation folder itself it reads the one beside it.
TEST_F(TestPatternTest, TheBiasComesFromTheInstallationsRegistry) {
    Put("registry.ini", "[TimeZone]\r\nActiveTimeBias=-60\r\n");
    sfs::create_directories(dir() / "ORTELIA");
    Put("ORTELIA/registry.ini", "[TimeZone]\r\nActiveTimeBias=-300\r\n");
    for (const char* folder : {"ORTELIA", ""}) {
        Start(folder);
        EXPECT_NE(Find(PageTexts(), "ACTIVE TIME BIAS FROM REGISTRY ADDS -60 "), nullptr) << folder;
    }
}

// A bias value that is there but cannot be read is not the system's bias: the page says so.
TEST_F(TestPatternTest, AnUnreadableBiasIsSaid) {
    Put("registry.ini", "[TimeZone]\r\nActiveTimeBias=one hour\r\n");
    Start();
    const std::vector<Text> texts = PageTexts();
    EXPECT_EQ(Find(texts, "ACTIVE TIME BIAS FROM REGISTRY ADDS "), nullptr);
    EXPECT_NE(Find(texts, "CAN'T FIND ACTIVE TIME BIAS ENTRY IN REGISTRY."), nullptr);
}

// Where the bias line would run under the swatches' numbers (a window 600 wide) it follows
// below the last swatch; where there is room (1600) it stays one line below the fonts.
TEST_F(TestPatternTest, TheBiasLineKeepsClearOfTheSwatchNumbers) {
    Put("registry.ini", "[TimeZone]\r\nActiveTimeBias=-300\r\n");
    for (const int width : {600, 1600}) {
        Start();
        w().SwapDrawingSize(width, 600);
        const std::vector<Text> texts = PageTexts();
        const Text* bias = Find(texts, "ACTIVE TIME BIAS FROM REGISTRY ADDS -300 ");
        const Text* names = Find(texts, "FONT NAME");
        ASSERT_TRUE(bias && names);
        double last_swatch = 0;
        for (const Text& t : texts)
            if (t.text == "255") last_swatch = std::max(last_swatch, t.y);
        if (width == 600)
            EXPECT_GT(bias->y, last_swatch);
        else
            EXPECT_LT(bias->y, last_swatch);
        EXPECT_GT(bias->y, names->y) << width;
    }
}

TEST_F(TestPatternTest, ANarrowWindowClipsTheSwatchColumnInsteadOfMovingIt) {
    Start();
    w().SwapDrawingSize(120, 600);
    const std::vector<Text> texts = PageTexts();
    // The first grey row: 0 0 0, right-aligned at x0 = W - 40 average widths, left of the edge.
    int zeros = 0;
    double leftmost = 1e9;
    for (const Text& t : texts)
        if (t.text == "0") {
            ++zeros;
            leftmost = std::min(leftmost, t.x);
        }
    EXPECT_GE(zeros, 3);
    EXPECT_LT(leftmost, 0);
}

} // namespace
} // namespace ortelia_test
