/*
 * Builds the editor's modal dialog from four overlaid panels and uses the caption as its mode
 * switch. Run sets the caption, Showing brings the matching panel forward and prepares its boxes,
 * and Cmd_OK_Click reads the same caption to decide what to hand back. While the dialog is open,
 * change handlers refuse or cut bad input and lost-focus handlers put it in upper case. The two
 * buttons share ok_, which Run clears beforehand and returns once the dialog is hidden.
 */
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/first_character.h"

#include <algorithm>

#include "platform/fs/name_rule.h"
#include "platform/text/compare.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/text/trim.h"

namespace aircraft_editor {

namespace {

// Most characters one part of the ID may have; the ICAO part must have exactly this many before
// Part_Change composes the ID.
constexpr std::size_t kPartLength = 4;
// The panels in the button face, as the dialog and its labels are.
constexpr ui::Color kPanelFace = ui::RGB(192, 192, 192);

// The container is set before the move because the coordinates are meant within the panel, not the
// form.
void place(ui::Control& c, ui::Control& panel, int left, int top, int width, int height) {
    c.Container(&panel);
    c.Move(left, top, width, height);
}

} // namespace

// Each control is added to the form under its name before it is placed, and the handlers are wired
// last. They capture `this` and the addresses of member boxes, so they are valid only while this
// form stays where it is.
Frm_New::Frm_New(ui::Host& host, EditorLabels labels) : ui::Form(host, "Frm_New"), labels_(labels) {
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    BorderStyle(3);
    Move(0, 0, 5220, 2865);
    for (auto [panel, name] : {std::pair{&Pic_PERF, "Pic_PERF"},
                               {&Pic_ACLOAD, "Pic_ACLOAD"},
                               {&Pic_FLEET, "Pic_FLEET"},
                               {&Pic_MAIN, "Pic_MAIN"}}) {
        add(*panel, name);
        panel->Move(60, 60, 5040, 1920);
        panel->BorderStyle(0);
        panel->TabStop(false);
        panel->canvas().BackColor(kPanelFace);
    }
    // Designed side by side; the load puts them onto the performance panel's place.
    Pic_ACLOAD.Left(5160);
    // Each panel starts 5100 after the one before: its width of 5040 and a gap of 60, so 5160,
    // 10260, 15360.
    Pic_FLEET.Left(10260);
    Pic_MAIN.Left(15360);

    add(Lbl_Acfts, "Lbl_Acfts");
    add(Lst_ACFT, "Lst_ACFT");
    place(Lbl_Acfts, Pic_ACLOAD, 120, 60, 2400, 240);
    Lbl_Acfts.Caption("Aircrafts :");
    place(Lst_ACFT, Pic_ACLOAD, 120, 300, 4800, 1560);
    Lst_ACFT.ToolTipText("Select Aircraft to Open ..");

    add(Lbl_FleetID, "Lbl_FleetID");
    add(Txt_FLEETID, "Txt_FLEETID");
    place(Lbl_FleetID, Pic_FLEET, 120, 480, 3000, 240);
    Lbl_FleetID.Caption("Fleet ID [max 20]");
    place(Txt_FLEETID, Pic_FLEET, 120, 720, 3000, 315);
    Txt_FLEETID.ToolTipText("Immatriculation of Fleet-Aircraft e.g. HBIQE");

    add(Lbl_ACName, "Lbl_ACName");
    add(Txt_ACNAME, "Txt_ACNAME");
    add(Lbl_ICAO, "Lbl_ICAO");
    add(Txt_ICAO, "Txt_ICAO");
    add(Lbl_DSC, "Lbl_DSC");
    add(Txt_DSC, "Txt_DSC");
    add(Lbl_OPR, "Lbl_OPR");
    add(Txt_OPR, "Txt_OPR");
    add(Lbl_Format, "Lbl_Format");
    add(Txt_ACID, "Txt_ACID");
    add(Chk_FLEET, "Chk_FLEET");
    place(Lbl_ACName, Pic_MAIN, 120, 60, 3000, 240);
    Lbl_ACName.Caption("Aircraft Type [max 20]");
    place(Txt_ACNAME, Pic_MAIN, 120, 300, 3000, 315);
    Txt_ACNAME.ToolTipText("Description of Aircraft");
    place(Lbl_ICAO, Pic_MAIN, 120, 660, 960, 240);
    Lbl_ICAO.Caption("ICAO: (=4)");
    place(Txt_ICAO, Pic_MAIN, 120, 900, 840, 315);
    place(Lbl_DSC, Pic_MAIN, 1080, 660, 960, 240);
    Lbl_DSC.Caption("DESC: (2-4)");
    place(Txt_DSC, Pic_MAIN, 1080, 900, 840, 315);
    place(Lbl_OPR, Pic_MAIN, 2040, 660, 960, 240);
    Lbl_OPR.Caption("OPER: (4-2)");
    place(Txt_OPR, Pic_MAIN, 2040, 900, 840, 315);
    place(Lbl_Format, Pic_MAIN, 120, 1260, 3600, 240);
    Lbl_Format.Caption("Code Format : ICAO-DSC-OPR (tot max. 12)");
    place(Txt_ACID, Pic_MAIN, 120, 1500, 2760, 315);
    // The ID is put together from the three part boxes by Compose_ID, so it is not open to typing.
    // The box can still have the focus, which Showing and the Enter chain rely on.
    Txt_ACID.Locked(true);
    Txt_ACID.BackColor(ui::RGB(192, 192, 192));
    Txt_ACID.ToolTipText("Code used as ID : e.g. A310-322-SWR");
    place(Chk_FLEET, Pic_MAIN, 3120, 1500, 1800, 315);
    Chk_FLEET.Caption("Delete Fleet List..");

    add(Lbl_DescTitle, "Lbl_DescTitle");
    add(Txt_Desc, "Txt_Desc");
    add(Lbl_CodeTitle, "Lbl_CodeTitle");
    add(Txt_Code, "Txt_Code");
    add(Lbl_NCR, "Lbl_NCR");
    add(Lbl_RemTitle, "Lbl_RemTitle");
    add(Txt_Rem, "Txt_Rem");
    add(Chk_KAS, "Chk_KAS");
    add(Chk_KFU, "Chk_KFU");
    place(Lbl_DescTitle, Pic_PERF, 120, 60, 3000, 240);
    Lbl_DescTitle.Caption("Description [max 20]");
    place(Txt_Desc, Pic_PERF, 120, 300, 3000, 315);
    Txt_Desc.ToolTipText("Description of Performance Record e.g. HIGHSPEED CRUISE..");
    place(Lbl_CodeTitle, Pic_PERF, 120, 660, 1200, 240);
    Lbl_CodeTitle.Caption("Code  [=3]");
    place(Txt_Code, Pic_PERF, 120, 900, 840, 315);
    Txt_Code.ToolTipText("Default Code is NCR. For additional set use other e.g. HCR");
    place(Lbl_NCR, Pic_PERF, 1080, 945, 2040, 240);
    Lbl_NCR.Caption("use code <> [NCR] !");
    place(Lbl_RemTitle, Pic_PERF, 120, 1260, 3000, 240);
    Lbl_RemTitle.Caption("Remark  [max 30]");
    place(Txt_Rem, Pic_PERF, 120, 1500, 3000, 315);
    Txt_Rem.ToolTipText("Personal Remark");
    place(Chk_KAS, Pic_PERF, 3240, 300, 1680, 315);
    Chk_KAS.Caption("KTAS in 0/00");
    place(Chk_KFU, Pic_PERF, 3240, 660, 1680, 315);
    Chk_KFU.Caption("KFuel in 0/00");

    add(Cmd_Cancel, "Cmd_Cancel");
    add(Cmd_OK, "Cmd_OK");
    Cmd_Cancel.Caption("Cancel");
    // The buttons belong to the form and not to a panel. The panels end at 60 + 1920 = 1980, so at
    // 2040 the buttons stay visible whichever panel is in front.
    Cmd_Cancel.Move(1080, 2040, 1335, 375);
    Cmd_OK.Caption("O K");
    Cmd_OK.Move(2760, 2040, 1335, 375);

    on_load = [this] { Form_Load(); };
    Cmd_OK.on_click = [this] { Cmd_OK_Click(); };
    Cmd_Cancel.on_click = [this] { Cmd_Cancel_Click(); };
    // A double click on an entry selects and confirms in one step, by the same path as O K.
    Lst_ACFT.on_dbl_click = [this] { Cmd_OK_Click(); };
    // `part` is captured by value since the loop variable is gone when the handler runs; the box
    // it points to is a member and remains.
    for (ui::TextBox* part : {&Txt_ICAO, &Txt_DSC, &Txt_OPR}) {
        part->on_change = [this, part] { Part_Change(*part); };
        part->on_lost_focus = [this, part] { Part_LostFocus(*part); };
    }
    Txt_Rem.on_change = [this] { Length_Check(Txt_Rem, "REMARK", 30); };
    // The description field of a performance header has 22 columns.
    Txt_Desc.on_change = [this] { Description_Check(); };
    Txt_Code.on_change = [this] { Code_Check(); };
    // A fleet record keeps its fleet ID in 20 columns.
    Txt_FLEETID.on_change = [this] { Length_Check(Txt_FLEETID, "FLEET ID", 20); };
    // Cmd_OK_Click repeats the upper-casing for the panel in use, so the result does not depend on
    // the box having lost the focus.
    for (ui::TextBox* box : {&Txt_Desc, &Txt_Code, &Txt_Rem, &Txt_FLEETID})
        box->on_lost_focus = [this, box] { Upper(*box); };
    Txt_ACNAME.on_change = [this] { Name_Check(); };
    // The limit of 20 is applied on leaving the box, after trimming, so blanks around the name do
    // not count towards it.
    Txt_ACNAME.on_lost_focus = [this] { Trim_Upper_Check(Txt_ACNAME, "NAME", 20); };
    Txt_ACID.on_lost_focus = [this] { Trim_Upper_Check(Txt_ACID, "ID", 12); };
    // Enter walks through the boxes of a panel and ends on O K. It only moves the focus there; a
    // further key or click has to press the button.
    Enter_To(Txt_ACNAME, Txt_ACID);
    Enter_To(Txt_Desc, Txt_Code);
    Enter_To(Txt_Code, Txt_Rem);
    Enter_To(Txt_ACID, Cmd_OK);
    Enter_To(Txt_Rem, Cmd_OK);
    Enter_To(Txt_FLEETID, Cmd_OK);
}

// Stacks the panels on the performance panel's rectangle. That panel is in front until Showing
// chooses by caption.
void Frm_New::Form_Load() {
    center_on_screen();
    for (ui::PictureBox* p : {&Pic_ACLOAD, &Pic_FLEET, &Pic_MAIN})
        p->Move(Pic_PERF.Left(), Pic_PERF.Top(), Pic_PERF.Width(), Pic_PERF.Height());
    Pic_PERF.ZOrder(0);
}

// GET CRUISE is left out although it uses the same list panel, because its choice is not written
// to a label by O K.
bool Frm_New::is_list_caption() const {
    const std::string& c = Caption();
    return c == kOpenCaption || c == kDeleteCaption || c == kExportCaption || c == kImportCaption;
}

// Load comes first so that the panels are stacked before Showing picks one. ok_ is cleared on
// every run, so an earlier O K cannot count for this one.
bool Frm_New::Run(std::string_view caption) {
    Load();
    Caption(std::string(caption));
    ok_ = false;
    Showing();
    ShowModal();
    return ok_;
}

// A caption that matches none of the constants gets the performance panel. There only the remark
// is cleared; description and code keep what they held, and so do the three ID parts on the
// aircraft panel.
void Frm_New::Showing() {
    const std::string& c = Caption();
    if (is_list_caption() || c == kGetCruiseCaption) {
        // The cruise files are listed where the aircraft are.
        Pic_ACLOAD.ZOrder(0);
    } else if (c == kNewCaption || c == kSaveAsCaption) {
        const bool save_as = c == kSaveAsCaption;
        Chk_FLEET.Visible(save_as);
        Pic_MAIN.ZOrder(0);
        // Save As proposes the open aircraft's name: the first 20 characters of the main record
        // without the blanks that fill the field. An empty record gives an empty name.
        Txt_ACNAME.Text(save_as
                            ? std::string(shared::RTrim(labels_.Lbl_MAIN.Caption().substr(
                                  0, std::min<std::size_t>(20, labels_.Lbl_MAIN.Caption().size()))))
                            : std::string());
        Txt_ACID.Text("");
        (save_as ? Txt_ACID : Txt_ACNAME).SetFocus();
    } else if (c == kFleetCaption) {
        Pic_FLEET.ZOrder(0);
        Txt_FLEETID.Text("");
        Txt_FLEETID.SetFocus();
    } else {
        Pic_PERF.ZOrder(0);
        Txt_Rem.Text("");
        Txt_Desc.SetFocus();
    }
}

// The highest z-order wins. The comparison is strict, so on a tie the panel looked at first stays,
// beginning with Pic_PERF.
const ui::PictureBox& Frm_New::front_panel() const {
    const ui::PictureBox* front = &Pic_PERF;
    for (const ui::PictureBox* p : {&Pic_ACLOAD, &Pic_FLEET, &Pic_MAIN})
        if (p->z_order() > front->z_order()) front = p;
    return *front;
}

// The branches follow those of Showing and must be kept in step with them: a new caption needs a
// case in both, or it is treated as a performance record.
void Frm_New::Cmd_OK_Click() {
    const std::string& c = Caption();
    const bool list_caption = is_list_caption();
    // With no entry selected the index is negative and the choice is an empty string, which then
    // replaces the label's text.
    auto chosen = [this] {
        return Lst_ACFT.ListIndex() >= 0 ? Lst_ACFT.List(Lst_ACFT.ListIndex()) : std::string();
    };
    // With an empty list the label keeps its text. The later test of list_caption then catches the
    // case, so that it does not fall through to the performance boxes.
    if ((c == kOpenCaption || c == kDeleteCaption) && Lst_ACFT.ListCount() > 0) {
        labels_.Lbl_ACID.Caption(chosen());
    } else if ((c == kExportCaption || c == kImportCaption) && Lst_ACFT.ListCount() > 0) {
        labels_.Lbl_EXP.Caption(chosen());
    } else if (c == kNewCaption || c == kSaveAsCaption) {
        Upper(Txt_ACNAME);
        Upper(Txt_ACID);
    } else if (c == kFleetCaption) {
        Upper(Txt_FLEETID);
    } else if (c == kGetCruiseCaption || list_caption) {
        // Nothing to hand back.
    } else {
        Upper(Txt_Desc);
        Upper(Txt_Code);
        Upper(Txt_Rem);
        // A shorter code would keep the template's last letters in the file name.
        if (!Txt_Code.Text().empty() && Txt_Code.Text().size() < 3) {
            // The dialog closes with O K after this message too, so a caller can find Txt_Code
            // empty and has to allow for it.
            host().MsgBox("   Illegal Set-Name: 3 characters needed !   ", ui::vbCritical,
                          "DATA ERROR!");
            Txt_Code.Text("");
        }
    }
    // Runs for every caption, including those that did not write the label.
    labels_.Lbl_ACID.Caption(std::string(shared::Trim(labels_.Lbl_ACID.Caption())));
    ok_ = true;
    Hide();
}

void Frm_New::Cmd_Cancel_Click() {
    ok_ = false;
    Hide();
}

void Frm_New::Upper(ui::TextBox& box) {
    box.Text(platform::text::to_upper(box.Text()));
}

// A text of exactly `limit` characters passes. The cut text passes as well, so a change event
// raised by the assignment does not repeat the message.
void Frm_New::Length_Check(ui::TextBox& box, std::string_view what, std::size_t limit) {
    if (box.Text().size() <= limit) return;
    host().MsgBox(std::string(what) + " to long :  Max. Length = " + std::to_string(limit) +
                      " !   ",
                  ui::vbCritical, "STRING TO LONG!");
    box.Text(box.Text().substr(0, limit));
}

// The cut comes first, so a typed NCRX becomes NCR and is then refused as the default's code.
void Frm_New::Code_Check() {
    Length_Check(Txt_Code, "CODE", 3);
    // The set code names the list's file as an ID names the aircraft's, and it is looked up by
    // a pattern of it; the dot and the blank would split the name.
    if (Refused_Characters(Txt_Code, "Set-Name", ". ")) return;
    if (Txt_Code.Text() != "NCR") return;
    host().MsgBox("   Illegal Set-Name: NCR in use as Default !   ", ui::vbCritical);
    Txt_Code.Text("");
}

void Frm_New::Trim_Upper_Check(ui::TextBox& box, std::string_view what, std::size_t limit) {
    box.Text(platform::text::to_upper(shared::Trim(box.Text())));
    Length_Check(box, what, limit);
}

void Frm_New::Name_Check() {
    // The name opens the aircraft file; the box takes blanks off its start when it is left.
    const std::string& name = Txt_ACNAME.Text();
    // Leading blanks are skipped because Trim_Upper_Check removes them later; the character after
    // them is the one that will open the file.
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return;
    if (!First_Character_Usable(host(), std::string_view(name).substr(first), "Name",
                                "Aircraft File"))
        Txt_ACNAME.Text("");
}

void Frm_New::Description_Check() {
    Length_Check(Txt_Desc, "DESCRIPTION", 22);
    // The description opens the list's header, the first line of its file.
    if (!First_Character_Usable(host(), Txt_Desc.Text(), "Description", "Performance File"))
        Txt_Desc.Text("");
}

// True means that the box has been emptied, so the caller must stop working on its text.
bool Frm_New::Refused_Characters(ui::TextBox& box, std::string_view what, std::string_view also) {
    const std::string refused =
        std::string(aircraft::kIdRefusedInNewCharacters) + std::string(also);
    // The one rule for a name that becomes a file's: a control character (a TAB) is as unfit
    // as the characters named.
    const std::string& text = box.Text();
    // Only an unfit character that is not in `refused` counts here; one in the list can be named
    // in the message itself.
    const bool control = std::any_of(text.begin(), text.end(), [&refused](char c) {
        return platform::fs::is_unfit_name_char(c) && refused.find(c) == std::string::npos;
    });
    if (!control && text.find_first_of(refused) == std::string::npos) return false;
    std::string named;
    // Joins the characters with blanks and puts "or" before the last. For a set code the list ends
    // in ". or blank", from the two characters in `also`.
    for (std::size_t i = 0; i < refused.size() && !control; ++i) {
        if (i > 0) named += i + 1 == refused.size() ? " or " : " ";
        named += refused[i] == ' ' ? std::string("blank") : std::string(1, refused[i]);
    }
    if (control) named = "control character";
    host().MsgBox("   Illegal " + std::string(what) + ": no " + named + " !   ", ui::vbCritical,
                  "DATA ERROR!");
    box.Text("");
    return true;
}

// Refusal comes before the cut, so a bad character in fifth place still empties the box. An
// overlong part is cut to four without a message.
void Frm_New::Part_Change(ui::TextBox& box) {
    // The ID names the aircraft's files and is looked up by a pattern of it.
    if (Refused_Characters(box, "ID", "")) return;
    if (box.Text().size() > kPartLength) box.Text(box.Text().substr(0, kPartLength));
    // A complete ID is composed while typing: A310, 322 and SWR give 4 + 3 + 3 and two hyphens,
    // the full 12. Description and operator may also split their six as 2 + 4 or 4 + 2.
    if (Txt_ICAO.Text().size() == kPartLength &&
        Txt_DSC.Text().size() + Txt_OPR.Text().size() == 6) {
        Upper(box);
        Compose_ID();
    }
}

void Frm_New::Part_LostFocus(ui::TextBox& box) {
    Upper(box);
    Compose_ID();
}

// Both hyphens are written whatever the parts hold, so leaving a part box with all three empty
// gives "--". Completeness is not checked here.
void Frm_New::Compose_ID() {
    Txt_ACID.Text(
        platform::text::to_upper(Txt_ICAO.Text() + "-" + Txt_DSC.Text() + "-" + Txt_OPR.Text()));
}

// The handler keeps a reference to `next`, which must live as long as the box; the controls passed
// are members of this form.
void Frm_New::Enter_To(ui::TextBox& box, ui::Control& next) {
    box.on_key_press = [&next](int& key_ascii) {
        if (key_ascii != ui::vbKeyReturn) return;
        // Zeroing the code swallows the key, so the box does not handle the Enter as well.
        key_ascii = 0;
        next.SetFocus();
    };
}

} // namespace aircraft_editor
