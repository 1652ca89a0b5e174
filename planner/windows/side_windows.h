// The neighbouring windows of the main program in the form the main window uses them: their
// controls, captions and load steps. Their own editing work grows on these classes.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/file_list.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/picture_box.h"

namespace planner {

class Program;

// The base caption of the upper-wind window.
inline constexpr const char* kWindTitle = "XVK - UPPER WINDS EDITOR";

// The nine levels of the upper-wind grid, hundreds of feet.
inline constexpr const char* kWindLevels[9] = {"050", "100", "180", "240", "300",
                                               "340", "390", "450", "630"};

// Upper-wind window.
class frm_Wind : public ui::Form {
public:
    explicit frm_Wind(Program& program);
    ui::ListBox Lst_ALVL, Lst_LAT, Lst_LON, Lst_WPT;
    ui::Frame Frame_DB;
    ui::PictureBox Pic_WDB, Pic_WPT;
    ui::Label Lbl_DBFILE;
    ui::CommandButton Cmd_EXIT;
    // Fills the level and grid lists, sets wind_title and enables the main window's wind
    // options whose data exists.
    void Form_Load();
    // The wind-database view: full height, centred across the screen.
    void Database_Layout();
    // The waypoint view: cut below the database frame, centred across the screen.
    void Waypoint_Layout();

private:
    Program& prg_;
};

// Weather window.
class Frm_METAR : public ui::Form {
public:
    explicit Frm_METAR(Program& program);
    ui::PictureBox Pic_OUT, Pic_DB;
    ui::Label Lbl_LastDLOAD;
    ui::ControlArray<ui::Label> Lbl_Wsel;
    ui::CommandButton Cmd_Close;
};

// Schedule planner.
class Frm_SCHEDULE : public ui::Form {
public:
    explicit Frm_SCHEDULE(Program& program);
    ui::ComboBox Cbo_AIRLN, Cbo_ACFT;
    ui::CommandButton Cmd_DONE;
    // Copies the main window's airline list and reads the main record of every aircraft file.
    void Form_Load();

private:
    Program& prg_;
};

} // namespace planner
