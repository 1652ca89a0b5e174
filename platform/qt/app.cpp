#include "platform/qt/app.h"

#include "platform/qt/caption_check.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_window.h"
#include "platform/qt/install_folder.h"
#include "platform/qt/page_output.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace qtui {
namespace {

constexpr int kScreenshotDelayMs = 700;

// The pictures of a screenshot run: the windows shown at its end, then the boxes and dialogs
// that came up, and, when no window is shown any more, the windows as they last looked before
// they hid (a program that ends by itself). The first goes to the file itself, every other
// beside it with its name added ("shot-Frm_REPORT.png", "shot-Box1.png"). Captions a shown
// window does not show whole are reported on the standard error.
void save_pictures(QtHost& host, ui::Program& program, const QString& path) {
    std::vector<QtHost::Picture> pictures;
    for (ui::Form* form : program.forms()) {
        FormWindow* w = host.find_window(*form);
        if (!w || !w->isVisible()) continue;
        pictures.push_back({form->Name(), form_image(host, *form)});
        for (const HiddenCaption& c : hidden_captions(*w))
            qWarning("%s.%s: caption \"%s\" is not whole: %s", form->Name().c_str(),
                     qPrintable(c.control), qPrintable(c.text), qPrintable(c.why));
    }
    const bool none_shown = pictures.empty();
    for (const auto& p : host.dialog_pictures()) pictures.push_back(p);
    if (none_shown)
        for (const auto& p : host.hidden_pictures()) pictures.push_back(p);
    if (pictures.empty()) qWarning("no window is shown");
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QStringLiteral("png") : file.suffix();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QString out =
            i == 0
                ? path
                : file.dir().filePath(QStringLiteral("%1-%2.%3")
                                          .arg(file.completeBaseName(),
                                               QString::fromStdString(pictures[i].name), suffix));
        if (!save_png(pictures[i].image, out)) qWarning("cannot write %s", qPrintable(out));
    }
}

// The display a window would go to, as the environment names it.
std::string Named_Display() {
    std::string named;
    for (const char* var : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const QByteArray value = qgetenv(var);
        if (value.isEmpty()) continue;
        if (!named.empty()) named += ", ";
        named += std::string(var) + "=" + value.toStdString();
    }
    return named.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : named;
}

// While the Qt application starts its platform: the program's name and Qt's messages so far.
// Qt ends the process when no platform starts (a display named but not reached, none named);
// the program says instead that it needs a display, with what Qt found, and ends with 1.
struct PlatformStart {
    std::string program;
    std::vector<QByteArray> held;
};
PlatformStart* g_starting = nullptr;

void Platform_Start_Message(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (!g_starting) return;
    if (type != QtFatalMsg) {
        g_starting->held.push_back(qFormatLogMessage(type, context, text).toLocal8Bit());
        return;
    }
    std::fprintf(stderr, "%s needs a display: it cannot show its windows (%s)\n",
                 g_starting->program.c_str(), Named_Display().c_str());
    for (const QByteArray& line : g_starting->held) std::fprintf(stderr, "  %s\n", line.data());
    std::fflush(stderr);
    std::_Exit(1);
}

// Holds Qt's messages while the application is made; those of a start that went well are
// written afterwards as Qt would have written them.
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(std::string program) : start_{std::move(program), {}} {
        g_starting = &start_;
        previous_ = qInstallMessageHandler(Platform_Start_Message);
    }
    ~PlatformStartGuard() { Started(); }
    void Started() {
        if (!g_starting) return;
        qInstallMessageHandler(previous_);
        g_starting = nullptr;
        for (const QByteArray& line : start_.held) std::fprintf(stderr, "%s\n", line.data());
    }

private:
    PlatformStart start_;
    QtMessageHandler previous_ = nullptr;
};

} // namespace

int run(const char* program_name, const ProgramFactory& make, bool small_screen) {
    // The programs take no arguments: Qt sees only the program's name.
    std::string name = program_name ? program_name : "travenor";
    int argc = 1;
    char* argv[] = {name.data(), nullptr};
    PlatformStartGuard starting(name);
    QApplication app(argc, argv);
    starting.Started();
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
    const QString shot =
        screenshot_path(qEnvironmentVariable(kScreenshotVariable), QString::fromStdString(name),
                        !qEnvironmentVariableIsEmpty(kScreenshotParentVariable));
    if (!shot.isEmpty()) {
        host.set_screenshot_mode(kScreenshotDelayMs);
        // The programs this one starts inherit the mode and must not write over its pictures.
        qputenv(kScreenshotParentVariable, QByteArray::fromStdString(name));
    }
    std::unique_ptr<ui::Program> program;
    host.guard([&] { program = make(ui::ProgramOptions{install, small_screen, &host, {}}); });
    if (!program) {
        if (!shot.isEmpty() && !host.dialog_pictures().empty())
            save_png(host.dialog_pictures().front().image, shot);
        return 1;
    }
    host.adopt(*program);
    host.guard([&] { program->start(); });
    if (!shot.isEmpty() && !host.ended() && !program->finished())
        QTimer::singleShot(kScreenshotDelayMs, &host, [&host] { host.end_program(); });
    if (!host.ended() && !program->finished()) code = QApplication::exec();
    if (!shot.isEmpty()) save_pictures(host, *program, shot);
    // Windows watch the forms: they go before the program that owns the forms.
    host.close_windows();
    program.reset();
    // A program that ended as failed (its start-up refused) says so to its caller.
    return host.exit_status() != 0 ? host.exit_status() : code;
}

} // namespace qtui
