// Frm_MTT: the autorouter's dialog. Before a search (options mode, buttons "&O K" and
// "&Cancel") the user picks an aircraft preset of CONFIG\MTT.CFG, the wind source and the
// departure time; after it (result mode, "&YES" and "&NO") the dialog shows the track found.
// It is loaded at the first run and afterwards only hidden, so its settings stay.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/file_list.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"
#include "routebuilder/tracks/mtt_network.h"
#include "routebuilder/tracks/mtt_profile.h"
#include "routebuilder/tracks/wind_distance.h"
#include "shared/time/local_clock.h"

namespace routebuilder {

class Program;

inline constexpr int kMttWidth = 5490;
inline constexpr int kMttHeight = 6900;
// Below this great-circle distance (NM) no minimal-time pass runs.
inline constexpr double kMttMinDistance = 2000;

inline constexpr const char* kMttOk = "&O K";
inline constexpr const char* kMttCancel = "&Cancel";
inline constexpr const char* kMttYes = "&YES";
inline constexpr const char* kMttNo = "&NO";

class Frm_MTT : public ui::Form {
public:
    explicit Frm_MTT(Program& program);

    ui::Label Lbl_Preset;
    ui::ComboBox Cbo_ACFTType;
    ui::FileListBox File1;
    ui::CheckBox Chk_Zero, Chk_UWX, Chk_MTT;
    ui::Label Lbl_DepTime, Lbl_Date;
    ui::TextBox Txt_DepTime;

    // The altitude profile: heads of the three parts and of the four rows, and the boxes.
    ui::Frame Frame_Profile;
    ui::ControlArray<ui::Label> Lbl_Part, Lbl_Row;
    ui::ControlArray<ui::TextBox> Txt_MaxFL, Txt_MinFL, Txt_SPD, Txt_DIST;

    // Results, each beside its head.
    ui::ControlArray<ui::Label> Lbl_Head;
    ui::Label Lbl_GCD, Lbl_GDIST, Lbl_GCI, Lbl_ESAD, Lbl_WC, Lbl_EET;
    ui::Label Lbl_UWXUsed, Lbl_STATUS;

    ui::CommandButton Cmd_RestGC, Cmd_OK, Cmd_Cancel;
    ui::Label Lbl_REM, Label1;

    // The wind files of the runs, held open between legs.
    tracks::MttWinds winds;
    // The airway network of the runs, kept from one to the next while its files stand.
    tracks::MttNetwork network;
    // The profile boxes' figures as the search's steps read them.
    tracks::ProfileReader profile;
    // Brings back the ground-distance track; set by the result stage.
    std::function<void()> Reset_GDT;

    void Form_Load();
    void Cbo_ACFTType_Click();
    void Chk_UWX_Click();
    void Chk_Zero_Click();
    void File1_Click();
    void Txt_DepTime_LostFocus();
    void Cmd_OK_Click();
    void Cmd_Cancel_Click();
    void Cmd_RestGC_Click();

    // The value of a box's text (0 without a number), as the profile reads it.
    static double value_of(const ui::TextBox& box);

private:
    void design();
    void wire();
    // Enables and ticks "Proceed MTT" on long routes, else disables and clears it.
    void proceed_by_distance();
    // The first profile part that the great-circle distance reaches without a speed, 0 when
    // every such part has one.
    int part_without_speed() const;
    void lattice_esad();

    Program& p_;
    shared::LocalClock local_clock_;
};

} // namespace routebuilder
