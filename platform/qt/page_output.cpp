/*
 * Runs the caller's painting callback on an image or on PDF pages and turns the result into bytes.
 * save_png and write_pdf both finish in write_whole_file, which they reach only once the encoding
 * has succeeded. count_pdf_pages goes the other way and searches the bytes of a finished file.
 */
#include "platform/qt/page_output.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <string>

#include "platform/fs/door.h"

namespace qtui {

QImage paint_image(int width_px, int height_px, const PagePainter& paint) {
    // A QImage without width or height is null and cannot be painted, so sizes below 1 are raised
    // to 1; the callback is told the raised size.
    QImage image(std::max(1, width_px), std::max(1, height_px), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PageInfo info;
    info.size_px = QSizeF(image.width(), image.height());
    paint(painter, info);
    painter.end();
    return image;
}

bool write_whole_file(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    // File names on disk are UTF-8, as QString gives them.
    return platform::fs::Place::of_path(platform::fs::Path(path.toStdString()))
        .write_atomic(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool save_png(const QImage& image, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
    buffer.close();
    return write_whole_file(path, bytes);
}

bool write_pdf(const QString& path, int pages, const PagePainter& paint, int dpi,
               const QString& title, bool landscape) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (path.isEmpty() || !buffer.open(QIODevice::WriteOnly)) return false;
    QPdfWriter writer(&buffer);
    writer.setResolution(dpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    if (!title.isEmpty()) writer.setTitle(title);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    // A count of 0 or less still gives one page. Beginning the painter opens the first page, so
    // newPage is called only from the second on.
    for (int i = 0; i < std::max(1, pages); ++i) {
        if (i > 0) writer.newPage();
        PageInfo info;
        info.index = i;
        info.dpi = dpi;
        info.size_px = QSizeF(writer.width(), writer.height());
        paint(painter, info);
    }
    // Ending the painter completes the PDF in the buffer, so it must come before the bytes are
    // written out.
    if (!painter.end()) return false;
    buffer.close();
    return write_whole_file(path, bytes);
}

int count_pdf_pages(const QString& path) {
    std::string bytes;
    if (path.isEmpty() ||
        !platform::fs::Place::of_path(platform::fs::Path(path.toStdString())).read(bytes))
        return -1;
    // Latin-1 turns each byte into one character, so binary streams in the file cannot upset the
    // decoding.
    const QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // The lookahead leaves out the page tree's nodes: "/Type /Page" counts, "/Type /Pages" does
    // not.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next()) ++n;
    return n;
}

} // namespace qtui
