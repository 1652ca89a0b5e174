#include "navindex/frm_navind.h"

#include "navindex/create_indices.h"
#include "navindex/program.h"
#include "platform/ui/host.h"

#include <cmath>

namespace navindex {
namespace {

// The highlight colours of the classic desktop scheme, for the status label.
constexpr ui::Color kHighlight = ui::RGB(0, 0, 128);
constexpr ui::Color kHighlightText = ui::vbWhite;

} // namespace

Frm_NAVIND::Frm_NAVIND(Program& program)
    : ui::Form(program.host(), "Frm_NAVIND"), program_(program) {
    Caption("XVK NAV INDEX CREATOR");
    BorderStyle(3); // fixed dialog
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    // The window is as large as its picture and the status label below it, frame included.
    constexpr int kWidth = 3735, kPictureHeight = 3720, kStatusHeight = 375;
    Move(0, 0, ui::window_width_for(kWidth), ui::window_height_for(kPictureHeight + kStatusHeight));

    add(Image1, "Image1");
    Image1.Move(0, 0, kWidth, kPictureHeight);
    Image1.BorderStyle(0);
    Image1.AutoRedraw(true);

    add(Lbl_Stat, "Lbl_Stat");
    Lbl_Stat.Move(0, kPictureHeight, kWidth, kStatusHeight);
    Lbl_Stat.Alignment(ui::vbCenter);
    Lbl_Stat.FontName("MS Sans Serif");
    Lbl_Stat.FontSize(9.75);
    Lbl_Stat.FontBold(true);
    Lbl_Stat.BackColor(kHighlight);
    Lbl_Stat.ForeColor(kHighlightText);

    on_load = [this] { Form_Load(); };
    on_activate = [this] { Form_Activate(); };
}

void Frm_NAVIND::Form_Load() {
    Move((host().screen_width() - Width()) / 2, (host().screen_height() - Height()) / 2, Width(),
         Height());
    program_.library().set_program_version(version_text());
    draw_picture();
}

void Frm_NAVIND::Form_Activate() {
    if (built_) return;
    built_ = true;
    const bool whole = Create_Indices();
    Unload();
    // A build that missed a record file leaves the programs without those indexes: its caller
    // (a script, the set-up) learns it from the exit status.
    if (whole)
        host().end_program();
    else
        host().end_program_failed();
}

bool Frm_NAVIND::Create_Indices() {
    IndexBuild build(program_.installation(), program_.library().index(),
                     [this](const std::string& text) { show_status(text); });
    return build.Create_Indices();
}

void Frm_NAVIND::show_status(const std::string& text) {
    Lbl_Stat.Caption(text);
    Refresh();
    host().do_events();
}

// A plain emblem: a globe with its graticule.
void Frm_NAVIND::draw_picture() {
    auto& c = Image1.canvas();
    c.BackColor(ui::RGB(0, 0, 64));
    c.Scale(-1.2, 1.2, 1.2, -1.2);
    const ui::Color grid = ui::RGB(96, 160, 224);
    c.Circle(0, 0, 1.0, grid);
    for (double y : {-0.5, 0.0, 0.5}) {
        const double half = std::sqrt(1.0 - y * y);
        c.Line(-half, y, half, y, grid);
    }
    c.Line(0, -1, 0, 1, grid);
    c.Circle(0, 0, 0.5, grid);
}

} // namespace navindex
