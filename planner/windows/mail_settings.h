// The mailer's two file formats, apart from its windows: the sender settings CONFIG\EMAIL.CFG
// (key=value lines, the server password through the navigation-data transform) and address books
// (*.ADR: one fixed-width address record a line, fields placed by the address field table).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

// The three field slots of the address book window.
inline constexpr int kAddressSlots = 3;
// The field table that applies where EMAIL.CFG defines none: the built-in column title's labels.
inline constexpr const char* kBuiltinLabels[kAddressSlots] = {
    "RECIPIENT NAME :", "EMAIL ADDRESS :", "NOTES :"};
inline constexpr const char* kBuiltinLayout = "001300314007130";
inline constexpr std::int16_t kBuiltinRecLen = 100;
// Record widths beyond this cannot be addressed by three-digit start columns.
inline constexpr std::int16_t kMaxRecLen = 999;

// One field of the address record, clipped to the record: start column from 1, width >= 0.
struct AddressField {
    int start = 1, width = 0;
};

// Field i of `layout` (five characters a field), clipped to a record of `reclen` characters.
AddressField Field_Of(std::string_view layout, int i, int reclen);

// What Load_CFG takes from EMAIL.CFG: each value present only when a line set it; later lines
// win. `title` is the column title the lines built, starting from `reclen_before` blanks.
struct EmailCfg {
    std::optional<std::string> author, smtp, user, password, book;
    std::optional<std::int32_t> port, flags;
    std::optional<std::int16_t> reclen;
    std::vector<std::string> labels, tooltips; // one per "ADDFIELD=" line, at most three
    std::string layout;                        // five characters per field read
    std::string title;
};
EmailCfg Read_Email_Cfg(const std::vector<std::string>& lines, std::int16_t reclen_before);

// The tooltip of a field label: "NOTES : [max. 30]".
std::string Field_Tooltip(std::string_view label, std::string_view width_digits);
// Writes a label into a column title from its start column, cut at the title's end.
void Put_Title_Label(std::string& title, std::string_view label, int start);

// The settings as Save_CFG writes them, in their line order.
struct EmailCfgValues {
    std::string author, book, smtp, user, password; // the password in plain text
    std::int32_t port = 25, flags = 0;
    std::int16_t reclen = kBuiltinRecLen;
    std::vector<std::string> labels; // the slots' labels
    std::string layout;              // five characters per slot
};
std::vector<std::string> Email_Cfg_Lines(const EmailCfgValues& v);

// The address book value of EMAIL.CFG is taken only when it names a ".ADR" file.
bool Is_Address_Book_Name(std::string_view path);

// A record of `reclen` blanks with each field's text written from its start column; texts are
// cut to their field's width (and `texts` is updated to the cut text, as the boxes show it).
std::string Address_Record(std::vector<std::string>& texts, std::string_view layout, int fields,
                           int reclen);
// A line of an address book is a record as Address_Record writes it: `reclen` characters (any
// length when no record length is set), none of them a control character.
bool Is_Address_Record(std::string_view line, int reclen);
// The text of field i of a row, trimmed of blanks on both sides.
std::string Field_Text(std::string_view row, std::string_view layout, int i, int reclen);

// A whole number of a box or file value: the number-reading rule, the fraction dropped (`round`
// false) or taken to the nearest whole number, halves to even (`round` true); kept in range.
std::int32_t Whole_Number(std::string_view text, bool round);

} // namespace planner
