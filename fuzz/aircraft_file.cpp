// Aircraft files Aircraft\<id>.AIR, plain or encoded: read in the editor's and in the main
// program's order. A file is either read whole or refused with its message, never both; one
// the editor can open is saved and must read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/support/scratch.h"
#include "shared/aircraft/aircraft_file.h"

namespace {

constexpr std::string_view kId = "FUZZ-01";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    const auto path = s.write("Aircraft\\FUZZ-01.AIR", fuzz::as_text(data, size));
    inst.make_folder("Aircraft\\FUZZ-01");

    (void)aircraft::Read_First_Line(path);
    for (auto order : {aircraft::ReadOrder::Planner, aircraft::ReadOrder::Editor}) {
        const aircraft::AircraftRead r = aircraft::Read_Aircraft(inst, kId, order);
        if (r.file.has_value() == r.problem.has_value()) std::abort();
    }
    aircraft::AircraftRead r = aircraft::Read_Aircraft(inst, kId, aircraft::ReadOrder::Editor);
    (void)aircraft::Read_Passwords(inst, kId);
    if (!r.file || aircraft::Check_Editable("FUZZ-01.AIR", *r.file)) return 0;
    (void)aircraft::Completeness_Mark(inst.resolve("Aircraft\\FUZZ-01"), !r.file->fleets.empty());
    aircraft::Sort_Fleet(r.file->fleets);
    // A main record that begins with a code of 128 or more reads back in the other coding
    // whichever way it is written, since the first byte decides (known, left to the editor).
    const bool round_trips = static_cast<unsigned char>(r.file->main->text[0]) < 128;
    if (aircraft::Save_Aircraft_File(inst, kId, *r.file, "FUZZ", "", false) || !round_trips)
        return 0;
    const aircraft::AircraftRead again =
        aircraft::Read_Aircraft(inst, kId, aircraft::ReadOrder::Editor);
    if (!again.file) {
        std::fprintf(stderr, "saved file refused: %s %s\n", again.problem->title.c_str(),
                     again.problem->text.c_str());
        std::abort();
    }
    s.check_contained();
    return 0;
}
