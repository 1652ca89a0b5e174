/*
 * Turns performance files into decoded lines or editable lists, and lists back into files. Lines
 * come from a path or through the installation, the first line decides the encoding for the whole
 * file, and Open_List then brings header and rows to the 8-character layout. Writing goes the
 * other way: sort, encode, replace the file. The `encoded` flag found on reading has to be handed
 * to Write_List if the file is to keep its form.
 */
#include "shared/aircraft/performance_file.h"

#include "shared/aircraft/line_codec.h"
#include "shared/aircraft/performance_format.h"
#include "shared/text/columns.h"

namespace aircraft {

namespace {

// An unreadable file and one without lines both give nullopt, so a caller that gets a value may
// take lines.front() unchecked.
std::optional<platform::text::Lines> raw_lines(const platform::fs::Path& file) {
    std::string data;
    if (!platform::fs::read_file(file, data)) return std::nullopt;
    platform::text::Lines lines = platform::text::split_lines(data);
    if (lines.lines.empty()) return std::nullopt;
    return lines;
}

std::optional<PerformanceLines> decoded(std::optional<platform::text::Lines> raw) {
    if (!raw || raw->lines.empty()) return std::nullopt;
    PerformanceLines out;
    out.encoded = Is_Encoded_First_Line(raw->lines.front());
    out.lines = Code_Lines(raw->lines, out.encoded);
    return out;
}

} // namespace

std::optional<PerformanceLines> Read_Performance_Lines(const platform::fs::Path& file) {
    return decoded(raw_lines(file));
}

std::optional<PerformanceLines> Read_Performance_Lines(const platform::fs::Installation& inst,
                                                       std::string_view suite_path) {
    return decoded(inst.read_lines(suite_path));
}

std::optional<std::string> Read_Header(const platform::fs::Path& file) {
    std::optional<platform::text::Lines> raw = raw_lines(file);
    if (!raw) return std::nullopt;
    const std::string& first = raw->lines.front();
    return Code_Line(first, Is_Encoded_First_Line(first));
}

std::optional<PerformanceList> Open_List(const platform::fs::Path& file) {
    std::optional<PerformanceLines> read = Read_Performance_Lines(file);
    if (!read) return std::nullopt;
    PerformanceList list;
    list.encoded = read->encoded;
    list.header = read->lines.front();
    if (Is_Old_Header(list.header)) {
        list.header = Widen_Header(list.header);
        list.widened = true;
    }
    // A blank engine multiplier opens as 1, without marking the list changed.
    if (shared::Cols(list.header, 32, 32) == " ") shared::Put_Cols(list.header, 32, 32, "1");
    // Widening leaves columns 1-33 as they were, so the type can still be read here. It decides
    // whether the sixth field of an old line is widened as a number.
    bool climb = Header_Type(list.header) == "CLI";
    for (std::size_t i = 1; i < read->lines.size(); ++i) {
        std::string line = read->lines[i];
        // The layout is tested line by line, not taken from the header. Widening a value line does
        // not set `widened`.
        if (Is_Old_Value_Line(line)) line = Widen_Value_Line(line, climb);
        if (Leading_Number(line) != 0) list.values.push_back(std::move(line));
    }
    return list;
}

std::vector<std::string> Sorted_List_Lines(std::string_view header,
                                           std::vector<std::string> values) {
    Sort_Value_Lines(values);
    std::vector<std::string> lines;
    lines.reserve(values.size() + 1);
    lines.emplace_back(header);
    for (std::string& v : values) lines.push_back(std::move(v));
    return lines;
}

bool Write_List(const platform::fs::Place& file, std::string_view header,
                std::vector<std::string> values, bool encode) {
    return file.write_lines_atomic(
        Code_Lines(Sorted_List_Lines(header, std::move(values)), encode));
}

} // namespace aircraft
