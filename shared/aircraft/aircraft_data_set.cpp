/*
 * Creates, copies and deletes an aircraft as a unit of one aircraft file and one folder of
 * performance files. Creating and copying first check the IDs, then refuse an ID already in use,
 * then test the finished main record, and only after that write to disk. The aircraft file is
 * written before the performance files. Problems come back as a message for the user, and an empty
 * result means success.
 */
#include "shared/aircraft/aircraft_data_set.h"

#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/line_codec.h"
#include "shared/aircraft/performance_format.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace aircraft {

namespace {

FileProblem existing() {
    return {"", std::string(kExistingIdText)};
}

FileProblem not_written(std::string_view name) {
    return {"FILE ERROR ..", "File : " + std::string(name) + " could not be written ..  "};
}

} // namespace

std::string New_Main_Record(const RecordDictionary& dict, std::string_view name,
                            std::string_view id) {
    std::string r = New_Record(dict.main_items);
    shared::Put_Cols(r, 1, 20, name);
    shared::Put_Cols(r, 22, 33, id);
    shared::Put_Cols(r, 35, 35, "M");
    // Columns 48-51, 52-55 and 56-59 each receive 1000, so each factor starts at 1000 per mille,
    // that is 1.
    shared::Put_Cols(r, 48, 59, "100010001000");
    return r;
}

std::optional<FileProblem> Create_Aircraft(const platform::fs::Installation& inst,
                                           const RecordDictionary& dict, std::string_view name,
                                           std::string_view id) {
    // The trimmed ID serves for the record, the file and the folder alike, so that blanks typed
    // around it reach none of them.
    std::string trimmed(shared::Trim(id));
    if (!Is_Usable_ID(trimmed)) return not_written(trimmed + ".AIR");
    if (inst.file_exists(Aircraft_File(trimmed))) return existing();
    const std::string main = New_Main_Record(dict, name, trimmed);
    // The name fills the first columns, where a word such as AUTHOR would change the record's
    // kind. The test comes before the folder is made, so a refused name leaves nothing on disk.
    if (std::optional<FileProblem> p = Record_Kind_Problem(main, RecordKind::Main, "Name"))
        return p;
    std::optional<FileProblem> first;
    auto failed = [&](std::string_view file) {
        if (!first) first = not_written(file);
    };
    inst.make_folder(Aircraft_Folder(trimmed));
    if (!inst.write_lines_atomic(Aircraft_File(trimmed), {main})) failed(trimmed + ".AIR");
    for (const std::string& t : dict.perf_templates) {
        std::string file = Header_File_Name(t);
        // The file name is taken from the template's text, so it must prove to be a plain name
        // before it becomes part of a path. If it is not, the write is not attempted.
        if (!platform::fs::is_plain_name(file) ||
            !inst.write_lines_atomic(Performance_File(trimmed, file), {t}))
            failed(file);
    }
    return first;
}

std::optional<FileProblem> Save_Aircraft_As(const platform::fs::Installation& inst, AircraftFile& a,
                                            std::string_view old_id, std::string_view name,
                                            std::string_view new_id, bool drop_fleet,
                                            std::string_view author, std::string_view password,
                                            bool encode) {
    std::string id(shared::Trim(new_id));
    if (!Is_Usable_ID(id) || !Is_Usable_ID(old_id) || !a.main) return not_written(id + ".AIR");
    if (inst.file_exists(Aircraft_File(id))) return existing();
    // The changes go into a copy, so a name refused below leaves the open aircraft as it was.
    std::string main = a.main->text;
    // Columns 1-34 are blanked first, so that nothing of a longer old name or ID remains; the M in
    // column 35 stays.
    shared::Put_Cols(main, 1, 34, std::string(34, ' '));
    shared::Put_Cols(main, 22, 33, id);
    shared::Put_Cols(main, 1, 20, shared::Trim(name));
    if (std::optional<FileProblem> p = Record_Kind_Problem(main, RecordKind::Main, "Name"))
        return p;
    std::vector<std::string> lines = {main};
    // Clearing comes before the loop, so the dropped records are missing both from the new file
    // and from the open aircraft.
    if (drop_fleet) a.fleets.clear();
    // The text goes in unchanged, still with its old columns 22-33. Full_Save_Lines puts the main
    // record's ID there at the next full save.
    for (const FleetRecord& f : a.fleets) lines.push_back(f.text);
    if (a.stops) {
        // A record made on the screen carries its mark only from its first full save on.
        shared::Put_Cols(a.stops->text, 1, 11, kStopsMark);
        shared::Put_Cols(a.stops->text, 22, 33, id);
        lines.push_back(a.stops->text);
    }
    // The password stands in the author record of an encoded file only.
    if (encode) lines.push_back(AuthorRecord::Make(author, password, true).text);
    a.main->text = main;
    a.encoded = encode;
    if (!inst.write_lines_atomic(Aircraft_File(id), Code_Lines(lines, encode)))
        return not_written(id + ".AIR");
    if (!inst.make_folder(Aircraft_Folder(id))) return not_written(id);
    // Copying ends at the first file that fails; the new aircraft file and the copies made before
    // it stay.
    for (const std::string& file : inst.list(Aircraft_Folder(old_id)))
        if (!inst.copy_file(Performance_File(old_id, file), Performance_File(id, file)))
            return not_written(file);
    return std::nullopt;
}

bool Delete_Aircraft(const platform::fs::Installation& inst, std::string_view id) {
    if (!Is_Usable_ID(id)) return false;
    // A folder that does not exist counts as deleted.
    bool folder =
        !inst.folder_exists(Aircraft_Folder(id)) || inst.delete_folder(Aircraft_Folder(id));
    // This runs even when the folder could not be deleted, because both results are taken before
    // they are combined.
    bool file = inst.delete_file(Aircraft_File(id));
    return folder && file;
}

} // namespace aircraft
