/*
 * Rebuilds the navigation indexes in five steps, each going from one record file through the
 * shared index handler to the index files keyed on it. A step drops its old indexes, checks that
 * the records have the expected shape, opens numbered handler slots, inserts the keys and closes
 * the slots. The airway step also writes RTI.dat, which the last step reads, so those two must run
 * in that order. Failures don't stop the run: they collect in two members, one for the current
 * step's damage and one for the first failed write, and decide the final status and result.
 */
#include "navindex/create_indices.h"

#include "shared/navdb/files.h"
#include "shared/navdb/index_build.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/record_writer.h"
#include "shared/navdb/records.h"

namespace navindex {

using namespace shared::navdb;

std::string missing_file_status(std::string_view file_name) {
    return std::string(file_name) + " not found..";
}

std::string unwritten_file_status(std::string_view suite_name) {
    return std::string(suite_name) + " could not be written..";
}

std::string damaged_file_status(std::string_view file_name, std::int64_t record) {
    return std::string(file_name) + " is damaged at record " + std::to_string(record) +
           ": no index made of it..";
}

// The installation and the handler are kept by reference, so both must outlive this object.
IndexBuild::IndexBuild(const platform::fs::Installation& installation,
                       platform::request::IndexHandler& handler, Status status)
    : inst_(installation), handler_(handler), status_(std::move(status)) {}

std::string IndexBuild::index_path(std::string_view suite_name) const {
    return inst_.folder() + "\\" + std::string(suite_name);
}

// An empty callback is allowed; the build then runs without showing anything.
void IndexBuild::show(std::string_view text) const {
    if (status_) status_(std::string(text));
}

void IndexBuild::remove_index(std::string_view suite_name) const {
    if (inst_.file_exists(suite_name)) inst_.delete_file(suite_name);
}

// The name is remembered because closing gets only a slot number and needs the name to report a
// failure. Slots run from 0 to 3 and are reused by later steps, so a step closes its own before
// the next one opens them.
void IndexBuild::open_index(int slot, std::string_view suite_name) {
    slot_files_[slot] = std::string(suite_name);
    open_empty_index(handler_, slot, index_path(suite_name));
}

// A negative result from the handler means failure.
void IndexBuild::close_index(int slot) {
    if (handler_.close(slot) < 0) note_unwritten(slot_files_[slot]);
}

// Later failures are dropped, so the final status names the earliest one.
void IndexBuild::note_unwritten(std::string_view suite_name) {
    if (unwritten_.empty()) unwritten_ = unwritten_file_status(suite_name);
}

bool IndexBuild::present(std::string_view suite_name, std::string_view file_name,
                         std::string_view step_status) const {
    if (inst_.file_exists(suite_name)) return true;
    if (!step_status.empty()) show(step_status);
    show(missing_file_status(file_name));
    return false;
}

bool IndexBuild::Create_Indices() {
    std::string missing;
    // The step call is an argument, so it has finished before this body reads damaged_. A step can
    // return true and still count as failed: a cut-short fir.dat gets its index, yet its damage
    // text is kept here.
    const auto step = [&](bool built, std::string_view file_name) {
        if ((!built || !damaged_.empty()) && missing.empty())
            missing = damaged_.empty() ? missing_file_status(file_name) : damaged_;
        // Cleared so that one step's damage isn't charged to the next.
        damaged_.clear();
    };
    step(nav_step(), "nav.dat");
    step(fir_step(), "fir.dat");
    step(def_step(), "def.dat");
    step(awy_step(), "awy.dat");
    step(rti_step(), "RTI.dat");
    // A file not written leaves the programs without it, as a missing record file does.
    if (missing.empty()) missing = unwritten_;
    show(missing.empty() ? std::string(kStatusDone) : missing);
    return missing.empty();
}

bool IndexBuild::whole(const RecordFile& file, std::string_view file_name) {
    // Zero means no damaged record was found; any other value is the record number shown.
    if (const std::int64_t record = file.first_damaged_record()) {
        damaged_ = damaged_file_status(file_name, record);
        show(damaged_);
        return false;
    }
    // Cut short or empty: the whole records are indexed as always, but the build is not whole.
    if (!file.ends_whole()) {
        damaged_ = std::string(file_name) + " is cut short or empty: its whole records indexed..";
        show(damaged_);
    }
    return true;
}

bool IndexBuild::nav_step() {
    show(kStatusNav);
    for (auto name : {files::NavInd, files::WptInd, files::MapInd, files::NatInd})
        remove_index(name);
    if (!present(files::Nav, "nav.dat")) return false;
    const auto path = inst_.resolve(files::Nav);
    RecordFile nav;
    nav.open(path, NavRecord::Length, is_encoded_file(path));
    if (!whole(nav, "nav.dat")) return false;
    open_index(0, files::NavInd);
    open_index(1, files::WptInd);
    open_index(2, files::MapInd);
    open_index(3, files::NatInd);
    insert_nav_keys(handler_, nav);
    nav.close();
    // Closing runs from slot 3 down, so if all four writes fail, the NatInd file is the one named.
    for (int slot = 3; slot >= 0; --slot) close_index(slot);
    return true;
}

bool IndexBuild::fir_step() {
    if (!present(files::Fir, "fir.dat", kStatusFir)) {
        remove_index(files::FirInd);
        return false;
    }
    const auto path = inst_.resolve(files::Fir);
    const bool encoded = is_encoded_file(path);
    remove_index(files::FirInd);
    show(kStatusFir);
    RecordFile fir;
    fir.open(path, FirRecord::Length, encoded);
    if (!whole(fir, "fir.dat")) return false;
    open_index(0, files::FirInd);
    insert_fir_keys(handler_, 0, fir);
    fir.close();
    close_index(0);
    return true;
}

bool IndexBuild::def_step() {
    if (!present(files::Def, "def.dat", kStatusDef)) {
        remove_index(files::DefInd);
        return false;
    }
    const auto path = inst_.resolve(files::Def);
    const bool encoded = is_encoded_file(path);
    show(kStatusDef);
    remove_index(files::DefInd);
    RecordFile def;
    def.open(path, ProcedureRecord::Length, encoded);
    if (!whole(def, "def.dat")) return false;
    open_index(0, files::DefInd);
    insert_def_keys(handler_, 0, def);
    def.close();
    close_index(0);
    return true;
}

bool IndexBuild::awy_step() {
    show(kStatusAwy);
    remove_index(files::AwyInd);
    if (!present(files::Awy, "awy.dat")) {
        // Without this the next step would index an RTI.dat left from an earlier build.
        remove_index(files::Rti); // made from awy.dat alone
        return false;
    }
    const auto path = inst_.resolve(files::Awy);
    RecordFile awy;
    awy.open(path, AirwayRecord::Length, is_encoded_file(path));
    if (!whole(awy, "awy.dat")) {
        remove_index(files::Rti); // made from awy.dat alone
        return false;
    }
    open_index(0, files::AwyInd);
    // RTI.dat is written plain from the transformed records, whole, replacing the old file.
    RecordWriter rti(RtiRecord::Width, false);
    insert_airway_keys(handler_, 0, awy, rti);
    awy.close();
    // Noted before the airway index is closed, so RTI.dat is the one named if both writes fail.
    if (!rti.write(inst_.place(files::Rti))) note_unwritten(files::Rti);
    close_index(0);
    return true;
}

bool IndexBuild::rti_step() {
    show(kStatusRti);
    remove_index(files::AwptInd);
    if (!present(files::Rti, "RTI.dat")) return false;
    RecordFile rti;
    // Opened as not encoded, matching how the airway step writes it.
    rti.open(inst_.resolve(files::Rti), RtiRecord::Length, false);
    if (!whole(rti, "RTI.dat")) return false;
    open_index(0, files::AwptInd);
    insert_rti_keys(handler_, 0, rti);
    rti.close();
    close_index(0);
    return true;
}

} // namespace navindex
