// acftgen REPO: writes the demo aircraft (demo/aircraft: ACFTED.CFG, A320-DEM-TVA.AIR and its
// performance files) and its encoded copy for the tests (tests/fixtures/aircraft/encoded), then
// prints a few figures of the flight model.
#include <cstdio>
#include <exception>
#include <string>

#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/performance_file.h"
#include "shared/aircraft/record_dictionary.h"
#include "tools/acftgen/demo_tables.h"

namespace {

// Writes one complete aircraft under `inst`: its folder first, then the performance tables, and
// the aircraft file last. A false return stops at the first step that fails. Only the save of the
// aircraft file prints its own reason here; for the others the caller's general message is all the
// user sees.
bool write_aircraft(const platform::fs::Installation& inst, const aircraft::RecordDictionary& dict,
                    bool encode) {
    using namespace acftgen;
    if (!inst.make_folder(aircraft::Aircraft_Folder(kDemoId))) return false;
    for (const TableFile& t : Tables(dict)) {
        if (!aircraft::Write_List(inst.place(aircraft::Performance_File(kDemoId, t.name)), t.header,
                                  t.values, encode))
            return false;
    }
    aircraft::AircraftFile a;
    a.main = aircraft::MainRecord{Main_Record()};
    for (const std::string& f : Fleet_Records()) a.fleets.push_back(aircraft::FleetRecord{f});
    aircraft::Sort_Fleet(a.fleets);
    a.stops = aircraft::StopsRecord{Stops_Record()};
    std::optional<aircraft::FileProblem> p =
        aircraft::Save_Aircraft_File(inst, kDemoId, a, kAuthor, "", encode);
    if (p) std::fprintf(stderr, "%s\n", p->text.c_str());
    return !p;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: acftgen REPO\n");
        return 2;
    }
    try {
        platform::fs::Path repo(argv[1]);
        platform::fs::Installation demo(repo / "demo");
        platform::fs::Installation encoded(repo / "tests" / "fixtures" / "aircraft" / "encoded");
        if (!demo.make_folder("Aircraft") || !encoded.make_folder("Aircraft")) return 1;
        // The dictionary goes to disk before anything else and is loaded back from there, so the
        // tables of both copies are built from what a reader of the demo would get. It is written
        // to the demo installation only.
        if (!demo.write_lines_atomic(aircraft::kDictionaryFile, acftgen::Dictionary_Lines()))
            return 1;
        std::optional<aircraft::RecordDictionary> dict = aircraft::LoadIni(demo);
        if (!dict) return 1;
        // Entries the check reports are printed as warnings and do not stop the run.
        for (const std::string& broken : aircraft::Check_Dictionary(*dict))
            std::fprintf(stderr, "dictionary: %s\n", broken.c_str());
        // The encoded copy is not attempted when the plain one fails. Both use the same dictionary
        // and differ only in the folder and the `encode` flag.
        if (!write_aircraft(demo, *dict, false) || !write_aircraft(encoded, *dict, true)) {
            std::fprintf(stderr, "acftgen: could not write the aircraft\n");
            return 1;
        }
        for (const std::string& line : acftgen::Summary()) std::printf("%s\n", line.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "acftgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
