// The property pages: what each page shows and how its boxes travel to and from the buffers.
#include "plotter/app/prop_pages.h"

#include <array>

#include "platform/ui/form.h"
#include "plotter/app/main_win.h"

namespace plotter {

namespace {

// Dialog units of the pages' font (MS Sans Serif 8) in twips: 1.5 and 1.625 pixels.
int DluX(int x) {
    // A unit is 22.5 twips and the division drops the half: DluX(135) is 6075 / 2 = 3037.
    return x * 45 / 2;
}
int DluY(int y) {
    // A unit is 24.375 twips, cut to a whole number: DluY(12) is 2340 / 8 = 292.
    return y * 195 / 8;
}

// In each of these tables a row's place is also its index in the page's transfer buffer. A row
// added, removed or moved has to be matched in PropBuffers and in the code that fills and reads
// the buffers.
constexpr std::array kFixes{
    PropBox{111, "Fix Symbols", 51755},       PropBox{112, "747WPT.DAT", 51701},
    PropBox{113, "747*.STA", 51707},          PropBox{114, "747*.APT", 51718},
    PropBox{115, "Ortelia Waypoints", 51729}, PropBox{116, "Ortelia Stations", 51725},
    PropBox{117, "Ortelia Airports", 51726},  PropBox{118, "Obsolete Waypoints", 51739},
};
constexpr std::array kRoutes{
    PropBox{101, "Nat/Pacots Eastbound", 51688},
    PropBox{102, "Nat/Pacots Westbound", 51689},
    PropBox{103, "Atlantic", 51735},
    PropBox{104, "Polar", 51690},
    PropBox{105, "North Pacific", 51700},
    PropBox{106, "South Pacific", 51691},
    PropBox{107, "North/South America", 51737},
    PropBox{108, "Europe/Asia/Africa", 51738},
    PropBox{109, "Route Distances", 51741},
    PropBox{110, "Route Bearings", 51758},
};
constexpr std::array kLines{
    PropBox{101, "Facility Boundaries", 51696},
    PropBox{102, "Terrain", 51736},
    PropBox{103, "Lat/Long Grid", 51697},
    PropBox{104, "Lat/Long Labels", 51698},
};
constexpr std::array kMisc{
    PropBox{101, "Kilometer Distances", 51733}, PropBox{102, "Variation", 51731},
    PropBox{103, "Waypoint Data", 51730},       PropBox{104, "Printer - Use Color", 51734},
    PropBox{105, "Video - Use Color", 51706},   PropBox{106, "Auto Redraw", 51717},
};
constexpr std::array kTerminator{
    PropBox{105, "Show Terminator", 51761},
    PropBox{106, "Show Civil Twilight", 51762},
    PropBox{107, "Show Next 6 Hours", 51759},
    PropBox{108, "Use Current Time", 51760},
};
// Control numbers follow no order here, but the places count: Prop_Page_6::Build lays out the
// first 18 rows in columns and the rest as special-use boxes.
constexpr std::array kDafif{
    PropBox{144, "Airport 7000+", 11939},
    PropBox{145, "Airport 5000-6999", 11943},
    PropBox{146, "Airport 3000-4999", 11940},
    PropBox{147, "Airport 0-2999", 11942},
    PropBox{105, "ATS B", 11941},
    PropBox{106, "ATS H", 11944},
    PropBox{103, "ATS L", 11945},
    PropBox{189, "ORTCA", 11952},
    PropBox{104, "VOR HA", 11946},
    PropBox{107, "VOR L", 11948},
    PropBox{108, "VOR T", 11949},
    PropBox{110, "NDB H", 11950},
    PropBox{109, "NDB MH", 11951},
    PropBox{112, "WPT B", 11935},
    PropBox{194, "WPT H", 11936},
    PropBox{193, "WPT L", 11947},
    PropBox{192, "WPT R", 11937},
    PropBox{191, "WPT T", 11938},
    PropBox{202, "Prohibited", 0},
    PropBox{203, "Restricted", 0},
    PropBox{204, "MOA", 0},
    PropBox{205, "Warning", 0},
    PropBox{206, "Alert", 0},
    PropBox{207, "Danger", 0},
    PropBox{208, "Temp", 0},
    PropBox{209, "Refueling", 0},
};

const std::array<PropPageInfo, kPropPageCount> kPages{{
    {" FIXES ", 225, 145, kFixes},
    {" ROUTES ", 211, 146, kRoutes},
    {" LINES ", 240, 120, kLines},
    {" MISC ", 240, 120, kMisc},
    {"TERMINATOR", 240, 120, kTerminator},
    {"DAFIF", 326, 250, kDafif},
}};

std::string ControlName(int page, int control) {
    // The page number keeps names apart on the one sheet, since control numbers repeat between
    // pages: 101 is "P2_101" on ROUTES and "P3_101" on LINES.
    return "P" + std::to_string(page) + "_" + std::to_string(control);
}

} // namespace

const PropPageInfo& PropPageTable(int page) {
    // Pages count from 1, the array from 0. There is no range check, so the caller must pass 1 to
    // 6.
    return kPages[static_cast<std::size_t>(page - 1)];
}

PropPage::PropPage(int number, PropBuffer buffer) : number_(number), buffer_(buffer) {}

PropPage::~PropPage() = default;

void PropPage::BuildBox(ui::Form& sheet, const PropBox& box, int left, int top, int width) {
    // A deque leaves its elements where they are when it grows at the end, so references to
    // earlier boxes, and the pointers Box returns, stay valid.
    ui::CheckBox& c = boxes_.emplace_back();
    sheet.add(c, ControlName(number_, box.control));
    // The sheet shows and hides only the page's frame, so a box must sit inside it to come and go
    // with the page.
    c.Container(&Page);
    c.Caption(box.text);
    c.Move(DluX(left), DluY(top), DluX(width), DluY(10));
    // A disabled box still has its slot in the buffer and is copied both ways like the others.
    c.Enabled(box.command != 0);
}

// The area comes in twips, while the box positions below are dialog units that BuildBox converts.
void PropPage::Build(ui::Form& sheet, int left, int top, int width, int height) {
    sheet.add(Page, "Page" + std::to_string(number_));
    Page.Move(left, top, width, height);
    int y = 10;
    for (const PropBox& box : PropPageTable(number_).boxes) {
        BuildBox(sheet, box, 12, y, 110);
        // Boxes are 10 units high, which leaves a gap of 3. The tenth box of ROUTES starts at 10 +
        // 9 * 13 = 127 and ends at 137, within the page's 146.
        y += 13;
    }
}

void PropPage::SetupWindow() {
    std::size_t i = 0;
    // The buffer must hold at least as many values as there are boxes, as the index is not
    // checked. boxes_ was filled in table order, so the two run in step.
    for (ui::CheckBox& c : boxes_) c.Value(buffer_[i++] ? ui::vbChecked : ui::vbUnchecked);
    set_up_ = true;
}

void PropPage::KillActive() {
    // A page never shown keeps the buffer as the options are.
    if (!set_up_) return;
    std::size_t i = 0;
    // Any state other than vbChecked is stored as 0.
    for (ui::CheckBox& c : boxes_) buffer_[i++] = c.Value() == ui::vbChecked ? 1 : 0;
}

void PropPage::CleanupWindow() {
    // The page on view when the sheet closes was not left through a tab, so its boxes are
    // collected here. For a page left earlier this repeats the copy.
    KillActive();
}

ui::CheckBox* PropPage::Box(int control) {
    std::size_t i = 0;
    for (const PropBox& box : PropPageTable(number_).boxes) {
        // A box has the same index in boxes_ as its row in the table. Before Build has run boxes_
        // is empty and the result is nullptr.
        if (box.control == control) return i < boxes_.size() ? &boxes_[i] : nullptr;
        ++i;
    }
    return nullptr;
}

void Prop_Page_2::Build(ui::Form& sheet, int left, int top, int width, int height) {
    // The base goes first: it places the frame that the two buttons are put into.
    PropPage::Build(sheet, left, top, width, height);
    // 111 and 112 are not in the page's table, so the buttons take no part in the transfer and Box
    // does not find them.
    sheet.add(AllOn, ControlName(2, 111));
    AllOn.Container(&Page);
    AllOn.Caption("All Routes ON");
    AllOn.Move(DluX(135), DluY(12), DluX(65), DluY(14));
    AllOn.on_click = [this] { AllRoutes(true); };
    sheet.add(AllOff, ControlName(2, 112));
    AllOff.Container(&Page);
    AllOff.Caption("All Routes OFF");
    AllOff.Move(DluX(135), DluY(32), DluX(65), DluY(14));
    AllOff.on_click = [this] { AllRoutes(false); };
}

void Prop_Page_2::AllRoutes(bool on) {
    const int wanted = on ? ui::vbChecked : ui::vbUnchecked;
    // 101 to 108 are the route groups; Route Distances (109) and Route Bearings (110) keep their
    // state. The buffer follows only when KillActive runs.
    for (int control = 101; control <= 108; ++control) {
        ui::CheckBox* c = Box(control);
        if (c && c->Value() != wanted) c->Value(wanted);
    }
}

void Prop_Page_5::Build(ui::Form& sheet, int left, int top, int width, int height) {
    PropPage::Build(sheet, left, top, width, height);
    sheet.add(SetStart, ControlName(5, 119));
    SetStart.Container(&Page);
    SetStart.Caption("Set Start Time ...");
    SetStart.Move(DluX(135), DluY(12), DluX(80), DluY(14));
    SetStart.on_click = [this] { SetStartTime(); };
}

void Prop_Page_5::SetStartTime() {
    // The command goes straight to the main window while the sheet is still open, not through the
    // buffer.
    win_->Command(cmd::SetStartHour);
    // The hour's command sets Use Current Time itself; the box follows it.
    ui::CheckBox* box = Box(108);
    const int now = win_->OptionState(51760) ? ui::vbChecked : ui::vbUnchecked;
    // A box left at its old state would be copied to the buffer by KillActive and contradict what
    // the command has just set.
    if (box && box->Value() != now) box->Value(now);
}

void Prop_Page_6::Build(ui::Form& sheet, int left, int top, int width, int height) {
    // The base's Build is not called: its single column would put the last of the 26 boxes at 10 +
    // 25 * 13 = 335, below the page's 250 units.
    sheet.add(Page, "Page6");
    Page.Move(left, top, width, height);
    struct Heading {
        const char* text;
        int x, y;
        bool enabled;
    };
    // The x of the first four headings equals 10 + 80 * column, the left edge of the boxes under
    // them.
    const Heading headings[] = {{"AIRPORTS", 10, 8, true},
                                {"AIRWAYS", 90, 8, true},
                                {"NAVAIDS", 170, 8, true},
                                {"WAYPOINTS", 250, 8, true},
                                {"SPECIAL USE", 10, 110, false}};
    for (const Heading& h : headings) {
        ui::Label& l = texts_.emplace_back();
        sheet.add(l, std::string("P6_") + h.text);
        l.Container(&Page);
        l.Caption(h.text);
        l.Move(DluX(h.x), DluY(h.y), DluX(70), DluY(10));
        l.Enabled(h.enabled);
    }
    // The boxes in table order: four columns of 4, 4, 5 and 5 boxes, then the special-use
    // boxes in two rows.
    const int column_ends[] = {4, 8, 13, 18};
    const std::span<const PropBox> boxes = PropPageTable(6).boxes;
    int column = 0, row = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (i < 18) {
            // At i = 4 the second column begins, with its box at x 90, y 22. The last end, 18, is
            // not reached inside this branch, so column stays at 3 or less.
            if (static_cast<int>(i) == column_ends[column]) {
                ++column;
                row = 0;
            }
            BuildBox(sheet, boxes[i], 10 + 80 * column, 22 + 14 * row, 78);
            ++row;
        } else {
            // Four boxes to a row: "Danger" is at i = 23, so k = 5 and it goes to x 90, y 138.
            const int k = static_cast<int>(i) - 18;
            BuildBox(sheet, boxes[i], 10 + 80 * (k % 4), 124 + 14 * (k / 4), 78);
        }
    }
}

} // namespace plotter
