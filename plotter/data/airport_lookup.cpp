/*
 * Finds an airport's position by reading fixed-size records from the start of each file in turn.
 * The first match ends the search, so file order decides between duplicates, and a file that
 * cannot be opened counts as one without the airport.
 */
#include "plotter/data/airport_lookup.h"

#include "plotter/control_store.h"
#include "plotter/data/plotter_paths.h"
#include "plotter/text_words.h"

#include <cstdint>
#include <istream>
#include <string>

#include "platform/fs/input_file.h"

namespace plotter {

namespace {

constexpr std::size_t RecordSize = 50;
constexpr int MaxPassedOver = 64000;

std::int16_t SignedLe16(const unsigned char* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

} // namespace

bool FindAirportInFile(const platform::fs::Path& path, std::string_view identifier, double& lat,
                       double& lon) {
    platform::fs::InputFile in(path);
    if (!in) return false;
    unsigned char r[RecordSize];
    // Passed-over records count towards the limit too.
    for (int passed = 0; passed <= MaxPassedOver; ++passed) {
        // An incomplete last record ends the search as not found.
        if (!in.read(reinterpret_cast<char*>(r), RecordSize)) return false;
        if (r[14] == '_') continue;
        // The identifier as a terminated text of at most 4 characters, in upper case.
        std::string id;
        for (int i = 14; i < 18 && r[i] != 0; ++i) id += UpperLetter(static_cast<char>(r[i]));
        if (id != identifier) continue;
        // Whole degrees and tenths of minutes carry their own signs and are simply added: 47 and
        // 265 give 4726.5, -33 and -568 give -3356.8.
        lat = static_cast<std::int8_t>(r[0]) * 100 + SignedLe16(r + 1) * 0.1;
        lon = SignedLe16(r + 3) * 100 + SignedLe16(r + 5) * 0.1;
        return true;
    }
    return false;
}

bool FindAirport747(ControlStore& control, const platform::fs::Path& working,
                    std::string_view identifier, double& lat, double& lon) {
    static constexpr const char* Files[] = {"747NAM.APT", "747NPO.APT", "747EUR.APT", "747SAM.APT",
                                            "747AFR.APT", "747ASI.APT", "747SPA.APT"};
    const std::string folder = control.CtlLookup("PS12Dir");
    for (const char* file : Files)
        if (FindAirportInFile(PlotterFilePath(folder + file, working), identifier, lat, lon))
            return true;
    return false;
}

} // namespace plotter
