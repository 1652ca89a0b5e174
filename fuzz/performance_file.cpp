// Performance files Aircraft\<id>\<set>.<type>, plain or encoded: read as the main program
// reads the tables, opened for editing, written and re-sorted as the editor saves them.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/scratch.h"
#include "shared/aircraft/aircraft_save.h"
#include "shared/aircraft/performance_file.h"

// Stores the input as one file and runs the readers, then the open, save and re-sort steps, over
// it in turn; results that disagree abort, while input the readers turn down is no failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    const auto path = s.write("Aircraft\\FUZZ-01\\NCR.CRS", fuzz::as_text(data, size));

    const auto lines = aircraft::Read_Performance_Lines(path);
    const auto header = aircraft::Read_Header(path);
    if (lines.has_value() != header.has_value()) std::abort();
    // The check before this one means header is set whenever lines is, so it can be dereferenced
    // here.
    if (lines && lines->lines.front() != *header) std::abort();

    const auto list = aircraft::Open_List(path);
    if (list) {
        if (!aircraft::Write_List(platform::fs::Place::in_own_folder(path), list->header,
                                  list->values, list->encoded))
            std::abort();
        const auto again = aircraft::Open_List(path);
        // Only the number of values is compared, so a value changed by the save would pass.
        if (!again || again->values.size() != list->values.size()) std::abort();
    }
    // By now the file may hold what Write_List saved instead of the input bytes.
    const auto resorted =
        aircraft::Resorted_Write(platform::fs::Place::in_own_folder(path), "NCR.CRS", false);
    // A set result from Write_All counts as failure, the reverse of Write_List; if the first read
    // gave no lines, neither failure aborts.
    if ((!resorted || aircraft::Write_All({*resorted})) && lines) std::abort();
    s.check_contained();
    return 0;
}
