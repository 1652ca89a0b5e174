// The splash window shown while a program starts, with a status line the program sets.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace ui {
class Host;
}

namespace shared {

// The fixed text of the year labels; the current year is appended at load.
inline constexpr const char* kYearText = "(c) Travenor 2003-";

class Frm_XvkHello : public ui::Form {
public:
    // `year` gives the current year (four digits) when the window loads.
    Frm_XvkHello(ui::Host& host, std::function<int()> year);

    ui::ControlArray<ui::Label> Label1; // 0 heading, 1 status line
    ui::PictureBox Image1;
    ui::Label Lbl_CR;

    void Form_Load();

private:
    std::function<int()> year_;
};

// "(c) Travenor 2003-" followed by the year in four digits.
std::string Year_Label(int year);

} // namespace shared
