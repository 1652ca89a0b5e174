/*
 * Sorts the lines of a settings file into usable and damaged ones. Settings_Line judges a single
 * line; Read_Settings_File uses it to filter what it returns and, through
 * First_Damaged_Settings_Line, to find the line its message names. Lines go back as they were
 * read, so splitting key from value is left to the caller.
 */
#include "shared/settings/settings_lines.h"

#include "platform/fs/paths.h"
#include "platform/ui/host.h"

namespace shared::settings {

bool Has_Control_Character(std::string_view line) {
    for (const char ch : line) {
        // Without the cast, bytes of 128 and above would be negative where char is signed and
        // would count as below 32.
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 32 && c != '\t') || c == 127) return true;
    }
    return false;
}

namespace {

bool Settings_Line(std::string_view line) {
    if (Has_Control_Character(line)) return false;
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return true;
    line.remove_prefix(first);
    if (line.front() == ';') return true;
    if (line.front() == '[') return line.find(']') != std::string_view::npos;
    // The indent is already cut, so a position of 0 means an empty key: "=5" is refused while "A="
    // passes.
    const auto eq = line.find('=');
    return eq != std::string_view::npos && eq > 0;
}

} // namespace

std::size_t First_Damaged_Settings_Line(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!Settings_Line(lines[i])) return i + 1;
    return 0;
}

std::optional<std::vector<std::string>>
Read_Settings_File(ui::Host& host, const platform::fs::Installation& inst, std::string_view name) {
    if (!inst.file_exists(name)) return std::nullopt;
    // An unreadable file counts as one without lines: every default stays.
    const auto text = inst.read_lines(name);
    if (!text) return std::vector<std::string>{};
    std::vector<std::string> lines;
    for (const std::string& line : text->lines)
        if (Settings_Line(line)) lines.push_back(line);
    // A file emptied (cut to nothing) gives every default: said, for the names it held.
    if (text->lines.empty())
        host.MsgBox("File : " + std::string(name) +
                        " is empty : the default settings are used ..  ",
                    ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
    // Searches the unfiltered lines, so the number in the message matches the line's place in the
    // file.
    if (const std::size_t bad = First_Damaged_Settings_Line(text->lines))
        host.MsgBox("File : " + std::string(name) + ", line " + std::to_string(bad) +
                        " is damaged : damaged lines are not read ..  ",
                    ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
    return lines;
}

} // namespace shared::settings
