/*
 * Walks a list of candidate folders and stops at the first open that succeeds, leaving the stream
 * open for the caller.
 */
#include "plotter/data/data_file_open.h"

#include "plotter/control_store.h"
#include "plotter/data/plotter_paths.h"

namespace plotter {

bool OpenDataFile(
    ControlStore& control, const platform::fs::Path& working, platform::fs::InputFile& stream,
    std::string_view name, std::ios::openmode mode, std::string_view default_folder, bool& shown,
    const std::function<void(const std::string& text, const std::string& caption)>& message_box) {
    (void)mode; // always binary: the file layers read bytes
    stream.close();
    const std::string folders[] = {control.CtlLookup("DataFolder"), control.CtlLookup("RunFolder"),
                                   std::string(default_folder)};
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        // Folder and name are joined as they stand, so a folder must bring its own closing
        // separator.
        if (stream.open(PlotterFilePath(folder + std::string(name), working))) return true;
    }
    if (!shown) {
        // Set even without a message_box; callers sharing one flag get one message between them.
        shown = true;
        if (message_box) message_box(std::string(name), "CAN'T OPEN FILE");
    }
    return false;
}

} // namespace plotter
