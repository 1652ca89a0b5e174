// One QApplication for the whole test program, on the offscreen platform unless told otherwise.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <string>

namespace qtui_test {

// A host that ends its program asks the application to quit. With no main loop running, as in
// a test, that request stays with the thread and makes every event loop started after it (a
// later test's modal window) return at once; a main loop run to its end takes it. Never from
// inside a running loop, which the quit would end.
inline void take_pending_quit() {
    if (QThread::currentThread()->loopLevel() > 0) return;
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

inline QApplication& app() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt must outlive every widget a test leaves behind.
    static int argc = 1;
    static char name[] = "test_platform_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = new QApplication(argc, argv);
    take_pending_quit();
    return *instance;
}

// Closes the host's windows before the forms they watch go, whichever way a test ends.
template <class Host> struct WindowsClosed {
    Host& host;
    ~WindowsClosed() { host.close_windows(); }
};
// Spelled out for compilers without class template argument deduction for aggregates (clang 14).
template <class Host> WindowsClosed(Host&) -> WindowsClosed<Host>;

// A fresh folder for the files a test writes, one per test, beside the test program in its own
// build (build/.../tests/qt-test-out): the tests of one program run as parallel processes, and
// emptying a folder they shared would take another test's files from under it; a folder shared
// by two builds (or two checkouts) would let one find the other's files.
inline std::filesystem::path out_dir(const std::string& test) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec || base.empty()) base = std::filesystem::temp_directory_path();
    std::filesystem::path p = base / "qt-test-out" / test;
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        p /= std::string(info->test_suite_name()) + "." + info->name();
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

// Pixels that differ from the top-left one: a blank image has none.
inline int pixels_unlike_corner(const QImage& image) {
    const QRgb corner = image.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != corner;
    }
    return n;
}

} // namespace qtui_test
