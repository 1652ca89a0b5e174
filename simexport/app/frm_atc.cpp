/*
 * Builds the small frequency dialog and places it on load. The Enter key in the box and the button
 * both run Cmd_AtcOK_Click, which hides the form on an accepted value or else empties the box and
 * keeps it open.
 */
#include "simexport/app/frm_atc.h"

#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/numbers/val.h"
#include "simexport/freq/freq_text.h"

namespace simexport {

FrmATC::FrmATC(ui::Host& host) : ui::Form(host, "FrmATC") {
    Caption("  ATC-COM FREQUENCY");
    Move(0, 0, 3360, 1500);
    BorderStyle(4); // fixed tool window
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    BackColor(ui::RGB(0, 120, 215)); // the system's highlight colour
    add(Txt_ATC, "Txt_ATC");
    Txt_ATC.Move(240, 360, 1575, 375);
    add(Cmd_AtcOK, "Cmd_AtcOK");
    Cmd_AtcOK.Caption("O K");
    Cmd_AtcOK.Move(2040, 300, 975, 495);

    on_load = [this] { Form_Load(); };
    on_activate = [this] { Txt_ATC.SetFocus(); };
    Txt_ATC.on_key_down = [this](int& key_code, int /*shift*/) {
        if (key_code == 13) Cmd_AtcOK_Click();
    };
    Cmd_AtcOK.on_click = [this] { Cmd_AtcOK_Click(); };
}

void FrmATC::Form_Load() {
    const ui::Host& h = host();
    // Two thirds of the free width puts it right of centre: a 15360 twip screen and a width of
    // 3360 give 8000.
    Move((h.screen_width() - Width()) * 2 / 3, (h.screen_height() - Height()) / 2, Width(),
         Height());
}

void FrmATC::Cmd_AtcOK_Click() {
    const double f = shared::Plain_Val(Txt_ATC.Text());
    if (f >= 118 && f < 136) {
        Txt_ATC.Text(FREQOUT(f));
        Hide();
        return;
    }
    Txt_ATC.Text("");
    Txt_ATC.SetFocus();
}

} // namespace simexport
