// A printout: a document whose pages a window paints on printer pages, and the printing
// service that runs it (the print dialog, then every page the printout has, then the host).
#pragma once

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/host.h"

namespace platform::printer {

class Printout {
public:
    explicit Printout(std::string title) : title_(std::move(title)) {}
    virtual ~Printout() = default;
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    const std::string& title() const { return title_; }
    // The page range the print dialog offers; all 0 offers none.
    virtual void GetDialogInfo(int& min_page, int& max_page, int& from_page, int& to_page) {
        min_page = max_page = from_page = to_page = 1;
    }
    virtual bool HasPage(int page) = 0;
    // Paints one page onto page_canvas() over the band (device pixels).
    virtual void PrintPage(int page, int x0, int y0, int x1, int y1, unsigned flags) = 0;

    // The page being printed and its size in device pixels (set by the printing service).
    ui::Canvas& page_canvas() { return *canvas_; }
    int page_width() const { return width_px_; }
    int page_height() const { return height_px_; }
    void set_page(ui::Canvas* canvas, int width_px, int height_px) {
        canvas_ = canvas;
        width_px_ = width_px;
        height_px_ = height_px;
    }

private:
    std::string title_;
    ui::Canvas* canvas_ = nullptr;
    int width_px_ = 0, height_px_ = 0;
};

// Prints the printout on the host's printer: the print dialog first when `prompt` (a cancel
// prints nothing), then pages 1, 2, ... while the printout has them (at most 9999), sent as one
// document named by the title. False when cancelled (then `cancelled`, when given, is set) or
// when the printer failed; the caller says so.
bool Print(ui::Host& host, Printout& printout, bool prompt, bool* cancelled = nullptr);

} // namespace platform::printer
