// Our own tool-bar pictures: a coloured tile per picture number with a short text from the
// button's key or tool tip, so that every button reads at a glance without outside images.
#pragma once

#include <QIcon>
#include <QString>

namespace qtui {

// The short text of a button: its key when short, else the initials of its tool tip.
QString icon_text(const QString& key, const QString& tooltip, int image);
QIcon tool_icon(int image, const QString& text, int size_px = 24);

// The image list whose pictures are drawn as the plotter's bitmaps describe them (1 green
// target with a plus sign, 2 with a minus sign, 4 pencil with an eraser tip, 5 question mark,
// 6 ruler, 7 two crossing lines, 8 pen drawing a line); other lists get lettered tiles.
inline constexpr const char* kPlotterPictures = "PlotterPictures";
// The picture of the list, or the lettered tile where the list has none for the number.
QIcon tool_icon(const QString& image_list, int image, const QString& text, int size_px = 24);

} // namespace qtui
