// The index build of XVK_NAVIND: every main index file of the navigation database and the
// derived file RTI.dat, in five steps. Each step deletes only its own indexes just before it
// rebuilds them; the index handler writes each index whole through a temporary file, so a
// program reading meanwhile finds an index either missing or whole.
#pragma once

#include "platform/fs/paths.h"
#include "platform/request/index_handler.h"
#include "shared/navdb/record_file.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace navindex {

inline constexpr std::string_view kStatusNav = "creating NAV Indices..";
inline constexpr std::string_view kStatusFir = "creating FIR Index..";
inline constexpr std::string_view kStatusDef = "Index Airport Procs..";
inline constexpr std::string_view kStatusAwy = "creating Airway Index..";
inline constexpr std::string_view kStatusRti = "creating Airway-Waypoints..";
inline constexpr std::string_view kStatusDone = "Indices done!";

// Shown when a step's record file is missing: the step is skipped, the build goes on.
std::string missing_file_status(std::string_view file_name);
// Shown when an index file (or RTI.dat) could not be written: a read-only file, a full disk.
std::string unwritten_file_status(std::string_view suite_name);
// Shown when a step's record file is not of its record shape from `record` on: no index is
// made of it (an index of shifted records would point every key at the wrong record).
std::string damaged_file_status(std::string_view file_name, std::int64_t record);

class IndexBuild {
public:
    // `status` shows a text in the status label and repaints the window.
    using Status = std::function<void(const std::string&)>;

    IndexBuild(const platform::fs::Installation& installation,
               platform::request::IndexHandler& handler, Status status);

    // The whole build: nav records, FIR records, procedure records, airway records with
    // RTI.dat, RTI records; then "Indices done!". When a record file was missing or damaged the
    // build goes on with the other steps and ends showing the first such file again, and
    // returns false; so it does, naming the first file, when a file it writes could not be
    // written.
    bool Create_Indices();

    // Each false when its record file is missing or damaged; its own indexes are then removed,
    // for they would point into a file that is not there or not of its shape.
    bool nav_step();
    bool fir_step();
    bool def_step();
    bool awy_step();
    bool rti_step();

private:
    std::string index_path(std::string_view suite_name) const;
    void show(std::string_view text) const;
    void remove_index(std::string_view suite_name) const;
    void open_index(int slot, std::string_view suite_name);
    // Closes the slot, which writes its index; one not written is noted.
    void close_index(int slot);
    void note_unwritten(std::string_view suite_name);
    // False, after showing the step's status (when not shown yet) and the missing-file text,
    // when the record file is missing.
    bool present(std::string_view suite_name, std::string_view file_name,
                 std::string_view step_status = {}) const;

    // False, after showing why, when a record of `file` is damaged (first_damaged_record);
    // true, but with the build no longer whole, when the file is cut short or empty.
    bool whole(const shared::navdb::RecordFile& file, std::string_view file_name);

    const platform::fs::Installation& inst_;
    platform::request::IndexHandler& handler_;
    Status status_;
    std::string slot_files_[4];
    std::string unwritten_; // the first file not written
    std::string damaged_;   // why the step that just ran refused its record file
};

} // namespace navindex
