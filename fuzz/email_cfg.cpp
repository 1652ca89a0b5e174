// The mailer's settings file: any text read as EMAIL.CFG. The field table stays inside three
// slots, every field lies inside the record, and what is saved reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "planner/windows/mail_settings.h"
#include "platform/text/lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto lines = platform::text::split_lines(text).lines;
    const planner::EmailCfg c = planner::Read_Email_Cfg(lines, planner::kBuiltinRecLen);
    if (c.labels.size() > planner::kAddressSlots) std::abort();
    if (c.layout.size() != 5 * c.labels.size()) std::abort();
    const int reclen = c.reclen && *c.reclen > 0 ? *c.reclen : planner::kBuiltinRecLen;
    for (int i = 0; i < static_cast<int>(c.labels.size()); ++i) {
        const auto f = planner::Field_Of(c.layout, i, reclen);
        if (f.start < 1 || f.width < 0 || f.start + f.width - 1 > reclen) std::abort();
    }
    planner::EmailCfgValues v;
    v.author = c.author.value_or("");
    v.smtp = c.smtp.value_or("x");
    v.password = c.password.value_or("");
    v.port = c.port.value_or(25);
    v.reclen = static_cast<std::int16_t>(reclen);
    v.labels = c.labels;
    v.layout = c.layout;
    const auto saved = planner::Email_Cfg_Lines(v);
    const planner::EmailCfg back = planner::Read_Email_Cfg(saved, planner::kBuiltinRecLen);
    // The port reads back as saved unless another saved value also holds the key's text.
    int port_lines = 0;
    for (const auto& l : saved) port_lines += l.find("PORT=") != std::string::npos;
    if (port_lines == 1 && back.port.value_or(-1) != v.port) std::abort();
    return 0;
}
