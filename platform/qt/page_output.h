// Painting to files: one image as PNG, pages as PDF. Pages are painted by a callback in the
// painter's device pixels; the callback learns the page's resolution to scale twips itself.
// Everything is painted into memory first and written through the door (platform/fs) as one
// whole file, so a link in the file's place or a folder link out of its installation is never
// written through, and a failed write leaves the old file as it was.
#pragma once

#include <QByteArray>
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

// Writes `bytes` as the whole file `path` through the door: beneath the installation the path
// lies in, else beneath its own folder. False when it cannot be written.
bool write_whole_file(const QString& path, const QByteArray& bytes);

bool save_png(const QImage& image, const QString& path);

// Pages of A4 (portrait, or landscape when asked) at the given resolution, one callback per
// page. False when the file cannot be written.
bool write_pdf(const QString& path, int pages, const PagePainter& paint, int dpi = 600,
               const QString& title = {}, bool landscape = false);

// Pages that a PDF file holds, read from its page objects; -1 when the file cannot be read.
int count_pdf_pages(const QString& path);

} // namespace qtui
