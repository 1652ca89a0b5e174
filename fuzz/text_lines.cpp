// Line reading of text files: the split and the sequential reader must agree on every input,
// and lines written with CR LF must read back as they were.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/scratch.h"
#include "platform/text/lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::as_text(data, size);
    const platform::text::Lines split = platform::text::split_lines(text);

    platform::text::LineReader reader{std::string(text)};
    std::string line;
    std::size_t n = 0;
    while (reader.next(line)) {
        if (n >= split.lines.size() || line != split.lines[n]) std::abort();
        ++n;
    }
    if (n != split.lines.size() || !reader.at_end()) std::abort();
    if (reader.last_line_terminated() != split.last_line_terminated) std::abort();

    const platform::text::Lines again =
        platform::text::split_lines(platform::text::join_crlf(split.lines));
    if (again.lines != split.lines || !again.last_line_terminated) std::abort();
    return 0;
}
