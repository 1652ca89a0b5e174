// Building a mail from the mailer's texts: the input is split at NUL bytes into sender,
// recipients, subject and text. A built message never holds a header line that the texts added,
// its envelope only addresses that stand in the To header, and every line ends with CR LF.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mail/message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        const auto cut = in.find('\0', at);
        if (cut == std::string_view::npos) break;
        parts.push_back(in.substr(at, cut - at));
        at = cut + 1;
    }
    parts.push_back(in.substr(std::min(at, in.size())));
    while (parts.size() < 4) parts.emplace_back();

    namespace pm = platform::mail;
    pm::Message m;
    const auto rc = pm::build_message(parts[0], parts[1], parts[2], parts[3], {1800000000, "f"}, m);
    if (rc != pm::mail_sent) {
        if (!m.data.empty() || !m.envelope.recipients.empty()) std::abort();
        return 0;
    }
    if (m.envelope.recipients.empty() || m.envelope.sender.empty()) std::abort();
    const auto head_end = m.data.find("\r\n\r\n");
    if (head_end == std::string::npos) std::abort();
    // Exactly the eight header fields the builder writes (continuation lines start with a blank).
    int fields = 0;
    for (std::size_t p = 0; p <= head_end; p = m.data.find("\r\n", p) + 2) {
        if (m.data[p] != ' ') ++fields;
        if (m.data.find("\r\n", p) == head_end) break;
    }
    if (fields != 8) std::abort();
    const std::string to_line = m.data.substr(m.data.find("\r\nTo: ") + 6);
    for (const auto& r : m.envelope.recipients)
        if (to_line.find(r) == std::string::npos) std::abort();
    // CR and LF only as CR LF pairs.
    for (std::size_t i = 0; i < m.data.size(); ++i) {
        if (m.data[i] == '\r' && (i + 1 == m.data.size() || m.data[i + 1] != '\n')) std::abort();
        if (m.data[i] == '\n' && (i == 0 || m.data[i - 1] != '\r')) std::abort();
    }
    if (m.data.size() < 2 || m.data.compare(m.data.size() - 2, 2, "\r\n") != 0) std::abort();
    return 0;
}
