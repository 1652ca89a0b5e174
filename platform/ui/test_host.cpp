/*
 * Plays the part of the desktop for a script: questions are answered from queues filled
 * beforehand, and what was asked or done becomes an event line. A box, input or dialog call takes
 * the front of its queue, or a fixed default marked " (default)", and then hands its line to
 * record, which stores and logs it. Queues are consumed in call order, so answers must be queued
 * in the order the program will ask. Message boxes, font dialogs and printer dialogs share one
 * answer queue.
 */
#include "platform/ui/test_host.h"

#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace ui {

namespace {
const char* icon_name(int style) {
    switch (message_icon(style)) {
    case vbCritical:
        return "Critical";
    case vbQuestion:
        return "Question";
    case vbExclamation:
        return "Exclamation";
    case vbInformation:
        return "Information";
    default:
        return "None";
    }
}

const char* buttons_name(int style) {
    switch (message_buttons(style)) {
    case vbOKCancel:
        return "OKCancel";
    case vbAbortRetryIgnore:
        return "AbortRetryIgnore";
    case vbYesNoCancel:
        return "YesNoCancel";
    case vbYesNo:
        return "YesNo";
    case vbRetryCancel:
        return "RetryCancel";
    // vbOKOnly has no case of its own; it ends here together with values outside the known sets.
    default:
        return "OK";
    }
}

// Either separator counts, so "C:\tools/a.exe" gives "a.exe". A path without one is returned
// whole, and one that ends in a separator gives an empty name.
std::string file_name_of(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}
} // namespace

std::string event_text(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

TestHost::TestHost() {
    app_title("XVK");
}

void TestHost::record(std::string line) {
    // Logging must come before the push, which moves the text out of line.
    if (log_) *log_ << line << '\n';
    events_.push_back(std::move(line));
}

void TestHost::set_screen(int width_twips, int height_twips) {
    screen_width_ = width_twips;
    screen_height_ = height_twips;
}

bool TestHost::tick(Timer& timer) {
    return timer.tick();
}

int TestHost::message_box(const MessageRequest& request) {
    boxes_.push_back(request);
    int answer = message_default_answer(request.style);
    std::string note = " (default)";
    if (!answers_.empty()) {
        // A queued answer is passed on unchecked, even if the box has no such button.
        answer = answers_.front();
        answers_.pop_front();
        note.clear();
    }
    record("BOX " + event_text(request.title) + "|" + icon_name(request.style) + "|" +
           buttons_name(request.style) + "|" + event_text(request.text) + " -> " +
           answer_name(answer) + note);
    return answer;
}

std::optional<std::string> TestHost::input_box(const std::string& prompt, const std::string& title,
                                               const std::string& default_text) {
    return take_input(prompt, title, default_text, false);
}

std::optional<std::string> TestHost::masked_input_box(const std::string& prompt,
                                                      const std::string& title,
                                                      const std::string& default_text) {
    return take_input(prompt, title, default_text, true);
}

// Serves both input boxes; masked changes only what is recorded, never what is returned. A queued
// nullopt means Cancel, while an empty default text is still an answer.
std::optional<std::string> TestHost::take_input(const std::string& prompt, const std::string& title,
                                                const std::string& default_text, bool masked) {
    std::optional<std::string> answer = default_text;
    std::string note = " (default)";
    if (!inputs_.empty()) {
        answer = inputs_.front();
        inputs_.pop_front();
        note.clear();
    }
    std::string shown = "[Cancel]";
    // With "abc" as masked input the line shows "***" and the caller receives "abc". The stars
    // count the bytes of the string.
    if (answer) shown = masked ? std::string(answer->size(), '*') : event_text(*answer);
    record("INPUT " + event_text(title) + "|" + event_text(prompt) + " -> " + shown + note);
    return answer;
}

// The queues files_, shown_files_ and file_failures_ describe the same dialogs entry by entry, so
// their fronts must be taken together; popping only one would pair later answers with the wrong
// dialog.
std::optional<std::string> TestHost::file_dialog(const FileDialogRequest& request) {
    file_dialogs_.push_back(request);
    std::optional<std::string> answer;
    std::string note = " (default)";
    std::optional<std::string> shown;
    bool failed = false;
    if (!files_.empty()) {
        answer = files_.front();
        files_.pop_front();
        if (!shown_files_.empty()) {
            shown = shown_files_.front();
            shown_files_.pop_front();
        }
        if (!file_failures_.empty()) {
            failed = file_failures_.front();
            file_failures_.pop_front();
        }
        note.clear();
    }
    // Without a separate text for the record, the line shows the path that the program receives.
    if (!shown) shown = answer;
    // A failed dialog returns nullopt just as a cancelled one does, so the failure has to be
    // reported apart from the result. This is done for each dialog, with false as well.
    file_dialog_failed(failed);
    record(std::string("DIALOG ") + dialog_kind_name(request.kind) + "|" +
           event_text(request.title) + " -> " +
           (failed  ? "Failed"
            : shown ? event_text(*shown)
                    : "Cancel") +
           note);
    return answer;
}

// Confirms or cancels a dialog from the shared answer queue. With "Arial" chosen and vbOK queued,
// the line ends in "OK Arial"; with no answer queued it ends in "OK Arial (default)".
bool TestHost::take_ok(const char* kind, const std::string& title, const std::string& chosen) {
    int answer = vbOK;
    std::string note = " (default)";
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
        note.clear();
    }
    // Yes counts as a confirmation too; other values, such as vbNo or vbRetry, cancel.
    const bool ok = answer == vbOK || answer == vbYes;
    record(std::string("DIALOG ") + kind + "|" + event_text(title) + " -> " +
           (ok ? "OK" : "Cancel") + (ok && !chosen.empty() ? " " + event_text(chosen) : "") + note);
    return ok;
}

bool TestHost::font_dialog(FontDialogRequest& request) {
    if (fonts_chosen_.empty()) return take_ok("font", request.title);
    // The name is taken before the answer is known, so a cancelled dialog uses it up as well.
    const std::string name = std::move(fonts_chosen_.front());
    fonts_chosen_.pop_front();
    const bool ok = take_ok("font", request.title, name);
    // Only the name is replaced; size, style and rotation stay as the caller passed them, and a
    // cancel leaves the whole font untouched.
    if (ok) request.font.name = name;
    return ok;
}

bool TestHost::printer_dialog(PrinterDialogRequest& request) {
    return take_ok("printer", request.title);
}

void TestHost::help(const HelpRequest& request) {
    record("DIALOG help|" + event_text(request.help_file) + " -> OK");
}

void TestHost::show_form(Form& form) {
    record("SHOW " + form.Name());
}

void TestHost::hide_form(Form& form) {
    record("HIDE " + form.Name());
}

void TestHost::run_modal(Form& form) {
    record("SHOW " + form.Name());
    // modal_runner takes precedence, and queued actions stay in place while it is set.
    if (modal_runner) {
        modal_runner(form);
    } else if (!modals_.empty()) {
        // The action leaves the queue before it runs, so a second modal form opened inside it gets
        // the next action and not this one again.
        std::function<void(Form&)> action = std::move(modals_.front());
        modals_.pop_front();
        action(form);
    }
    // Nothing left to drive it: the user closes it.
    if (form.Visible() && !ended()) form.Hide();
}

void TestHost::do_events() {
    // Counting comes first, so the hook already sees the current call in do_events_calls().
    ++do_events_calls_;
    if (events_hook) events_hook();
}

// Starts nothing: the full path goes to started_, its file name to the event line, and the result
// depends only on fail_starts_.
bool TestHost::start_program(const std::string& path, int /*window_style*/) {
    started_.push_back(path);
    record("START " + file_name_of(path) + (fail_starts_ ? " -> failed" : ""));
    return !fail_starts_;
}

// For program "C:\bin\cc.exe" with arguments "-c" and "a.c", the line reads "START cc.exe -c a.c"
// while started_ receives "C:\bin\cc.exe -c a.c". Arguments are joined by blanks without quotes.
bool TestHost::RecordingLauncher::start(const platform::process::Start& start) {
    std::string line = file_name_of(start.program);
    std::string given = start.program;
    for (const std::string& a : start.arguments) {
        line += ' ' + a;
        given += ' ' + a;
    }
    host_.started_.push_back(given);
    host_.record("START " + event_text(line) + (host_.fail_starts_ ? " -> failed" : ""));
    if (host_.fail_starts_) return false;
    // Unless run_starts_ is set, success is reported without running anything. Otherwise this
    // waits for the program, and only a negative result counts as a failed start.
    return !host_.run_starts_ || platform::process::run_and_wait(start) >= 0;
}

bool TestHost::print_document(const std::string& name, const std::vector<Canvas>& pages) {
    // A refused document is missing from printed_, but its event line is still recorded.
    if (!fail_prints_) printed_.push_back(Printed{name, pages});
    record("PRINT " + event_text(name) + "|" + std::to_string(pages.size()) +
           (fail_prints_ ? " -> failed" : ""));
    return !fail_prints_;
}

} // namespace ui
