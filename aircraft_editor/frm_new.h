// Frm_New: the aircraft editor's one small modal dialog. The caption chosen by the caller picks
// the panel in front and what O K does; the result stays in a label of the editor window or in
// the dialog's own boxes, where the caller reads it afterwards.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"

namespace aircraft_editor {

inline constexpr std::string_view kOpenCaption = "OPEN AIRCRAFT";
inline constexpr std::string_view kDeleteCaption = "DELETE AIRCRAFT";
inline constexpr std::string_view kExportCaption = "EXPORT AIRCRAFT";
inline constexpr std::string_view kImportCaption = "IMPORT AIRCRAFT";
inline constexpr std::string_view kNewCaption = "NEW AIRCRAFT";
inline constexpr std::string_view kSaveAsCaption = "SAVE AIRCRAFT AS ..";
inline constexpr std::string_view kFleetCaption = "NEW FLEET RECORD";
inline constexpr std::string_view kGetCruiseCaption = "GET CRUISE";

// The labels of the editor window that the dialog writes and reads.
struct EditorLabels {
    ui::Label& Lbl_ACID;       // the chosen aircraft ID comes back here
    ui::Label& Lbl_EXP;        // the export or import choice
    const ui::Label& Lbl_MAIN; // the open aircraft's main record
};

class Frm_New : public ui::Form {
public:
    Frm_New(ui::Host& host, EditorLabels labels);

    // The four panels at one place; only the one in front is seen.
    ui::PictureBox Pic_ACLOAD, Pic_FLEET, Pic_MAIN, Pic_PERF;
    // List panel.
    ui::Label Lbl_Acfts;
    ui::ListBox Lst_ACFT;
    // Fleet panel.
    ui::Label Lbl_FleetID;
    ui::TextBox Txt_FLEETID;
    // Aircraft panel.
    ui::Label Lbl_ACName, Lbl_ICAO, Lbl_DSC, Lbl_OPR, Lbl_Format;
    ui::TextBox Txt_ACNAME, Txt_ICAO, Txt_DSC, Txt_OPR, Txt_ACID;
    ui::CheckBox Chk_FLEET;
    // Performance panel.
    ui::Label Lbl_DescTitle, Lbl_CodeTitle, Lbl_NCR, Lbl_RemTitle;
    ui::TextBox Txt_Desc, Txt_Code, Txt_Rem;
    ui::CheckBox Chk_KAS, Chk_KFU;
    ui::CommandButton Cmd_Cancel, Cmd_OK;

    // Sets the caption, runs the showing steps and shows the dialog modally. True when O K
    // closed it: the callers of the text panels act only then, so Cancel never creates or
    // copies anything, whatever the boxes hold.
    bool Run(std::string_view caption);
    bool ok_pressed() const { return ok_; }

    // The panel in front (for the callers' checks and the tests).
    const ui::PictureBox& front_panel() const;

    void Form_Load();
    void Showing();
    void Cmd_OK_Click();
    void Cmd_Cancel_Click();

private:
    // A name whose first character has a code of 128 or more is refused (told).
    void Name_Check();
    // The description: at most 22 characters, and no such first character either.
    void Description_Check();
    // A part of the ID holding a character no ID may hold is refused (told).
    void Part_Change(ui::TextBox& box);
    // A box naming files (an ID part, a set code) holding a character that no new aircraft ID
    // holds, or one of `also`, is emptied with the message naming `what` and the characters.
    bool Refused_Characters(ui::TextBox& box, std::string_view what, std::string_view also);
    void Part_LostFocus(ui::TextBox& box);
    void Compose_ID();
    // The length family: a text over `limit` characters gives the message naming `what` and is
    // cut to its first `limit`.
    void Length_Check(ui::TextBox& box, std::string_view what, std::size_t limit);
    void Code_Check();
    void Upper(ui::TextBox& box);
    void Trim_Upper_Check(ui::TextBox& box, std::string_view what, std::size_t limit);
    void Enter_To(ui::TextBox& box, ui::Control& next);
    bool is_list_caption() const;

    EditorLabels labels_;
    bool ok_ = false;
};

} // namespace aircraft_editor
