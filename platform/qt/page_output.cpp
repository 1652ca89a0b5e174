#include "platform/qt/page_output.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>

namespace qtui {

QImage paint_image(int width_px, int height_px, const PagePainter& paint) {
    QImage image(std::max(1, width_px), std::max(1, height_px), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PageInfo info;
    info.size_px = QSizeF(image.width(), image.height());
    paint(painter, info);
    painter.end();
    return image;
}

bool save_png(const QImage& image, const QString& path) {
    return image.save(path, "PNG");
}

bool write_pdf(const QString& path, int pages, const PagePainter& paint, int dpi,
               const QString& title, bool landscape) {
    QPdfWriter writer(path);
    writer.setResolution(dpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    if (!title.isEmpty()) writer.setTitle(title);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (int i = 0; i < std::max(1, pages); ++i) {
        if (i > 0) writer.newPage();
        PageInfo info;
        info.index = i;
        info.dpi = dpi;
        info.size_px = QSizeF(writer.width(), writer.height());
        paint(painter, info);
    }
    return painter.end();
}

int count_pdf_pages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(file.readAll());
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next()) ++n;
    return n;
}

} // namespace qtui
