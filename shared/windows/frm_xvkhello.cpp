/*
 * Builds the start window in two steps. The constructor creates, places and colours the controls
 * and hooks the load event; when that event comes, Form_Load centres the window on the screen and
 * writes the year label. Until then the label shows the fixed text without a year.
 */
#include "shared/windows/frm_xvkhello.h"

#include <cstdio>

#include "platform/ui/host.h"

namespace shared {

// Pads with zeros to four places, so 7 ends the text in 0007; sixteen bytes hold a 32-bit int with
// its sign and terminator.
std::string Year_Label(int year) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", year);
    return std::string(kYearText) + digits;
}

Frm_XvkHello::Frm_XvkHello(ui::Host& host, std::function<int()> year)
    : ui::Form(host, "Frm_XvkHello"), year_(std::move(year)) {
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    BorderStyle(3);
    Move(0, 0, 4935, 6480);
    ui::Label& head = Label1.add(0);
    ui::Label& status = Label1.add(1);
    add(Label1, "Label1");
    add(Image1, "Image1");
    add(Lbl_CR, "Lbl_CR");
    head.Caption("TRAVENOR Flight Planning");
    head.Alignment(2);
    head.Move(120, 120, 4692, 360);
    Image1.Move(120, 540, 4692, 4452);
    status.Caption("Loading Program...");
    status.Alignment(2);
    status.FontBold(true);
    status.FontItalic(true);
    status.FontSize(12);
    status.Move(120, 5100, 4692, 420);
    Lbl_CR.Caption(kYearText);
    Lbl_CR.Alignment(2);
    Lbl_CR.FontName("Small Fonts");
    Lbl_CR.FontSize(6.75);
    Lbl_CR.Move(120, 5700, 4692, 240);
    // Highlight text on the highlight colour, as the system draws a selection.
    constexpr ui::Color kHighlight = ui::RGB(0, 0, 128);
    BackColor(kHighlight);
    for (ui::Label* l : {&head, &status, &Lbl_CR}) {
        l->BackColor(kHighlight);
        l->ForeColor(ui::vbWhite);
    }
    on_load = [this] { Form_Load(); };
}

void Frm_XvkHello::Form_Load() {
    Top((host().screen_height() - Height()) / 2);
    Left((host().screen_width() - Width()) / 2);
    // Calling an empty std::function would throw, so without a year source the label ends in 0000.
    Lbl_CR.Caption(Year_Label(year_ ? year_() : 0));
}

} // namespace shared
