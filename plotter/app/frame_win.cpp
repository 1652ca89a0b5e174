/*
 * Builds the plotter's window and leads its commands to one place. Menu clicks, accelerator keys
 * and tool-bar buttons all end in Command, which handles Exit and the two bars and passes other
 * numbers to the map window. LayoutClient runs on load, on resize and after a bar is shown or
 * hidden, and gives the map window the space that the visible bars leave.
 */
#include "plotter/app/frame_win.h"

#include <algorithm>

#include "plotter/app/command_ids.h"
#include "plotter/app/command_table.h"

namespace plotter {
namespace {

// The parts of the window around the client area, and the heights of the two bars (twips).
constexpr int kBorderTwips = 2 * 4 * ui::twips_per_pixel;
constexpr int kCaptionTwips = 22 * ui::twips_per_pixel;
constexpr int kMenuBarTwips = 22 * ui::twips_per_pixel;
constexpr int kToolBarTwips = 32 * ui::twips_per_pixel;
constexpr int kStatusTwips = 20 * ui::twips_per_pixel;

// One place on the tool bar. An edit box carries its control id in `command` and has neither tip
// nor picture.
struct Gadget {
    int command; // 0: a separator
    const char* tip;
    int picture;
};

} // namespace

FrameWin::FrameWin(ui::Host& host) : ui::Form(host, "FrameWin") {
    Caption("ORTELIA");
    BackColor(ui::vbWhite);
    // The frame sees a key before the control that has the focus, so accelerators also work from
    // inside an edit box.
    KeyPreview(true);
    BuildMenus();
    BuildToolBar();
    add(MessageBar, "MessageBar");
    MessageBar.Tag(std::to_string(cm::StatusBar));
    MessageBar.BackColor(0xC0C0C0);
    add(Client, "MainWin");
    on_load = [this] { LayoutClient(); };
    on_resize = [this] { LayoutClient(); };
    on_key_down = [this](int& key_code, int shift) { KeyDown(key_code, shift); };
}

void FrameWin::BuildMenus() {
    ui::Menu* title = nullptr;
    ui::Menu* submenu = nullptr;
    int separators = 0;
    for (const MenuEntry& e : MenuTable()) {
        // A deque leaves its elements in place as it grows, so the pointers kept in `title`,
        // `submenu` and by_command_ stay valid.
        ui::Menu& m = menus_.emplace_back();
        // Items are named by command and separators are numbered through the whole table (sep1,
        // sep2, ...); titles and submenus bring their own names.
        std::string name(e.name);
        if (e.command != 0)
            name = "cm" + std::to_string(e.command);
        else if (e.caption == "-")
            name = "sep" + std::to_string(++separators);
        add(m, name);
        m.Caption(std::string(e.caption));
        if (e.depth == 0) {
            title = &m;
            submenu = nullptr;
        } else {
            // The table's order matters: a parent must come before its children. Plain items and
            // separators leave `submenu` alone, but a new title clears it, so a depth 2 entry
            // needs a submenu under the same title.
            m.Parent(e.depth == 1 ? title : submenu);
            if (e.depth == 1 && e.command == 0 && e.caption != "-") submenu = &m;
        }
        if (e.command != 0) {
            m.Tag(std::to_string(e.command));
            by_command_[e.command] = &m;
            m.on_click = [this, id = e.command] { Command(id); };
        }
    }
    // The framework checks the items of the bars it shows.
    MenuItem(cm::ToolBar)->Checked(true);
    // MenuItem gives null for a command without an item, so the table has to hold one for each
    // bar.
    MenuItem(cm::StatusBar)->Checked(true);
}

void FrameWin::BuildToolBar() {
    add(ControlBar, "ControlBar");
    ControlBar.Tag(std::to_string(cm::ToolBar));
    // "QuickType Mono", 11 pixels high.
    ControlBar.Font(ui::Font{"QuickType Mono", 8.25});
    // The buttons' bitmaps: the backend draws the pictures of this list.
    ControlBar.ImageList("PlotterPictures");
    // The order fixes kPositionBox and kResultBox: counted from 1 with the separators, the boxes
    // are fifth and twelfth. Moving a gadget means changing those constants too.
    static constexpr Gadget kGadgets[] = {
        {cm::RangeDown, "Range Down", 2},
        {cm::RangeUp, "Range Up", 1},
        {cm::Redraw, "Redraw", 8},
        {0, nullptr, 0},
        {cm::PositionBoxId, nullptr, 0},
        {0, nullptr, 0},
        {cm::Clear, "Clear", 4},
        {cm::Info, "Info", 5},
        {cm::Distance, "Distance", 6},
        {cm::Intersection, "Intersection", 7},
        {0, nullptr, 0},
        {cm::ResultBoxId, nullptr, 0},
    };
    for (const Gadget& g : kGadgets) {
        if (g.command == 0)
            ControlBar.add_button("", "", ui::tbrSeparator);
        else if (g.command == cm::PositionBoxId)
            ControlBar.add_edit_box(std::to_string(g.command), 240, false);
        else if (g.command == cm::ResultBoxId)
            ControlBar.add_edit_box(std::to_string(g.command), 215, true);
        else
            ControlBar.add_button(std::to_string(g.command), g.tip, ui::tbrDefault, g.picture);
    }
    ControlBar.on_button_click = [this](int position) {
        const std::string& key = ControlBar.Key(position);
        // Separators have an empty key, on which std::stoi would throw.
        if (!key.empty()) Command(std::stoi(key));
    };
}

ui::Menu* FrameWin::MenuItem(int command) const {
    auto it = by_command_.find(command);
    return it == by_command_.end() ? nullptr : it->second;
}

void FrameWin::Command(int command) {
    switch (command) {
    case cm::Exit:
        Unload(ui::vbFormCode);
        return;
    case cm::ToolBar:
        ToggleBar(ControlBar, command);
        return;
    case cm::StatusBar:
        ToggleBar(MessageBar, command);
        return;
    default:
        Client.Command(command);
    }
}

void FrameWin::ToggleBar(ui::Control& bar, int command) {
    bar.Visible(!bar.Visible());
    MenuItem(command)->Checked(bar.Visible());
    // The map window takes over the strip of a hidden bar, or gives it up again.
    LayoutClient();
}

void FrameWin::KeyDown(int& key_code, int shift) {
    // Other state bits are masked off, and the rest must match exactly: Ctrl+Shift with a key does
    // not run an entry for Ctrl alone.
    const int keys = shift & (ui::vbShiftMask | ui::vbCtrlMask | ui::vbAltMask);
    for (const Accelerator& a : AcceleratorTable()) {
        if (a.key != key_code || a.shift != keys) continue;
        // Code 0 marks the key as used up, so the focused control does not act on it as well.
        key_code = 0;
        Command(a.command);
        return;
    }
}

void FrameWin::SetMessageLineFont(const std::string& face) {
    ui::Font font;
    if (!face.empty()) font.name = face;
    MessageBar.Font(font);
}

void FrameWin::LayoutClient() {
    const int width = std::max(0, Width() - kBorderTwips);
    // With both bars shown, a frame 600 pixels high leaves 600 - 8 - 22 - 22 = 548 for the client
    // area and 548 - 32 - 20 = 496 for the map.
    const int height = std::max(0, Height() - kBorderTwips - kCaptionTwips - kMenuBarTwips);
    int top = 0;
    if (ControlBar.Visible()) {
        ControlBar.Move(0, 0, width, kToolBarTwips);
        top = kToolBarTwips;
    }
    int bottom = height;
    if (MessageBar.Visible()) {
        // Keeps the status line from sliding up over the tool bar when the window is very low.
        bottom = std::max(top, height - kStatusTwips);
        MessageBar.Move(0, bottom, width, kStatusTwips);
    }
    // The move is one window-position change: the map window paints once, after it.
    Client.WindowPosChanging();
    Client.Move(0, top, width, bottom - top);
    Client.WindowPosChanged();
}

} // namespace plotter
