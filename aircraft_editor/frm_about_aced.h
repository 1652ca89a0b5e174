// frmAboutACED: the aircraft editor's about box, the suite's about box with a smaller layout of
// its own, a German caption and the working-folder step at load.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "shared/windows/frm_about.h"

namespace aircraft_editor {

class frmAboutACED : public shared::frmAbout {
public:
    // `set_working_folder` hands the installation folder to the data-request library and gives
    // its result (negative on failure).
    frmAboutACED(ui::Host& host, shared::AboutIdentity identity, ValueReader read_value,
                 std::function<int()> year, std::function<std::int32_t()> set_working_folder);

    ui::PictureBox picIcon;
    ui::Label Lbl_CR;
    // The etched separator: a white line and a grey one at the same height.
    ui::Label Line1, Line1_Inset;

    void Form_Load();

private:
    std::function<std::int32_t()> set_working_folder_;
};

} // namespace aircraft_editor
