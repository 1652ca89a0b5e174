/*
 * Collects the script as finished lines in memory and joins them only when text() is called. Play
 * and Scroll filter what they put in quotation marks through Script_Text, while Line stores its
 * text as given, so a caller that quotes plan data through Line must filter it first. Spelled
 * writes through Play, which keeps the target's sound ending in one place.
 */
#include "simexport/adventure/frame/adv_script.h"

namespace simexport {

namespace {
constexpr char q = '"';
}

std::string Script_Text(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (kNotInScript.find(c) == std::string_view::npos) s += c;
    return s;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

std::string Lower(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = Lower(c);
    return s;
}

void Adv_Script::Play(int indent, std::string_view sound) {
    std::string line(static_cast<std::size_t>(indent), ' ');
    line += "play ";
    line += q;
    line += Script_Text(sound);
    line += snd_ext_;
    line += q;
    lines_.push_back(std::move(line));
}

void Adv_Script::Wait(int indent) {
    if (!fs2k_) return;
    lines_.push_back(std::string(static_cast<std::size_t>(indent), ' ') + "WAIT PLAY");
}

void Adv_Script::Scroll(int indent, std::string_view text, std::string_view after) {
    std::string line(static_cast<std::size_t>(indent), ' ');
    line += "scroll ";
    line += q;
    line += Script_Text(text);
    line += q;
    line += after;
    lines_.push_back(std::move(line));
}

void Adv_Script::Spelled(int indent, std::string_view prefix, std::string_view text) {
    // Prefix "w0_" with "EDG" gives three play lines: w0_e, w0_d and w0_g. Blanks are not skipped
    // here.
    for (char c : Script_Text(text)) Play(indent, std::string(prefix) + Lower(c));
}

std::string Adv_Script::text() const {
    std::string out;
    for (const std::string& l : lines_) {
        out += l;
        out += "\r\n";
    }
    return out;
}

} // namespace simexport
