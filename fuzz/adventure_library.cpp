// The adventure's library copy over any library text (the first part of the input, stored as
// UtLib\CROSS2K.lib, read plain or encoded by the first byte of the fourth part) and any via and
// to texts (the second and third parts, single lines as the via box gives them): the plain copy
// gives the lines as read; with markers not in force every line holding "VIA" goes and the rest
// stays in order; with markers in force every line without a marker stays in order and each
// marker line gives at least one line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "simexport/adventure/frame/adv_script.h"
#include "simexport/adventure/frame/library_copy.h"

namespace {

std::string One_Line(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != '\r' && c != '\n') s += c;
    return s;
}

bool Holds(const std::string& l, const char* what) {
    return l.find(what) != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 4);
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    s.write("UtLib\\CROSS2K.lib", parts[0]);
    const std::string via = parts.size() > 1 ? One_Line(parts[1]) : "";
    const std::string to = parts.size() > 2 ? One_Line(parts[2]) : "";
    const int encoded = parts.size() > 3 && !parts[3].empty() && (parts[3][0] & 1) ? -1 : 0;
    const auto lines = simexport::Read_Library(inst, "CROSS", "2K", encoded);
    if (!lines) {
        if (!parts[0].empty()) fuzz::fail("a library with bytes in it was not read");
        return 0;
    }
    for (bool fs2k : {true, false}) {
        simexport::Adv_Script plain(fs2k);
        simexport::Copy_Plain(*lines, plain);
        if (plain.lines() != *lines) fuzz::fail("the plain copy changed the lines");

        simexport::Adv_Script off(fs2k);
        simexport::Copy_Markers(*lines, {via, to, false}, off);
        std::vector<std::string> kept;
        for (const std::string& l : *lines)
            if (!Holds(l, "VIA")) kept.push_back(l);
        if (off.lines() != kept) fuzz::fail("markers not in force kept a VIA line or lost another");

        simexport::Adv_Script on(fs2k);
        simexport::Copy_Markers(*lines, {via, to, true}, on);
        std::size_t at = 0;
        const auto& out = on.lines();
        for (const std::string& l : *lines) {
            const bool marker =
                Holds(l, "$VIA") || Holds(l, "@0VIA") || Holds(l, "@1VIA") || Holds(l, "@2VIA");
            if (!marker) {
                // The line stands unchanged somewhere after what came before it.
                while (at < out.size() && out[at] != l) ++at;
                if (at == out.size()) fuzz::fail("markers in force lost a plain line");
                ++at;
            }
        }
        if (out.size() < lines->size()) fuzz::fail("a marker line gave no line");
        // FS98 has no WAIT lines but those the library itself holds.
        auto waits = [](const std::vector<std::string>& v) {
            std::size_t n = 0;
            for (const std::string& l : v) n += l == "      WAIT PLAY";
            return n;
        };
        if (!fs2k && waits(out) > waits(*lines)) fuzz::fail("FS98 got a WAIT line");
    }
    return 0;
}
