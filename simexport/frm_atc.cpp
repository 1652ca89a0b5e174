/*
 * Sets up the dialog entirely in its constructor, adding each control to the form before placing
 * it.
 */
#include "simexport/frm_atc.h"

namespace simexport {

FrmATC::FrmATC(ui::Host& host) : ui::Form(host, "FrmATC") {
    Caption("  ATC-COM FREQUENCY");
    Move(0, 0, 3360, 1500);
    ControlBox(false);
    add(Txt_ATC, "Txt_ATC");
    Txt_ATC.Move(240, 360, 1575, 375);
    add(Cmd_AtcOK, "Cmd_AtcOK");
    Cmd_AtcOK.Caption("O K");
    Cmd_AtcOK.Move(2040, 300, 975, 495);
}

} // namespace simexport
