// Frm_RAPT: the route builder's airport picker as designed. Its airport list cboAPT is also
// the route builder's airport table.
#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"

namespace routebuilder {

inline constexpr int kRaptCompact = 1800;  // the search boxes and OK
inline constexpr int kRaptExtended = 3120; // the match list shown below them

class Frm_RAPT : public ui::Form {
public:
    explicit Frm_RAPT(ui::Host& host);

    ui::ComboBox cboAPT;
    ui::Label Lbl_ICAO, Lbl_IATA, Lbl_NAME;
    ui::TextBox txtICAO, TxtIATA, txtAPTName;
    ui::ListBox Lst_APT;
    ui::CommandButton Cmd_OK;
};

} // namespace routebuilder
