#include "plotter/app/dump_stream.h"

namespace plotter {

bool DumpStream::Open(const platform::fs::Installation& work, std::string_view name) {
    file_.close();
    const platform::fs::Path path = work.resolve(name);
    if (path.empty() || !work.may_change(path)) return false;
    file_.open(path, std::ios::binary | std::ios::trunc);
    return file_.is_open();
}

} // namespace plotter
