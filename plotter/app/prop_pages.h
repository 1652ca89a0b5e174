// The six pages of the plotter's property sheet: their tables of check boxes (control number,
// text, the option's menu command), and the page windows that move the boxes to and from the
// main window's transfer buffers.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"

namespace ui {
class Form;
}

namespace plotter {

class MainWin;

// One check box of a page. Command 0: a special-use box, shown disabled, switching nothing.
struct PropBox {
    int control;
    const char* text;
    int command;
};

struct PropPageInfo {
    const char* caption; // the tab's text
    int width, height;   // dialog units
    std::span<const PropBox> boxes;
};

inline constexpr int kPropPageCount = 6;
// Pages 1 to 6.
const PropPageInfo& PropPageTable(int page);

// The transfer buffers: one value per box in table order, 1 checked, 0 not.
using PropBuffer = std::span<std::uint16_t>;

// A page: a container on the sheet with its boxes.
class PropPage {
public:
    PropPage(int number, PropBuffer buffer);
    virtual ~PropPage();
    PropPage(const PropPage&) = delete;
    PropPage& operator=(const PropPage&) = delete;

    // Places the page's controls on the sheet, inside `area` (twips).
    virtual void Build(ui::Form& sheet, int left, int top, int width, int height);
    // Fills the boxes from the buffer (when the page is first shown).
    virtual void SetupWindow();
    // The buffer from the boxes: when the page is left and when the sheet closes.
    virtual void KillActive();
    virtual void CleanupWindow();

    int number() const { return number_; }
    bool set_up() const { return set_up_; }
    // The box of a control number, nullptr for none on this page.
    ui::CheckBox* Box(int control);
    ui::Frame Page;

protected:
    void BuildBox(ui::Form& sheet, const PropBox& box, int left, int top, int width);

    int number_;
    PropBuffer buffer_;
    std::deque<ui::CheckBox> boxes_;
    std::deque<ui::Label> texts_;
    bool set_up_ = false;
};

class Prop_Page_1 : public PropPage {
public:
    explicit Prop_Page_1(PropBuffer buffer) : PropPage(1, buffer) {}
};

// ROUTES, with All Routes ON and All Routes OFF: they change the boxes only.
class Prop_Page_2 : public PropPage {
public:
    explicit Prop_Page_2(PropBuffer buffer) : PropPage(2, buffer) {}
    void Build(ui::Form& sheet, int left, int top, int width, int height) override;
    void AllRoutes(bool on);
    ui::CommandButton AllOn, AllOff;
};

class Prop_Page_3 : public PropPage {
public:
    explicit Prop_Page_3(PropBuffer buffer) : PropPage(3, buffer) {}
};

class Prop_Page_4 : public PropPage {
public:
    explicit Prop_Page_4(PropBuffer buffer) : PropPage(4, buffer) {}
};

// TERMINATOR, with Set Start Time ..., which runs Set Start Hour at once.
class Prop_Page_5 : public PropPage {
public:
    Prop_Page_5(PropBuffer buffer, MainWin& win) : PropPage(5, buffer), win_(&win) {}
    void Build(ui::Form& sheet, int left, int top, int width, int height) override;
    void SetStartTime();
    ui::CommandButton SetStart;

private:
    MainWin* win_;
};

// DAFIF, with the column headings and the disabled special-use boxes.
class Prop_Page_6 : public PropPage {
public:
    explicit Prop_Page_6(PropBuffer buffer) : PropPage(6, buffer) {}
    void Build(ui::Form& sheet, int left, int top, int width, int height) override;
};

} // namespace plotter
