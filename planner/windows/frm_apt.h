// The airport picker: the main program's one dialog for choosing an airport, by ICAO code,
// IATA code or name, from the airport list it holds for every window.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"

namespace planner {

class Program;

inline constexpr int kAptCompact = 1800;  // height with the search boxes and OK
inline constexpr int kAptExtended = 3120; // height with the match list below them

class Frm_APT : public ui::Form {
public:
    // `airports` is the airport list of the program (filled by the airport loader); `load_list`
    // loads it when the picker is activated with it empty.
    Frm_APT(Program& program, ui::ComboBox& airports, std::function<void()> load_list);

    ui::ComboBox& cboAPT;
    ui::TextBox txtICAO, TxtIATA, txtAPTName;
    ui::ListBox Lst_APT;
    ui::CommandButton Cmd_OK;
    ui::Label Lbl_ICAO, Lbl_IATA, Lbl_NAME; // what each search box takes

    // Where OK writes for the targets of the other windows (9 schedule planner departure,
    // 10 its destination, 11 the in-flight dialog, 12 the stops editor); unset, nothing.
    std::function<void(int target, const std::string& text)> target_writer;

    void Form_Load();
    void Form_Activate();
    void txtICAO_Change();
    void TxtIATA_Change();
    void txtAPTName_KeyDown(int& key_code, int shift);
    void Lst_APT_Click();
    void Lst_APT_LostFocus();
    void Cmd_OK_Click();

private:
    // The code search of the ICAO and IATA boxes: `width` characters compared at `column`.
    void Code_Search(ui::TextBox& box, int column, int width);

    Program& prg_;
    std::function<void()> load_list_;
    std::string key_;
    int last_match_ = -1;
    bool clearing_ = false; // the box is emptied by the search itself
};

} // namespace planner
