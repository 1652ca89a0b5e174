#include "platform/qt/tool_icons.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <algorithm>
#include <array>

namespace qtui {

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
    const QColor tile(tiles[static_cast<std::size_t>(std::max(0, image)) % tiles.size()]);
    p.setBrush(tile);
    p.setPen(tile.darker(140));
    p.drawRoundedRect(QRectF(0.5, 0.5, size_px - 1.0, size_px - 1.0), 4, 4);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(text.size() <= 2   ? size_px / 2
                   : text.size() == 3 ? size_px * 3 / 8
                                      : size_px * 5 / 16);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size_px, size_px), Qt::AlignCenter, text);
    p.end();
    return QIcon(pm);
}

} // namespace qtui
