// Painting to files: one image as PNG, pages as PDF. Pages are painted by a callback in the
// painter's device pixels; the callback learns the page's resolution to scale twips itself.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <functional>

namespace qtui {

// Twips: 1440 to the inch, 15 to a screen pixel at 96 dpi.
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr int kTwipsPerPixel = 15;

struct PageInfo {
    int index = 0;   // 0-based
    double dpi = 96; // device pixels per inch
    QSizeF size_px;  // the painted area in device pixels
};

using PagePainter = std::function<void(QPainter&, const PageInfo&)>;

// A white image of the given size, painted by the callback.
QImage paint_image(int width_px, int height_px, const PagePainter& paint);

bool save_png(const QImage& image, const QString& path);

// Pages of A4 (portrait, or landscape when asked) at the given resolution, one callback per
// page. False when the file cannot be written.
bool write_pdf(const QString& path, int pages, const PagePainter& paint, int dpi = 600,
               const QString& title = {}, bool landscape = false);

// Pages that a PDF file holds, read from its page objects; -1 when the file cannot be read.
int count_pdf_pages(const QString& path);

} // namespace qtui
