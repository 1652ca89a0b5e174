// The upper-wind editor: the winds of one level around a chosen grid point, single grid points
// corrected by hand, new manual databases, user copies of downloaded files, and the route's
// waypoints with the winds at their grid points for the manual-wind calculation.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/fs/paths.h"
#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "shared/uwx/uwx_cache.h"

namespace planner {

class Program;

// The base caption of the upper-wind window.
inline constexpr const char* kWindTitle = "XVK - UPPER WINDS EDITOR";

// The nine levels of the upper-wind grid, hundreds of feet.
inline constexpr const char* kWindLevels[9] = {"050", "100", "180", "240", "300",
                                               "340", "390", "450", "630"};

// Titles and texts of the editor's boxes.
inline constexpr const char* kWindDbError = "WIND DATABASE ERROR !";
inline constexpr const char* kOpenDbFailed = "Open Wind Database failed !";
// Followed by the database's name, "] !" and blanks.
inline constexpr const char* kWriteDbFailed = "Wind Values not written to [";

class frm_Wind : public ui::Form {
public:
    explicit frm_Wind(Program& program);

    // Grid layout.
    ui::PictureBox Pic_WDB;
    ui::Frame Frame_DB, Frame_NewDB;
    ui::ListBox Lst_ALVL, Lst_LAT, Lst_LON, Lst_DELTA;
    ui::CommandButton Cmd_LoadWDB, Cmd_UWB, Cmd_WDB_AS, Cmd_NEW;
    // Waypoint layout.
    ui::PictureBox Pic_WPT;
    ui::Label Lbl_WPT_Tit, Lbl_WPTItems;
    ui::ListBox Lst_WPT;
    // Input panel.
    ui::Frame Frame_UWIN;
    ui::Label Lbl_DBFILE, Lbl_TB, Lbl_Delta, Lbl_Grid, Lbl_DAT;
    ui::TextBox Txt_WDIR, Txt_KTS, Txt_DEG;
    ui::CheckBox Chk_TMP_min;
    ui::CommandButton Cmd_OK, Cmd_EXIT;
    // The fixed captions beside the boxes and lists.
    ui::ControlArray<ui::Label> Label1;

    // The program's one upper-wind file cache, so the calculation never reads a record the
    // editor has changed from an old copy. Unset, the editor keeps its own.
    shared::uwx::UwxFileCache* uwx_cache = nullptr;

    // Grid step of the open database.
    int grid_step() const { return grid_step_; }

    void Form_Load();
    void Form_Activate();
    // Opens the database `name` of Weather\UWX and rebuilds the position lists for it. A file
    // that fails its check gives the error box and leaves the editor on the database it had.
    bool OpenDB(const std::string& name);
    // A new database of the grid width chosen in Lst_DELTA, opened afterwards.
    bool CreateDB(const std::string& name);
    void GridList();
    void GridPlot();

    void Position_Click();
    void Txt_WDIR_Change();
    void Txt_KTS_Change();
    void Txt_DEG_Change();
    void Chk_TMP_min_Click();
    void Txt_DEG_LostFocus();
    void Cmd_OK_Click();
    void Cmd_EXIT_Click();
    void Cmd_LoadWDB_Click();
    void Cmd_NEW_Click();
    void Cmd_UWB_Click();
    void Cmd_WDB_AS_Click();
    void Lst_WPT_Click();

    // The wind-database view: full height, centred across the screen.
    void Database_Layout();
    // The waypoint view: cut below the database frame, centred across the screen.
    void Waypoint_Layout();

private:
    void Design();
    shared::uwx::UwxFileCache& cache() { return uwx_cache ? *uwx_cache : own_cache_; }
    std::optional<platform::fs::Path> Db_Path() const;
    // Writes Lbl_DAT into the selected grid point of the open database; false when no grid
    // point is selected or the write failed.
    bool Write_Selected();
    // A direction or speed box: a value outside low..high empties it, else its three digits
    // go into Lbl_DAT from column `first`.
    void Number_Box(ui::TextBox& box, double low, double high, int first);
    void Waypoint_OK();
    // Copies `from` over `to` through a temporary file; false when nothing was written.
    bool Copy_Whole(const std::filesystem::path& from, const std::filesystem::path& to);
    // A focus move asked while the window is hidden does nothing.
    void Focus(ui::Control& c);

    Program& prg_;
    shared::uwx::UwxFileCache own_cache_;
    int grid_step_ = 5;
};

} // namespace planner
