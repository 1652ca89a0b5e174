#include "plotter/app/dump_stream.h"

#include <fcntl.h>

namespace plotter {

bool DumpStream::Open(const platform::fs::Installation& work, std::string_view name) {
    Close();
    const platform::fs::Place place = work.place(name);
    // Emptied at once, as a new run's dump starts; the text takes its place when closed. Both
    // are renames beneath the working folder, so a link named DUMP.TXT is replaced, never
    // followed.
    return place.write_atomic("") && file_.open(place);
}

} // namespace plotter
