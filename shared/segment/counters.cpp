/*
 * Finds the highest release and sequence numbers already used among the segment file names of one
 * stem and day. Each name is first matched against the prefix, then its ending decides which of
 * the two maxima its number may raise.
 */
#include "shared/segment/counters.h"

#include <algorithm>
#include <cctype>

#include "shared/numbers/val.h"

namespace shared {

namespace {

bool Same_Text(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

bool Ends_With(std::string_view name, std::string_view ext) {
    return name.size() >= ext.size() && Same_Text(name.substr(name.size() - ext.size()), ext);
}

} // namespace

double Segment_Number(std::string_view name) {
    const auto dash = name.find('-');
    return dash == std::string_view::npos ? 0 : Val(name.substr(dash + 1));
}

bool Scan_Segment_Names(const std::vector<std::string>& names, std::string_view prefix,
                        bool scan_release, Segment_Numbers& numbers) {
    // Without scan_release the caller's release number is left as it was.
    if (scan_release) numbers.release = 0;
    numbers.sequence = 0;
    for (const std::string& name : names) {
        if (name.size() < prefix.size() ||
            !Same_Text(std::string_view(name).substr(0, prefix.size()), prefix))
            continue;
        const double n = Segment_Number(name);
        // For "TVA0052_034X-005.RLS" this is "TVA0052_034X", which differs from the prefix
        // "TVA0052_034", so the name is not counted as a release.
        const std::string_view before = std::string_view(name).substr(0, name.find('-'));
        const bool release =
            scan_release &&
            ((Ends_With(name, "RLS") && Same_Text(before, prefix)) || Ends_With(name, "RLT"));
        const bool sequence = Ends_With(name, "SEQ");
        if (!release && !sequence) continue;
        // Tested while still a double, so the cast to int below cannot overflow; numbers may
        // already hold maxima from earlier names.
        if (n > 255) return false;
        const int k = static_cast<int>(n);
        if (release) numbers.release = std::max(numbers.release, k);
        if (sequence) numbers.sequence = std::max(numbers.sequence, k);
    }
    return true;
}

} // namespace shared
