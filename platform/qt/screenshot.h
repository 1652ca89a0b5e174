// Screenshots for tests and checks: a form's window or a canvas as a PNG file.
#pragma once

#include <QImage>
#include <QString>

#include "platform/ui/canvas.h"
#include "platform/ui/form.h"

namespace qtui {

class QtHost;

// The form's window as it looks now (built if it was never shown).
QImage form_image(QtHost& host, ui::Form& form);
bool save_form_png(QtHost& host, ui::Form& form, const QString& path);
bool save_canvas_png(const ui::Canvas& canvas, const QString& path);

// Where a program's screenshot goes: `path` itself, or for a program started by another one in
// screenshot mode, `path` with the program's name added before the suffix.
QString screenshot_path(const QString& path, const QString& program, bool started_by_parent);

} // namespace qtui
