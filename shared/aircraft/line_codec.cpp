/*
 * Applies one coding choice to whole lines, so a file's lines are either all transformed or all
 * left plain. Callers find that choice from the first line when reading and pass it in when
 * writing.
 */
#include "shared/aircraft/line_codec.h"

#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"

namespace aircraft {

bool Is_Encoded_First_Line(std::string_view first_line) {
    return shared::Is_Encoded_Line(std::string(first_line)) == shared::kEncoded;
}

std::string Code_Line(std::string_view line, bool encoded) {
    return shared::ENCOUT(line, 0, encoded ? shared::kEncoded : shared::kPlain);
}

std::vector<std::string> Code_Lines(const std::vector<std::string>& lines, bool encoded) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const std::string& l : lines) out.push_back(Code_Line(l, encoded));
    return out;
}

} // namespace aircraft
