// The test page: the fixed-pitch fonts of the system with a sample line each, grey and colour
// swatches with their values, and the time bias the UTC clock reads.
#include <string>

#include "platform/ui/host.h"
#include "plotter/app/main_win.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/chart/device_context.h"

namespace plotter {

namespace {

// The page's state while one page is drawn.
struct TestPage {
    DeviceContext* dc = nullptr;
    int lh = 0; // line height
    int cw = 0; // average character width
    int line = 2;
};

int TestLineY(const TestPage& page, int line) {
    return line * page.lh;
}

// One enumerated face: fixed-pitch faces get their line, with TT for TrueType. 1 goes on.
int FontSampleCallback(TestPage& page, const ui::FontFace& face) {
    if (!face.fixed_pitch) return 1;
    DeviceContext& dc = *page.dc;
    const int y = TestLineY(page, page.line);
    if (face.truetype) dc.TextOut(2 * page.cw, y, "TT");
    dc.TextOut(5 * page.cw, y, face.name);
    const ChartFont previous = dc.CurrentFont();
    dc.SelectFont(ChartFont{ui::Font{face.name, 8}, 0});
    dc.TextOut(25 * page.cw, y, ".\xB0 ABCDE FGHIJ KLMNO PQRST UVWXYZ 0123456789");
    dc.SelectFont(previous);
    ++page.line;
    return 1;
}

} // namespace

void DrawColourSwatch(DeviceContext& dc, int x, int cw, int y, int half, int r, int g, int b) {
    dc.TextOut(x, y, std::to_string(r));
    dc.TextOut(x + 5 * cw, y, std::to_string(g));
    dc.TextOut(x + 10 * cw, y, std::to_string(b));
    const ui::Color colour = ui::RGB(r, g, b);
    dc.SelectPen(ChartPen{colour, 1, PenSolid});
    dc.MoveTo(x + 13 * cw, y - half);
    dc.LineTo(x + 23 * cw, y - half);
    dc.SelectPen(ChartPen{colour, half * 5 / 8, PenSolid});
    dc.MoveTo(x + 27 * cw, y - half);
    dc.LineTo(x + 37 * cw, y - half);
}

void MainWin::DrawTestPattern(DeviceContext& dc, int x0, int y0, int x1, int y1, bool colour) {
    (void)colour;
    const int W = x1 - x0, H = y1 - y0;
    dc.FillRect(x0, y0, x1, y1, ui::vbWhite);
    dc.SelectFont(ChartFont{ui::Font{"Arial", 9}, 0});
    dc.SetTextColor(ui::vbBlack);
    const ChartTextMetrics m = dc.GetTextMetrics();
    TestPage page;
    page.dc = &dc;
    page.lh = m.height + m.external_leading;
    page.cw = m.average_char_width;
    const int lh = page.lh, cw = page.cw;

    dc.SelectPen(ChartPen{ui::vbBlack, 1, PenSolid});
    dc.MoveTo(1, 1);
    dc.LineTo(W - 2, 1);
    dc.LineTo(W - 2, H - 2);
    dc.LineTo(1, H - 2);
    dc.LineTo(1, 1);

    dc.TextOut(cw, TestLineY(page, 2), "See ORTELIA.DOC Sec 2.55 for hints");
    dc.TextOut(cw, TestLineY(page, 3), "on how to use this information.");
    dc.SetTextAlign(AlignLeft | AlignBottom);
    dc.TextOut(cw, TestLineY(page, 6), "FIXED PITCH FONTS ON THIS SYSTEM:");
    dc.TextOut(cw, TestLineY(page, 7), "  ( TT = True Type Font )");
    dc.TextOut(3 * cw, TestLineY(page, 9), "FONT NAME");
    dc.TextOut(29 * cw, TestLineY(page, 9), "8 POINT SAMPLE (or closest match)");
    page.line = 10;
    for (const ui::FontFace& face : app_->host().font_faces())
        if (FontSampleCallback(page, face) == 0) break;

    dc.SetTextAlign(AlignCenter | AlignBottom);
    dc.TextOut(W - 20 * cw, 2 * lh, "RED-GREEN-BLUE COLORS");
    const int x = W - 40 * cw, half = lh / 2;
    int y = 2 * lh;
    dc.SetTextAlign(AlignRight | AlignBottom);
    for (int v : {0, 32, 64, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240}) {
        y += lh;
        DrawColourSwatch(dc, x, cw, y, half, v, v, v);
    }
    y += lh;
    struct Rgb {
        int r, g, b;
    };
    for (const Rgb& c : {Rgb{255, 0, 0}, Rgb{255, 255, 0}, Rgb{0, 255, 0}, Rgb{0, 255, 255},
                         Rgb{0, 0, 255}, Rgb{255, 0, 255}}) {
        y += lh;
        DrawColourSwatch(dc, x, cw, y, half, c.r, c.g, c.b);
    }

    dc.SetTextAlign(AlignLeft | AlignBottom);
    TimeBias& bias = app_->time_bias();
    ++page.line;
    // Integer division keeps the sign: -3600 seconds are -60 minutes.
    const std::string bias_line = bias.ReadActiveTimeBias()
                                      ? "ACTIVE TIME BIAS FROM REGISTRY ADDS " +
                                            std::to_string(bias.GetTimeBiasSeconds() / 60) +
                                            " MINUTES TO LOCAL TIME TO GET UTC. "
                                      : "CAN'T FIND ACTIVE TIME BIAS ENTRY IN REGISTRY.";
    // A line that would run under the swatches' numbers (right-aligned at x, three digits)
    // follows below the last swatch instead.
    const int bottom = TestLineY(page, page.line);
    if (5 * cw + dc.TextWidth(bias_line) > x - 4 * cw && bottom - lh < y) page.line = y / lh + 2;
    dc.TextOut(5 * cw, TestLineY(page, page.line), bias_line);
    ++page.line;
}

} // namespace plotter
