/*
 * Decodes airport records and finds an airport's first one by reading record after record through
 * the region files. A successful search leaves the stream at the start of the match, so the caller
 * reads that record itself.
 */
#include "plotter/ps1/apt_record.h"

#include "plotter/data/plotter_paths.h"
#include "plotter/ps1/ps1_bytes.h"
#include "plotter/text_words.h"

namespace plotter::ps1 {

AptRecord AptRecordFromBytes(const unsigned char* r) {
    AptRecord a;
    a.pos = Ps1Position(r, r + 3);
    for (int i = 14; i < 18 && r[i] != 0; ++i) a.ident += UpperLetter(static_cast<char>(r[i]));
    a.further = r[14] == '_';
    a.flags_23 = r[23];
    a.flags_25 = r[25];
    a.true_heading = Unsigned16(r + 26);
    // No airport lies 32768 ft high: such a value is a file's elevation below sea level,
    // stored as a signed number (65525 is -11 ft).
    a.elevation = Signed16(r + 28);
    a.length = Unsigned16(r + 30);
    return a;
}

bool SeekAptAirport(std::istream& in, std::string_view ident) {
    unsigned char r[AptRecordBytes];
    for (;;) {
        // Noted before each read, because the match is known only once the stream has moved past
        // the record.
        const std::istream::pos_type at = in.tellg();
        if (!in.read(reinterpret_cast<char*>(r), AptRecordBytes)) return false;
        std::string id;
        for (int i = 14; i < 18 && r[i] != 0; ++i) id += UpperLetter(static_cast<char>(r[i]));
        // The record's letters are raised to upper case but `ident` is compared as given, so it
        // must already be upper case.
        if (id == ident) {
            in.seekg(at);
            return static_cast<bool>(in);
        }
    }
}

bool OpenAptForAirport(const std::string& folder, const platform::fs::Path& working,
                       std::string_view ident, platform::fs::InputFile& in) {
    for (const char* file : RunwayRegionFiles) {
        if (in.open(PlotterFilePath(folder + file, working)) && SeekAptAirport(in, ident))
            return true;
    }
    if (in.is_open()) in.close();
    return false;
}

} // namespace plotter::ps1
