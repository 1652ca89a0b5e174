// The map window's three file commands: the day's track message, a PS1 procedure, a route.
#include "plotter/app/main_win.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <istream>
#include <sstream>

#include "platform/fs/files.h"
#include "platform/fs/input_file.h"
#include "platform/ui/host.h"
#include "plotter/app/chart_table.h"
#include "plotter/app/control_keys.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/app/procedure_file_name.h"
#include "plotter/data/plotter_paths.h"
#include "plotter/data/track_list.h"
#include "plotter/text_words.h"

namespace plotter {
namespace {

// The file date of the procedure and route files: "16 DEC 2026".
std::string FileDateText(const platform::fs::Path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return "CAN'T DETERMINE";
    const auto stamp = std::filesystem::last_write_time(path, ec);
    if (ec) return "CAN'T DETERMINE!";
    const std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(stamp));
    std::tm local{};
    if (!localtime_r(&t, &local)) return "CAN'T DETERMINE!";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d %s %04d", local.tm_mday,
                  MonthAbbreviation(local.tm_mon + 1), local.tm_year + 1900);
    return buf;
}

} // namespace

bool MainWin::OpenChosenFile(platform::fs::InputFile& file, const platform::fs::Path& path,
                             const std::string& chosen, const std::string& caption) {
    // Track messages, procedures and routes are a few kilobytes: a file beyond this is no such
    // file, and reading it would only fill the memory.
    constexpr std::uintmax_t MaxChosenFileBytes = 16u << 20;
    if (file.open(path, MaxChosenFileBytes)) return true;
    if (file.result() == platform::fs::ReadResult::too_large)
        ShowError(chosen + " (more than 16 MB)", "FILE TOO LARGE:");
    else
        ShowError(chosen, caption);
    return false;
}

std::optional<std::string> MainWin::AskFile(const std::string& folder, const std::string& filter) {
    ui::Host& host = app_->host();
    ui::FileDialogRequest request;
    request.kind = ui::DialogKind::Open;
    request.init_dir = folder;
    request.filter = filter;
    request.default_ext = "*";
    std::optional<std::string> chosen = host.file_dialog(request);
    if (!chosen && host.file_dialog_failed())
        host.MsgBoxTitled("FILE OPEN DIALOG ERROR - CAN'T ACCESS FILE",
                          ui::vbOKOnly | ui::vbCritical, "WARNING:");
    return chosen;
}

void MainWin::ReadTracksCommand() {
    const std::optional<std::string> chosen = AskFile(track_dir, track_filter);
    if (!chosen) return;
    Context& ctx = app_->context();
    platform::fs::InputFile file;
    if (!OpenChosenFile(file, PlotterFilePath(*chosen, ctx.working), *chosen, "CAN'T OPEN FILE:"))
        return;
    Loaded.track_file = *chosen;
    track_dir = FileFolder(*chosen);
    ui::Host& host = app_->host();
    host.mouse_pointer(ui::vbHourglass);
    // Read as a text stream: the reader sees a line feed for every line end.
    // Copied through the stream buffer, which turns a read error into a failed stream.
    std::ostringstream whole;
    whole << file.rdbuf();
    const std::string text = whole.str();
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') lines += text[i];
    std::istringstream in(lines);
    TrackReading reading{ctx.dat, ctx.tracks, IsDebugOptionOn(app_->control()),
                         [&host](const std::string& message, const std::string& caption) {
                             host.MsgBoxTitled(message, ui::vbOKOnly, caption);
                         }};
    const int kind = ReadTrackMessage(reading, in, FileExtension(*chosen));
    file.close();
    host.mouse_pointer(ui::vbDefault);
    Loaded.procedure_view = 0;
    // A message read line by line can hold tracks in a layout the reader does not know (a
    // track over several lines): an empty chart must not look like a day without tracks.
    if (ctx.tracks.routes.empty()) ShowError(*chosen, std::string(NoTracksCaption));
    if (kind == NatTrackMessage)
        ChartCommand(ChartIndex("NAT"));
    else if (kind == PacotsTrackMessage)
        ChartCommand(ChartIndex("KZOA"));
    Invalidate();
}

void MainWin::ReadProcedureCommand() {
    const std::optional<std::string> chosen = AskFile(procedure_dir, procedure_filter);
    if (!chosen) return;
    const platform::fs::Path path = PlotterFilePath(*chosen, app_->context().working);
    platform::fs::InputFile file;
    if (!OpenChosenFile(file, path, *chosen, "CAN'T OPEN FILE:")) return;
    ClearChartChecks();
    Loaded.file_date = FileDateText(path);
    procedure_dir = FileFolder(*chosen);
    Loaded.procedure_file = UpperText(FileNameWithExtension(*chosen));
    const std::string extension = UpperText(FileExtension(*chosen));
    Loaded.sid_file = IsSidExtension(extension) ? 1 : 0;
    Loaded.route_kind = 0;
    Loaded.procedure.airport = UpperText(FolderName(*chosen));
    SidRunway(Loaded.sid_file != 0, extension, Loaded.runway, Loaded.runway_side);
    Loaded.procedure.legs.clear();
    Loaded.procedure.text.clear();
    Loaded.procedure.route_kind = 0;
    Loaded.start_reported = false;
    const bool ok = ReadPs1ProcedureFile(app_->host(), *chosen, path, file, Loaded.procedure);
    file.close();
    if (!ok) return;
    Loaded.procedure_loaded = 1;
    Loaded.route_loaded = 0;
    const bool fitted = FitViewToLoadedFile();
    Loaded.extent_fit = 1;
    Loaded.procedure_view = 1;
    // A failed fit keeps the airport's name: the drawing names it once in its box.
    if (fitted) SelectChartItem(Flags.sid_star_app, cmd::SidStarApp, false);
    Invalidate();
}

void MainWin::ReadRouteCommand() {
    const std::optional<std::string> chosen = AskFile(route_dir, route_filter);
    if (!chosen) return;
    const platform::fs::Path path = PlotterFilePath(*chosen, app_->context().working);
    platform::fs::InputFile file;
    if (!OpenChosenFile(file, path, *chosen, "CAN'T OPEN FILE")) return;
    ClearChartChecks();
    Loaded.file_date = FileDateText(path);
    route_dir = FileFolder(*chosen);
    Loaded.procedure_file = UpperText(FileNameWithExtension(*chosen));
    Loaded.sid_file = 0;
    const std::string extension = UpperText(FileExtension(*chosen));
    Loaded.route_kind = extension == ".ROU" ? 1 : extension == ".PLN" ? 2 : 0;
    Loaded.procedure.airport.clear();
    Loaded.procedure.legs.clear();
    Loaded.procedure.text.clear();
    Loaded.procedure.route_kind = Loaded.route_kind;
    Loaded.start_reported = false;
    bool ok = false;
    if (Loaded.route_kind == 2) {
        Loaded.user_plan.Clear();
        ok = ReadFlightPlanFile(file, Loaded.user_plan, &app_->host());
    } else {
        ok = ReadPs1ProcedureFile(app_->host(), *chosen, path, file, Loaded.procedure);
    }
    file.close();
    if (!ok) return;
    Loaded.route_loaded = 1;
    Loaded.procedure_loaded = 0;
    Loaded.procedure_view = 1;
    if (FitViewToLoadedFile()) SelectChartItem(Flags.sid_star_app, cmd::SidStarApp, false);
    Invalidate();
}

} // namespace plotter
