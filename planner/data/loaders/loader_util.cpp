/*
 * Gives the loaders their folder listings, file lines and message boxes. Folders are listed
 * through one file list control that all scans share, so the names are copied out before another
 * scan can change it. Files are read through the installation object, and a failed read comes back
 * as an empty optional, which leaves the wording of any message to the caller. Decoding builds on
 * the plain line reading.
 */
#include "planner/data/loaders/loader_util.h"

#include "planner/data/frm_dbg.h"
#include "planner/data/program.h"
#include "platform/ui/host.h"
#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"

namespace planner {

std::vector<std::string> Scan_Folder(Program& prg, std::string_view folder,
                                     std::string_view pattern) {
    ui::FileListBox& f = prg.frm_dbg().File1;
    // The list reads the folder at each change of its path or pattern: one reading when one of
    // them changes, one refresh when neither does.
    const std::string path = prg.install().folder() + "\\" + std::string(folder);
    // Both comparisons are made before anything is set, because clearing the path below would
    // change their outcome.
    const bool new_path = f.Path() != path, new_pattern = f.Pattern() != pattern;
    // Both new: the pattern is set while the list has no folder, which reads nothing.
    if (new_path && new_pattern) f.Path(std::string());
    if (new_pattern) f.Pattern(std::string(pattern));
    if (new_path) f.Path(path);
    if (!new_path && !new_pattern) f.Refresh();
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(f.ListCount()));
    for (int i = 0; i < f.ListCount(); ++i) names.push_back(f.List(i));
    return names;
}

std::optional<std::vector<std::string>> Read_Lines(const Program& prg, std::string_view file) {
    auto lines = prg.install().read_lines(file);
    if (!lines) return std::nullopt;
    return std::move(lines->lines);
}

void Warn(Program& prg, const std::string& text, const std::string& title) {
    prg.host().MsgBox(text, ui::vbOKOnly | ui::vbExclamation, title);
}

void Error(Program& prg, const std::string& text, const std::string& title) {
    prg.host().MsgBox(text, ui::vbOKOnly | ui::vbCritical, title);
}

std::string Incomplete_Installation(std::string_view name) {
    return "Incomplete Installation : File " + std::string(name) + " not found !   ";
}

} // namespace planner

namespace planner {

// A file without a line end is returned whole, and an empty file gives an empty string, which
// differs from the nothing of a failed read.
std::optional<std::string> First_Line(const Program& prg, std::string_view file) {
    std::string data;
    if (!prg.install().read_file(file, data)) return std::nullopt;
    const auto end = data.find_first_of("\r\n");
    return end == std::string::npos ? data : data.substr(0, end);
}

std::optional<std::vector<std::string>> Decoded_Lines(const Program& prg, std::string_view file) {
    auto lines = Read_Lines(prg, file);
    // An empty file has no first line to test and is returned as it is.
    if (!lines || lines->empty()) return lines;
    // The first line alone decides for the whole file; it is tested before the loop rewrites it.
    const std::int16_t flag = shared::Is_Encoded_Line(lines->front());
    for (std::string& l : *lines) l = shared::ENCOUT(l, 0, flag);
    return lines;
}

} // namespace planner
