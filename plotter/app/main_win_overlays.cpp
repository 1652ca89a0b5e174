// The map window's overlay commands: the eighteen DAFIF layer switches and Set Start Hour of
// the terminator, and the plotter's clock they read.
#include <array>
#include <utility>

#include "platform/ui/host.h"
#include "plotter/app/main_win.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/app/string_utils.h"
#include "plotter/overlay/utc_time.h"
#include "plotter/text_words.h"

namespace plotter {

namespace {

using D = DafifFlags;

// Maps menu command numbers to DAFIF flags and handles the terminator's start. DafifCommand flips
// the flag of a matching row together with its menu item and reports whether the number was one of
// its own. SetStartHourCommand changes the option only after the typed text has been accepted.
// ClockSeconds reads the context's clock when there is one, otherwise the system's.
constexpr std::array<std::pair<int, std::uint8_t D::*>, 18> DafifCommands{{
    {11939, &D::airports7000},
    {11943, &D::airports5000},
    {11940, &D::airports3000},
    {11942, &D::airports0},
    {11941, &D::atsBoth},
    {11944, &D::atsHigh},
    {11945, &D::atsLow},
    {11952, &D::ortca},
    {11946, &D::vorHA},
    {11948, &D::vorL},
    {11949, &D::vorT},
    {11950, &D::ndbH},
    {11951, &D::ndbMH},
    {11935, &D::wptB},
    {11936, &D::wptH},
    {11947, &D::wptL},
    {11937, &D::wptR},
    {11938, &D::wptT},
}};

} // namespace

std::int64_t MainWin::ClockSeconds() const {
    const PrintTimes now =
        app_ && app_->context().clock ? app_->context().clock() : SystemPrintTimes();
    const shared::LocalTime& t = now.utc;
    // UtcSeconds takes whole hours, so minutes and seconds are added here: 08:05:30 is the value
    // for 08 plus 330.
    return UtcSeconds(static_cast<int>(t.date.year), t.date.month, t.date.day, t.hour) +
           t.minute * 60 + t.second;
}

bool MainWin::DafifCommand(int command) {
    for (const auto& [id, flag] : DafifCommands) {
        if (id != command) continue;
        ToggleMenuFlag(Dafif.*flag, command, false);
        return true;
    }
    return false;
}

void MainWin::SetStartHourCommand() {
    const std::string field = CopyStringBounded(Terminator.startText, 30);
    const std::optional<std::string> typed = app_->host().input_box(
        "NOW -or- hhZ dd-mm-(yy)yy (e.g. 08Z 29/09/99)", "TERMINATOR - START HOUR", field);
    // Cancelling leaves both the start time and the option as they were.
    if (!typed) return;
    std::string text = *typed;
    TrimLeft(text);
    text = UpperText(std::move(text));
    std::string error;
    if (!Terminator.SetStartTime(text, error)) {
        // The box shows the text as typed, with the parser's error as its caption.
        app_->host().MsgBoxTitled(*typed, ui::vbOKOnly | ui::vbCritical, error);
        return;
    }
    // Exactly NOW: "NOW " starts the terminator from the clock too, but is not the option.
    const Flag now = text == "NOW" ? 1 : 0;
    // The command is sent only on a difference, so typing NOW while the option is already on does
    // not switch it off.
    if (Options.current_time != now) Command(cmd::UseCurrentTime);
}

} // namespace plotter
