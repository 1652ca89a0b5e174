// A tool bar of buttons addressed by position (from 1) and by key. Besides buttons, separators
// and placeholders it holds edit boxes: gadgets of a given width that show and take a text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

enum ButtonStyle : int {
    tbrDefault = 0,     // push button
    tbrCheck = 1,       // stays pressed or released when clicked
    tbrButtonGroup = 2, // one pressed button among neighbours of this style
    tbrSeparator = 3,
    tbrPlaceholder = 4, // a gap, never clicked
    tbrEditBox = 5,     // an edit box of its own width, never clicked
};

struct ToolButton {
    std::string key, tooltip, caption;
    int style = tbrDefault;
    int image = 0; // picture number in the tool bar's image list, 0: none
    bool visible = true, enabled = true, pressed = false;
    std::string tag;
    // Edit boxes only: the text, the width in pixels and whether it takes several lines.
    std::string text;
    int width_px = 0;
    bool multi_line = false;
};

struct ToolBarState {
    std::vector<ToolButton> buttons;
    std::string image_list;
};

class ToolBar : public StatefulControl<ToolBarState> {
public:
    ToolBar() : StatefulControl(ControlKind::ToolBar) {}
    // Appends a button; returns its position.
    int add_button(std::string key, std::string tooltip, int style = tbrDefault, int image = 0);
    // Appends an edit box `width_px` pixels wide; returns its position.
    int add_edit_box(std::string key, int width_px, bool multi_line = false);
    int ButtonCount() const { return static_cast<int>(s_.buttons.size()); }
    // Position 1..ButtonCount; out of range gives a detached empty button (reads "" and 0).
    const ToolButton& Button(int position) const;
    // Position of the button with that key, 0 if none.
    int position_of(const std::string& key) const;
    const std::string& Key(int position) const { return Button(position).key; }
    // Setters by position, each reported as Property::Button with the position; out of range
    // they are ignored.
    void ButtonVisible(int position, bool on);
    void ButtonEnabled(int position, bool on);
    // Pressed state (the Value of check buttons); from code it raises no event.
    void ButtonValue(int position, bool pressed);
    void ButtonImage(int position, int image);
    void ButtonToolTip(int position, std::string text);
    void ButtonCaption(int position, std::string text);
    // The text of an edit box; setting it from code raises no event. Other gadgets ignore it.
    const std::string& ButtonText(int position) const { return Button(position).text; }
    void ButtonText(int position, std::string text);
    bool ButtonVisible(int position) const { return Button(position).visible; }
    bool ButtonEnabled(int position) const { return Button(position).enabled; }
    bool ButtonValue(int position) const { return Button(position).pressed; }
    int ButtonImage(int position) const { return Button(position).image; }
    const std::string& ImageList() const { return s_.image_list; }
    void ImageList(std::string name) { s_.image_list = std::move(name); }

    // Raised with the position of the clicked button.
    std::function<void(int position)> on_button_click;
    // The user clicked a button: ignored when the bar or the button is disabled or hidden, or
    // the button is a separator or placeholder; a check button toggles first.
    void user_button_click(int position);
    // The user edited an edit box: its text becomes `text` (ignored as a click is), then
    // on_text_change runs with its position.
    void user_edit_text(int position, std::string text);
    std::function<void(int position)> on_text_change;

private:
    ToolButton* at(int position);
};

} // namespace ui
