#include "planner/engine/winds/winds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/calc_error.h"
#include "platform/ui/host.h"
#include "shared/numbers/format.h"
#include "shared/numbers/locale_numbers.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/time/dates.h"
#include "shared/uwx/uwx_cache.h"
#include "shared/uwx/uwx_grid.h"
#include "shared/uwx/uwx_names.h"
#include "shared/uwx/uwx_paths.h"
#include "shared/uwx/uwx_record.h"

namespace planner {

namespace {

constexpr std::string_view kUwxPrefix = "Weather\\UWX\\";

std::string Name_Of(std::string_view path) {
    if (path.substr(0, kUwxPrefix.size()) == kUwxPrefix)
        return std::string(path.substr(kUwxPrefix.size()));
    return std::string(path);
}

// The file of a grid-file name in Weather\UWX, when it exists: looked for once in a
// calculation, and kept by it (the pointer stays good while it runs). The wind cache's own
// check of the file, which its read needs anyway, tells whether it is there; only a file it
// cannot open is looked at again (a folder of that name is no file, a damaged file is one).
const std::filesystem::path* Find_Grid(Calc_Context& cx, const std::string& name) {
    auto& files = cx.uwx_found.files;
    auto hit = files.find(name);
    if (hit == files.end()) {
        const auto file = shared::uwx::uwx_path(cx.prg.install(), name);
        bool found = false;
        if (file) {
            shared::uwx::UwxStatus status = shared::uwx::UwxStatus::not_found;
            found =
                cx.uwx_cache.get(*file, status) != nullptr ||
                (status != shared::uwx::UwxStatus::not_found && platform::fs::file_exists(*file));
        }
        hit = files.emplace(name, found ? *file : std::filesystem::path()).first;
    }
    return hit->second.empty() ? nullptr : &hit->second;
}

// Appends `value` as three_digits writes it: held to 0-999, three digits with leading zeros.
void Append_Three(std::string& out, int value) {
    const int v = std::clamp(value, 0, 999);
    out.push_back(static_cast<char>('0' + v / 100));
    out.push_back(static_cast<char>('0' + v / 10 % 10));
    out.push_back(static_cast<char>('0' + v % 10));
}

void Append_Temperature(std::string& out, std::int16_t stored) {
    out.push_back(shared::uwx::temperature_below_zero(stored) ? '-' : '0');
    Append_Three(out, shared::uwx::temperature_magnitude(stored));
}

std::string Temperature_Part(std::int16_t stored) {
    std::string out;
    Append_Temperature(out, stored);
    return out;
}

// The waypoint rows of the calculation rows but the last two, with the winds of the database
// open in the editor: the one the manual-wind calculation read, and the one the editor's
// entries go to. The database is checked on disk once for the list; the editor, shown
// afterwards, may change it.
void Fill_Waypoints(Calc_Context& cx, ui::ListBox& wpt) {
    MDL_FMAN& f = cx.prg.fman;
    const shared::uwx::UwxFileCache::Hold hold(cx.uwx_cache);
    const std::string path = std::string(kUwxPrefix) + cx.frm_Wind->Lbl_DBFILE().Caption();
    const Grid_File grid = Open_Grid(cx, path);
    const double g = grid.grid->grid().step();
    const ui::ListBox& rows = cx.prg.frm_dbg().Lst_Calc;
    for (int i = 0; i + 2 < rows.ListCount(); ++i) {
        const std::string& row = rows.List(i);
        std::string line(shared::Cols(row, 1, 34));
        line.resize(34, ' ');
        line += std::string(28, ' ');
        if (shared::Cols(row, 100, 104).find_first_not_of(' ') != std::string_view::npos &&
            !shared::Cols(row, 100, 104).empty()) {
            const double lat = shared::Cols_Val(row, 100, 107) / 100000;
            const double lon = shared::Cols_Val(row, 108, 116) / 100000;
            const double G = shared::Round_Even(lat / g) * g, H = shared::Round_Even(lon / g) * g;
            const int L = shared::uwx::level_index(shared::Cols_Val(row, 21, 23));
            shared::Put_Cols(line, 36, 37, shared::Format(std::abs(G), "00"));
            shared::Put_Cols(line, 38, 38, G < 0 ? "S" : "N");
            shared::Put_Cols(line, 40, 42, shared::Format(std::abs(H), "000"));
            shared::Put_Cols(line, 43, 43, H < 0 ? "W" : "E");
            shared::Put_Cols(line, 45, 47, shared::uwx::level_text(L));
            // The database counts its rows from 90 N southwards, as the editor writes them.
            const double number = (180 / g + 1) * (360 / g + 1) * L + (360 / g + 1) * (90 - G) / g +
                                  (180 + H) / g + 1;
            const shared::uwx::UwxRecord rec = Read_Grid(cx, grid, path, number);
            shared::Put_Cols(line, 50, 61,
                             "--" + shared::uwx::three_digits(rec.direction) +
                                 shared::uwx::three_digits(rec.speed) +
                                 Temperature_Part(rec.temperature));
        }
        if (cx.Chk_RTG->Value() == ui::vbChecked && f.wind_edit == 0) f.wind_edit = 1;
        wpt.AddItem(std::move(line));
    }
}

} // namespace

Grid_File Open_Grid(Calc_Context& cx, const std::string& path) {
    auto& found = cx.uwx_found;
    // Row after row asks for the same path: its name is checked and looked for once.
    const std::filesystem::path* file =
        found.opened_file && path == found.opened_path ? found.opened_file : nullptr;
    if (!file) {
        const std::string name = Name_Of(path);
        if (name.empty()) Calc_Fail("No upper-wind file is present in Weather\\UWX.");
        if (!platform::fs::is_plain_name(name))
            Calc_Fail("The upper-wind file name " + name + " is not a file of Weather\\UWX.");
        file = Find_Grid(cx, name);
        if (!file)
            Calc_Fail("Upper-wind file Weather\\UWX\\" + name + ": " +
                      std::string(shared::uwx::status_text(shared::uwx::UwxStatus::not_found)) +
                      ".");
        found.opened_path = path;
        found.opened_file = file;
    }
    shared::uwx::UwxStatus status = shared::uwx::UwxStatus::not_found;
    const shared::uwx::UwxFile* grid = cx.uwx_cache.get(*file, status);
    if (!grid)
        Calc_Fail("Upper-wind file Weather\\UWX\\" + Name_Of(path) + ": " +
                  std::string(shared::uwx::status_text(status)) + ".");
    return {*file, grid};
}

shared::uwx::UwxRecord Read_Grid(Calc_Context& cx, const Grid_File& grid, const std::string& path,
                                 double number) {
    shared::uwx::UwxRecord rec;
    const double n = shared::Round_Even(number);
    const auto st = n >= 1 && n <= grid.grid->grid().record_count()
                        ? cx.uwx_cache.read(grid.file, static_cast<std::int32_t>(n), rec)
                        : shared::uwx::UwxStatus::bad_record_number;
    if (st != shared::uwx::UwxStatus::ok)
        Calc_Fail("Upper-wind file " + path + ": " + std::string(shared::uwx::status_text(st)) +
                  " (record " + shared::Format(n, "0") + ").");
    MDL_FMAN& f = cx.prg.fman;
    f.gc_work = n;
    f.uwx_rec = {rec.grid_step, rec.direction, rec.speed, rec.temperature};
    return rec;
}

void UWX_File(Calc_Context& cx, std::string& path) {
    MDL_FMAN& f = cx.prg.fman;
    // An in-flight re-plan's trip counts from its start point, passed that long after take-off.
    const double flown = f.ifl_fuel > 0 ? f.ifl_start_min : 0;
    const shared::UtcSeconds t =
        f.uwx_base +
        static_cast<shared::UtcSeconds>(shared::Round_Even(flown + f.trip_time + 180)) * 60;
    const shared::UtcSeconds in_day =
        ((t % shared::kSecondsPerDay) + shared::kSecondsPerDay) % shared::kSecondsPerDay;
    const int block = static_cast<int>(in_day / 3600) / 6;
    f.uwx_hour = static_cast<std::int16_t>(block * 6);
    std::string name;
    if (cx.prg.frm_manager().Opt_Alias.Value()) {
        name = cx.Lbl_Wsel[block]->Caption();
    } else {
        // The rows of a block share its name: it is worked out once while the files found
        // stand (the same default, the same lookups).
        auto& found = cx.uwx_found;
        const std::int64_t block_no = (t - in_day) / shared::kSecondsPerDay * 4 + block;
        if (found.block_known && found.block == block_no && found.block_default == f.uwx_default) {
            name = found.block_name;
        } else {
            const shared::CivilDate d = shared::Civil_Of(t);
            name = shared::uwx::download_name(static_cast<int>(d.year), d.month, d.day, block * 6);
            if (!Find_Grid(cx, name)) name = f.uwx_default;
            found.block_known = true;
            found.block = block_no;
            found.block_default = f.uwx_default;
            found.block_name = name;
        }
    }
    if (!name.empty() && f.uwx_used.find(name) == std::string::npos) f.uwx_used += name + " / ";
    path = std::string(kUwxPrefix) + name;
}

void Get_UWX(Calc_Context& cx, double level, std::string& row) {
    MDL_FMAN& f = cx.prg.fman;
    if (f.fix_wind == 1) {
        put(row, calc::WindBlock, "            ");
        return;
    }
    cx.prg.host().mouse_pointer(ui::vbDefault);
    // The file is checked on disk once for the row, or once for the pass that holds the cache.
    const shared::uwx::UwxFileCache::Hold hold(cx.uwx_cache);
    const int L = shared::uwx::level_index(level);
    const bool manual = cx.prg.frm_manager().Opt_RTG.Value();
    std::string path;
    if (manual)
        path = std::string(kUwxPrefix) + cx.frm_Wind->Lbl_DBFILE().Caption();
    else
        UWX_File(cx, path);
    const Grid_File grid = Open_Grid(cx, path);
    const double g = grid.grid->grid().step();
    f.uwx_grid = g;
    double lon = shared::Round_Even(shared::Cols_Val(row, 108, 113) / 100);
    if (lon == 180) lon = -180;
    const double lat = shared::Cols_Val(row, 100, 104) / 100;
    const double r = 90 / g - shared::Round_Even(lat / g);
    const double c = 180 / g + lon / g;
    const double number = (180 / g + 1) * (360 / g + 1) * L + (360 / g + 1) * r + c + 1;
    const shared::uwx::UwxRecord rec = Read_Grid(cx, grid, path, number);

    // The hour of the file, 00-18: two digits as the "00" format gives them.
    std::string block = manual ? std::string("--")
                        : f.uwx_hour >= 0 && f.uwx_hour <= 99
                            ? std::string{static_cast<char>('0' + f.uwx_hour / 10),
                                          static_cast<char>('0' + f.uwx_hour % 10)}
                            : shared::Format(f.uwx_hour, "00");
    block.reserve(12);
    Append_Three(block, rec.direction);
    if (rec.speed > 99 && cx.prg.frm_manager().mnu_ps13.Checked()) {
        block += "099";
    } else if (rec.speed <= 300) {
        Append_Three(block, rec.speed);
    } else {
        // A speed above 300 kt is taken as a fault of the file: 100 kt more than the last one.
        const double s = shared::Cols_Val(f.last_wind, 6, 8) + 100;
        if (s >= 300)
            block += "300";
        else
            Append_Three(block, static_cast<int>(s));
    }
    Append_Temperature(block, rec.temperature);
    f.last_wind = block;
    put(row, calc::WindBlock, block);
}

double Get_WC(Calc_Context& cx, double distance, double tas, std::string& row) {
    const MDL_FMAN& f = cx.prg.fman;
    double wc = 0;
    if (f.fix_wind == 1) {
        wc = shared::Val_Loc(std::string_view(cx.prg.frm_manager().Txt_WC.Text()));
    } else {
        const double speed = get_val(row, calc::WindSpeed);
        double direction = get_val(row, calc::WindDir);
        const double track = get_val(row, calc::Course);
        if (row.size() > 100) {
            // The variation field is positive for a west variation in either hemisphere, and
            // the grid's directions are true: the magnetic direction is true + west variation.
            const double variation = get_val(row, calc::MagVar) / 10;
            direction = std::floor(direction + variation + 0.5);
        }
        wc = -speed * std::cos(3.14159 * (track - direction) / 180);
    }
    put(row, calc::WcSign, wc < 0 ? "-" : " ");
    put(row, calc::Wc, shared::Format(std::abs(wc), "000"));
    if (!(tas > 0))
        Calc_Fail("No true air speed at " + std::string(get(row, calc::Ident)) +
                  ": the cruise mode's performance tables give 0 kt.");
    if (!(tas + wc > 0))
        Calc_Fail("No ground speed at " + std::string(get(row, calc::Ident)) + ": a headwind of " +
                  shared::Format(-wc, "0") + " kt at a true air speed of " +
                  shared::Format(tas, "0") + " kt.");
    return distance * tas / (tas + wc);
}

void WPT_WindList(Calc_Context& cx) {
    MDL_FMAN& f = cx.prg.fman;
    Wind_Window& wind = *cx.frm_Wind;
    ui::ListBox& wpt = wind.Lst_WPT();
    wpt.Clear();
    Fill_Waypoints(cx, wpt);
    if (f.wind_edit != 0) wind.Show_Waypoints();
    wind.form().Caption(f.wind_title);
}

} // namespace planner
