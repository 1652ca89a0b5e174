// Profile (INI) files: every read the programs make, then a write and a read of it again. A key
// written must read back as written, and the other keys as they read before.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/scratch.h"
#include "platform/profile/profile.h"

namespace {

constexpr std::string_view kFile = "XVK_FS.ini";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    const platform::fs::Path file = s.write(kFile, fuzz::as_text(data, size));

    namespace pp = platform::profile;
    const pp::Profile parsed = pp::Profile::parse(fuzz::as_text(data, size));
    (void)parsed.serialise();
    const std::string before = pp::get_string(inst, kFile, "FS", "PATH");
    const std::string other = pp::get_string(inst, kFile, "Other", "Key", "none", 8);
    (void)pp::find_string(file, " fs ", "path ");

    if (!pp::put_string(inst, kFile, "Written", "KEY", "Value")) std::abort();
    if (pp::get_string(inst, kFile, "Written", "KEY") != "Value") std::abort();
    if (pp::get_string(inst, kFile, "FS", "PATH") != before) std::abort();
    if (pp::get_string(inst, kFile, "Other", "Key", "none", 8) != other) std::abort();
    s.check_contained();
    return 0;
}
