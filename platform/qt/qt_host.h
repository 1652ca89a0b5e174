// The Host of the real desktop: Qt dialogs for boxes and common dialogs, one FormWindow per
// form, modal windows on nested event loops, timers and DoEvents on the Qt event loop, printing
// through the system printer (a PDF file when none is installed).
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/fs/paths.h"
#include "platform/process/launcher.h"
#include "platform/qt/print_job.h"
#include "platform/qt/qt_font_metrics.h"
#include "platform/ui/host.h"

namespace ui {
class Program;
}

namespace qtui {

class FormWindow;

class QtHost : public QObject, public ui::Host {
public:
    // Needs a QApplication.
    QtHost();
    ~QtHost() override;

    // Binds every form the program registered, so that timers of loaded forms run before
    // their window is first shown.
    void adopt(ui::Program& program);
    // The installation folder that program starts and help files are found under.
    void set_install_dir(const std::string& folder);
    // The window of a form, made on first use.
    FormWindow& window(ui::Form& form);
    FormWindow* find_window(const ui::Form& form) const;
    // Closes every window; the forms may go afterwards.
    void close_windows();

    // Runs model code from an event, showing any error in a box instead of letting it reach the
    // event loop. Returns false when it failed.
    bool guard(const std::function<void()>& action);

    // Where prints go as PDF files when no printer is installed (or the printer set-up chose a
    // file): the documents folder unless set.
    void set_pdf_folder(const QString& folder) { pdf_folder_ = folder; }
    QString pdf_folder() const;
    // The PDF file the last print job wrote, empty when it went to a printer.
    QString last_pdf() const { return last_pdf_; }
    void set_print_target(const PrintTarget& target) { target_ = target; }
    const PrintTarget& print_target() const { return target_; }

    // Opens help files and pages; the system browser unless replaced (tests replace it).
    std::function<bool(const QUrl&)> open_url;

    // Screenshot mode: nothing waits for a user. A message box or an input box is pictured as
    // it shows and answered with its default (button or text), a file dialog is pictured and
    // cancelled, a modal window ends the program after `modal_ms`, and a window that hides is
    // pictured as it looked last.
    struct Picture {
        std::string name; // the form's name, or "BoxN" for the Nth box or dialog
        QImage image;
    };
    void set_screenshot_mode(int modal_ms);
    bool screenshot_mode() const { return screenshot_modal_ms_ >= 0; }
    const std::vector<Picture>& dialog_pictures() const { return dialog_pictures_; }
    // The windows that hid, each as it looked when it last hid, in the order they hid.
    const std::vector<Picture>& hidden_pictures() const { return hidden_pictures_; }
    // Told by a window before it hides.
    void window_hiding(const ui::Form& form, FormWindow& window);

    // ui::Host.
    int message_box(const ui::MessageRequest& request) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    std::optional<std::string> masked_input_box(const std::string& prompt, const std::string& title,
                                                const std::string& default_text) override;
    std::optional<std::string> file_dialog(const ui::FileDialogRequest& request) override;
    bool font_dialog(ui::FontDialogRequest& request) override;
    bool printer_dialog(ui::PrinterDialogRequest& request) override;
    void help(const ui::HelpRequest& request) override;
    void show_form(ui::Form& form) override;
    void hide_form(ui::Form& form) override;
    void form_going(ui::Form& form) override;
    void run_modal(ui::Form& form) override;
    bool start_program(const std::string& path, int window_style) override;
    bool program_running(const std::string& path) override;
    platform::process::Launcher& launcher() override { return launcher_; }
    void end_program() override;
    std::vector<std::string> printer_fonts() override;
    std::vector<ui::FontFace> font_faces() override;
    ui::PageSetup printer_page() override;
    void printer_orientation(int orientation) override { target_.orientation = orientation; }
    bool print_document(const std::string& name, const std::vector<ui::Canvas>& pages) override;
    void do_events() override;
    void mouse_pointer(int pointer) override;
    using ui::Host::mouse_pointer;
    int screen_width() const override;
    int screen_height() const override;
    const ui::FontMetrics& font_metrics() const override { return metrics_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormWindow* window_of_widget(QWidget* widget) const;
    QWidget* active_parent() const;
    QString next_pdf_path(const std::string& name) const;
    // In screenshot mode: shows the dialog, keeps its picture and hides it again; true when it
    // was pictured instead of run.
    bool picture_instead(QWidget& dialog);
    // A document printed to a file: a box over the window names the file, without waiting.
    void tell_printed_file(const QString& path);
    std::optional<std::string> ask_text(const std::string& prompt, const std::string& title,
                                        const std::string& default_text, bool masked);

    QtFontMetrics metrics_;
    ui::Program* program_ = nullptr;
    std::unique_ptr<platform::fs::Installation> install_;
    platform::process::SystemLauncher launcher_;
    std::map<const ui::Form*, std::unique_ptr<FormWindow>> windows_;
    PrintTarget target_;
    QString pdf_folder_, last_pdf_;
    bool busy_cursor_ = false;
    int screenshot_modal_ms_ = -1;
    std::vector<Picture> dialog_pictures_, hidden_pictures_;
};

} // namespace qtui
