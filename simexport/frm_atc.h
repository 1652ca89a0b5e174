// FrmATC, the ATC frequency dialog of the adventure writer. Start-up loads it unseen and the
// end handler unloads it; the question it asks comes with the adventure writer.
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
};

} // namespace simexport
