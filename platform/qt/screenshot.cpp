/*
 * Turns a form's window or a canvas into an image and saves it as PNG, and works out the file name
 * for it. Forms go through the host, which builds the window if needed, after pending events have
 * run so that the picture is up to date.
 */
#include "platform/qt/screenshot.h"

#include "platform/qt/canvas_render.h"
#include "platform/qt/form_window.h"
#include "platform/qt/page_output.h"
#include "platform/qt/qt_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qtui {

QImage form_image(QtHost& host, ui::Form& form) {
    QCoreApplication::processEvents();
    return host.window(form).screenshot();
}

bool save_form_png(QtHost& host, ui::Form& form, const QString& path) {
    return save_png(form_image(host, form), path);
}

bool save_canvas_png(const ui::Canvas& canvas, const QString& path) {
    return save_png(canvas_image(canvas), path);
}

QString screenshot_path(const QString& path, const QString& program, bool started_by_parent) {
    if (!started_by_parent || path.isEmpty()) return path;
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QStringLiteral("png") : file.suffix();
    // "out/run.png" with program "view" becomes "out/run-view.png"; without a suffix, png is used.
    return file.dir().filePath(
        QStringLiteral("%1-%2.%3").arg(file.completeBaseName(), program, suffix));
}

} // namespace qtui
