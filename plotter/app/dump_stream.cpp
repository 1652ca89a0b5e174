#include "plotter/app/dump_stream.h"

namespace plotter {

bool DumpStream::Open(const platform::fs::Installation& work, std::string_view name) {
    Close();
    const platform::fs::Path path = work.resolve(name);
    if (path.empty() || !work.may_replace(path)) return false;
    // Emptied at once, as a new run's dump starts; the text takes its place when closed.
    return platform::fs::write_file_atomic(path, "") && file_.open(path);
}

} // namespace plotter
