/*
 * Converts the airport frequency table between file bytes and fixed-column lines, and reads or
 * overwrites single fields in a line. Reading splits the bytes into lines before decoding them;
 * writing encodes each line before its line end is added. Load_AptFreq fills the window's list
 * from the read side, and SaveAptFreq edits lines, merges them with that list and writes the
 * result.
 */
#include "simexport/freq/apt_freq_table.h"

#include "platform/text/lines.h"
#include "shared/enc/line_transforms.h"
#include "shared/text/columns.h"

namespace simexport {

namespace {

constexpr int kFieldWidth = 6;

// The last column is inclusive: Tower starts at 41 and ends at 46, which leaves columns 47 and 48
// between it and Departure at 49.
int Last_Column(AptFreq f) {
    return AptFreq_Column(f) + kFieldWidth - 1;
}

} // namespace

std::string_view AptFreq_Code(std::string_view line) {
    return shared::Cols(line, 1, 4);
}

std::string_view AptFreq_Field(std::string_view line, AptFreq f) {
    return shared::Cols(line, AptFreq_Column(f), Last_Column(f));
}

double AptFreq_Value(std::string_view line, AptFreq f) {
    return shared::Cols_Plain_Val(line, AptFreq_Column(f), Last_Column(f));
}

void AptFreq_Put(std::string& line, AptFreq f, std::string_view text) {
    if (line.size() < static_cast<std::size_t>(Last_Column(f))) line.resize(kAptFreqWidth, ' ');
    shared::Put_Cols(line, AptFreq_Column(f), Last_Column(f), text);
}

void AptFreq_Put_Code(std::string& line, std::string_view code) {
    if (line.size() < 4) line.resize(kAptFreqWidth, ' ');
    shared::Put_Cols(line, 1, 4, code);
}

bool AptFreq_Encoded(std::string_view first_line) {
    return !first_line.empty() && static_cast<unsigned char>(first_line[0]) > 128;
}

std::vector<std::string> AptFreq_Lines(std::string_view data) {
    std::vector<std::string> lines = platform::text::split_lines(data).lines;
    // The first line decides for the whole table, and is tested once, before the loop overwrites
    // it with its decoded text.
    if (!lines.empty() && AptFreq_Encoded(lines.front()))
        for (std::string& line : lines) line = shared::ENCOUT(line, 0, -1);
    return lines;
}

std::optional<std::vector<std::string>> Read_AptFreq(const platform::fs::Installation& inst) {
    if (!inst.exists(kAptFreqFile)) return std::vector<std::string>{};
    std::string data;
    if (!inst.read_file(kAptFreqFile, data)) return std::nullopt;
    return AptFreq_Lines(data);
}

std::string AptFreq_Text(const std::vector<std::string>& lines, int lib_encoded) {
    std::string out;
    out.reserve(lines.size() * (kAptFreqWidth + 2));
    for (const std::string& line : lines)
        platform::text::append_crlf(
            out, shared::ENCOUT(line, 0, static_cast<std::int16_t>(lib_encoded)));
    return out;
}

bool Write_AptFreq(const platform::fs::Installation& inst, const std::vector<std::string>& lines,
                   int lib_encoded) {
    if (!inst.folder_exists("UtLib") && !inst.make_folder("UtLib")) return false;
    return inst.write_file_atomic(kAptFreqFile, AptFreq_Text(lines, lib_encoded));
}

std::vector<std::string> AptFreq_Merge(const std::vector<std::string>& items,
                                       const std::vector<std::string>& rebuilt) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const std::string& item : items) {
        // Replacement keeps the code, so when two rebuilt lines share one, say departure and
        // destination are the same airport, the later wins. A rebuilt line matching no item is
        // dropped, which is why SaveAptFreq adds a new airport to the list before merging.
        const std::string* text = &item;
        for (const std::string& line : rebuilt)
            if (AptFreq_Code(*text) == AptFreq_Code(line)) text = &line;
        out.push_back(*text);
    }
    return out;
}

} // namespace simexport
