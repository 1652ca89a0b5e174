// The adventure script as it is written: whole lines in order, and the four kinds of line every
// section writes the same way (play, WAIT, scroll, spelled sounds). FS98 names its sounds with
// ".wav" and has no WAIT lines; FS2000/2 has both plain names and WAIT lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simexport {

class Adv_Script {
public:
    explicit Adv_Script(bool fs2k) : fs2k_(fs2k), snd_ext_(fs2k ? "" : ".wav") {}

    bool fs2k() const { return fs2k_; }
    // The ending of every sound name: empty for FS2000/2, ".wav" for FS98.
    const std::string& Snd_Ext() const { return snd_ext_; }

    void Line(std::string_view line) { lines_.emplace_back(line); }
    // `indent` blanks, "play ", the sound (as Script_Text) with Snd_Ext in quotation marks.
    void Play(int indent, std::string_view sound);
    // `indent` blanks and "WAIT PLAY"; nothing for FS98.
    void Wait(int indent);
    // `indent` blanks, "scroll ", the text (as Script_Text) in quotation marks, then `after`.
    void Scroll(int indent, std::string_view text, std::string_view after = ",");
    // One play line per character of Script_Text(text): `prefix` and the character in lower
    // case.
    void Spelled(int indent, std::string_view prefix, std::string_view text);

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines, each ended by CR LF.
    std::string text() const;

private:
    bool fs2k_;
    std::string snd_ext_;
    std::vector<std::string> lines_;
};

// The characters a quoted text of the script cannot hold: the quotation mark, which would end
// the text there. The via boxes refuse them as they are typed.
inline constexpr std::string_view kNotInScript = "\"";
// `text` without those characters: every text from the plan or the panel that the script
// quotes passes through here, so a line never holds an unpaired quotation mark.
std::string Script_Text(std::string_view text);

// A character in lower case (ASCII letters only; every other byte as it is).
char Lower(char c);
std::string Lower(std::string_view text);

} // namespace simexport
