// The plotter's track-message reader over any bytes: the first byte chooses plain text or a
// saved web page, the rest is the message. The fixes resolve against a small chart data file.
// The result is one of the three codes, every stored route is made of the message's own words
// and no longer than a line, each track name is stored once, the headers carry their direction,
// and the two Pacific cleaners run on the whole input without reading outside it.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz/support/scratch.h"
#include "plotter/data/dat_bytes.h"
#include "plotter/data/dat_file.h"
#include "plotter/data/track_cleaning.h"
#include "plotter/data/track_list.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// A fix section of a few names the seeds use.
std::string ChartFile() {
    std::string fixes;
    int n = 0;
    for (const char* name : {"PRAWN", "TIR", "KALNA", "ADNAP", "CHIPY", "ONEIL"}) {
        std::string rec(name);
        rec.resize(5, '\0');
        rec += '\0';
        fixes += rec + plotter::PackedCoordinateBytes(5000 + 100 * n) +
                 plotter::PackedCoordinateBytes(-3000 + 200 * n);
        ++n;
    }
    std::string s = std::string("abc") + '\x1A';
    const std::uint32_t offset = static_cast<std::uint32_t>(s.size() + 7 * 8);
    s += plotter::Le32Bytes(offset) + plotter::Le32Bytes(static_cast<std::uint32_t>(n));
    for (int i = 1; i < 7; ++i) s += plotter::Le32Bytes(0) + plotter::Le32Bytes(0);
    return s + fixes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    const std::string folder = inst.root().string();
    s.write("ORTELIA.DAT", ChartFile());
    plotter::DatReader dat;
    dat.working_folder = [folder] { return std::optional<std::string>(folder); };
    dat.SetDataFilePath("ORTELIA.DAT");

    const std::string text(fuzz::as_text(data + 1, size - 1));
    plotter::TrackList tracks;
    int boxes = 0;
    plotter::TrackReading reading{dat, tracks, (data[0] & 2) != 0,
                                  [&boxes](const std::string&, const std::string&) { ++boxes; }};
    std::istringstream in(text);
    const int result = plotter::ReadTrackMessage(reading, in, (data[0] & 1) ? ".html" : ".TXT");
    Check(result >= 0 && result <= 2);
    for (const plotter::TrackRoute& track : tracks.routes) {
        Check(track.route.size() <= plotter::TrackLineLimit);
        Check(!track.route.empty() && track.route.front() != ' ' && track.route.back() != ' ');
        Check(!track.name.empty());
        int same = 0; // one entry per name

        for (const plotter::TrackRoute& other : tracks.routes) same += other.name == track.name;
        Check(same == 1);
    }
    Check(tracks.eastHeader.empty() || tracks.eastHeader.rfind("EASTBOUND ", 0) == 0);
    Check(tracks.westHeader.empty() || tracks.westHeader.rfind("WESTBOUND ", 0) == 0);

    if (const auto cleaned = plotter::CleanTdmTrack(text)) {
        Check(cleaned->points.size() <= text.size());
        Check(cleaned->name.rfind("TDM TRK ", 0) == 0 && cleaned->name.size() <= 11);
    }
    std::string remaining = text;
    plotter::PacificTrack track;
    for (int i = 0; plotter::NextFlexTrack(remaining, track); ++i) {
        Check(track.name.rfind("FLEX TRACK ", 0) == 0 && track.name.size() > 11 && track.eastbound);
        Check(track.points.size() <= text.size());
        Check(i < static_cast<int>(text.size()));
    }
    Check(remaining.empty());
    s.check_contained();
    return 0;
}
