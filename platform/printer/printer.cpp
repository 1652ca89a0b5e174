/*
 * Collects a document as a vector of canvases and hands them to the host in one go. Drawing calls
 * go through page(), which starts the first page on demand, and the font and origin are kept
 * beside the pages so that start_page can apply them to each new one. Adding a page may move the
 * earlier canvases, so a reference from page() must not be used after a page break.
 */
#include "platform/printer/printer.h"

#include <algorithm>

#include "platform/ui/list_control.h"

namespace platform::printer {

Printer::Printer(ui::Host& host) : host_(host), setup_(host.printer_page()) {
    font_.name = "Courier New";
    font_.size = 10;
}

std::vector<std::string> Printer::Fonts() const {
    return host_.printer_fonts();
}

bool Printer::has_font(std::string_view name) const {
    for (const std::string& f : Fonts())
        if (ui::compare_no_case(f, std::string(name)) == 0) return true;
    return false;
}

void Printer::start_page() {
    pages_.emplace_back(setup_.width_twips, setup_.height_twips, setup_.twips_per_pixel);
    ui::Canvas& c = pages_.back();
    c.set_metrics(&host_.font_metrics());
    c.Font(font_);
    if (origin_left_ != 0 || origin_top_ != 0) {
        c.ScaleLeft(origin_left_);
        c.ScaleTop(origin_top_);
    }
    // Set after the origin, because 0 is a position in the scale: with ScaleLeft at -1000 it lies
    // 1000 twips from the edge.
    c.CurrentX(0);
    c.CurrentY(0);
}

ui::Canvas& Printer::page() {
    if (pages_.empty()) start_page();
    return pages_.back();
}

// Stores the name for later pages first, then sets it on the current one, which page() creates if
// there is none.
void Printer::FontName(const std::string& name) {
    font_.name = name;
    page().FontName(name);
}

void Printer::FontSize(double points) {
    font_.size = points;
    page().FontSize(points);
}

void Printer::FontBold(bool on) {
    font_.bold = on;
    page().FontBold(on);
}

void Printer::ScaleLeft(double v) {
    origin_left_ = v;
    page().ScaleLeft(v);
}

void Printer::ScaleTop(double v) {
    origin_top_ = v;
    page().ScaleTop(v);
}

void Printer::Print(std::string_view text, bool new_line) {
    // Line by line, so that each line may break to a new page and every new line starts at 0
    // of the scale: a moved origin is the page's border, for the first line as for the rest.
    std::size_t start = 0;
    while (true) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        const std::string_view line = text.substr(start, end - start);
        ui::Canvas& c = page();
        const double bottom = c.to_twips_y(c.CurrentY() + c.TextHeight(line));
        // A line already at 0 of the scale, or above it, is printed even when it is too tall,
        // since a break there would gain no room.
        if (bottom > c.height_twips() && c.CurrentY() > 0) {
            // Text continuing a line printed with new_line false keeps its horizontal position
            // across the break.
            const double x = c.CurrentX();
            NewPage(); // invalidates c
            page().CurrentX(x);
        }
        ui::Canvas& p = page();
        p.Print(line, false);
        const bool last = end == text.size();
        if (!last || new_line) {
            const double y = p.CurrentY() + p.TextHeight("");
            p.CurrentX(0);
            p.CurrentY(y);
        }
        if (last) return;
        // CR LF counts as one break: in "a\r\nb" end is 1 and the next line starts at 3.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

// On an empty document this makes two pages, leaving the first one blank.
void Printer::NewPage() {
    if (pages_.empty()) start_page();
    start_page();
}

bool Printer::EndDoc(const std::string& document_name) {
    if (pages_.empty()) return true;
    // The pages leave the member before printing, so the next document starts empty even when the
    // host fails.
    std::vector<ui::Canvas> pages = std::move(pages_);
    pages_.clear();
    origin_left_ = origin_top_ = 0;
    return host_.print_document(document_name, pages);
}

void Printer::KillDoc() {
    pages_.clear();
    origin_left_ = origin_top_ = 0;
}

void Printer::PaintPictureBelowText(const ui::Canvas& picture, double x_px, double y_px) {
    ui::Canvas& pg = page();
    // Taken before the switch to pixels, while the position is in twips. CurrentY 1200, ScaleTop
    // -800 and 2 twips per pixel give 1000, so a picture asked for at 300 lands at 1000.
    const double text_end_px = (pg.CurrentY() - pg.ScaleTop()) / pg.twips_per_pixel();
    pg.ScaleMode(ui::vbPixels);
    pg.PaintPicture(picture, x_px, std::max(y_px, text_end_px));
}

} // namespace platform::printer
