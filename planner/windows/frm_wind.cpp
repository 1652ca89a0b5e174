/*
 * Edits upper wind databases kept as grid files in Weather\UWX, one record for each level,
 * latitude and longitude. The entry boxes do not feed a record directly: their change handlers
 * patch fixed columns of the text in Lbl_DAT, and OK reads direction, speed and signed temperature
 * back from those columns, works out the record number from the three list positions and writes
 * through the cache. Opening a database sets its name, its grid step and the position lists
 * together, so it must succeed before a position can be written. Creating a database ends by
 * opening it, and copying one drops the target's cached data first.
 */
#include "planner/windows/frm_wind.h"

#include <initializer_list>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "platform/fs/files.h"
#include "platform/ui/file_list.h"
#include "platform/ui/host.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_names.h"
#include "shared/uwx/uwx_paths.h"

namespace planner {

namespace {

// Rounds before formatting, so the result fills the three columns a value has in Lbl_DAT: 7 gives
// "007".
std::string Three(double v) {
    return shared::Format(shared::Round_Even(v), "000");
}

// The name without folder of a path from a dialog or a box, '\\' or '/' separating.
std::string Name_Of(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The letter carries the sign, so the digits are those of the absolute value: -5 with width 3
// gives "005W" for a longitude. Zero takes the plus letter, as in "00N".
std::string Degrees(int v, int width, char plus, char minus) {
    return shared::Format(v < 0 ? -v : v, width == 2 ? "00" : "000") + (v < 0 ? minus : plus);
}

} // namespace

// The handlers capture this form's address, so the object must not be moved or copied while they
// are attached. The three position lists share one handler, since a change of level, latitude or
// longitude each selects another record.
frm_Wind::frm_Wind(Program& program) : ui::Form(program.host(), "frm_Wind"), prg_(program) {
    own_cache_.root(&prg_.install());
    Design();
    on_load = [this] { Form_Load(); };
    on_activate = [this] { Form_Activate(); };
    for (ui::ListBox* l : {&Lst_ALVL, &Lst_LAT, &Lst_LON})
        l->on_click = [this] { Position_Click(); };
    Txt_WDIR.on_change = [this] { Txt_WDIR_Change(); };
    Txt_KTS.on_change = [this] { Txt_KTS_Change(); };
    Txt_DEG.on_change = [this] { Txt_DEG_Change(); };
    Chk_TMP_min.on_click = [this] { Chk_TMP_min_Click(); };
    Txt_DEG.on_lost_focus = [this] { Txt_DEG_LostFocus(); };
    // Enter leads from direction to speed, then to temperature and at last to OK.
    Txt_WDIR.on_key_down = [this](int& k, int) {
        if (k == ui::vbKeyReturn) Focus(Txt_KTS);
    };
    Txt_KTS.on_key_down = [this](int& k, int) {
        if (k == ui::vbKeyReturn) Focus(Txt_DEG);
    };
    Txt_DEG.on_key_down = [this](int& k, int) {
        if (k != ui::vbKeyReturn) return;
        // The Enter only moves on: it must not press OK, which now has the focus.
        k = 0;
        Focus(Cmd_OK);
    };
    Cmd_OK.on_click = [this] { Cmd_OK_Click(); };
    Cmd_EXIT.on_click = [this] { Cmd_EXIT_Click(); };
    Cmd_LoadWDB.on_click = [this] { Cmd_LoadWDB_Click(); };
    Cmd_NEW.on_click = [this] { Cmd_NEW_Click(); };
    Cmd_UWB.on_click = [this] { Cmd_UWB_Click(); };
    Cmd_WDB_AS.on_click = [this] { Cmd_WDB_AS_Click(); };
    Lst_WPT.on_click = [this] { Lst_WPT_Click(); };
}

// A request made while the form is not shown is dropped, so handlers may call this at any time.
void frm_Wind::Focus(ui::Control& c) {
    if (Visible()) c.SetFocus();
}

std::optional<platform::fs::Path> frm_Wind::Db_Path() const {
    return shared::uwx::uwx_path(prg_.install(), Lbl_DBFILE.Caption());
}

void frm_Wind::Form_Load() {
    center_on_screen();
    // Both pictures take the same place, and the two layout methods show one and hide the other.
    Pic_WDB.Move(Pic_WPT.Left(), Pic_WPT.Top(), Pic_WPT.Width(), Pic_WPT.Height());
    Lst_ALVL.Clear();
    for (const char* l : kWindLevels) Lst_ALVL.AddItem(l);
    Chk_TMP_min.Value(ui::vbChecked);
    prg_.fman.uwx_hour = 0;
    Lbl_TB.Caption("00");
    const platform::fs::Installation& inst = prg_.install();
    if (!inst.folder_exists("Weather\\UWX")) inst.make_folder("Weather\\UWX");
    ui::FileListBox scan;
    scan.Path(inst.suite_path("Weather\\UWX"));
    scan.Pattern("*.??U");
    const int downloaded = scan.ListCount();
    // The step list must be filled and have a selection before a database is opened or created:
    // CreateDB takes the step from it and gives up without one. Index 2 selects "5".
    Lst_DELTA.Clear();
    for (const char* d : {"1", "2", "5"}) Lst_DELTA.AddItem(d);
    Lst_DELTA.ListIndex(2);
    Lbl_DBFILE.Caption(std::string(shared::uwx::kManualDatabase));
    if (inst.file_exists("Weather\\UWX\\MANUAL.UWB"))
        OpenDB(std::string(shared::uwx::kManualDatabase));
    else
        CreateDB(std::string(shared::uwx::kManualDatabase));
    prg_.fman.wind_title = kWindTitle;
    frm_MANAGER& m = prg_.frm_manager();
    if (downloaded > 0) m.Opt_DB.Enabled(true);
    if (Lbl_DBFILE.Caption().find('.') != std::string::npos) m.Opt_RTG.Enabled(true);
}

void frm_Wind::Form_Activate() {
    // An empty box also reads as 0, and 0 lies outside the accepted directions 1 to 360, so north
    // is entered as 360.
    if (shared::Val(Txt_WDIR.Text()) == 0) Txt_WDIR.Text("360");
    // Builds all ten columns at once, as the change handlers replace only their own. Direction
    // 360, speed 45 and a checked minus with 56 degrees give "360045-056".
    Lbl_DAT.Caption(Three(shared::Val(Txt_WDIR.Text())) + Three(shared::Val(Txt_KTS.Text())) +
                    (Chk_TMP_min.Value() == ui::vbChecked ? "-" : " ") +
                    Three(shared::Val(Txt_DEG.Text())));
    GridPlot();
    Refresh();
}

bool frm_Wind::OpenDB(const std::string& name) {
    // The file is checked whole before anything changes: a step that is no divisor of 90 or
    // a file shorter than its grid would address records that do not exist.
    const auto path = shared::uwx::uwx_path(prg_.install(), name);
    shared::uwx::UwxStatus st = shared::uwx::UwxStatus::not_found;
    const shared::uwx::UwxFile* file = path ? cache().get(*path, st) : nullptr;
    if (!file) {
        host().MsgBox(kOpenDbFailed, ui::vbOKOnly | ui::vbCritical, kWindDbError);
        return false;
    }
    // The first record only fills the program's current wind values; if it cannot be read they
    // stay, and the opening goes on.
    shared::uwx::UwxRecord first;
    if (file->read(1, first) == shared::uwx::UwxStatus::ok)
        prg_.fman.uwx_rec = {first.grid_step, first.direction, first.speed, first.temperature};
    Lbl_DBFILE.Caption(name);
    grid_step_ = file->grid().step();
    // Moves the step selection to the opened file's step, which a later CreateDB then uses. A step
    // not in the list leaves the selection alone.
    for (int i = 0; i < Lst_DELTA.ListCount(); ++i)
        if (shared::Val(Lst_DELTA.List(i)) == grid_step_) Lst_DELTA.ListIndex(i);
    const char kind = shared::uwx::database_kind(name);
    prg_.fman.wind_db_kind = std::string(1, kind);
    Lbl_TB.Caption(shared::uwx::zulu_time(name));
    // Needs the new grid_step_, set above, to build lists that match the file.
    GridList();
    Frame_DB.Caption("EDIT DATA BASE : " + name);
    Refresh();
    return true;
}

bool frm_Wind::CreateDB(const std::string& name) {
    const int i = Lst_DELTA.ListIndex();
    if (i < 0) return false;
    const auto path = shared::uwx::uwx_path(prg_.install(), name);
    const int step = static_cast<int>(shared::Val(Lst_DELTA.List(i)));
    // Dropped before the file is replaced, so that OpenDB below reads the new grid and not the
    // cached old one. A name without a path passes an empty path here and ends in the error
    // message.
    cache().forget(path ? *path : platform::fs::Path());
    const shared::uwx::UwxStatus st =
        path ? shared::uwx::create_db(prg_.install().place_of(*path), step)
             : shared::uwx::UwxStatus::cannot_open;
    if (st != shared::uwx::UwxStatus::ok) {
        // The layer writes beside the target and renames: an old file of that name is whole.
        host().MsgBox("File : Weather\\UWX\\" + name + " can not be created ..  ",
                      ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
        return false;
    }
    Lbl_DBFILE.Caption(name);
    host().MsgBox("Created new File : " + name + " !", ui::vbOKOnly | ui::vbInformation,
                  "CREATE WIND DATABASE");
    // Opened at once, so the position lists address the new grid.
    return OpenDB(name);
}

// Lists run from north to south and from east to west, and Write_Selected depends on this order
// and on the counts. The step must be a positive divisor of 90, or the loops would miss the last
// pole or never end. A step of 5 gives 37 latitudes and 73 longitudes, as 180E and 180W each have
// an entry.
void frm_Wind::GridList() {
    Lst_LAT.Clear();
    Lst_LON.Clear();
    const int g = grid_step_;
    for (int lat = 90; lat >= -90; lat -= g) Lst_LAT.AddItem(Degrees(lat, 2, 'N', 'S'));
    for (int lon = 180; lon >= -180; lon -= g) Lst_LON.AddItem(Degrees(lon, 3, 'E', 'W'));
    // Starts near the middle of the grid. With a step of 5, 18.5 rounds to index 18 and 36.5 to
    // 36, which are "00N" and "000E".
    Lst_LAT.ListIndex(static_cast<int>(shared::Round_Even(Lst_LAT.ListCount() / 2.0)));
    Lst_LON.ListIndex(static_cast<int>(shared::Round_Even(Lst_LON.ListCount() / 2.0)));
}

void frm_Wind::Position_Click() {
    Focus(Txt_WDIR);
    GridPlot();
}

// Takes the first of three columns, counted from 1, and inclusive limits. A value outside them
// empties the box, while Lbl_DAT keeps the last accepted value; the empty box then returns early,
// so its own change does no harm.
void frm_Wind::Number_Box(ui::TextBox& box, double low, double high, int first) {
    const std::string& t = box.Text();
    if (t.empty()) return;
    const double v = shared::Val(t);
    if (v < low || v > high) {
        box.Text("");
        return;
    }
    std::string dat = Lbl_DAT.Caption();
    shared::Put_Cols(dat, first, first + 2, Three(v));
    Lbl_DAT.Caption(dat);
}

void frm_Wind::Txt_WDIR_Change() {
    Number_Box(Txt_WDIR, 1, 360, 1);
}

void frm_Wind::Txt_KTS_Change() {
    Number_Box(Txt_KTS, 0, 999, 4);
}

// Differs from Number_Box in that an empty box writes "000". The sign comes from the check box
// alone, so a typed minus empties the box.
void frm_Wind::Txt_DEG_Change() {
    double v = shared::Val(Txt_DEG.Text());
    if (v < 0 || v > 999) {
        // The emptied box counts as 0, as the change of the emptied box would take it.
        Txt_DEG.Text("");
        v = 0;
    }
    std::string dat = Lbl_DAT.Caption();
    shared::Put_Cols(dat, 7, 7, Chk_TMP_min.Value() == ui::vbChecked ? "-" : " ");
    shared::Put_Cols(dat, 8, 10, Three(v));
    Lbl_DAT.Caption(dat);
}

void frm_Wind::Chk_TMP_min_Click() {
    std::string dat = Lbl_DAT.Caption();
    shared::Put_Cols(dat, 7, 7, Chk_TMP_min.Value() == ui::vbChecked ? "-" : " ");
    Lbl_DAT.Caption(dat);
}

void frm_Wind::Txt_DEG_LostFocus() {
    // Without a grid point no level is known, and there is nothing to compare with.
    const std::string& grid = Lbl_Grid.Caption();
    if (grid.size() < 3) return;
    double t = shared::Val(Txt_DEG.Text());
    // The box holds only the amount, so the check box decides the sign here as well.
    if (t > 0 && Chk_TMP_min.Value() == ui::vbChecked) t = -t;
    const double level = shared::Val(std::string_view(grid).substr(grid.size() - 3));
    // The level is the last three characters of the grid caption, and the standard temperature is
    // 15 - 0.2 x level. For 350 that is -55, so values from -75 to -35 pass without a message.
    // This only warns: the entry stays.
    if (t < -5 - 0.2 * level || t > 35 - 0.2 * level)
        host().MsgBox("Temperature out of +/- 20 Range of STD !    ", ui::vbOKOnly | ui::vbCritical,
                      "TEMPERATURE ERROR!");
}

bool frm_Wind::Write_Selected() {
    const int L = Lst_ALVL.ListIndex(), r = Lst_LAT.ListIndex(), j = Lst_LON.ListIndex();
    // A list without a selection has index -1, which would address a wrong record.
    if (L < 0 || r < 0 || j < 0) return false;
    const auto path = Db_Path();
    if (!path) return false;
    const std::int32_t R = Lst_LAT.ListCount(), C = Lst_LON.ListCount();
    // The list runs from east to west but the file's columns from west to east, so the index is
    // mirrored: of 73 longitudes, entry 0 (180E) is column 72.
    const std::int32_t c = C - 1 - j;
    // Records count from 1, with longitude varying fastest and level slowest. With 37 latitudes
    // and 73 longitudes, level index 2, row 18 and column 36 give 1 + 5402 + 1314 + 36 = 6753.
    const std::int32_t n = 1 + L * R * C + r * C + c;
    const std::string& dat = Lbl_DAT.Caption();
    shared::uwx::UwxRecord rec;
    rec.grid_step = static_cast<std::int16_t>(grid_step_);
    rec.direction = static_cast<std::int16_t>(shared::Cols_Val(dat, 1, 3));
    rec.speed = static_cast<std::int16_t>(shared::Cols_Val(dat, 4, 6));
    // Columns 7 to 10 include the sign, so "-056" is encoded from -56.
    rec.temperature = shared::uwx::encode_temperature(shared::Cols_Val(dat, 7, 10));
    prg_.fman.uwx_rec = {rec.grid_step, rec.direction, rec.speed, rec.temperature};
    // Through the program's cache: a calculation right after this reads the new record.
    if (cache().write(*path, n, rec) == shared::uwx::UwxStatus::ok) return true;
    host().MsgBox(std::string(kWriteDbFailed) + Lbl_DBFILE.Caption() + "] !    ",
                  ui::vbOKOnly | ui::vbCritical, kWindDbError);
    return false;
}

void frm_Wind::Cmd_OK_Click() {
    // One OK button serves both layouts, and the visible picture decides which entry it confirms.
    if (Pic_WPT.Visible()) {
        Waypoint_OK();
        return;
    }
    if (!Write_Selected()) return;
    GridPlot();
    if (Frame_DB.Visible()) Focus(Txt_WDIR);
}

void frm_Wind::Cmd_LoadWDB_Click() {
    ui::FileDialogRequest r;
    r.kind = ui::DialogKind::Open;
    r.title = "Open Wind Data Base ..";
    r.init_dir = prg_.install().suite_path("Weather\\UWX");
    r.filter = "Upperwind Data Base (*.??Z)|*.??Z";
    r.filter_index = 1;
    const auto chosen = host().file_dialog(r);
    if (!chosen || chosen->empty()) return;
    // Always the file of that name in Weather\UWX, whatever folder the dialog was in.
    const std::string name = Name_Of(*chosen);
    if (name.empty()) return;
    // A failed open has already been reported and leaves the former database current, so nothing
    // is redrawn.
    if (!OpenDB(name)) return;
    Refresh();
    GridPlot();
}

void frm_Wind::Cmd_NEW_Click() {
    ui::FileDialogRequest r;
    r.kind = ui::DialogKind::Save;
    r.title = "New Wind Data Base ..";
    r.init_dir = prg_.install().suite_path("Weather\\UWX");
    r.filter = "Upperwind Data Base (*.UWB)|*.UWB";
    r.file_name = "EMPTY.UWB";
    r.filter_index = 1;
    const auto chosen = host().file_dialog(r);
    if (!chosen) return;
    const std::string name = Name_Of(*chosen);
    // The ending is compared case-sensitively, and any other name ends the command without a
    // message.
    if (name.size() < 4 || !name.ends_with(".UWB")) return;
    CreateDB(name);
}

// The source is read completely before the target is touched, so an unreadable source changes
// nothing. The cached target goes before the write; otherwise later reads could still get the old
// records.
bool frm_Wind::Copy_Whole(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::string data;
    if (!prg_.install().place_of(from).read(data)) return false;
    cache().forget(to);
    return prg_.install().place_of(to).write_atomic(data);
}

void frm_Wind::Cmd_UWB_Click() {
    ui::FileDialogRequest r;
    r.kind = ui::DialogKind::Save;
    r.title = "Copy UWX-File to UWB-File";
    r.init_dir = prg_.install().suite_path("Weather\\UWX");
    r.filter = "UWX Files (*.??U)|*.??U";
    r.filter_index = 1;
    const auto chosen = host().file_dialog(r);
    if (!chosen || chosen->empty() || chosen->back() != 'U') return;
    std::string proposed = *chosen;
    // Only the last letter changes, so "X.12U" is proposed as "X.12Z", an ending the load dialog's
    // filter shows.
    proposed.back() = 'Z';
    const auto answer = host().input_box("Copy to UWB-File    ", "COPY UWX FILE", proposed);
    if (!answer || answer->empty()) return;
    // The copy is a grid file, and every reader looks for those in Weather\UWX only.
    const platform::fs::Path folder = prg_.install().resolve("Weather\\UWX");
    std::string name = *answer;
    const std::size_t cut = name.find_last_of("\\/");
    if (cut != std::string::npos) {
        const std::string part = name.substr(0, cut);
        const platform::fs::Path given = prg_.install().resolve(part);
        std::error_code ec;
        // Compares the folders on disk rather than their spelling, so any path leading to
        // Weather\UWX is accepted. A folder that does not exist yields false and is refused.
        if (!std::filesystem::equivalent(given, folder, ec)) {
            host().MsgBox("Copy refused : User Files are kept in Weather\\UWX only !   ",
                          ui::vbOKOnly | ui::vbExclamation, "COPY UWX FILE");
            return;
        }
        name = name.substr(cut + 1);
    }
    const auto target = shared::uwx::uwx_path(prg_.install(), name);
    if (!target) {
        host().MsgBox("Copy refused : [" + name + "] is no File Name !   ",
                      ui::vbOKOnly | ui::vbExclamation, "COPY UWX FILE");
        return;
    }
    const platform::fs::Path source = prg_.install().resolve(*chosen);
    std::error_code ec;
    // A copy over itself would destroy the file.
    if (std::filesystem::equivalent(source, *target, ec)) return;
    if (!Copy_Whole(source, *target))
        host().MsgBox("Copy to [" + name + "] failed !    ", ui::vbOKOnly | ui::vbCritical,
                      "COPY UWX FILE");
}

void frm_Wind::Cmd_WDB_AS_Click() {
    const std::string& name = Lbl_DBFILE.Caption();
    // The manual database would be copied onto itself.
    if (name == shared::uwx::kManualDatabase) return;
    const auto from = Db_Path();
    const auto to = shared::uwx::uwx_path(prg_.install(), shared::uwx::kManualDatabase);
    if (!from || !to || !Copy_Whole(*from, *to)) {
        host().MsgBox("Save [" + name + "] as [MANUAL.UWB] failed !    ",
                      ui::vbOKOnly | ui::vbCritical, kWindDbError);
        return;
    }
    // The caption is not changed, so later edits still go to the database that was copied, not to
    // the manual one.
    host().MsgBox("Saved [" + name + "] as [MANUAL.UWB] !    ", ui::vbOKOnly | ui::vbInformation,
                  "SAVE WIND DATABASE ..");
}

void frm_Wind::Database_Layout() {
    Height(7930);
    Left((host().screen_width() - Width()) / 2);
    Pic_WDB.Visible(true);
    Pic_WPT.Visible(false);
}

// Hiding one picture and showing the other also switches what Cmd_OK_Click does, since it tests
// Pic_WPT.
void frm_Wind::Waypoint_Layout() {
    Height(Frame_DB.Top() + 360);
    Left((host().screen_width() - Width()) / 2);
    Pic_WDB.Visible(false);
    Pic_WPT.Visible(true);
}

} // namespace planner
