// frm_ACFTED: the aircraft editor's main window. It holds one open aircraft at a time in its
// stores (labels, the fleet list, the performance lists), offers the file commands, and keeps
// the change flags that decide what REC_SAVE writes before every switch.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_save.h"
#include "shared/aircraft/record_dictionary.h"
#include "shared/container/container_reader.h"

namespace aircraft_editor {

class Program;

inline constexpr std::string_view kTitle = "XVK - AIRCRAFT EDITOR";
inline constexpr std::size_t kPasswordLength = 30; // the author record keeps 30 characters
inline constexpr int kItemSlots = 28;              // item editors of a record screen
inline constexpr int kItemRows = 14;               // slots per column
inline constexpr std::string_view kMainScreen = " MAIN RECORD : ";
inline constexpr std::string_view kFleetScreen = " FLEET RECORD : ";
inline constexpr std::string_view kStopsScreen = " STOPS/EROPS RECORD : ";

class frm_ACFTED : public ui::Form {
public:
    explicit frm_ACFTED(Program& prg);

    // Menus.
    ui::Menu mnu_File, mnu_New, mnu_f1, mnu_load, mnu_save, mnu_save_as, mnu_f2, mnu_ENC, mnu_f3,
        mnu_Acft_del, mnu_f4, mnu_ACFTImp, mnu_AcftEXP, mnu_f5, mnu_end;
    ui::Menu mnu_Fleet, mnu_Fleet_New, mnu_Fleet_Del, mnu_fl1, mnu_fleet_to;
    ui::Menu mnu_Perf, mnu_CRUNew, mnu_p1, mnu_CLINew, mnu_DECNew, mnu_FLSNew, mnu_HLDNew;
    ui::Menu mnu_Help, mnu_about, mnu_QHelp;

    // The selection frame.
    ui::Frame Frame_FLEET;
    ui::CommandButton Cmd_MAIN, Cmd_EROPS, Cmd_PERF, Cmd_Save;
    ui::Label Lbl_FleetSelect;
    ui::ComboBox Cbo_FLEET; // the fleet records, one whole record per entry, sorted
    // The editing area: the record screens and the performance frame at one place.
    ui::Frame Frame_ITEMS;
    ui::ControlArray<ui::Label> Lbl_ITEMS;   // 0-13 on the left, 14-27 on the right
    ui::ControlArray<ui::TextBox> Txt_ITEMS; // the item editors
    ui::Frame Frame_REC;
    ui::Label Lbl_PerfLists;
    ui::ListBox Lst_PERFED; // the first line of every file of the aircraft folder
    ui::ListBox Lst_VAL;    // the value lines of the open performance list
    ui::Label Lbl_ENG;
    ui::TextBox Txt_ENG; // the engine-count factor of the open list (header column 32)
    ui::CommandButton Cmd_RECDel;
    ui::ControlArray<ui::Label> Lbl_FORMAT; // the column label over box i
    ui::ControlArray<ui::TextBox> Txt_PER;  // one value box per column
    ui::Label Lbl_RemTitle, Lbl_REM;
    ui::CheckBox Chk_Keep;
    ui::CommandButton Cmd_ADD, Cmd_APPLY;
    // The bottom line.
    ui::Label Lbl_ACID, Lbl_Author, Lbl_Password;
    ui::TextBox Txt_AUTHOR, Txt_PW;
    ui::CommandButton Cmd_GETFILE, Cmd_EXIT;
    // Hidden stores, outside the visible part of the window.
    ui::PictureBox Pic_DBG;
    ui::Label Lbl_ACPATH, Lbl_MAIN, Lbl_EROP, Lbl_REC, Lbl_EXP;
    ui::ListBox Lst_SORT;

    // The window's values.
    std::string RC;      // the record whose screen is shown
    std::string FT;      // the column labels of the open performance list
    std::string PERFILE; // the header of the open performance list
    std::string UPASSW;  // the aircraft password, upper case; empty when none
    int dchanged = 0;    // 0 nothing to keep, 1 aircraft records, 2 the open performance list
    int reced = 0;       // 1: the next REC_SAVE writes without asking
    int status = 0;      // 0 a record screen in front, 1 the performance frame

    // The aircraft ID whose folder Lbl_ACPATH names; empty while no aircraft is open.
    const std::string& open_id() const { return open_id_; }

    void Form_Load();
    void Form_Unload(int& cancel);
    void Form_KeyDown(int& key_code, int shift);

    // Open, save, keep changes.
    void mnu_load_Click();
    // Lets the user choose an aircraft and opens it; `ok` becomes -1 when one was opened.
    void LOAD_ACFT(std::int16_t& ok);
    void ACFT_SAVE();
    // False when a write failed or was refused (told): the caller stays where it is, with the
    // changes still pending.
    bool REC_SAVE();
    void Cmd_Save_Click();

    // New, save as, delete, the encode mark and the password.
    void mnu_New_Click();
    void mnu_save_as_Click();
    void mnu_Acft_del_Click();
    void mnu_ENC_Click();
    void Txt_PW_Change();

    // The screens as far as the open and the save need them: the record shown in RC, and the
    // performance list opened into PERFILE and Lst_VAL.
    void Cmd_MAIN_Click();
    void Cbo_FLEET_Click();
    void Cmd_EROPS_Click();
    void Cmd_PERF_Click();
    void Lst_PERFED_Click();

    // The item editors of the record screens.
    void Txt_ITEMS_GotFocus(int index);
    void Txt_ITEMS_KeyPress(int index, int& key_ascii);
    void Txt_ITEMS_LostFocus(int index);
    void Cmd_GETFILE_Click();
    void Cmd_GETFILE_LostFocus();

    // The fleet commands.
    void mnu_Fleet_New_Click();
    void mnu_Fleet_Del_Click();
    void mnu_fleet_to_Click();

    // The engine multiplier and DEL LINE of the performance frame.
    void Txt_ENG_LostFocus();
    void Cmd_RECDel_Click();

    // The value lines of the performance frame.
    void Lst_VAL_Click();
    void Txt_PER_Change(int index);
    void Txt_PER_KeyDown(int index, int& key_code, int shift);
    void Lst_SORT_GotFocus();
    void Cmd_ADD_Click();
    void Cmd_APPLY_Click();
    // The line the boxes give; none when a value does not fit its field (told).
    std::optional<std::string> PERF_LINE();

    // The five new-list commands of the PERFORMANCE menu; `type` as "CRS".
    void New_List(std::string_view type, std::string_view caption);
    void ADD_PERF();

    // EXPORT and IMPORT Aircraft.
    void mnu_AcftEXP_Click();
    void mnu_ACFTImp_Click();
    // The open aircraft read again from its files after an import replaced them.
    // `given`: the passwords given during the import, not asked again.
    void Reload_After_Import(const std::vector<std::string>& given);

    void Help();

private:
    void Layout();
    void Wire();
    // Every store of the aircraft empty, the frames and save commands disabled: the state after
    // start-up and after a failed open.
    void Clear_Aircraft();
    // Tells why the dictionary cannot serve and ends the program.
    void Stop_Without_Dictionary(const std::string& text);
    // `known`: passwords the user has given for this aircraft already, not asked again.
    bool Read_Into_Stores(const std::string& id, const std::vector<std::string>& known = {});
    // The records of the stores as the file layer takes them.
    aircraft::AircraftFile Records() const;
    // Adds the aircraft file in full to `files`; `main` becomes the main record with its
    // completeness mark. False (told) when the records cannot be saved.
    bool Add_Aircraft_File(std::vector<aircraft::FileWrite>& files, std::string& main);
    // Writes every file or none (told); with `main` given, the aircraft file was among them.
    bool Write_Files(const std::vector<aircraft::FileWrite>& files, const std::string& main);
    // REC_SAVE's work; false when a write failed or was refused (told).
    bool Keep_Changes();
    // The value typed into the box that has the focus, stored as its LostFocus would.
    void Take_Edited_Value();
    // The encode mark or the password differs from what the aircraft file holds.
    bool Protection_Changed() const;
    // Declined changes: the records, the open list and the protection as the files hold them.
    void Restore_From_Files();
    // The record screen in front shows its store again.
    void Refresh_Record_Screen();
    // Item `index` formed from its box into RC and RC into its store.
    void Store_Item(int index);
    // The engine multiplier box into column 32 of PERFILE.
    void Store_Multiplier();
    // Opens the list selected in Lst_PERFED, without asking about the one left.
    void Open_Selected_List();
    // The file a new list's header names in columns 24-30, when it is a plain file name of the
    // aircraft folder; otherwise none, and the refusal is told.
    std::optional<std::string> Listed_File(std::string_view header, bool tell);
    // The file of row `row` of Lst_PERFED when `header` (the row's, or the open list's) names
    // that file itself: a performance list. Any other file of the folder (notes, an empty
    // file, a header naming another file) is none, and with `tell` it is named by its own name.
    std::optional<std::string> Row_File(int row, std::string_view header, bool tell);
    void Tell(const aircraft::FileProblem& p);
    // A password answer: at most 30 characters, else the length message and none.
    std::optional<std::string> Password_Answer(const std::optional<std::string>& answer);
    // The performance editor with no list open: no value lines, no header or labels, the boxes
    // hidden, ADD, APPLY, DEL LINE and the multiplier disabled, no row of Lst_PERFED chosen.
    // Every path that leaves a list without opening another ends here.
    void Close_List();
    // A list is open in PERFILE and the performance screen shows it: only then do ADD, APPLY
    // and DEL LINE change it.
    bool List_Shown() const;
    // Asks for each password in turn; false (told) when an answer is refused or cancelled.
    bool Passwords_Given(const std::vector<std::string>& passwords);
    // The passwords of the aircraft file of `id` given, or none needed.
    bool Aircraft_Password_Given(const std::string& id);
    // For an import: before a file of a protected aircraft is replaced, its password; the
    // passwords given are added to `given`.
    shared::container::BeforeFile
    Import_Password_Check(std::shared_ptr<std::vector<std::string>> given);
    // Labels and boxes of the open list from PERFILE; FT follows.
    void Lay_Out_Boxes();
    // 6 for a number column, 3 for a correction column.
    int Box_Width(int index) const;
    std::vector<std::string> Field_Labels() const;
    // Shows a record screen with `record` in RC; the caller has run REC_SAVE.
    void Show_Record_Screen(std::string_view caption, std::string record);
    // The STOPS/EROPS record, or a new blank one when the aircraft has none.
    std::string Stops_Record() const;
    // The definitions of the kind whose caption Frame_ITEMS shows (empty without dictionary).
    const std::vector<aircraft::ItemDefinition>& Screen_Items() const;
    // The value of item `index` formed from its box; none when refused (told).
    std::optional<std::string> Item_Value(const aircraft::ItemDefinition& item,
                                          const std::string& typed);
    // GET FILE disabled, no cruise-file item to serve.
    void Forget_Cruise_Item();
    // Puts RC back into the store of the screen shown.
    void Store_RC();
    // The kind of record the screen in front edits.
    aircraft::RecordKind Screen_Kind() const;
    // Adds a fleet record, selects the last entry and sets the flags of a fleet command.
    void Add_Fleet_Record(const std::string& record);
    // A new fleet ID that the readers would take for another kind is refused (told).
    bool Fleet_ID_Usable(const aircraft::FleetRecord& record);

    Program& prg_;
    std::string open_id_;
    // The protection of the aircraft file as it lies on disk.
    bool saved_encoded_ = false;
    // The encode mark was set by a password typed while it was off: clearing the password takes
    // it off again.
    bool enc_by_password_ = false;
    std::string saved_password_;
    // A selection put back in code after a refused switch raises no switch of its own.
    bool reselecting_ = false;
    int list_row_ = -1;                   // the row of Lst_PERFED whose list is open
    std::vector<std::string> list_files_; // the file of each row of Lst_PERFED
    int fleet_row_ = -1;       // the entry of Cbo_FLEET whose record the fleet screen shows
    std::string new_template_; // the header template a new list is made from
    int cruise_item_ = -1;     // the cruise-file item box that last had the focus
};

} // namespace aircraft_editor
