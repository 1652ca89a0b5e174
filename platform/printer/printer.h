// The printer: a document of pages, each a Canvas the window code draws and prints text on.
// EndDoc hands the pages to the host, which prints them (the Qt backend to a real printer or a
// PDF, the test host into its record).
//
// Text printed past the bottom of a page continues on a new one, as a printer fills pages.
// Font, pen and the scale origin carry over to every new page; NewPage puts the position at
// 0, 0 of the scale, and every new line starts at 0 of the scale, so that a moved origin
// (ScaleLeft(-1000)) is a left border for all lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/host.h"

namespace platform::printer {

class Printer {
public:
    explicit Printer(ui::Host& host);

    // The printer's fonts, and whether one of them has this name (without regard to case).
    std::vector<std::string> Fonts() const;
    int FontCount() const { return static_cast<int>(Fonts().size()); }
    bool has_font(std::string_view name) const;

    // The page being drawn (a document starts with the first use).
    ui::Canvas& page();
    int Page() const { return static_cast<int>(pages_.size()); } // 0 before the first page
    int Width() const { return setup_.width_twips; }
    int Height() const { return setup_.height_twips; }

    // Font and position on the current page; the font carries over to later pages.
    void FontName(const std::string& name);
    void FontSize(double points);
    void FontBold(bool on);
    const ui::Font& Font() { return page().Font(); }
    double CurrentX() { return page().CurrentX(); }
    double CurrentY() { return page().CurrentY(); }
    void CurrentX(double x) { page().CurrentX(x); }
    void CurrentY(double y) { page().CurrentY(y); }
    // Moves the origin: ScaleTop(-800) starts the text 800 twips below the top edge.
    void ScaleLeft(double v);
    void ScaleTop(double v);
    double ScaleLeft() { return page().ScaleLeft(); }
    double ScaleTop() { return page().ScaleTop(); }
    // vbTwips or vbPixels (device pixels of the printer), on the current page.
    void ScaleMode(int mode) { page().ScaleMode(mode); }
    // Switches to device pixels and paints a picture with its top-left corner at x, y, but
    // never over the lines printed above it in twips: on a fine printer a few hundred pixels
    // lie within those lines, and the opaque picture would hide them.
    void PaintPictureBelowText(const ui::Canvas& picture, double x_px, double y_px);

    // Prints one line (or the rest of a line with new_line false), breaking to a new page
    // first when the line would pass the bottom edge. Line breaks in the text (CR LF, LF or
    // CR) start new lines, each checked against the bottom edge.
    void Print(std::string_view text, bool new_line = true);
    void NewPage();
    // Sends the document to the host; false when printing failed. Nothing to send is success.
    bool EndDoc(const std::string& document_name = "XVK");
    // Drops the document unprinted.
    void KillDoc();
    const std::vector<ui::Canvas>& pages() const { return pages_; }

private:
    void start_page();

    ui::Host& host_;
    ui::PageSetup setup_;
    std::vector<ui::Canvas> pages_;
    ui::Font font_;
    double origin_left_ = 0, origin_top_ = 0;
};

} // namespace platform::printer
