// The plotter's application: the control store, the debug dump, the time bias, the working
// folder its relative file names resolve against, its own program folder, the values the
// plotter's layers share (Context: projection, chart data file, the store they look keys up
// in) and the frame window.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/paths.h"
#include "platform/ui/program.h"
#include "plotter/app/ctl_store.h"
#include "plotter/app/dump_stream.h"
#include "plotter/app/time_bias.h"
#include "plotter/context.h"

namespace plotter {

class FrameWin;

class OrteliaApp : public ui::Program {
public:
    // `working_folder`: where ORTELIA.CTL, ORTELIA.DAT and DUMP.TXT are looked for; the
    // options' folder is the program file's own (RunFolder).
    OrteliaApp(const ui::ProgramOptions& options, const platform::fs::Path& working_folder);
    ~OrteliaApp() override;

    std::string name() const override { return "ortelia"; }
    // InitMainWindow, the map window's construction and set-up, then the frame is shown.
    void start() override;
    // Every key of the control store by its name, WindowState of the frame, the chart data
    // file's DataFilePath, the map view (MapName, MapRange, MapCentre, MapParallels and
    // MapProjection) and the start folders of the file dialogs (DialogTrackFolder,
    // DialogProcedureFolder, DialogRouteFolder).
    std::optional<std::string> state_value(std::string_view name) const override;

    // The start: the defaults, the control file, RunFolder, the frame and its bars.
    void InitMainWindow();

    // The first line of the position box, at most 199 characters.
    std::string GetPositionText() const;
    // Adds a blank and the entry (a clicked position) to the first line of the position box,
    // dropping whole entries from its front while the line would be longer than 199.
    void AppendPositionEntry(const std::string& entry);
    void ClearPositionText();
    void SetPositionText(const std::string& text);
    void SetResultText(const std::string& text);

    // A dialog made for one command is known by name while it lives.
    void RegisterDialog(ui::Form& form) { register_form(form); }
    void UnregisterDialog(ui::Form& form) { unregister_form(form); }

    CtlStore& control() { return control_; }
    Context& context() { return context_; }
    DumpStream& dump() { return dump_; }
    TimeBias& time_bias() { return time_bias_; }
    const platform::fs::Installation& working() const { return working_; }
    // Nullptr until InitMainWindow made it.
    FrameWin* frame() const { return frame_.get(); }

private:
    platform::fs::Installation working_;
    std::string run_folder_; // the program file's folder with its final backslash
    CtlStore control_;
    DumpStream dump_;
    TimeBias time_bias_;
    Context context_;
    std::unique_ptr<FrameWin> frame_;
};

// The plotter on the installation folder of the options as its working folder (xvk-drive).
std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options);
// The plotter on the process's current folder as its working folder (the program file).
std::unique_ptr<ui::Program> make_program_in_current_folder(const ui::ProgramOptions& options);

} // namespace plotter
