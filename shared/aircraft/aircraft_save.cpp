/*
 * Prepares the files of an aircraft save in memory, then puts them on disk in one pass.
 * Aircraft_File_Write, List_Write and Resorted_Write each yield a FileWrite whose lines are
 * already coded; the caller collects these and hands them to Write_All. Nothing on disk changes
 * before that last call, though Aircraft_File_Write does alter the aircraft it is given.
 */
#include "shared/aircraft/aircraft_save.h"

#include <memory>

#include "platform/fs/atomic_writer.h"
#include "platform/fs/files.h"
#include "platform/text/lines.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/line_codec.h"
#include "shared/aircraft/performance_file.h"

namespace aircraft {

namespace {

FileProblem save_problem(std::string_view name, std::string_view what) {
    return {"FILE ERROR ..", "File : " + std::string(name) + " " + std::string(what) + " ..  "};
}

} // namespace

std::optional<FileProblem> Aircraft_File_Write(const platform::fs::Installation& inst,
                                               std::string_view id, AircraftFile& a,
                                               std::string_view author, std::string_view password,
                                               bool encode, FileWrite& out) {
    const std::string name = std::string(id) + ".AIR";
    if (!Is_Usable_ID(id)) return save_problem(name, "could not be written");
    // Must come before the mark is set: it refuses an aircraft without a main record, which the
    // next statement dereferences, and one too short to hold column 140.
    if (std::optional<FileProblem> p = Check_Editable(name, a)) return p;
    // Set before Full_Save_Lines builds the lines, so that the stored record carries the new mark.
    // It stays in the caller's aircraft even if the later write fails.
    a.main->set_completeness_mark(
        Completeness_Mark(inst.resolve(Aircraft_Folder(id)), !a.fleets.empty()));
    out.place = inst.place(Aircraft_File(id));
    out.name = name;
    out.lines = Code_Lines(Full_Save_Lines(a, author, password, encode), encode);
    return std::nullopt;
}

FileWrite List_Write(const platform::fs::Place& file, std::string_view name,
                     std::string_view header, std::vector<std::string> values, bool encode) {
    return {file, std::string(name),
            Code_Lines(Sorted_List_Lines(header, std::move(values)), encode)};
}

std::optional<FileWrite> Resorted_Write(const platform::fs::Place& file, std::string_view name,
                                        bool encode) {
    std::optional<PerformanceLines> read = Read_Performance_Lines(file.native());
    if (!read) return std::nullopt;
    // The first line is the header and must stay out of the sort, so only the lines after it are
    // copied. This counts on a successful read holding at least one line.
    std::vector<std::string> values(read->lines.begin() + 1, read->lines.end());
    return List_Write(file, name, read->lines.front(), std::move(values), encode);
}

std::optional<FileProblem> Write_All(const std::vector<FileWrite>& files) {
    // What cannot be replaced is found before anything is written.
    for (const FileWrite& f : files) {
        if (platform::fs::read_only(f.place.native()))
            return save_problem(f.name, "is read-only, not saved");
        if (platform::fs::folder_exists(f.place.native()))
            return save_problem(f.name, "could not be written");
    }
    // The writers stay alive here until every file has been written and flushed; a failure in this
    // loop returns before the first commit. Each pass adds one writer, so staged[i] belongs to
    // files[i], which the error message below relies on.
    std::vector<std::unique_ptr<platform::fs::AtomicWriter>> staged;
    for (const FileWrite& f : files) {
        auto w = std::make_unique<platform::fs::AtomicWriter>();
        if (!w->open(f.place) || !w->write(platform::text::join_crlf(f.lines)) || !w->flush())
            return save_problem(f.name, "could not be written");
        staged.push_back(std::move(w));
    }
    for (std::size_t i = 0; i < staged.size(); ++i)
        if (!staged[i]->commit()) return save_problem(files[i].name, "could not be written");
    return std::nullopt;
}

} // namespace aircraft
