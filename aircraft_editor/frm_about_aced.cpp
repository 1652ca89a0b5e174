/*
 * Gives the shared about box the aircraft editor's own layout and fills it in when it loads. The
 * constructor sets design texts and positions and hooks Form_Load to the load event. Form_Load
 * then replaces the caption, version, title and year with those of the running program, and runs
 * the working-folder step on the way.
 */
#include "aircraft_editor/frm_about_aced.h"

#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/windows/frm_xvkhello.h"

namespace aircraft_editor {

frmAboutACED::frmAboutACED(ui::Host& host, shared::AboutIdentity identity, ValueReader read_value,
                           std::function<int()> year,
                           std::function<std::int32_t()> set_working_folder)
    : shared::frmAbout(host, "frmAboutACED", std::move(identity), std::move(read_value),
                       std::move(year)),
      set_working_folder_(std::move(set_working_folder)) {
    unavailable_text_ = "Systeminformationen sind momentan nicht verf\xFC"
                        "gbar";
    Caption("Info zu meiner Anwendung");
    Move(2340, 1935, 4290, 3375);
    add(picIcon, "picIcon");
    add(Lbl_CR, "Lbl_CR");
    add(Line1, "Line1");
    add(Line1_Inset, "Line1_Inset");
    Image1.Visible(false);
    picIcon.Move(240, 240, 540, 540);
    lblTitle.Caption("Name der Anwendung");
    lblTitle.Alignment(ui::vbLeftJustify);
    lblTitle.FontSize(9.75);
    lblTitle.FontItalic(false);
    lblTitle.Move(1050, 240, 3000, 300);
    lblVersion.Alignment(ui::vbLeftJustify);
    lblVersion.Move(1050, 600, 3000, 240);
    lblDescription.Caption("Aircraft Editor for Travenor 2003");
    lblDescription.Alignment(ui::vbLeftJustify);
    lblDescription.Move(1050, 1020, 3000, 300);
    Lbl_CR.Caption(shared::kYearText);
    Lbl_CR.FontName("Small Fonts");
    Lbl_CR.FontSize(6.75);
    Lbl_CR.Move(1050, 1380, 3000, 210);
    // The two strips touch: the grey one covers 1920 to 1935 and the white one 1935 to 1965, which
    // gives the etched look. Move them together.
    Line1.BackColor(ui::vbWhite);
    Line1.Move(120, 1935, 3960, 30);
    Line1_Inset.BackColor(ui::RGB(128, 128, 128));
    Line1_Inset.Move(120, 1920, 3960, 15);
    cmdSysInfo.Move(360, 2160, 1620, 375);
    cmdOK.Caption("OK");
    cmdOK.Move(2280, 2160, 1620, 375);
    on_load = [this] { Form_Load(); };
}

void frmAboutACED::Form_Load() {
    const shared::AboutIdentity& id = identity();
    Caption("Info zu " + id.title);
    lblVersion.Caption(shared::Version_Label(id.major, id.minor, id.revision));
    lblTitle.Caption(id.title);
    // The function may be empty, and calling an empty std::function would throw, so it is tested
    // first. A negative result is only reported; the box still loads and shows the year.
    if (set_working_folder_ && set_working_folder_() < 0)
        host().MsgBox("Could not set the correct Application Path!   ", ui::vbCritical,
                      "SET PATH ERROR");
    Lbl_CR.Caption(shared::Year_Label(current_year()));
}

} // namespace aircraft_editor
