// Files of fixed-length records read by number: the first input byte gives the record length,
// the rest is the file. Every record in range reads whole; those outside do not.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/scratch.h"
#include "platform/text/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t length = data[0] % 200;
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    const platform::fs::Path file = s.write("DATA.DAT", fuzz::as_text(data + 1, size - 1));

    platform::text::RecordFile rf;
    if (!rf.open(file, length)) {
        if (length != 0) std::abort();
        return 0;
    }
    const std::int64_t count = rf.record_count();
    if (count != static_cast<std::int64_t>((size - 1) / length)) std::abort();
    std::string rec;
    for (std::int64_t n = 1; n <= count; ++n)
        if (!rf.read(n, rec) || rec.size() != length) std::abort();
    if (rf.read(0, rec) || rf.read(count + 1, rec)) std::abort();
    return 0;
}
