#include "plotter/app/ortelia_app.h"

#include <filesystem>
#include <sstream>

#include "platform/ui/host.h"
#include "plotter/app/control_keys.h"
#include "plotter/app/frame_win.h"

namespace plotter {
namespace {

constexpr std::size_t kPositionTextMost = 199;
// The frame's size when it does not open maximised (twips).
constexpr int kDefaultLeft = 80 * ui::twips_per_pixel, kDefaultTop = 60 * ui::twips_per_pixel;
constexpr int kDefaultWidth = 800 * ui::twips_per_pixel, kDefaultHeight = 600 * ui::twips_per_pixel;

std::string WithFinalBackslash(std::string folder) {
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder;
}

} // namespace

OrteliaApp::OrteliaApp(const ui::ProgramOptions& options, const platform::fs::Path& working_folder)
    : ui::Program(options), working_(working_folder),
      run_folder_(WithFinalBackslash(platform::fs::Installation(options.install_dir).folder())),
      control_(*options.host), time_bias_(SuiteRegistryFile(options.install_dir)) {
    context_.control = &control_;
    context_.working = working_.root();
    context_.dat.host = options.host;
    // A driven run stands both clocks of the PRINTED line at its fixed moment.
    if (options.local_time) {
        const shared::LocalTime at = shared::Local_Of_Calendar_Seconds(*options.local_time);
        context_.clock = [at] { return PrintTimes{at, at}; };
    }
    context_.dat.working_folder = [this]() -> std::optional<std::string> {
        return working_.folder();
    };
}

OrteliaApp::~OrteliaApp() = default;

void OrteliaApp::start() {
    InitMainWindow();
    // The frame's own set-up makes the map window, which reads the keys it needs.
    frame_->Client.Create(*this, *frame_);
    frame_->Client.SetupWindow();
    frame_->Show();
}

void OrteliaApp::InitMainWindow() {
    StoreControlDefaults(control_);
    control_.ReadControlFile(working_, "ORTELIA.CTL", false);
    // Stored after the read: a RunFolder line of the file has no effect.
    control_.CtlSet("RunFolder", run_folder_, false);
    frame_ = std::make_unique<FrameWin>(host());
    register_form(*frame_);
    context_.dat.SetDataFilePath("ORTELIA.DAT");
    if (IsDebugOptionOn(control_)) dump_.Open(working_, "DUMP.TXT");
    // Folder values are prefixes that file names are appended to: each needs its backslash.
    // The set-up writes DataFolder without one.
    for (const char* key : {"PS13Dir", "PS12Dir", "NatTrackDir", "DataFolder"})
        AddFinalBackslash(control_, key);
    frame_->SetMessageLineFont(control_.CtlLookup("MessageLineFont"));
    if (RunMaximizedOn(control_)) {
        frame_->WindowState(2);
        frame_->Move(0, 0, host().screen_width(), host().screen_height());
    } else {
        frame_->WindowState(0);
        frame_->Move(kDefaultLeft, kDefaultTop, kDefaultWidth, kDefaultHeight);
    }
}

std::optional<std::string> OrteliaApp::state_value(std::string_view name) const {
    if (name == "DataFilePath") return context_.dat.DataFilePath();
    if (frame_) {
        // The map view; names that are none of these may still be keys (MapFont).
        const MainWin& w = frame_->Client;
        std::ostringstream out;
        if (name == "MapName") return w.View.name;
        if (name == "DialogTrackFolder") return w.track_dir;
        if (name == "DialogProcedureFolder") return w.procedure_dir;
        if (name == "DialogRouteFolder") return w.route_dir;
        if (name == "MapProjection") return w.Flags.lambert ? "LAMBERT" : "ORTHOGRAPHIC";
        if (name == "MapRange") out << w.View.range;
        if (name == "MapCentre") out << w.View.centre_lat << " " << w.View.centre_lon;
        if (name == "MapParallels") out << w.View.parallel1 << " " << w.View.parallel2;
        if (!out.str().empty()) return out.str();
    }
    if (name == "WindowState")
        return frame_ ? std::optional(std::to_string(frame_->WindowState())) : std::nullopt;
    if (const CtlData* e = control_.find(name)) return e->value;
    return std::nullopt;
}

std::string OrteliaApp::GetPositionText() const {
    if (!frame_) return {};
    std::string text = frame_->ControlBar.ButtonText(FrameWin::kPositionBox);
    text = text.substr(0, text.find_first_of("\r\n"));
    if (text.size() > kPositionTextMost) text.resize(kPositionTextMost);
    return text;
}

void OrteliaApp::AppendPositionEntry(const std::string& entry) {
    // The oldest whole entries give way, so that the line stays within what the tools read
    // and no entry loses its end.
    std::string text = GetPositionText() + " " + entry;
    while (text.size() > kPositionTextMost) {
        const std::size_t start = text.find_first_not_of(' ');
        const std::size_t next = start == std::string::npos ? start : text.find(' ', start);
        if (next == std::string::npos) {
            text = " " + entry;
            break;
        }
        text.erase(0, next);
    }
    SetPositionText(text);
}

void OrteliaApp::ClearPositionText() {
    SetPositionText("");
}

void OrteliaApp::SetPositionText(const std::string& text) {
    if (frame_) frame_->ControlBar.ButtonText(FrameWin::kPositionBox, text);
}

void OrteliaApp::SetResultText(const std::string& text) {
    if (frame_) frame_->ControlBar.ButtonText(FrameWin::kResultBox, text);
}

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options) {
    return std::make_unique<OrteliaApp>(options, platform::fs::Path(options.install_dir));
}

std::unique_ptr<ui::Program> make_program_in_current_folder(const ui::ProgramOptions& options) {
    std::error_code ec;
    platform::fs::Path here = std::filesystem::current_path(ec);
    if (ec) here = options.install_dir;
    return std::make_unique<OrteliaApp>(options, here);
}

} // namespace plotter
