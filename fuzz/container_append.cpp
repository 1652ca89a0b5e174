// ADD FILE onto a data set that is already there: any bytes as the set-up tool's export file,
// one small file of the installation added to it. A data set that cannot be appended to must stay
// byte for byte as it was; one that was appended to must begin with a list of contents that
// agrees with its entries, so that it can be appended to once more and the import's check finds
// nothing wrong with its list.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/support/scratch.h"
#include "shared/container/container_reader.h"
#include "shared/container/container_writer.h"

namespace {

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using shared::container::AppendResult;
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    const std::string_view bytes = fuzz::as_text(data, size);
    s.write("Service\\OLD.XVX", bytes);
    s.write("Flplan\\Company\\NOTES.TXT", "FIRST NOTE\r\nSECOND NOTE\r\n");
    s.write("Flplan\\Company\\MORE.TXT", "ONE MORE\r\n");
    const auto container = inst.place("Service\\OLD.XVX");
    const AppendResult first = shared::container::append_listed(
        container, "\\Flplan\\Company\\NOTES.TXT", 9, inst.place("Flplan\\Company\\NOTES.TXT"));
    std::string after;
    if (!inst.read_file("Service\\OLD.XVX", after)) fail("the data set is gone");
    if (first != AppendResult::Appended) {
        if (after != bytes) fail("a data set that was not appended to changed");
    } else {
        if (after.rfind("XVP=\\\r\n", 0) != 0)
            fail("an appended data set does not begin with its list");
        const AppendResult second = shared::container::append_listed(
            container, "\\Flplan\\Company\\MORE.TXT", 8, inst.place("Flplan\\Company\\MORE.TXT"));
        if (second != AppendResult::Appended)
            fail("a data set the writer listed could not be appended to again");
        const std::string why = shared::container::check_container(inst, container.native());
        // (Its reasons name the entries' paths, so a path that holds those words is left aside.)
        if (why.find("the export's contents") != std::string::npos &&
            bytes.find("export's contents") == std::string_view::npos)
            fail("the import's check disagrees with the list the writer made");
    }
    s.check_contained();
    return 0;
}
