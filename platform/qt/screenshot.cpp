#include "platform/qt/screenshot.h"

#include "platform/qt/canvas_render.h"
#include "platform/qt/form_window.h"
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
    return form_image(host, form).save(path, "PNG");
}

bool save_canvas_png(const ui::Canvas& canvas, const QString& path) {
    return canvas_image(canvas).save(path, "PNG");
}

QString screenshot_path(const QString& path, const QString& program, bool started_by_parent) {
    if (!started_by_parent || path.isEmpty()) return path;
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QStringLiteral("png") : file.suffix();
    return file.dir().filePath(
        QStringLiteral("%1-%2.%3").arg(file.completeBaseName(), program, suffix));
}

} // namespace qtui
