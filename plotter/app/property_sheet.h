// The plotter's property sheet "PROPERTIES": a tab strip over the six pages, OK and Cancel.
// It runs modally; the result is 1 when closed with OK.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/tab_strip.h"
#include "plotter/app/prop_pages.h"

namespace plotter {

class MainWin;

// One value per box of each page, in table order.
struct PropBuffers {
    std::array<std::uint16_t, 8> page1{};
    std::array<std::uint16_t, 10> page2{};
    std::array<std::uint16_t, 4> page3{};
    std::array<std::uint16_t, 6> page4{};
    std::array<std::uint16_t, 4> page5{};
    std::array<std::uint16_t, 26> page6{};
    PropBuffer page(int number);
};

class PropertySheet : public ui::Form {
public:
    PropertySheet(ui::Host& host, MainWin& win, PropBuffers& buffers);
    ~PropertySheet() override;

    // Shows page 1 and runs modally; 1 for OK, 0 otherwise. Every page opened has delivered
    // its boxes to its buffer when this returns.
    int Execute();
    PropPage& Page(int number) { return *pages_[static_cast<std::size_t>(number - 1)]; }
    // Leaves the current page for another (from 1).
    void ShowPage(int number);

    ui::TabStrip Tabs;
    ui::CommandButton OK, Cancel;

private:
    std::array<std::unique_ptr<PropPage>, kPropPageCount> pages_;
    int current_ = 0;
    int result_ = 0;
};

} // namespace plotter
