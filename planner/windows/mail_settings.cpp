/*
 * Translates mail settings and address-book records between stored text and the values a window
 * works with. Read_Email_Cfg parses NAME=value lines and Email_Cfg_Lines writes the same names
 * back, so a change to one side needs the other. Address fields are described by a layout string
 * with five characters per field, three for the start column and two for the width. Field_Of
 * decodes and limits such an entry, and Address_Record and Field_Text both go through it, so
 * writing and reading a record use the same columns.
 */
#include "planner/windows/mail_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shared/enc/line_transforms.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

// Taken as text only when every character is printable: a damaged stored password is dropped
// rather than handed to the server as control characters.
bool printable(std::string_view s) {
    // The cast matters where char is signed: bytes from 128 up would turn negative, fall below 32
    // and be refused as control characters.
    return std::none_of(s.begin(), s.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 32 || c == 127;
    });
}

bool ends_with_adr(std::string_view s) {
    if (s.size() < 4) return false;
    const std::string_view e = s.substr(s.size() - 4);
    return e[0] == '.' && (e[1] == 'A' || e[1] == 'a') && (e[2] == 'D' || e[2] == 'd') &&
           (e[3] == 'R' || e[3] == 'r');
}

} // namespace

// With `round` a half goes to the even neighbour, otherwise the fraction is cut: "3.5" gives 4 or
// 3. Results beyond 32 bits stop at the nearest limit.
std::int32_t Whole_Number(std::string_view text, bool round) {
    double v = shared::Val(text);
    v = round ? shared::Round_Even(v) : std::trunc(v);
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // Written as a negation so that a NaN is caught as well; converting it, or a value out of
    // range, to an integer would be undefined.
    if (!(v >= lo)) return static_cast<std::int32_t>(lo);
    if (v > hi) return static_cast<std::int32_t>(hi);
    return static_cast<std::int32_t>(v);
}

// Entry `i` of the layout, forced to lie within the record. For "01530" and a record length of 40
// the start is 15 and the width 30 is cut to 40 - 15 + 1 = 26, so the field ends at column 40.
AddressField Field_Of(std::string_view layout, int i, int reclen) {
    AddressField f;
    const std::string_view five = shared::Mid(layout, 5 * i + 1, 5);
    const int start = Whole_Number(shared::Cols(five, 1, 3), false);
    const int width = Whole_Number(shared::Cols(five, 4, 5), false);
    // Has to come before the clamps, because std::clamp is undefined when its upper bound lies
    // below its lower one.
    if (reclen < 1) return {1, 0};
    f.start = std::clamp(start, 1, reclen);
    f.width = std::clamp(width, 0, reclen - f.start + 1);
    return f;
}

std::string Field_Tooltip(std::string_view label, std::string_view width_digits) {
    return std::string(label) + " [max. " + std::string(width_digits) + "]";
}

// A start below 1, as a blank layout entry yields, puts the label at column 1.
void Put_Title_Label(std::string& title, std::string_view label, int start) {
    if (start < 1) start = 1;
    shared::Put_Cols(title, start, start + static_cast<int>(label.size()) - 1, label);
}

EmailCfg Read_Email_Cfg(const std::vector<std::string>& lines, std::int16_t reclen_before) {
    EmailCfg c;
    c.title.assign(static_cast<std::size_t>(std::max<std::int16_t>(reclen_before, 0)), ' ');
    for (const std::string& line : lines) {
        // Only the first equals sign separates name and value, so a value may contain further
        // ones.
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string value = line.substr(eq + 1);
        auto has = [&](std::string_view key) { return line.find(key) != std::string::npos; };
        if (has("AUTHOR=")) c.author = value;
        if (has("PORT=")) c.port = Whole_Number(value, false);
        if (has("FLAGS=")) c.flags = Whole_Number(value, false);
        if (has("SMTP=")) c.smtp = value;
        if (has("USER=")) c.user = value;
        if (has("PASSWORD=")) {
            std::string plain = shared::ENCD(value, -1);
            c.password = printable(plain) ? plain : std::string();
        }
        if (has("ADDRESSBOOK=")) c.book = value;
        if (has("ADDRECLEN=")) {
            // Limited while still 32 bits wide, before the narrowing to 16 bits. The blank title
            // set next wipes labels already placed, so ADDRECLEN has to precede the ADDFIELD
            // lines.
            const auto n = std::clamp<std::int32_t>(Whole_Number(value, false), 0, kMaxRecLen);
            c.reclen = static_cast<std::int16_t>(n);
            c.title.assign(static_cast<std::size_t>(n), ' ');
        }
        if (has("ADDFIELD=") && c.labels.size() < kAddressSlots) {
            const auto colon = value.find(':');
            // The label keeps its colon: "Name:01530" splits into "Name:" and "01530", giving the
            // tooltip "Name: [max. 30]" and a title label at column 15. Without a colon the label
            // is empty and the layout is taken from the start of the value.
            const std::size_t n = colon == std::string::npos ? 0 : colon + 1;
            const std::string label = value.substr(0, n);
            std::string five = value.substr(n, 5);
            five.resize(5, ' '); // a short value still takes its five places
            c.labels.push_back(label);
            c.tooltips.push_back(Field_Tooltip(label, five.substr(3, 2)));
            Put_Title_Label(c.title, label, Whole_Number(five.substr(0, 3), false));
            c.layout += five;
        }
    }
    return c;
}

// ADDRECLEN is written ahead of the ADDFIELD lines, the order Read_Email_Cfg needs to keep the
// title labels.
std::vector<std::string> Email_Cfg_Lines(const EmailCfgValues& v) {
    std::vector<std::string> out;
    out.push_back("AUTHOR=" + v.author);
    out.push_back("PORT=" + std::to_string(v.port));
    out.push_back("FLAGS=" + std::to_string(v.flags));
    out.push_back("ADDRESSBOOK=" + v.book);
    out.push_back("SMTP=" + std::string(shared::Trim(v.smtp)));
    out.push_back("USER=" + std::string(shared::Trim(v.user)));
    out.push_back("PASSWORD=" + shared::ENCD(shared::Trim(v.password), -1));
    out.push_back("ADDRECLEN=" + std::to_string(v.reclen));
    for (std::size_t i = 0; i < v.labels.size(); ++i) {
        // Mid counts from 1, so field 2 starts at character 11. Padding a short entry to five
        // keeps its digits in place when it is read back.
        std::string five(shared::Mid(v.layout, static_cast<int>(5 * i) + 1, 5));
        five.resize(5, ' ');
        out.push_back("ADDFIELD=" + v.labels[i] + five);
    }
    return out;
}

bool Is_Address_Book_Name(std::string_view path) {
    return ends_with_adr(path);
}

// Changes `texts` too: an entry longer than its field is shortened in place, so the caller sees
// exactly what went into the record.
std::string Address_Record(std::vector<std::string>& texts, std::string_view layout, int fields,
                           int reclen) {
    std::string rec(static_cast<std::size_t>(std::max(reclen, 0)), ' ');
    for (int i = 0; i < fields && i < static_cast<int>(texts.size()); ++i) {
        const AddressField f = Field_Of(layout, i, reclen);
        std::string& t = texts[static_cast<std::size_t>(i)];
        if (static_cast<int>(t.size()) > f.width) t.resize(static_cast<std::size_t>(f.width));
        shared::Put_Cols(rec, f.start, f.start + f.width - 1, t);
    }
    return rec;
}

// A record length of zero or less skips the length test, and an empty line then passes. Tabs count
// as control characters and are refused.
bool Is_Address_Record(std::string_view line, int reclen) {
    if (reclen > 0 && line.size() != static_cast<std::size_t>(reclen)) return false;
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

std::string Field_Text(std::string_view row, std::string_view layout, int i, int reclen) {
    const AddressField f = Field_Of(layout, i, reclen);
    // A field without width would give a column range that ends before it starts.
    if (f.width == 0) return {};
    return std::string(shared::Trim(shared::Cols(row, f.start, f.start + f.width - 1)));
}

} // namespace planner
