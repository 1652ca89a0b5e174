// FrmATC, the small dialog that asks for one ATC frequency when automatic frequencies are off.
// Start-up loads it unseen and the end handler unloads it. A caller empties Txt_ATC, sets the
// caption, shows the dialog modally and reads Txt_ATC once it has hidden: the dialog hides
// only on an accepted frequency (118 <= f < 136), written "000.000".
#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"

namespace simexport {

class FrmATC : public ui::Form {
public:
    explicit FrmATC(ui::Host& host);

    ui::TextBox Txt_ATC;
    ui::CommandButton Cmd_AtcOK;

    void Form_Load();
    void Cmd_AtcOK_Click();
};

} // namespace simexport
