#include "platform/qt/screenshot.h"

#include "platform/qt/canvas_render.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"

#include <QCoreApplication>

namespace qtui {

QImage form_image(QtHost& host, ui::Form& form) {
    QCoreApplication::processEvents();
    return host.window(form).screenshot();
}

bool save_form_png(QtHost& host, ui::Form& form, const QString& path) {
    return form_image(host, form).save(path, "PNG");
}

bool save_canvas_png(const ui::Canvas& canvas, const QString& path) {
    return canvas_image(canvas).save(path, "PNG");
}

} // namespace qtui
