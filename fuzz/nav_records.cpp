// Navigation record files: the first input byte picks the file (nav.dat, fir.dat, def.dat,
// awy.dat or RTI.dat), the rest is its content, plain or encoded. The index builder builds every
// index over it as XVK_NAVIND does, then the readers' lookups search those indexes with keys
// taken from the file's own records.
#include <array>
#include <cstdint>
#include <string>

#include "fuzz/support/scratch.h"
#include "navindex/create_indices.h"
#include "platform/request/index_handler.h"
#include "shared/navdb/files.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/position.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"

namespace {

using namespace shared::navdb;

struct Kind {
    std::string_view file;
    int length;
};

constexpr std::array<Kind, 5> kKinds = {{{files::Nav, NavRecord::Length},
                                         {files::Fir, FirRecord::Length},
                                         {files::Def, ProcedureRecord::Length},
                                         {files::Awy, AirwayRecord::Length},
                                         {files::Rti, RtiRecord::Length}}};

// Lookups with the keys of the first few records, as the route builder makes them.
void search(platform::request::IndexHandler& h, const platform::fs::Installation& inst,
            std::size_t kind) {
    RecordFile nav, fir, def, awy, rti;
    const auto open = [&](RecordFile& f, std::string_view name, int length) {
        const auto p = inst.resolve(name);
        f.open(p, length, is_encoded_file(p));
    };
    open(nav, files::Nav, NavRecord::Length);
    open(fir, files::Fir, FirRecord::Length);
    open(def, files::Def, ProcedureRecord::Length);
    open(awy, files::Awy, AirwayRecord::Length);
    open(rti, files::Rti, RtiRecord::Length);
    const RecordFile& own = kind == 0   ? nav
                            : kind == 1 ? fir
                            : kind == 2 ? def
                            : kind == 3 ? awy
                                        : rti;

    std::string text;
    for (std::int64_t n = 1; n <= own.count() && n <= 3; ++n) {
        if (!own.read(n, text)) continue;
        const Record rec(text);
        (void)read_position(rec.get(WaypointLine::Position));
        switch (kind) {
        case 0:
            (void)find_waypoints(h, files::WptInd, rec.get(NavRecord::KeyIdent), nav);
            (void)find_area_points(h, rec.get(NavRecord::Area), nav);
            (void)find_track_point(h, rec.get(NavRecord::KeyIdent));
            break;
        case 1:
            (void)find_fir(h, rec.get(FirRecord::Ident), 'F', fir);
            (void)find_fir(h, rec.get(FirRecord::Ident), 'U', fir);
            break;
        case 2:
            (void)find_procedures(h, rec.get(ProcedureRecord::Airport), def);
            break;
        case 3:
            (void)find_airway(h, files::AwyInd, rec.get(AirwayRecord::Descriptor), awy);
            (void)find_airway_points(h, files::AwptInd, rec.get(WaypointLine::Key), rti);
            break;
        default:
            (void)find_airway_points(h, files::AwptInd, rec.get(RtiRecord::Key), rti);
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t kind = data[0] % kKinds.size();
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    s.write(kKinds[kind].file, fuzz::as_text(data + 1, size - 1));

    platform::request::IndexHandler h(inst);
    navindex::IndexBuild build(inst, h, {});
    build.Create_Indices();
    search(h, inst, kind);
    h.close_all();
    s.check_contained();
    return 0;
}
