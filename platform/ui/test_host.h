// The scripted host of tests and of xvk-drive: records every box, dialog, program start,
// window shown or hidden and printed document as one event line, answers from queues, runs a
// modal window by handing control back to the script until the window hides, and ticks timers
// by hand.
//
// Event lines (also written to the log stream when one is set):
//   BOX title|icon|buttons|text -> answer        icon Critical/Question/Exclamation/
//                                                Information/None, buttons OK/OKCancel/...
//   INPUT title|prompt -> text                   "-> [Cancel]" when cancelled; a masked
//                                                input box writes a "*" per character
//   DIALOG kind|title -> answer                  kind open/save/font/printer/help; answer the
//                                                chosen path, OK or Cancel (a queued font:
//                                                OK and its name)
//   START program [arguments]                    the file name of a started program, and the
//                                                arguments of a command
//   SHOW form / HIDE form
//   PRINT document|pages                         "-> failed" after it while prints fail
// An answer taken with nothing queued gets " (default)" after it. CR and LF inside a text are
// written as \r and \n so that every event stays one line.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/host.h"

namespace ui {

class Timer;

class TestHost : public Host {
public:
    TestHost();

    // Queues. A box (and a font or printer dialog) takes the next answer, an input box the
    // next input (nullopt: Cancel), a file dialog the next file (nullopt: Cancel). With
    // nothing queued a box takes its default button, an input box its default text, a file
    // dialog is cancelled and a font or printer dialog confirmed.
    void queue_answer(int answer) { answers_.push_back(answer); }
    void queue_input(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    void queue_file(std::optional<std::string> path) {
        files_.push_back(std::move(path));
        shown_files_.push_back(std::nullopt);
        file_failures_.push_back(false);
    }
    // The next file dialog fails: neither a file nor a cancel.
    void queue_file_failure() {
        files_.push_back(std::nullopt);
        shown_files_.push_back(std::nullopt);
        file_failures_.push_back(true);
    }
    // A file answer recorded as `shown` (the path as a script wrote it) while the program
    // receives `path`.
    void queue_file(std::string path, std::string shown) {
        files_.push_back(std::move(path));
        shown_files_.push_back(std::move(shown));
        file_failures_.push_back(false);
    }
    std::size_t pending_answers() const { return answers_.size(); }
    // The font name that the next confirmed font dialog returns; without one the dialog
    // returns the font it was opened with.
    void queue_font(std::string name) { fonts_chosen_.push_back(std::move(name)); }

    // Runs while a modal form is up; it should drive the form until it hides. Without one the
    // next queued modal action runs, and without that the form is hidden at once.
    std::function<void(Form&)> modal_runner;
    void queue_modal(std::function<void(Form&)> action) { modals_.push_back(std::move(action)); }

    // Every event line so far, and the stream they are also written to (may be null).
    const std::vector<std::string>& events() const { return events_; }
    void clear_events() { events_.clear(); }
    void set_log(std::ostream* log) { log_ = log; }
    // Adds a line of the caller's own to the record (and the log).
    void record(std::string line);

    // What was asked, in full.
    const std::vector<MessageRequest>& boxes() const { return boxes_; }
    void clear_boxes() { boxes_.clear(); }
    const std::vector<FileDialogRequest>& file_dialogs() const { return file_dialogs_; }
    // Programs and commands as given (a command with its arguments after blanks).
    const std::vector<std::string>& started() const { return started_; }
    struct Printed {
        std::string name;
        std::vector<Canvas> pages;
    };
    const std::vector<Printed>& printed() const { return printed_; }

    // Settings of the simulated desktop.
    void set_screen(int width_twips, int height_twips);
    void set_printer_fonts(std::vector<std::string> fonts) { fonts_ = std::move(fonts); }
    void set_page(const PageSetup& page) { page_ = page; }
    // Program starts fail when set.
    void fail_starts(bool on) { fail_starts_ = on; }
    // Commands with arguments (launcher()) are also run, each to its end, after they are
    // recorded: for outside programs that a script's next step relies on (a compiler).
    void run_starts(bool on) { run_starts_ = on; }
    // Printed documents are refused (print_document returns false) when set.
    void fail_prints(bool on) { fail_prints_ = on; }

    // Pending events inside a running task: each do_events() call is counted and then runs
    // events_hook, through which a script acts inside the task (see script_driver.h).
    std::function<void()> events_hook;
    long do_events_calls() const { return do_events_calls_; }

    // One tick of a timer, by hand.
    bool tick(Timer& timer);

    // Host.
    int message_box(const MessageRequest& request) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    std::optional<std::string> masked_input_box(const std::string& prompt, const std::string& title,
                                                const std::string& default_text) override;
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override;
    bool font_dialog(FontDialogRequest& request) override;
    bool printer_dialog(PrinterDialogRequest& request) override;
    void help(const HelpRequest& request) override;
    void show_form(Form& form) override;
    void hide_form(Form& form) override;
    void run_modal(Form& form) override;
    bool start_program(const std::string& path, int window_style) override;
    // Records commands as "START name arguments..." and starts nothing.
    platform::process::Launcher& launcher() override { return launcher_; }
    std::vector<std::string> printer_fonts() override { return fonts_; }
    PageSetup printer_page() override { return page_; }
    bool print_document(const std::string& name, const std::vector<Canvas>& pages) override;
    void do_events() override;
    int screen_width() const override { return screen_width_; }
    int screen_height() const override { return screen_height_; }

private:
    // `chosen`: what a confirmed dialog returns, shown after its OK.
    std::optional<std::string> take_input(const std::string& prompt, const std::string& title,
                                          const std::string& default_text, bool masked);
    bool take_ok(const char* kind, const std::string& title, const std::string& chosen = {});

    class RecordingLauncher : public platform::process::Launcher {
    public:
        explicit RecordingLauncher(TestHost& host) : host_(host) {}
        bool start(const platform::process::Start& start) override;

    private:
        TestHost& host_;
    };
    RecordingLauncher launcher_{*this};

    std::deque<int> answers_;
    std::deque<std::optional<std::string>> inputs_, files_;
    std::deque<std::string> fonts_chosen_;
    std::deque<std::optional<std::string>> shown_files_; // parallel to files_
    long do_events_calls_ = 0;
    std::deque<std::function<void(Form&)>> modals_;
    std::vector<std::string> events_;
    std::ostream* log_ = nullptr;
    std::vector<MessageRequest> boxes_;
    std::vector<FileDialogRequest> file_dialogs_;
    std::deque<bool> file_failures_;
    std::vector<std::string> started_;
    std::vector<Printed> printed_;
    std::vector<std::string> fonts_;
    PageSetup page_;
    int screen_width_ = 15360, screen_height_ = 11520; // 1024 x 768 pixels
    bool fail_starts_ = false;
    bool run_starts_ = false;
    bool fail_prints_ = false;
};

// Text of an event field: CR and LF as \r and \n.
std::string event_text(const std::string& text);

} // namespace ui
