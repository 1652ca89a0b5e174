/*
 * Converts a stream's output by placing a buffer before its own; single characters and blocks both
 * go through xsputn.
 */
#include "tools/xvk-drive/utf8_output.h"

#include <string_view>

#include "platform/text/cp1252.h"

namespace xvkdrive {

Utf8Output::int_type Utf8Output::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
}

std::streamsize Utf8Output::xsputn(const char* s, std::streamsize n) {
    const std::string utf8 =
        platform::text::cp1252_to_utf8(std::string_view(s, static_cast<std::size_t>(n)));
    const auto size = static_cast<std::streamsize>(utf8.size());
    // The count returned is of source bytes: é goes in as 1, leaves as 2, and 1 is returned; a
    // short write gives 0.
    return target_->sputn(utf8.data(), size) == size ? n : 0;
}

int Utf8Output::sync() {
    return target_->pubsync();
}

Utf8Stream::Utf8Stream(std::ostream& stream)
    : stream_(stream), previous_(stream.rdbuf()), buffer_(previous_) {
    stream_.rdbuf(&buffer_);
}

Utf8Stream::~Utf8Stream() {
    stream_.flush();
    // buffer_ dies with this object, so the stream must let go of it here.
    stream_.rdbuf(previous_);
}

} // namespace xvkdrive
