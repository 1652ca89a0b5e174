// Minutes to "HH.MM" text and back.
#pragma once

#include <string>
#include <string_view>

namespace shared {

// Rounds the minutes to whole minutes (halves to even), takes one day of 1440 off once when above
// 1440 or adds it once when below 0 (1440 itself stays), stores that back into `minutes` and
// returns hours (at least two digits), "." and two digits of minutes: 1440 -> "24.00",
// 3000 -> "26.00". A value still negative after the one added day is shown with a leading "-".
std::string Min_HHMM(double& minutes);

// Reads "HH.MM" as hours x 60 + minutes; the first "," of the text is replaced by "." in the
// caller's text first. The part after the point counts as minutes ("7.5" gives 425). A text with
// no separator is read as whole hours.
double HHMM_Min(std::string& text);
// The same on a text the caller keeps as it is (a control's text, a record's field).
double HHMM_Min(std::string_view text);

} // namespace shared
