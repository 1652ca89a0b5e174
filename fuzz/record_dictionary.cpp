// The record dictionary ACFTED.CFG: read, checked, and used as the editor uses it to make the
// blank records and a new aircraft with its performance files.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/scratch.h"
#include "shared/aircraft/aircraft_data_set.h"
#include "shared/aircraft/record_dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    s.write("Aircraft\\ACFTED.CFG", fuzz::as_text(data, size));

    const auto dict = aircraft::LoadIni(inst);
    if (!dict) std::abort();
    (void)aircraft::Check_Dictionary(*dict);
    for (char kind : {'M', 'F', 'E'}) (void)aircraft::New_Record(dict->items(kind));
    for (auto type : {"CLI", "CRS", "DES", "HLD"}) (void)dict->template_for(type);
    (void)aircraft::Create_Aircraft(inst, *dict, "FUZZ AIRCRAFT", "FUZZ-01");
    s.check_contained();
    return 0;
}
