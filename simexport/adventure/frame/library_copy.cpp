/*
 * Reads script libraries and copies their lines into the adventure, either unchanged or with the
 * via markers filled in. Read_Library decodes the whole file first, so the copy functions see
 * plain text. In Copy_Markers one marker line grows into a scroll line or a block of sounds in one
 * voice, and the other lines pass through as they are.
 */
#include "simexport/adventure/frame/library_copy.h"

#include "shared/enc/line_transforms.h"

namespace simexport {

namespace {

bool Holds(std::string_view line, std::string_view what) {
    return line.find(what) != std::string_view::npos;
}

// The via's sounds in one voice: voices 1 and 2 indent six blanks throughout; voice 0 four for
// the via, its characters and those of the to text, six for inner, outer and to.
void Voice_Block(int voice, const Lib_Markers& m, Adv_Script& out) {
    const std::string p = "w" + std::to_string(voice) + "_";
    const int letters = voice == 0 ? 4 : 6;
    out.Play(letters, p + "via");
    for (char c : Script_Text(m.via)) {
        // Blanks in the via have no sound. The marks < and > are spoken as words, since they are
        // no part of a sound name.
        if (c == ' ') continue;
        if (c == '<')
            out.Play(6, p + "inner");
        else if (c == '>')
            out.Play(6, p + "outer");
        else
            out.Play(letters, p + Lower(c));
    }
    out.Wait(6);
    // Without a to text the block ends after the via and its wait.
    if (m.to.empty()) return;
    out.Play(6, p + "to");
    for (char c : Script_Text(m.to))
        if (c != ' ') out.Play(letters, p + Lower(c));
    out.Wait(6);
}

} // namespace

std::string Library_File(std::string_view name, std::string_view lib_ext) {
    return "UtLib\\" + std::string(name) + std::string(lib_ext) + ".lib";
}

std::optional<std::vector<std::string>> Read_Library(const platform::fs::Installation& inst,
                                                     std::string_view name,
                                                     std::string_view lib_ext, int lib_encoded) {
    const std::string file = Library_File(name, lib_ext);
    if (!inst.file_exists(file)) return std::nullopt;
    std::optional<platform::text::Lines> read = inst.read_lines(file);
    // An empty library counts as unreadable, so the caller gives up instead of writing a script
    // with a section lacking.
    if (!read || read->lines.empty()) return std::nullopt;
    std::vector<std::string> lines;
    lines.reserve(read->lines.size());
    for (const std::string& l : read->lines)
        lines.push_back(shared::ENCOUT(l, 0, static_cast<std::int16_t>(lib_encoded)));
    return lines;
}

std::string Shown_Via(std::string_view via) {
    std::string v(via);
    std::size_t at = v.find('<');
    // Returns at once because the inserted "<INNER>" itself holds a '>', which the next search
    // would find. "ABC<" becomes "ABC<INNER>"; only the first mark is replaced.
    if (at != std::string::npos) return v.replace(at, 1, "<INNER>");
    at = v.find('>');
    if (at != std::string::npos) return v.replace(at, 1, "<OUTER>");
    return v;
}

void Copy_Plain(const std::vector<std::string>& lines, Adv_Script& out) {
    for (const std::string& l : lines) out.Line(l);
}

void Copy_Markers(const std::vector<std::string>& lines, const Lib_Markers& m, Adv_Script& out) {
    for (const std::string& l : lines) {
        if (!m.in_force) {
            // Drops every line that holds VIA in capitals, not just the markers, so a library line
            // meant to stay must not contain those letters.
            if (!Holds(l, "VIA")) out.Line(l);
        } else if (Holds(l, "$VIA")) {
            // Via "ABC" and to "XYZ" give " via ABC to XYZ "; the outer blanks keep the text apart
            // from its neighbours in the scroll.
            std::string text = " via " + Shown_Via(m.via) + " ";
            if (!m.to.empty()) text += "to " + m.to + " ";
            out.Scroll(6, text);
        } else if (Holds(l, "@1VIA")) {
            Voice_Block(1, m, out);
        } else if (Holds(l, "@2VIA")) {
            Voice_Block(2, m, out);
        } else if (Holds(l, "@0VIA")) {
            Voice_Block(0, m, out);
        } else {
            out.Line(l);
        }
    }
}

} // namespace simexport
