// The plotter's frame: the menu bar of the command table, the accelerators, the tool bar with
// the position and result boxes, the status line, and the map window as its client.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"
#include "plotter/app/main_win.h"

namespace plotter {

class FrameWin : public ui::Form {
public:
    explicit FrameWin(ui::Host& host);

    // The tool bar (window id 32041), the status line (32040) and the map window.
    ui::ToolBar ControlBar;
    ui::Label MessageBar;
    MainWin Client;

    // The tool bar's gadgets: positions of the two edit boxes.
    static constexpr int kPositionBox = 5;
    static constexpr int kResultBox = 12;

    // The menu item of a command, nullptr for a command without one.
    ui::Menu* MenuItem(int command) const;
    // Runs a command by number: Exit and the two bars are the frame's, every other goes to the
    // map window.
    void Command(int command);
    // The status line's font: that face in the default height, or the default font for "".
    void SetMessageLineFont(const std::string& face);
    // Sets the client area's parts to the frame's size: bar on top, status line below, the map
    // window between them.
    void LayoutClient();

private:
    void BuildMenus();
    void BuildToolBar();
    void ToggleBar(ui::Control& bar, int command);
    void KeyDown(int& key_code, int shift);

    std::deque<ui::Menu> menus_;
    std::map<int, ui::Menu*> by_command_;
};

} // namespace plotter
