// The index handler's file: an index file as found on disk is opened, searched by every lookup
// the readers make, walked from end to end, changed, written and opened again.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/scratch.h"
#include "platform/request/index_handler.h"

namespace {

constexpr std::string_view kIndex = "NAVDB\\wpt.ind";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    s.write(kIndex, fuzz::as_text(data, size));

    using platform::request::IndexHandler;
    IndexHandler h(inst);
    if (h.open(0, kIndex) < -1) std::abort();
    const std::size_t entries = h.size(0);

    std::int32_t recno = 0;
    for (const char* key : {"", "A", "KJFK", "\xff\xff"}) {
        (void)h.lookup(0, key, recno);
        (void)h.lookup_record(0, key, recno);
    }
    std::string buffer(1, '\0');
    std::size_t walked = 0;
    if (h.first_not_below(0, buffer, recno) >= 0) {
        ++walked;
        while (h.next(0, buffer, recno) >= 0) {
            if (++walked > entries) std::abort();
        }
    }
    if (walked != entries) std::abort();

    if (h.insert(0, "FUZZ", 7) < 0) std::abort();
    if (h.close(0) < 0) std::abort();
    if (h.open(0, kIndex) < 0 || h.size(0) != entries + 1) std::abort();
    if (h.lookup(0, "FUZZ", recno) < 0) std::abort();
    h.close_all();
    s.check_contained();
    return 0;
}
