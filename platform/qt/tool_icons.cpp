/*
 * Makes square button icons, either a coloured tile with a few letters or one of a small set of
 * drawn pictures. icon_text picks the letters from a key, a tooltip or a number, and the shorter
 * tool_icon paints them. The longer tool_icon first tries a picture when the image list is the
 * plotter's, and falls back to the lettered tile when there is none for that number.
 */
#include "platform/qt/tool_icons.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QStringList>
#include <algorithm>
#include <array>

namespace qtui {

// Tries the sources in order: the key, the key without its prefix, the tooltip's initials, the
// first three letters of the key, then the image number. "M_GRID" is five letters without the
// underscore, so it gives "GRID"; "SELECTALL" with the tooltip "Select all" gives "SA", and "SEL"
// without a tooltip.
QString icon_text(const QString& key, const QString& tooltip, int image) {
    QString k = key.trimmed();
    // A one-letter group prefix ("M_" of the map layers) gives way where the key is too long.
    const QString rest = k.mid(2).remove(QLatin1Char('_'));
    k.remove(QLatin1Char('_'));
    if (!k.isEmpty() && k.size() <= 4) return k.toUpper();
    if (key.trimmed().indexOf(QLatin1Char('_')) == 1 && !rest.isEmpty() && rest.size() <= 4)
        return rest.toUpper();
    QString initials;
    for (const QString& word : tooltip.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word[0].isLetterOrNumber()) initials += word[0].toUpper();
        if (initials.size() == 3) break;
    }
    if (!initials.isEmpty()) return initials;
    if (!k.isEmpty()) return k.left(3).toUpper();
    return image > 0 ? QString::number(image) : QString();
}

QIcon tool_icon(int image, const QString& text, int size_px) {
    static constexpr std::array<QRgb, 8> tiles = {0x2f6fb0, 0x3a8f4b, 0xb0582f, 0x7a4fa8,
                                                  0x2f8f8f, 0xa83f5f, 0x6f6f2f, 0x4f5f7f};
    QPixmap pm(size_px, size_px);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The colour follows the image number and repeats after eight: 9 uses entry 1, and a negative
    // number counts as 0.
    const QColor tile(tiles[static_cast<std::size_t>(std::max(0, image)) % tiles.size()]);
    p.setBrush(tile);
    p.setPen(tile.darker(140));
    // The half-pixel inset keeps the one-pixel outline, which is centred on the edge, inside the
    // pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, size_px - 1.0, size_px - 1.0), 4, 4);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Longer texts get smaller letters so that they fit: at 32 pixels, two letters are 16 high,
    // three are 12 and four are 10.
    f.setPixelSize(text.size() <= 2   ? size_px / 2
                   : text.size() == 3 ? size_px * 3 / 8
                                      : size_px * 5 / 16);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size_px, size_px), Qt::AlignCenter, text);
    p.end();
    return QIcon(pm);
}

namespace {

// The plotter's pictures on a light tile, drawn in a 20 x 20 grid scaled to the size.
bool draw_plotter_picture(QPainter& p, int image, int size_px) {
    // Numbers without a picture are turned away before anything is painted, and the caller then
    // draws the lettered tile.
    if (image < 1 || image > 8 || image == 3) return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xf2f2f2));
    p.setPen(QColor(0x8a8a8a));
    p.drawRoundedRect(QRectF(0.5, 0.5, size_px - 1.0, size_px - 1.0), 3, 3);
    // The tile above is drawn in pixels; from here on, coordinates, pen widths and font sizes are
    // in grid units. At 32 pixels one unit is 1.6 pixels.
    p.scale(size_px / 20.0, size_px / 20.0);
    const QColor green(0x1f8f2f), dark(0x303030);
    const auto pen = [&p](const QColor& c, double w) {
        QPen q(c, w);
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
        p.setPen(q);
    };
    switch (image) {
    case 1:
    case 2: // a green target with a plus or a minus sign
        pen(green, 1.6);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(10, 10), 7.5, 7.5);
        p.drawEllipse(QPointF(10, 10), 4, 4);
        pen(dark, 2.2);
        p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
        if (image == 1) p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
        return true;
    case 4: { // a pencil with an eraser tip
        pen(dark, 1);
        p.setBrush(QColor(0xe8b830));
        // The eraser shares the edge from (13,4) to (16,7) with the body and the tip the edge from
        // (4,13) to (7,16), so these corners must move together.
        const QPointF body[] = {{4, 13}, {13, 4}, {16, 7}, {7, 16}};
        p.drawPolygon(body, 4);
        p.setBrush(QColor(0xe07090));
        const QPointF eraser[] = {{13, 4}, {15, 2}, {18, 5}, {16, 7}};
        p.drawPolygon(eraser, 4);
        p.setBrush(dark);
        const QPointF tip[] = {{4, 13}, {7, 16}, {2.5, 17.5}};
        p.drawPolygon(tip, 3);
        return true;
    }
    case 5: { // a question mark
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(17);
        p.setFont(f);
        pen(QColor(0x1f4fa0), 1);
        p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        return true;
    }
    case 6: // a ruler with its marks
        pen(dark, 1);
        p.setBrush(QColor(0xf0d890));
        p.drawRect(QRectF(1.5, 6.5, 17, 7));
        // Nine marks run from x = 3 to x = 17; the even ones are 4 units long and the odd ones 2.
        for (int i = 0; i <= 8; ++i) {
            const double x = 3 + i * 1.75;
            p.drawLine(QPointF(x, 6.5), QPointF(x, i % 2 == 0 ? 10.5 : 8.5));
        }
        return true;
    case 7: // two crossing lines
        pen(QColor(0xc02090), 2);
        p.drawLine(QPointF(3, 4), QPointF(17, 16));
        pen(QColor(0x2060c0), 2);
        p.drawLine(QPointF(3, 16), QPointF(17, 4));
        // Drawn last, so that the dot covers the point where the lines cross.
        p.setBrush(dark);
        pen(dark, 1);
        p.drawEllipse(QPointF(10, 10), 1.5, 1.5);
        return true;
    case 8: { // a pen drawing a line
        pen(QColor(0x2060c0), 1.6);
        p.drawLine(QPointF(2, 17.5), QPointF(9, 17.5));
        pen(dark, 1);
        p.setBrush(QColor(0x404a90));
        const QPointF body[] = {{8, 13}, {15, 2}, {18, 4}, {11, 15}};
        p.drawPolygon(body, 4);
        p.setBrush(QColor(0xd0d0d0));
        const QPointF nib[] = {{8, 13}, {11, 15}, {8.5, 17.5}};
        p.drawPolygon(nib, 3);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

QIcon tool_icon(const QString& image_list, int image, const QString& text, int size_px) {
    if (image_list == QLatin1String(kPlotterPictures)) {
        QPixmap pm(size_px, size_px);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        const bool drawn = draw_plotter_picture(p, image, size_px);
        // The painter must let go of the pixmap before an icon is made from it.
        p.end();
        if (drawn) return QIcon(pm);
    }
    return tool_icon(image, text, size_px);
}

} // namespace qtui
