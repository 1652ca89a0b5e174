/*
 * Plays a text script against a program: a line becomes a user action, an answer queued for a
 * dialog, or a dump written to the output. The run starts the program, then a pump reads and
 * executes lines until the program or the script ends. Modal forms and do_events calls re-enter
 * the same reader through host hooks, so a line may run nested inside a handler that an earlier
 * line set off. All nesting levels therefore share the stream, the line number and the stop flag.
 * Script mistakes travel as exceptions to the outermost call, which turns them into its status.
 */
#include "platform/ui/script_driver.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/wildcard.h"
#include "platform/text/cp1252.h"
#include "platform/ui/buttons.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/file_list.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/program.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/test_host.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"
#include "platform/ui/tool_bar.h"

namespace ui {

namespace {

// Keeps a mistake in the script apart from a failure of the program: run() gives status 2 for this
// type and 1 for other standard exceptions.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The word has to be a number from end to end: "12" gives 12, while "12x", an empty word and a
// value too large for int give none.
std::optional<int> to_int(std::string_view s) {
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
    return v;
}

// A number of the script: digits with an optional sign and decimal point.
std::optional<double> to_number(std::string_view s) {
    double v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    // Comparing p with end refuses leftovers, so a mistyped "1.5x" is an error and not 1.5.
    if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
    return v;
}

constexpr int kLeftButton = 1;

// Splits off the first word; the rest keeps its inner blanks.
std::string_view next_word(std::string_view& rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const std::size_t cut = rest.find(' ');
    std::string_view word = rest.substr(0, cut);
    // Only the one blank after the word is dropped. In "set F.T  ab", with two blanks before the
    // text, the text that remains is " ab" with its own leading blank.
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    return word;
}

// The row of choose and select: a number, or "=" and the row's whole text, blanks kept, up to
// the end of the line (choose) or up to its last word, on or off (select).
std::string_view row_word(std::string_view& rest, bool state_follows) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty() || rest.front() != '=') return next_word(rest);
    std::string_view word = rest;
    // The last blank parts the row text from the state: "=My row on" gives "=My row" and leaves
    // "on" in rest. A line of this form must not end in a blank, as the cut would then fall there
    // and leave the state empty.
    const std::size_t cut = state_follows ? word.rfind(' ') : std::string_view::npos;
    rest = cut == std::string_view::npos ? std::string_view() : word.substr(cut + 1);
    return word.substr(0, cut);
}

std::string num(double v) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros, so dumps stay short: 1.50 prints
    // as 1.5 and 1234567 as 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string hex(Color c) {
    char buf[16];
    // Prints the raw colour value, whose low byte is red (do_dump_lines takes it apart the same
    // way), so pure red, 255, appears as 0000FF.
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(c));
    return buf;
}

std::string state_flags(const Control& c) {
    return "enabled=" + std::to_string(c.Enabled() ? 1 : 0) +
           " visible=" + std::to_string(c.Visible() ? 1 : 0);
}

// Items as drawn: each line of a polyline counts as the line it stands for.
std::size_t drawn_items(const std::vector<DisplayItem>& items) {
    std::size_t n = 0;
    for (const DisplayItem& item : items) {
        // get_if gives null for any other shape, which then counts as one: a polyline of 3 lines
        // and a text make 4.
        const auto* poly = std::get_if<PolylineItem>(&item.shape);
        n += poly ? poly->lines() : 1;
    }
    return n;
}

void dump_items(std::ostream& out, const std::vector<DisplayItem>& items) {
    for (const DisplayItem& item : items) {
        std::visit(
            [&](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                // Single lines and the lines of a polyline share this printer, so a dump reads the
                // same however the canvas stored them.
                const auto line = [&out](const LineItem& l) {
                    out << "  LINE " << num(l.x1) << "," << num(l.y1) << " " << num(l.x2) << ","
                        << num(l.y2) << " color=" << hex(l.pen.color) << " width=" << l.pen.width
                        << " style=" << l.pen.style << '\n';
                };
                // The branch is picked at compile time for each shape type. A type not named in
                // the chain lands in the last branch and must have x, y and items, or the code
                // does not compile.
                if constexpr (std::is_same_v<T, LineItem>)
                    line(s);
                else if constexpr (std::is_same_v<T, PolylineItem>)
                    for (std::size_t i = 0; i < s.lines(); ++i) line(s.line(i));
                else if constexpr (std::is_same_v<T, BoxItem>)
                    out << "  BOX " << num(s.x1) << "," << num(s.y1) << " " << num(s.x2) << ","
                        << num(s.y2) << " color=" << hex(s.pen.color)
                        << (s.filled_with_pen ? " filled" : "") << '\n';
                else if constexpr (std::is_same_v<T, CircleItem>)
                    out << (s.arc ? "  ARC " : "  CIRCLE ") << num(s.x) << "," << num(s.y)
                        << " r=" << num(s.radius) << " color=" << hex(s.pen.color) << '\n';
                else if constexpr (std::is_same_v<T, PointItem>)
                    out << "  POINT " << num(s.x) << "," << num(s.y) << " color=" << hex(s.color)
                        << '\n';
                else if constexpr (std::is_same_v<T, TextItem>)
                    out << "  TEXT " << num(s.x) << "," << num(s.y) << " " << event_text(s.text)
                        << '\n';
                else
                    out << "  PICTURE " << num(s.x) << "," << num(s.y)
                        << " items=" << s.items->size() << '\n';
            },
            item.shape);
    }
}

} // namespace

// The state of one play. Program, host and streams are borrowed and have to outlive the driver;
// the input pointer is null until run() sets it.
struct ScriptDriver::Impl {
    Program& program;
    TestHost& host;
    std::ostream& out;
    std::ostream& err;
    std::istream* in = nullptr;
    // Lines taken from the stream so far, for messages. While a line is held in pending, this is
    // already that line's number.
    int line_no = 0;
    // Set by quit and by the end of the script. It ends every pump on the stack, not just the
    // innermost, as each of them tests it before its next line.
    bool stopped = false;
    // When false, the dump of a picture box stops after the header with its item count, which
    // keeps large drawings out of the output.
    bool picture_items = true;

    std::optional<std::string> pending; // a line read ahead by the pending-events hook
    long task_start_calls = 0;          // do_events calls before the line that runs now

    bool finished() const { return stopped || program.finished(); }

    bool read_line(std::string& line) {
        // A line read ahead comes back first. It was counted and converted when it was read, so
        // neither is done again.
        if (pending) {
            line = std::move(*pending);
            pending.reset();
            return true;
        }
        if (!std::getline(*in, line)) return false;
        // Counted before the conversion, which can fail: the message then names the line at fault.
        ++line_no;
        // getline leaves the carriage return of a Windows line end in the text, where it would
        // become part of the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = suite_text(line);
        return true;
    }

    // A script is UTF-8 text; the programs read Windows-1252. A line the code page cannot
    // hold is refused rather than played with characters changed.
    std::string suite_text(const std::string& utf8) {
        // Plain ASCII reads the same in both encodings, so such a line needs no check or
        // conversion.
        if (std::all_of(utf8.begin(), utf8.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return utf8;
        if (!platform::text::is_valid_utf8(utf8)) fail("the line is not UTF-8 text");
        // The NUL takes the place of a character without a code, so finding one in the result
        // means refusal. The test below is made only when the script line had no NUL of its own.
        std::string text = platform::text::utf8_to_cp1252(utf8, '\0');
        if (text.find('\0') != std::string::npos && utf8.find('\0') == std::string::npos)
            fail("the line holds a character that Windows-1252 has not");
        return text;
    }

    // After the program ended: whether the script still has a line to play (blank and
    // comment lines do not count). A "quit" asks for the end the program has come to by
    // itself (the index builder ends when its work is done): the script ends there too.
    bool lines_left() {
        std::string line;
        // Reading uses up the script, so this is called only when the play is over. It leaves
        // line_no on the line that run() then reports.
        while (read_line(line)) {
            const std::size_t at = line.find_first_not_of(" \t");
            if (at == std::string::npos || line[at] == '#') continue;
            const std::size_t end = line.find_first_of(" \t", at);
            // Only the first word counts: "  quit now" has at 2 and end 6, which gives "quit" and
            // so false. With no blank after the word, npos as the length takes the rest of the
            // line.
            return line.substr(at, end == std::string::npos ? end : end - at) != "quit";
        }
        return false;
    }

    // Reads and runs lines until `done` holds, the script ends or the program ends.
    void pump(const std::function<bool()>& done) {
        // Local to each call on purpose: execute() works on views into this string, and a modal
        // form opened meanwhile starts another pump that must not overwrite it.
        std::string line;
        // Both conditions are tested before a line is read, so when a modal form closes, the next
        // line is still there for the outer pump.
        while (!finished() && !done()) {
            if (!read_line(line)) {
                // A script that ends while a modal form is open stops the outer pumps as well; the
                // form would otherwise wait for input that never comes.
                stopped = true;
                return;
            }
            task_start_calls = host.do_events_calls();
            execute(line);
        }
    }

    // "events N" as the next line: a count of pending-event calls, else nothing (blank and
    // comment lines before it are passed over).
    std::optional<long> events_line() {
        std::string line;
        while (read_line(line)) {
            std::string_view rest = line;
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
                rest.remove_prefix(1);
            if (rest.empty() || rest.front() == '#') continue;
            // The line is put back whatever it says, since the call that asks may be too early or
            // the line may belong to the next step. It is copied and not moved because rest still
            // views it.
            pending = line;
            // Any other command means that the running task is not to be interrupted, and the line
            // waits in pending for its turn.
            if (next_word(rest) != "events") return std::nullopt;
            auto n = to_int(next_word(rest));
            if (!n || *n < 1) fail("events takes a count from 1");
            return *n;
        }
        return std::nullopt;
    }

    // Inside a running task's do_events: when the script's next line is "events N" and this
    // is the task's N-th call, the line after it runs here, inside the call.
    void on_do_events() {
        if (finished()) return;
        // While a task waits for its N-th call, each call reads the same line back from pending,
        // so the script does not move on.
        const auto n = events_line();
        // The count is relative to the line that started the task: with 40 calls before it,
        // "events 3" is met when the host's total stands at 43.
        if (!n || host.do_events_calls() - task_start_calls != *n) return;
        // Only now is the events line used up, so that the read below takes the line after it.
        pending.reset();
        out << "EVENTS " << *n << '\n';
        std::string line;
        if (!read_line(line)) {
            stopped = true;
            return;
        }
        // Run directly and not through pump(), which would reset task_start_calls. A further
        // events line for the same task thus counts from the same start and needs a larger N.
        execute(line);
    }

    // Marked noreturn because callers dereference a pointer or an optional right after the check
    // that calls this; they rely on control not coming back.
    [[noreturn]] void fail(const std::string& message) { throw ScriptError(message); }

    // What a written name resolved to. The form is set in each result; the control is null only
    // for a bare form name, which target() accepts when no control is required. Both pointers are
    // borrowed from the program.
    struct Target {
        Form* form;
        Control* control;
        std::string name; // as written
    };

    Form& find_form(std::string_view name) {
        Form* f = program.form(name);
        if (!f) fail("unknown form " + std::string(name));
        return *f;
    }

    // FORM.CONTROL or FORM.CONTROL(i)
    Target target(std::string_view spec, bool control_required = true) {
        // The first dot parts form and control: "Main.List(2)" gives form Main, name List and
        // index 2. A bare name is a form, allowed for dumps only.
        const std::size_t dot = spec.find('.');
        if (dot == std::string_view::npos) {
            if (control_required) fail("expected FORM.CONTROL, got " + std::string(spec));
            return {&find_form(spec), nullptr, std::string(spec)};
        }
        Form& form = find_form(spec.substr(0, dot));
        std::string_view name = spec.substr(dot + 1);
        // -1 stands for no index written, which is why a negative index in the script is refused
        // below.
        int index = -1;
        if (const std::size_t open = name.find('('); open != std::string_view::npos) {
            if (name.back() != ')') fail("bad control index in " + std::string(spec));
            // Leaves out both brackets: in "List(12)" the open one is at 4 and the size is 8, so 8
            // - 4 - 2 = 2 characters are taken from position 5.
            auto i = to_int(name.substr(open + 1, name.size() - open - 2));
            if (!i || *i < 0) fail("bad control index in " + std::string(spec));
            index = *i;
            name = name.substr(0, open);
        }
        Control* c = form.control(name, index);
        if (!c) {
            // The lookup has failed already; these tests only choose the message. An array named
            // without an index and an index that the array lacks are easier to mend when told
            // apart from an unknown name.
            if (index < 0 && form.is_array(name))
                fail("control array " + std::string(spec) + " needs an index");
            if (index >= 0 && form.is_array(name))
                fail("control array " + std::string(name) + " of " + form.Name() +
                     " has no element " + std::to_string(index));
            fail("unknown control " + std::string(spec));
        }
        return {&form, c, std::string(spec)};
    }

    // User actions ask for a loaded form. Dumps do not call this, so a script can also record that
    // a form is not loaded.
    void require_loaded(const Target& t) {
        if (!t.form->Loaded()) fail("form " + t.form->Name() + " is not loaded");
    }

    // A note and not an error: the action still goes to the control, and the status of the run
    // stays as it is. The control pointer must be set, so a bare form must not come here.
    void note_ignored(const Target& t) {
        if (!t.control->accepts_user())
            err << "xvk-drive: line " << line_no << ": " << t.name
                << " is disabled or hidden; the action has no effect\n";
    }

    // A row by its number from 0, or by "=" and its whole text (so a script does not depend on
    // what else the list holds).
    int row_index(std::string_view word, const ListControl& list, const Target& t) {
        const int count = list.ListCount();
        if (!word.empty() && word.front() == '=') {
            const std::string text(word.substr(1));
            // The first row with the text wins, so of two equal rows the second can be reached
            // only by its number. Case and blanks have to match exactly.
            for (int r = 0; r < count; ++r)
                if (list.List(r) == text) return r;
            fail("no row " + text + " in " + t.name);
        }
        auto i = to_int(word);
        if (!i) fail("expected a row number, got " + std::string(word));
        // The number is checked here so that the control gets only rows that exist; an empty list
        // refuses every number.
        if (*i < 0 || *i >= count)
            fail("row " + std::to_string(*i) + " of " + t.name + " out of range (count " +
                 std::to_string(count) + ")");
        return *i;
    }

    // Runs one line to its end. If a handler opens a modal form, the runner set in run() plays
    // further lines before this call returns, so raw must stay unchanged until then.
    void execute(const std::string& raw) {
        std::string_view rest = raw;
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        if (rest.empty() || rest.front() == '#') return;
        // Words are parted by blanks only. A tab is skipped at the start of a line, but further on
        // it stays part of its word.
        const std::string_view cmd = next_word(rest);
        if (cmd == "set") return do_set(rest);
        if (cmd == "choose") return do_choose(rest);
        if (cmd == "select") return do_select(rest);
        if (cmd == "click") return do_click(rest);
        if (cmd == "dblclick") return do_dblclick(rest);
        if (cmd == "mouse") return do_mouse(rest);
        if (cmd == "menu") return do_menu(rest);
        if (cmd == "toolbar") return do_toolbar(rest);
        if (cmd == "toolbar-text") return do_toolbar(rest, true);
        if (cmd == "key") return do_key(rest);
        if (cmd == "tick") return do_tick(rest);
        if (cmd == "answer") {
            const std::string_view word = next_word(rest);
            const int a = answer_from_name(std::string(word));
            // 0 is the sign of an unknown name, so a misspelt answer stops the script here and not
            // later, at the message box.
            if (a == 0) fail("unknown answer " + std::string(word));
            host.queue_answer(a);
            return;
        }
        // An empty rest is still an answer, namely an empty text; the nullopt of input-cancel is
        // what tells a cancelled box from it.
        if (cmd == "input") return host.queue_input(std::string(rest));
        if (cmd == "input-cancel") return host.queue_input(std::nullopt);
        if (cmd == "file") return queue_file(std::string(rest));
        // on_do_events() takes an events line out of the script when its count is reached. One
        // that arrives here was left over when the line before it had finished, or had no running
        // task at all.
        if (cmd == "events")
            fail("the running task did not reach its " + std::string(next_word(rest)) +
                 "th pending-event call");
        if (cmd == "file-cancel") return host.queue_file(std::nullopt);
        if (cmd == "file-error") return host.queue_file_failure();
        if (cmd == "font") return host.queue_font(std::string(rest));
        if (cmd == "printer") {
            const std::string_view word = next_word(rest);
            if (word == "portrait") return host.queue_printer_orientation(OrientPortrait);
            if (word == "landscape") return host.queue_printer_orientation(OrientLandscape);
            fail("unknown orientation " + std::string(word));
        }
        if (cmd == "dump") return do_dump(next_word(rest));
        if (cmd == "dump-files") return do_dump_files(next_word(rest));
        if (cmd == "dump-state") return do_dump_state(next_word(rest));
        if (cmd == "dump-texts") return do_dump_texts(next_word(rest));
        if (cmd == "dump-lines") return do_dump_lines(next_word(rest));
        if (cmd == "quit") {
            // Only sets the flag. When this line runs inside a modal form or a task, the handlers
            // around it still return in their normal way before the play ends.
            stopped = true;
            return;
        }
        fail("unknown command " + std::string(cmd));
    }

    // A path relative to the installation folder reaches the program as the full path the
    // dialog would give, and is recorded as written.
    void queue_file(std::string path) {
        // An empty path and one that begins with "/" pass as they are; anything else is taken to
        // lie below the installation folder.
        if (path.empty() || path[0] == '/') return host.queue_file(std::move(path));
        const platform::fs::Installation inst(program.install_dir());
        std::string full = inst.folder() + "\\" + path;
        host.queue_file(std::move(full), std::move(path));
    }

    void do_set(std::string_view rest) {
        Target t = target(next_word(rest));
        require_loaded(t);
        // All that follows the name, inner and trailing blanks included; with nothing there, the
        // control is given an empty text.
        const std::string text(rest);
        note_ignored(t);
        switch (t.control->kind()) {
        case ControlKind::TextBox:
            static_cast<TextBox*>(t.control)->user_edit(text);
            return;
        case ControlKind::ComboBox:
            static_cast<ComboBox*>(t.control)->user_edit(text);
            return;
        case ControlKind::CheckBox: {
            auto v = to_int(text);
            if (!v || *v < 0 || *v > 2) fail("a check box takes 0, 1 or 2, got " + text);
            auto* box = static_cast<CheckBox*>(t.control);
            // A check box is set through Value() and not through a user_* member, so the test
            // whether a user could reach it is made here. The focus moves first, then the value.
            if (!box->accepts_user()) return;
            box->SetFocus();
            box->Value(*v);
            return;
        }
        default:
            fail("cannot type into " + t.name + " (" + kind_name(t.control->kind()) + ")");
        }
    }

    void do_choose(std::string_view rest) {
        Target t = target(next_word(rest));
        require_loaded(t);
        const std::string_view word = row_word(rest, false);
        note_ignored(t);
        switch (t.control->kind()) {
        case ControlKind::ListBox:
        case ControlKind::ComboBox:
        case ControlKind::FileListBox:
        case ControlKind::DirListBox: {
            // The four kinds share ListControl, so one cast serves them all. row_index() gives a
            // row that exists or throws, so user_choose() is not reached with a bad one.
            auto* list = static_cast<ListControl*>(t.control);
            list->user_choose(row_index(word, *list, t));
            return;
        }
        case ControlKind::TabStrip: {
            auto* tabs = static_cast<TabStrip*>(t.control);
            auto i = to_int(word);
            // Tabs count from 1, while rows count from 0: with three tabs, 1 to 3 are valid. A tab
            // is named by number only, so "=" and a caption fail here.
            if (!i || *i < 1 || *i > tabs->TabCount())
                fail("tab " + std::string(word) + " of " + t.name + " out of range");
            tabs->user_choose(*i);
            return;
        }
        default:
            fail("cannot choose in " + t.name + " (" + kind_name(t.control->kind()) + ")");
        }
    }

    void do_select(std::string_view rest) {
        Target t = target(next_word(rest));
        require_loaded(t);
        const std::string_view word = row_word(rest, true);
        // Has to be read after row_word(), which leaves just the state in rest. A line without one
        // gives an empty word, and the check below refuses it.
        const std::string_view state = next_word(rest);
        const ControlKind k = t.control->kind();
        // A folder list is missing here on purpose of the check: it takes choose but not select.
        if (k != ControlKind::ListBox && k != ControlKind::FileListBox &&
            k != ControlKind::ComboBox)
            fail("cannot select in " + t.name + " (" + kind_name(k) + ")");
        if (state != "on" && state != "off") fail("select takes on or off");
        auto* list = static_cast<ListControl*>(t.control);
        const int i = row_index(word, *list, t);
        note_ignored(t);
        list->user_select(i, state == "on");
    }

    void do_click(std::string_view rest) {
        Target t = target(next_word(rest));
        require_loaded(t);
        // A tool bar needs to know which button is meant, and a timer is not clicked at all, so
        // the message points to the command that fits.
        if (t.control->kind() == ControlKind::ToolBar) fail("use toolbar for " + t.name);
        if (t.control->kind() == ControlKind::Timer) fail("use tick for " + t.name);
        note_ignored(t);
        // A user's click on an option button presses the mouse on it first.
        if (t.control->kind() == ControlKind::OptionButton)
            t.control->user_mouse_down(kLeftButton, 0, t.control->Width() / 2.0,
                                       t.control->Height() / 2.0);
        // A virtual call, so a menu item may be clicked from here too; the menu command differs in
        // that it insists on the kind.
        t.control->user_click();
    }

    // One mouse event at a position in the control's own scale.
    void do_mouse(std::string_view rest) {
        Target t = target(next_word(rest));
        require_loaded(t);
        const ControlKind k = t.control->kind();
        if (k == ControlKind::ToolBar || k == ControlKind::Timer || k == ControlKind::Menu)
            fail(t.name + " takes no mouse events");
        const std::string event(next_word(rest));
        // Each next_word() moves rest on, so these reads must keep the order in which the words
        // stand in the line.
        const auto button = to_int(next_word(rest));
        const auto x = to_number(next_word(rest));
        const auto y = to_number(next_word(rest));
        // A missing word parses as none, so a line that is too short ends here. This holds for
        // dblclick too: it needs a button and a place, although its call passes neither.
        if (!button || *button < 0 || !x || !y) fail("mouse takes EVENT BUTTON X Y");
        note_ignored(t);
        if (event == "move")
            t.control->user_mouse_move(*button, 0, *x, *y);
        else if (event == "down")
            t.control->user_mouse_down(*button, 0, *x, *y);
        else if (event == "up")
            t.control->user_mouse_up(*button, 0, *x, *y);
        else if (event == "dblclick")
            t.control->user_dbl_click();
        else
            fail("mouse takes move, down, up or dblclick, got " + event);
    }

    void do_dblclick(std::string_view rest) {
        Target t = target(next_word(rest));
        require_loaded(t);
        if (t.control->kind() == ControlKind::ToolBar || t.control->kind() == ControlKind::Timer ||
            t.control->kind() == ControlKind::Menu)
            fail(t.name + " takes no double click");
        note_ignored(t);
        t.control->user_dbl_click();
    }

    void do_menu(std::string_view rest) {
        Target t = target(next_word(rest));
        require_loaded(t);
        if (t.control->kind() != ControlKind::Menu) fail(t.name + " is not a menu");
        note_ignored(t);
        // Menu::user_click() goes further than the item itself: a disabled or hidden menu above it
        // stops the click as well.
        t.control->user_click();
    }

    void do_toolbar(std::string_view rest, bool type_text = false) {
        Target t = target(next_word(rest));
        require_loaded(t);
        if (t.control->kind() != ControlKind::ToolBar) fail(t.name + " is not a tool bar");
        auto* bar = static_cast<ToolBar*>(t.control);
        const std::string word(next_word(rest));
        int pos = 0;
        // A number is a position from 1, anything else is looked up by position_of(). A button
        // whose key is itself a number can therefore be named only by its position.
        if (auto i = to_int(word))
            pos = *i;
        else
            pos = bar->position_of(word);
        // One range check serves both ways of naming a button, before the position is used to read
        // its style.
        if (pos < 1 || pos > bar->ButtonCount())
            fail("tool-bar button " + word + " of " + t.name + " not found");
        note_ignored(t);
        if (!type_text) return bar->user_button_click(pos);
        if (bar->Button(pos).style != tbrEditBox)
            fail("tool-bar button " + word + " of " + t.name + " is not an edit box");
        bar->user_edit_text(pos, std::string(rest));
    }

    void do_key(std::string_view rest) {
        Form& form = find_form(next_word(rest));
        if (!form.Loaded()) fail("form " + form.Name() + " is not loaded");
        const std::string_view code = next_word(rest);
        auto key = to_int(code);
        if (!key) fail("expected a key code, got " + std::string(code));
        int shift = 0;
        // The shift state may be left out and is then 0, but a word that is there has to be a
        // number.
        if (const std::string_view s = next_word(rest); !s.empty()) {
            auto v = to_int(s);
            if (!v) fail("expected a shift state, got " + std::string(s));
            shift = *v;
        }
        // The key goes to the form and not to a control, so this command has no target and gives
        // no note about disabled controls.
        form.user_key_down(*key, shift);
    }

    void do_tick(std::string_view rest) {
        Target t = target(next_word(rest));
        require_loaded(t);
        if (t.control->kind() != ControlKind::Timer) fail(t.name + " is not a timer");
        // A tick is not a user's action, so it goes through the host and there is no note about a
        // disabled or hidden control.
        host.tick(*static_cast<Timer*>(t.control));
    }

    // A picture box's texts only, in the order drawn: a chart holds thousands of lines, its
    // words are what a script checks.
    void do_dump_texts(std::string_view spec) {
        if (spec.empty()) fail("dump-texts needs FORM.CONTROL");
        for (Form* f : program.forms()) paint_invalidated(*f);
        // Resolved only after the painting, since Paint handlers are program code and may change
        // the controls. A bare form name is let through so that it gets the message below.
        Target t = target(spec, false);
        if (!t.control || t.control->kind() != ControlKind::PictureBox)
            fail(std::string(spec) + " is not a picture box");
        auto& p = static_cast<PictureBox&>(*t.control);
        // Pointers into the canvas's items: they hold only while the canvas stays as it is, so
        // nothing may draw before they are printed.
        std::vector<const TextItem*> texts;
        for (const DisplayItem& item : p.canvas().items())
            if (const auto* text = std::get_if<TextItem>(&item.shape)) texts.push_back(text);
        out << "DUMP " << t.name << " PictureBox " << state_flags(*t.control)
            << " items=" << drawn_items(p.canvas().items()) << " texts=" << texts.size() << '\n';
        // Without their places: a right-aligned text that names a path lies where the path's
        // length puts it.
        for (const TextItem* text : texts) out << "  TEXT " << event_text(text->text) << '\n';
    }

    // A picture box's lines by pen, in the order each pen first drew: how many a layer drew in
    // its colour, width and style tells a script what it drew, without thousands of places.
    void do_dump_lines(std::string_view spec) {
        if (spec.empty()) fail("dump-lines needs FORM.CONTROL");
        for (Form* f : program.forms()) paint_invalidated(*f);
        Target t = target(spec, false);
        if (!t.control || t.control->kind() != ControlKind::PictureBox)
            fail(std::string(spec) + " is not a picture box");
        auto& p = static_cast<PictureBox&>(*t.control);
        // A vector searched from the front keeps the order of first use, which a map sorted by pen
        // would lose.
        std::vector<std::pair<Pen, std::size_t>> pens;
        std::size_t lines = 0;
        for_each_line(p.canvas().items(), [&](const LineItem& line) {
            ++lines;
            auto it = std::find_if(pens.begin(), pens.end(),
                                   [&](const auto& e) { return e.first == line.pen; });
            if (it == pens.end())
                pens.emplace_back(line.pen, 1);
            else
                ++it->second;
        });
        // Counts the other shapes too, so the number of items can be larger than the number of
        // lines beside it.
        const std::size_t items = drawn_items(p.canvas().items());
        out << "DUMP " << t.name << " PictureBox " << state_flags(*t.control) << " items=" << items
            << " lines=" << lines << '\n';
        // Takes the colour apart from the low byte up, red, green, blue: 255 prints as 255,0,0 and
        // 65280 as 0,255,0.
        for (const auto& [pen, count] : pens)
            out << "  LINES rgb=" << (pen.color & 255) << ',' << ((pen.color >> 8) & 255) << ','
                << ((pen.color >> 16) & 255) << " width=" << pen.width << " style=" << pen.style
                << " count=" << count << '\n';
    }

    void do_dump(std::string_view spec) {
        if (spec.empty()) fail("dump needs FORM or FORM.CONTROL");
        // What a window asked to repaint is painted before anything is read from it, as the
        // screen would have shown it by then.
        for (Form* f : program.forms()) paint_invalidated(*f);
        // No check for a loaded form: loaded=0 is a result that a script may want to see.
        Target t = target(spec, false);
        if (!t.control) {
            Form& f = *t.form;
            out << "DUMP " << t.name << " Form loaded=" << (f.Loaded() ? 1 : 0)
                << " visible=" << (f.Visible() ? 1 : 0) << " caption=" << event_text(f.Caption())
                << '\n';
            return;
        }
        Control& c = *t.control;
        // The common start of the line, left open. Each case below adds its own values and the
        // line end, so a new kind of control needs a case or its line runs into the next output.
        out << "DUMP " << t.name << ' ' << kind_name(c.kind()) << ' ' << state_flags(c);
        switch (c.kind()) {
        case ControlKind::Label:
            out << " caption=" << event_text(static_cast<Label&>(c).Caption()) << '\n';
            break;
        case ControlKind::Frame:
            out << " caption=" << event_text(static_cast<Frame&>(c).Caption()) << '\n';
            break;
        case ControlKind::CommandButton:
            out << " caption=" << event_text(static_cast<CommandButton&>(c).Caption()) << '\n';
            break;
        case ControlKind::TextBox: {
            auto& b = static_cast<TextBox&>(c);
            // A password box shows its mask, never the secret.
            const std::string shown =
                b.PasswordChar() ? std::string(b.Text().size(), b.PasswordChar()) : b.Text();
            out << " locked=" << (b.Locked() ? 1 : 0) << " text=" << event_text(shown) << '\n';
            break;
        }
        case ControlKind::CheckBox: {
            auto& b = static_cast<CheckBox&>(c);
            out << " value=" << b.Value() << " caption=" << event_text(b.Caption()) << '\n';
            break;
        }
        case ControlKind::OptionButton: {
            auto& b = static_cast<OptionButton&>(c);
            out << " value=" << (b.Value() ? 1 : 0) << " caption=" << event_text(b.Caption())
                << '\n';
            break;
        }
        case ControlKind::ListBox:
        case ControlKind::ComboBox:
        case ControlKind::FileListBox:
        case ControlKind::DirListBox: {
            auto& l = static_cast<ListControl&>(c);
            out << " count=" << l.ListCount() << " index=" << l.ListIndex();
            // A combo box prints its text apart from its rows, as the text can be typed with set
            // and need not equal any of them.
            if (c.kind() == ControlKind::ComboBox)
                out << " text=" << event_text(static_cast<ComboBox&>(c).Text());
            if (c.kind() == ControlKind::FileListBox)
                out << " path=" << static_cast<FileListBox&>(c).Path()
                    << " pattern=" << static_cast<FileListBox&>(c).Pattern();
            out << '\n';
            // A star after the number marks a selected row; the blanks in its place keep the texts
            // in one column. The numbers start at 0, as choose and select take them.
            for (int i = 0; i < l.ListCount(); ++i)
                out << "  [" << i << "]" << (l.Selected(i) ? "* " : "  ") << event_text(l.List(i))
                    << '\n';
            break;
        }
        case ControlKind::PictureBox: {
            auto& p = static_cast<PictureBox&>(c);
            out << " items=" << drawn_items(p.canvas().items()) << '\n';
            if (picture_items) dump_items(out, p.canvas().items());
            break;
        }
        case ControlKind::Timer:
            out << " interval=" << static_cast<Timer&>(c).Interval() << '\n';
            break;
        case ControlKind::Menu: {
            auto& m = static_cast<Menu&>(c);
            out << " checked=" << (m.Checked() ? 1 : 0) << " caption=" << event_text(m.Caption())
                << '\n';
            break;
        }
        case ControlKind::ToolBar: {
            auto& b = static_cast<ToolBar&>(c);
            out << " buttons=" << b.ButtonCount() << '\n';
            // Numbered from 1 like the positions of the toolbar command, so a number read in a
            // dump can be used in a script.
            for (int i = 1; i <= b.ButtonCount(); ++i) {
                const ToolButton& tb = b.Button(i);
                out << "  [" << i << "] key=" << tb.key << " style=" << tb.style
                    << " enabled=" << (tb.enabled ? 1 : 0) << " visible=" << (tb.visible ? 1 : 0)
                    << " pressed=" << (tb.pressed ? 1 : 0) << " image=" << tb.image
                    << " tip=" << event_text(tb.tooltip);
                // Only an edit box has these values, so other buttons keep a shorter line.
                if (tb.style == tbrEditBox)
                    out << " width=" << tb.width_px << " lines=" << (tb.multi_line ? 2 : 1)
                        << " text=" << event_text(tb.text);
                out << '\n';
            }
            break;
        }
        case ControlKind::ProgressBar: {
            auto& p = static_cast<ProgressBar&>(c);
            out << " min=" << num(p.Min()) << " max=" << num(p.Max()) << " value=" << num(p.Value())
                << '\n';
            break;
        }
        case ControlKind::TabStrip: {
            auto& s = static_cast<TabStrip&>(c);
            out << " tabs=" << s.TabCount() << " selected=" << s.SelectedItem() << '\n';
            // Counts from 1, the same numbers that choose takes for a tab strip.
            for (int i = 1; i <= s.TabCount(); ++i)
                out << "  [" << i << "] " << event_text(s.tab(i).caption) << '\n';
            break;
        }
        case ControlKind::CommonDialog:
            out << " file=" << event_text(static_cast<CommonDialog&>(c).FileName()) << '\n';
            break;
        }
    }

    // Installation files whose path below the installation folder matches GLOB, component by
    // component, without regard to case.
    void do_dump_state(std::string_view name) {
        if (name.empty()) fail("dump-state needs a name");
        const std::optional<std::string> value = program.state_value(name);
        // No value means an unknown name, while an empty value is a result and is printed. A
        // program that does not override state_value() ends here for every name.
        if (!value) fail("no state value " + std::string(name));
        out << "STATE " << name << '=' << event_text(*value) << '\n';
    }

    void do_dump_files(std::string_view glob) {
        if (glob.empty()) fail("dump-files needs a pattern");
        std::vector<std::string> parts;
        std::string part;
        for (char ch : glob) {
            if (ch == '\\' || ch == '/') {
                if (!part.empty()) parts.push_back(part);
                part.clear();
            } else {
                part += ch;
            }
        }
        // The last component has no separator after it and is added here. A pattern of nothing but
        // separators leaves parts empty, and the walk then finds nothing.
        if (!part.empty()) parts.push_back(part);
        std::vector<std::pair<std::string, std::filesystem::path>> found;
        walk(std::filesystem::path(program.install_dir()), "", parts, 0, found);
        for (const auto& [rel, path] : found) {
            // When no size can be had, the file is still listed, with 0.
            const auto size = platform::fs::file_size(path);
            out << "FILE " << rel << ' ' << (size ? *size : 0) << '\n';
        }
    }

    void walk(const std::filesystem::path& dir, const std::string& rel,
              const std::vector<std::string>& parts, std::size_t at,
              std::vector<std::pair<std::string, std::filesystem::path>>& found) {
        // Guards against an empty list of parts only; the recursion itself ends at the last
        // component.
        if (at >= parts.size()) return;
        const bool last = at + 1 == parts.size();
        // Only the last component is matched against files, those before it against folders:
        // "Data\*.txt" lists folders that match "Data", then the text files in each.
        const auto names = platform::fs::list(
            dir, parts[at], last ? platform::fs::Kind::Files : platform::fs::Kind::Folders);
        for (const std::string& name : names) {
            // Built with backslashes for the output, whatever the platform uses; the real path is
            // kept beside it for reading the size.
            const std::string sub = rel.empty() ? name : rel + "\\" + name;
            const std::filesystem::path p = dir / platform::fs::native_name(name);
            if (last)
                found.emplace_back(sub, p);
            else
                walk(p, sub, parts, at + 1, found);
        }
    }
};

// The braces fill Impl by position, so a field that is added or moved there needs the same change
// here.
ScriptDriver::ScriptDriver(Program& program, TestHost& host, std::ostream& out, std::ostream& err)
    : impl_(std::make_unique<Impl>(Impl{program, host, out, err, nullptr, 0, false, true, {}, 0})) {
}

void ScriptDriver::picture_items(bool on) {
    impl_->picture_items = on;
}

// Defined here, where Impl is a complete type, because the unique_ptr has to be able to delete it.
ScriptDriver::~ScriptDriver() = default;

// Gives 0 for a clean play, 1 when the program failed, 2 for a mistake in the script and 3 when
// the program ended with lines still to play.
int ScriptDriver::run(std::istream& script) {
    Impl& d = *impl_;
    // One driver plays one script: the line number and the stop flag are not set back here.
    d.in = &script;
    d.host.set_log(&d.out);
    // Called for a modal form: the lines after the one that opened it are played from here until
    // it is hidden or unloaded, which lets the opening call return.
    d.host.modal_runner = [&d](Form& form) {
        d.pump([&form] { return !form.Visible() || !form.Loaded(); });
    };
    d.host.events_hook = [&d] { d.on_do_events(); };
    int status = 0;
    try {
        // The hooks are set before this call because the start-up itself may open a modal form or
        // call do_events, and both need lines of the script.
        d.program.start();
        // The outermost pump has no condition of its own; only the end of the program or of the
        // script ends it.
        d.pump([] { return false; });
    } catch (const ScriptError& e) {
        // ScriptError is a std::exception too, so its handler has to stand first, or script
        // mistakes would count as program failures.
        d.err << "xvk-drive: line " << d.line_no << ": " << e.what() << '\n';
        status = 2;
    } catch (const std::exception& e) {
        d.err << "xvk-drive: line " << d.line_no << ": the program failed: " << e.what() << '\n';
        status = 1;
    }
    // Asks the program and not d.finished(): a script that just ran out while a form is still
    // loaded gets no END line.
    if (status == 0 && d.program.finished()) {
        d.out << "END\n";
        // After quit or the end of the script nothing is looked for; only a program that ended by
        // itself can leave lines unplayed.
        if (!d.stopped) {
            // Looking for further lines converts them and can fail like any read, but the handlers
            // above no longer cover this place.
            try {
                if (d.lines_left()) {
                    d.err << "xvk-drive: line " << d.line_no
                          << ": the program ended before this line could be played\n";
                    status = 3;
                }
            } catch (const ScriptError& e) {
                d.err << "xvk-drive: line " << d.line_no << ": " << e.what() << '\n';
                status = 2;
            }
        }
    }
    // Both handlers above lead here too. The hooks hold a reference to this driver's state and the
    // log points to its output, so they are taken from the host before the driver can go.
    d.host.modal_runner = nullptr;
    d.host.events_hook = nullptr;
    d.host.set_log(nullptr);
    return status;
}

} // namespace ui
