// Wind-equivalent still-air distances (ESAD) of autorouter legs: the distance that takes as
// long in still air as the leg takes through the upper winds of a grid file,
// ESAD = distance x TAS / (TAS + wind component).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/fs/paths.h"
#include "routebuilder/tracks/mtt_items.h"
#include "shared/uwx/uwx_cache.h"

namespace ui {
class Host;
}

namespace routebuilder {

class Program;
class Frm_MTT;

namespace tracks {

// Figures that the fixed-column cost fields cannot exceed (five digits): also the ESAD of a
// leg that cannot be flown, against a headwind as strong as the air speed or stronger.
inline constexpr double kMaxEsad = 99999;

// The wind files of the autorouter: held open between legs, and each file whose winds cannot
// be read reported once in a run.
class MttWinds {
public:
    shared::uwx::UwxFileCache& cache() { return cache_; }

    // While held (a scan, a search), the files are taken as unchanged: each is checked on disk
    // and its name resolved once, and the records read are kept.
    class Hold {
    public:
        explicit Hold(MttWinds& w) : w_(w), cache_hold_(w.cache_) { ++w_.holds_; }
        ~Hold() {
            if (--w_.holds_ == 0) w_.paths_.clear();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        MttWinds& w_;
        shared::uwx::UwxFileCache::Hold cache_hold_;
    };

    struct Located {
        std::optional<platform::fs::Path> path; // empty for a name that is no plain file name
        bool exists = false;
    };
    // The file `name` in Weather\UWX.
    const Located& locate(const platform::fs::Installation& install, const std::string& name);

    // A new run: a file that cannot be read is reported again.
    void new_run() { reported_.clear(); }
    // The open file, or null after telling the user once in the run that its winds could not
    // be read (its legs then count as still air).
    const shared::uwx::UwxFile* grid(ui::Host& host, const std::filesystem::path& path,
                                     const std::string& name);
    void report(ui::Host& host, const std::string& name, shared::uwx::UwxStatus status);

private:
    shared::uwx::UwxFileCache cache_;
    std::set<std::string> reported_;
    int holds_ = 0;
    std::map<std::string, Located> paths_; // kept while held
    Located scratch_;
};

// The leg from (lat1, lon1) to (lat2, lon2), radians, walked along its great circle in steps of
// the file's grid through the winds of level index `level`. Each step reads the wind at the
// point one step on and weights its component along the leg (at the course half way along the
// step) by the part of the leg the step covers, so the weights sum to the leg. Returns the
// weighted sum in kt x radians (positive: tailwind); false when a record cannot be read.
bool wind_sum(shared::uwx::UwxFileCache& cache, const shared::uwx::UwxFile& file, int level,
              double lat1, double lon1, double lat2, double lon2, double& sum);

// ESAD of a leg of `distance` NM from the wind sum: at least 0, kMaxEsad when the headwind is
// as strong as the air speed or stronger.
double esad_of(double distance, double tas, double sum);

// The name of the wind file of a leg: the file chosen in the options dialog while actual data
// is not asked for; otherwise the dated file of the time over the leg and the slot `hour`
// when it exists; otherwise the default file.
std::string wind_file_name(Program& p, Frm_MTT& m, int hour);

} // namespace tracks

// ESAD in NM of the leg between two 22-character position blocks, at mtt_fl and mtt_tas, with
// winds of the time slot `hour` (0, 6, 12, 18). Leaves the plain distance in dist_nm and adds
// the wind file's name to uwx_used. Zero wind, and a leg of length 0, give the plain distance
// without reading a file; so does a file that cannot be read.
double Get_ESAD(Program& p, Frm_MTT& m, std::string_view from, std::string_view to, int hour);
// Get_ESAD of a leg whose ends were read and whose distance (Get_Dist's) was measured before;
// dist_nm is left as it stands.
double Leg_ESAD(Program& p, Frm_MTT& m, const tracks::LegEnd& from, const tracks::LegEnd& to,
                double distance, int hour);

} // namespace routebuilder
