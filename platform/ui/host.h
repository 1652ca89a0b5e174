// The one door from the windows to the outside: message and input boxes, common dialogs,
// modal and modeless windows, program starts, printing, the mouse pointer, the screen, pending
// events. The Qt backend implements it with real windows; TestHost records and answers from
// queues.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/process/launcher.h"

#include "platform/ui/canvas.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/types.h"

namespace ui {

class Form;

struct MessageRequest {
    std::string text, title; // title already defaulted to the program title
    int style = vbOKOnly;    // MsgStyle bits
};
int message_buttons(int style); // the button set: vbOKOnly .. vbRetryCancel
int message_icon(int style);    // 0, vbCritical, vbQuestion, vbExclamation or vbInformation
// The answer of the default button of a style (vbDefaultButton2/3 pick the second or third).
int message_default_answer(int style);

enum class DialogKind { Open, Save, Font, Printer, Help };
const char* dialog_kind_name(DialogKind kind);

struct FileDialogRequest {
    DialogKind kind = DialogKind::Open;
    std::string title, init_dir, filter, file_name, default_ext;
    int filter_index = 0, flags = 0;
};
// `flags` are the caller's dialog flags (printer set-up 64, screen and printer fonts 259);
// a backend shows its own dialog of the kind whatever they hold.
struct FontDialogRequest {
    std::string title;
    Font font; // in: the current font; out: the chosen one
    int flags = 0;
};
// The page orientation of the printer's settings (the values of the printer's device mode).
enum PageOrientation : int { OrientPortrait = 1, OrientLandscape = 2 };

// `orientation`: in, the printer's; out, the one chosen (the host keeps it for the printer).
struct PrinterDialogRequest {
    std::string title;
    int copies = 1;
    int flags = 0;
    int orientation = OrientPortrait;
};
struct HelpRequest {
    std::string help_file, key;
    int command = 0;
};

// The printable page of the printer, for platform::printer.
// In landscape the width and height are exchanged.
struct PageSetup {
    int width_twips = 11906, height_twips = 16838; // A4
    double twips_per_pixel = 2.4;                  // 600 dots per inch
    int orientation = OrientPortrait;
};

// An installed font face, with the marks of a font enumeration.
struct FontFace {
    std::string name;
    bool fixed_pitch = false;
    bool truetype = false;
};

// Window states of started programs.
enum WindowStyle : int {
    vbHide = 0,
    vbNormalFocus = 1,
    vbMinimizedFocus = 2,
    vbMaximizedFocus = 3,
    vbNormalNoFocus = 4,
    vbMinimizedNoFocus = 6
};

class Host {
public:
    Host();
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The program's title, the title of a box shown without one ("XVK", "XVK ROUTER").
    const std::string& app_title() const { return app_title_; }
    void app_title(std::string title) { app_title_ = std::move(title); }

    // Message box: returns the answer (Answer). An empty title gives the program title.
    int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = "");
    // Message box with exactly this title, an empty one included: for programs whose boxes
    // carry their own captions and leave some empty.
    int MsgBoxTitled(const std::string& text, int style, const std::string& title);
    // Input box: the text typed, "" when cancelled. An empty title gives the program title.
    std::string InputBox(const std::string& prompt, const std::string& title = "",
                         const std::string& default_text = "");

    virtual int message_box(const MessageRequest& request) = 0;
    // nullopt when cancelled.
    virtual std::optional<std::string> input_box(const std::string& prompt,
                                                 const std::string& title,
                                                 const std::string& default_text) = 0;
    // An input box for a secret: every character typed (and of the default) shows as "*", and
    // nothing of the text is recorded or pictured. nullopt when cancelled.
    virtual std::optional<std::string> masked_input_box(const std::string& prompt,
                                                        const std::string& title,
                                                        const std::string& default_text) = 0;
    // The chosen full path, nullopt when cancelled or when the dialog failed.
    virtual std::optional<std::string> file_dialog(const FileDialogRequest& request) = 0;
    // Whether the last file dialog failed (it could not be shown, or reported an error)
    // rather than being cancelled.
    bool file_dialog_failed() const { return file_dialog_failed_; }
    // False when cancelled.
    virtual bool font_dialog(FontDialogRequest& request) = 0;
    virtual bool printer_dialog(PrinterDialogRequest& request) = 0;
    virtual void help(const HelpRequest& request) = 0;

    // Called by Form::Show, Form::Hide and Form::Unload (while shown) after the form changed.
    virtual void show_form(Form& form) = 0;
    virtual void hide_form(Form& form) = 0;
    // Called by Form::ShowModal after the form is shown (show_form is not called for it);
    // returns when the form is hidden or unloaded (or the program ended).
    virtual void run_modal(Form& form) = 0;
    // A form that lives shorter than the program (a dialog made for one command) is about to
    // go, its controls still there: whatever shows it must go first.
    virtual void form_going(Form& /*form*/) {}

    // Starts a program file without waiting, with no arguments; false when it could not start.
    virtual bool start_program(const std::string& path, int window_style = vbNormalFocus) = 0;
    // Whether a program started by start_program (the same path) still runs; a host that runs
    // no programs (the test host records its starts) has none running.
    virtual bool program_running(const std::string& path) {
        (void)path;
        return false;
    }
    // The launcher for commands with arguments (the browser with a page, the compilers), for
    // the helpers of platform/process: the system's own here, a recorder in the test host.
    virtual platform::process::Launcher& launcher();
    // Ends the program: no further events are delivered and the event loop stops. The handler
    // that calls it should return at once.
    virtual void end_program() { ended_ = true; }
    bool ended() const { return ended_; }
    // Ends the program as failed: the program file exits with `status` (not 0).
    void end_program_failed(int status = 1) {
        exit_status_ = status;
        end_program();
    }
    // 0, or the status of end_program_failed.
    int exit_status() const { return exit_status_; }

    // Printing (platform::printer builds the pages).
    virtual std::vector<std::string> printer_fonts() = 0;
    // The faces installed for the screen, in the system's order (without marks by default).
    virtual std::vector<FontFace> font_faces();
    virtual PageSetup printer_page() { return {}; }
    // Stores the orientation in the printer's settings: later pages and documents take it.
    virtual void printer_orientation(int orientation) { (void)orientation; }
    // Prints one document; false when the printer failed.
    virtual bool print_document(const std::string& name, const std::vector<Canvas>& pages) = 0;

    // Lets pending events run (timers, repaints) inside a long task.
    virtual void do_events() {}
    int mouse_pointer() const { return mouse_pointer_; }
    virtual void mouse_pointer(int pointer) { mouse_pointer_ = pointer; }
    // Screen size in twips.
    virtual int screen_width() const = 0;
    virtual int screen_height() const = 0;
    virtual const FontMetrics& font_metrics() const { return fixed_font_metrics(); }

protected:
    void file_dialog_failed(bool failed) { file_dialog_failed_ = failed; }

private:
    bool file_dialog_failed_ = false;
    std::unique_ptr<platform::process::SystemLauncher> system_launcher_;
    std::string app_title_;
    int mouse_pointer_ = vbDefault;
    bool ended_ = false;
    int exit_status_ = 0;
};

} // namespace ui
