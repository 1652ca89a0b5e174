/*
 * Keeps what the autorouter reads from the network files in memory and drops it once a file's
 * stamp differs. locate finds the file names, look compares stamps and clears the caches, and the
 * lookups fill them again on demand: airways_through for a waypoint, airway for the records of one
 * airway. Both new_run and refresh lead into look, and a lookup made before the first look starts
 * one itself. After a look that returns true, references to airways, points and leg figures
 * obtained earlier must not be used.
 */
#include "routebuilder/tracks/mtt_network.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

#include "platform/fs/door.h"
#include "platform/fs/files.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/mtt_expand.h"
#include "shared/enc/is_enc.h"
#include "shared/navdb/files.h"
#include "shared/navdb/keys.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"
#include "shared/text/columns.h"

namespace routebuilder::tracks {
namespace {

namespace navdb = shared::navdb;
namespace files = shared::navdb::files;

// paths_, in_folder_ and stamps_ share the index of this table. The first entry also decides which
// folder is watched.
constexpr std::array<std::string_view, 8> kNetworkFiles = {
    files::AwptInd, files::Rti, files::UserAwptInd, files::UserRti,
    files::AwyInd,  files::Awy, files::UserAwyInd,  files::UserAwy};

// The columns that tell the airway (21-49) are blank in the autorouter's lists.
std::string blanked(std::string record) {
    shared::Put_Cols(record, 21, 49, std::string(29, ' '));
    return record;
}

} // namespace

void MttNetwork::locate(const Stamp& folder) {
    // The names found stand while the folder's stamp does, if it had settled when they were
    // found: a name made in the same tick leaves an unsettled stamp as it was.
    if (!paths_.empty() && folder && folder == folder_ && folder_settled_) return;
    std::vector<std::filesystem::path> found;
    for (const std::string_view f : kNetworkFiles) found.push_back(p_.installation().resolve(f));
    folder_ = shared::uwx::stamp_of(found.front().parent_path());
    folder_settled_ = folder_ && shared::uwx::settled(*folder_);
    // With the same names as before, the stamps and the kept records still belong to these paths
    // and can stay.
    if (found == paths_) return;
    paths_ = std::move(found);
    // Only a file directly in the watched folder can be ruled out by that folder's stamp; one
    // resolved elsewhere gets its own stat at each look.
    in_folder_.clear();
    for (const std::filesystem::path& f : paths_)
        in_folder_.push_back(f.parent_path() == paths_.front().parent_path());
    // Kept records may have come from a file now found under another name.
    checked_ = false;
}

bool MttNetwork::new_run() {
    locate(paths_.empty() ? Stamp() : shared::uwx::stamp_of(paths_.front().parent_path()));
    // The folder's stamp as locate left it: taken now, or found unchanged.
    return look(folder_);
}

std::uint32_t EndLegs::point(const LegEnd& at) {
    // The key is the bit pattern of both values, so positions match only when they are exactly
    // equal. The number given out is the index in at_.
    const Key key{std::bit_cast<std::uint64_t>(at.lat), std::bit_cast<std::uint64_t>(at.lon)};
    const auto [it, added] = ids_.emplace(key, static_cast<std::uint32_t>(at_.size()));
    if (added) at_.push_back(at);
    return it->second;
}

// Figures are worked out lazily per point. The reference points into a vector that may grow when
// points were added since, so use it before the next call for the same end.
const LegFigures& EndLegs::to_end(std::uint32_t point, const LegEnd& end, int which) {
    End& e = ends_[static_cast<std::size_t>(which)];
    if (!e.set || e.end.lat != end.lat || e.end.lon != end.lon) {
        e.end = end;
        e.set = true;
        // A new end: the figures of every point stand for an earlier one.
        if (++e.stamp == 0) {
            // The counter has wrapped to 0, the mark of a point not yet measured. Old stamps could
            // match new ones from here on, so they are wiped and counting restarts at 1.
            std::fill(e.stamps.begin(), e.stamps.end(), 0);
            e.stamp = 1;
        }
    }
    if (e.stamps.size() < at_.size()) {
        e.stamps.resize(at_.size(), 0);
        e.figures.resize(at_.size());
    }
    if (e.stamps[point] != e.stamp) {
        e.figures[point] = leg_figures(at_[point], end);
        e.stamps[point] = e.stamp;
    }
    return e.figures[point];
}

// Numbers start from 0 again after this, so whoever holds point numbers must drop them too; look
// does so by emptying airways_ as well. The ends may stay set, because regrown stamps are 0 and a
// set end's stamp is at least 1.
void EndLegs::clear() {
    at_.clear();
    ids_.clear();
    for (End& e : ends_) {
        e.stamps.clear();
        e.figures.clear();
    }
}

// The caller must make sure the neighbour exists: direction -1 needs i of at least 1, and +1 needs
// a record after i. Nothing here checks it.
const LegFigures& Airway::to_neighbour(std::size_t i, int direction) const {
    Legs& legs = to_neighbour_[direction < 0 ? 0 : 1];
    if (legs.known.size() != ends.size()) legs.reset(ends.size());
    if (!legs.known[i]) {
        legs.figures[i] = leg_figures(ends[i], ends[direction < 0 ? i - 1 : i + 1]);
        legs.known[i] = true;
    }
    return legs.figures[i];
}

bool MttNetwork::refresh_if_due() {
    // The cheap tests come first, and refresh with its stats runs only when one of them fails.
    if (checked_ && platform::fs::change_count() == changes_ &&
        std::chrono::steady_clock::now() - looked_ < kLookInterval)
        return false;
    return refresh();
}

bool MttNetwork::refresh() {
    if (paths_.empty()) {
        locate(Stamp());
        return look(folder_);
    }
    return look(shared::uwx::stamp_of(paths_.front().parent_path()));
}

bool MttNetwork::look(const Stamp& folder) {
    changes_ = platform::fs::change_count();
    looked_ = std::chrono::steady_clock::now();
    // A file comes into a folder or leaves it only with a change of the folder's stamp: while
    // that stands as at the last look, and had settled then, a file missing then is missing
    // still, and only the files that were there are looked at.
    const bool same_folder = checked_ && folder && folder == looked_folder_ && looked_settled_;
    looked_folder_ = folder;
    looked_settled_ = folder && shared::uwx::settled(*folder);
    std::vector<Stamp> now;
    now.reserve(paths_.size());
    // same_folder implies an earlier look, so stamps_ has an entry for each path. A missing file
    // has an empty stamp, which makes its appearing or vanishing count as a change below.
    for (std::size_t i = 0; i < paths_.size(); ++i)
        now.push_back(same_folder && in_folder_[i] && !stamps_[i]
                          ? Stamp()
                          : shared::uwx::stamp_of(paths_[i]));
    if (checked_ && now == stamps_) return false;
    // Must be set before path_of is called further down; with it false, path_of would call refresh
    // and come back here.
    checked_ = true;
    stamps_ = std::move(now);
    // These go together: an AirwayRef in points_ may point into airways_, and an Airway holds
    // point numbers given out by legs_. Clearing only some of them would leave stale pointers or
    // numbers.
    encoded_.reset();
    files_.clear();
    points_.clear();
    airways_.clear();
    legs_.clear();
    const auto exists = [this](std::string_view name) {
        return platform::fs::file_exists(path_of(name));
    };
    user_points_ = exists(files::UserAwptInd) && exists(files::Rti);
    user_airways_ = exists(files::AwyInd) && exists(files::Awy);
    return true;
}

const std::filesystem::path& MttNetwork::path_of(std::string_view name) {
    if (!checked_) refresh();
    std::size_t i = 0;
    while (i + 1 < kNetworkFiles.size() && kNetworkFiles[i] != name) ++i;
    return paths_[i];
}

const navdb::RecordFile& MttNetwork::file_of(std::string_view name, int length, bool encoded) {
    const std::filesystem::path& path = path_of(name);
    auto it = files_.find(path);
    // A file is opened once per path, so length and encoded count only at that first opening.
    if (it == files_.end())
        it = files_.emplace(path, p_.records().open(path, length, encoded)).first;
    return it->second;
}

std::int16_t MttNetwork::encoded() {
    if (!encoded_) {
        std::string first;
        // When the test gives no answer, the file is taken as plain.
        encoded_ = shared::Is_ENC(path_of(files::Awy), first).value_or(shared::kPlain);
    }
    return *encoded_;
}

const std::vector<AirwayRef>& MttNetwork::airways_through(const std::string& waypoint_key) {
    if (!checked_) refresh();
    // An empty result is kept as well, so a waypoint without airways is searched for once.
    // References stay valid while other keys are added, since an unordered_map doesn't move its
    // elements.
    if (const auto it = points_.find(waypoint_key); it != points_.end()) return it->second;
    std::vector<AirwayRef> found;
    const auto pass = [&](std::string_view index, std::string_view records) {
        const navdb::RecordFile& rti = file_of(records, navdb::RtiRecord::Length, false);
        for (const navdb::Hit& hit :
             navdb::find_airway_points(p_.library().index(), index, waypoint_key, rti)) {
            AirwayRef& a = found.emplace_back();
            a.descriptor = navdb::get(hit.record, navdb::RtiRecord::Descriptor);
            a.level = navdb::at(hit.record, navdb::RtiRecord::Level.first);
        }
    };
    pass(files::AwptInd, files::Rti);
    if (user_points_) pass(files::UserAwptInd, files::UserRti);
    return points_.emplace(waypoint_key, std::move(found)).first->second;
}

const MttNetwork::Airway& MttNetwork::airway(const std::string& descriptor) {
    if (!checked_) refresh();
    if (const auto it = airways_.find(descriptor); it != airways_.end()) return it->second;
    Airway records;
    const std::string key = navdb::lookup_form(navdb::get(descriptor, navdb::Field{1, 25}), 50);
    std::string_view file = files::Awy;
    std::int32_t r = navdb::run_start(p_.library().index(), 1, files::AwyInd, key);
    // The user index is asked only when the main one gives no record number of 1 or more. The file
    // switches with it, because r counts records of the file its index belongs to.
    if (r < 1 && user_airways_) {
        r = navdb::run_start(p_.library().index(), 1, files::UserAwyInd, key);
        file = files::UserAwy;
    }
    if (r >= 1) {
        const navdb::RecordFile& awy =
            file_of(file, navdb::AirwayRecord::Length, encoded() == shared::kEncoded);
        std::string rec;
        // The index points at the last record of a direct segment: it starts one earlier.
        if (awy.read(r, rec) && navdb::at(rec, navdb::AirwayRecord::SegmentEnd.first) == 'E' &&
            navdb::get(rec, navdb::AirwayRecord::Direct) == "DCT" && r > 1)
            --r;
        for (const navdb::Hit& hit :
             navdb::read_run(awy, r, navdb::AirwayRecord::AirwayKey, key.substr(14, 11))) {
            // The four vectors grow in step, so one index serves them all. Blanking columns 21-49
            // leaves the position block from column 50 on untouched for leg_end.
            records.records.push_back(blanked(hit.record));
            records.ends.push_back(leg_end(records.records.back()));
            records.points.push_back(legs_.point(records.ends.back()));
            records.limits.push_back(level_limits(records.records.back()));
        }
    }
    // An airway found in neither index is stored empty. The element's address stays put, which
    // lets an AirwayRef keep a pointer to it until the next clearing.
    return airways_.emplace(descriptor, std::move(records)).first->second;
}

} // namespace routebuilder::tracks
