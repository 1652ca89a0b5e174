// Our own tool-bar pictures: a coloured tile per picture number with a short text from the
// button's key or tool tip, so that every button reads at a glance without outside images.
#pragma once

#include <QIcon>
#include <QString>

namespace qtui {

// The short text of a button: its key when short, else the initials of its tool tip.
QString icon_text(const QString& key, const QString& tooltip, int image);
QIcon tool_icon(int image, const QString& text, int size_px = 24);

} // namespace qtui
