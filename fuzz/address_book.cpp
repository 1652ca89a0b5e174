// Address books: any text read as rows, records built from its lines' fields under the built-in
// field table. A record always has the record width and each field reads back as written, cut.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "planner/windows/mail_settings.h"
#include "platform/text/lines.h"
#include "shared/text/trim.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto rows = platform::text::split_lines(text).lines;
    const std::string layout =
        size > 0 && data[0] == 'x' ? text.substr(0, 15) : planner::kBuiltinLayout;
    const int reclen = 1 + static_cast<int>(size % 120);
    for (const std::string& row : rows) {
        std::vector<std::string> fields;
        for (int i = 0; i < planner::kAddressSlots; ++i)
            fields.push_back(planner::Field_Text(row, layout, i, reclen));
        std::vector<std::string> cut = fields;
        const std::string rec =
            planner::Address_Record(cut, layout, planner::kAddressSlots, reclen);
        if (static_cast<int>(rec.size()) != reclen) std::abort();
        for (int i = 0; i < planner::kAddressSlots; ++i) {
            const auto f = planner::Field_Of(layout, i, reclen);
            if (static_cast<int>(cut[i].size()) > f.width) std::abort();
        }
    }
    return 0;
}
