// Stored alternate routes Flplan\Alternate\*, plain or encoded, as the alternates panel reads
// one chosen for an alternate slot: the records of the first section, whole or not at all.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/scratch.h"
#include "planner/mainwin/alternate_route.h"
#include "platform/text/lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    const std::string_view text = fuzz::as_text(data, size);
    const platform::fs::Path file = s.write("Flplan\\Alternate\\KBOS_EDDM.ALT", text);

    std::vector<std::string> records = {"left from before"};
    std::size_t bad_line = 0;
    const bool taken = planner::Read_Alternate_Route(file, records, bad_line);
    const std::size_t lines = platform::text::split_lines(text).lines.size();
    if (taken) {
        // The count's lines follow the four header lines, each a whole record.
        if (bad_line != 0 || 4 + records.size() > lines) std::abort();
        for (const std::string& r : records)
            if (r.size() < planner::kAlternateRecordWidth) std::abort();
    } else {
        if (!records.empty()) std::abort();
        if (bad_line != 0 && (bad_line < 5 || bad_line > lines)) std::abort();
    }
    s.check_contained();
    return 0;
}
