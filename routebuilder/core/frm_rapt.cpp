/*
 * Lays out the airport picker once, in the constructor: each control is added under its name, then
 * captioned and placed in twips. No handler is attached and no list is filled here.
 */
#include "routebuilder/core/frm_rapt.h"

namespace routebuilder {

Frm_RAPT::Frm_RAPT(ui::Host& host) : ui::Form(host, "Frm_RAPT") {
    Caption("SELECT AIRPORTS");
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    // Opens at the extended height, 3120, which takes in Lst_APT with its lower edge at 1440 +
    // 1140 = 2580.
    Move(0, 0, 4590, kRaptExtended);
    // A fixed pitch keeps the columns of the airport entries lined up in both lists.
    const ui::Font courier9{"Courier New", 9};
    add(cboAPT, "cboAPT");
    cboAPT.Style(ui::vbComboDropdownList);
    cboAPT.Font(courier9);
    cboAPT.ToolTipText("Select Airport ...");
    cboAPT.Move(120, 120, 4320, 315);
    add(Lbl_ICAO, "Lbl_ICAO");
    add(Lbl_IATA, "Lbl_IATA");
    add(Lbl_NAME, "Lbl_NAME");
    Lbl_ICAO.Caption("ICAO:");
    Lbl_IATA.Caption("IATA:");
    Lbl_NAME.Caption("Name:");
    Lbl_ICAO.Move(120, 480, 720, 195);
    Lbl_IATA.Move(960, 480, 600, 195);
    Lbl_NAME.Move(1680, 480, 1560, 195);
    add(txtICAO, "txtICAO");
    add(TxtIATA, "TxtIATA");
    add(txtAPTName, "txtAPTName");
    txtICAO.ToolTipText("Input ICAO to search");
    TxtIATA.ToolTipText("Input IATA to search");
    txtAPTName.ToolTipText("Input Airportname to search");
    // Each box sits directly under its label: 480 + 195 = 675.
    txtICAO.Move(120, 675, 720, 315);
    TxtIATA.Move(960, 675, 600, 315);
    txtAPTName.Move(1680, 675, 1560, 315);
    add(Cmd_OK, "Cmd_OK");
    Cmd_OK.Caption("&O K");
    Cmd_OK.ToolTipText("Return to Main Menu ...");
    Cmd_OK.Move(3360, 615, 1080, 435);
    add(Lst_APT, "Lst_APT");
    Lst_APT.Font(courier9);
    Lst_APT.ToolTipText("Select from maching Airports ..");
    Lst_APT.Move(120, 1440, 4320, 1140);
}

} // namespace routebuilder
