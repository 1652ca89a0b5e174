#include "platform/qt/app.h"

#include "platform/qt/install_folder.h"
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <string>

namespace qtui {

int run(const char* program_name, const ProgramFactory& make, bool small_screen) {
    // The programs take no arguments: Qt sees only the program's name.
    std::string name = program_name ? program_name : "travenor";
    int argc = 1;
    char* argv[] = {name.data(), nullptr};
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(name));
    QApplication::setQuitOnLastWindowClosed(false);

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
    if (!host.ended() && !program->finished()) code = QApplication::exec();
    // Windows watch the forms: they go before the program that owns the forms.
    host.close_windows();
    program.reset();
    return code;
}

} // namespace qtui
