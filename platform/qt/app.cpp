#include "platform/qt/app.h"

#include "platform/qt/fonts.h"
#include "platform/qt/form_window.h"
#include "platform/qt/install_folder.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <exception>
#include <string>

namespace qtui {
namespace {

constexpr int kScreenshotDelayMs = 700;

// The first shown form to the file itself, every other shown form beside it with the form's
// name added ("shot-Frm_REPORT.png").
void save_shown_windows(QtHost& host, ui::Program& program, const QString& path) {
    const QFileInfo file(path);
    bool first = true;
    for (ui::Form* form : program.forms()) {
        FormWindow* w = host.find_window(*form);
        if (!w || !w->isVisible()) continue;
        const QString out =
            first ? path
                  : file.dir().filePath(
                        QStringLiteral("%1-%2.%3")
                            .arg(file.completeBaseName(), QString::fromStdString(form->Name()),
                                 file.suffix().isEmpty() ? QStringLiteral("png") : file.suffix()));
        if (!save_form_png(host, *form, out)) qWarning("cannot write %s", qPrintable(out));
        first = false;
    }
    if (first) qWarning("no window is shown");
}

} // namespace

int run(const char* program_name, const ProgramFactory& make, bool small_screen) {
    // The programs take no arguments: Qt sees only the program's name.
    std::string name = program_name ? program_name : "travenor";
    int argc = 1;
    char* argv[] = {name.data(), nullptr};
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(name));
    QApplication::setQuitOnLastWindowClosed(false);
    // The controls' own default face, so captions keep the widths they were laid out for.
    const ui::Font dialog_face;
    QApplication::setFont(make_font({dialog_face.name, dialog_face.size}));

    int code = 0;
    QtHost host;
    host.app_title(name);
    const std::string install = installation_folder().string();
    host.set_install_dir(install);
    std::unique_ptr<ui::Program> program;
    host.guard([&] { program = make(ui::ProgramOptions{install, small_screen, &host}); });
    if (!program) return 1;
    host.adopt(*program);
    host.guard([&] { program->start(); });
    if (const QString shot = qEnvironmentVariable(kScreenshotVariable); !shot.isEmpty()) {
        QTimer::singleShot(kScreenshotDelayMs, &host, [&host, &program, shot] {
            save_shown_windows(host, *program, shot);
            host.end_program();
        });
    }
    if (!host.ended() && !program->finished()) code = QApplication::exec();
    // Windows watch the forms: they go before the program that owns the forms.
    host.close_windows();
    program.reset();
    return code;
}

} // namespace qtui
