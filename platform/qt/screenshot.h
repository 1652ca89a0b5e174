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

} // namespace qtui
