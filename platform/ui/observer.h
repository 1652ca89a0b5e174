// The hook through which a backend (the Qt windows, a recorder in a test) follows the model.
//
// The model owns all state. A backend attaches an Observer to each Form it shows
// (Form::add_observer) and hears every change of the form and of its controls after it has
// happened: it then reads the new state from the control and redraws. It never changes state
// behind the model's back: user actions go in through the user_* members of the controls and
// forms (Control::user_click, TextBox::user_edit, ListControl::user_choose, ...), which take the
// same path as window code setting the value, so the same events reach the handlers.
//
// Forms tell the Host when they are shown, hidden or run modally (Host::show_form and friends);
// that is where a backend creates and destroys its real windows.
#pragma once

namespace ui {

class Control;
class Form;

// What changed on a control. The index names the row, button or tab where one is concerned,
// else -1.
enum class Property {
    Caption, // Caption of labels, buttons, frames, menus, check and option buttons
    Text,    // Text of text and combo boxes
    Value,   // Value of check, option and command buttons, progress bars
    Enabled,
    Visible,
    Locked,
    Geometry, // Left, Top, Width, Height
    ToolTip,
    Font,
    Colors,    // ForeColor, BackColor
    ZOrder,    // brought to the front or sent to the back
    Focus,     // the control took the focus
    ListIndex, // current row of a list or combo box, current tab of a tab strip
    Selection, // Selected(index) of a multi-select list; SelStart/SelLength of a text box
    TopIndex,
    Button,  // a tool-bar button (index 1-based) changed one of its properties
    Tabs,    // tabs of a tab strip were added or removed
    Checked, // Checked of a menu item
    Shortcut,
    Interval,    // Interval or Enabled of a timer
    Range,       // Min or Max of a progress bar
    Style,       // any other look: alignment, multi-line, password character, sorted, ...
    Path,        // Path or Pattern of a file or folder list
    Refresh,     // the window code asked for an immediate repaint
    Invalidated, // a picture box asks to be painted again (its Paint handler draws it)
    Other,
};

// How the rows of a list, combo box or file list changed.
enum class ItemsChange {
    Inserted, // a row was inserted at index
    Removed,  // the row at index was removed
    Replaced, // the text of the row at index was replaced in place
    Cleared,  // all rows were removed
    Reset,    // the rows were rebuilt as a whole (a file list refresh)
};

// What happened to a form.
enum class FormChange {
    Loaded,
    Unloaded,
    Shown,
    Hidden,
    Caption,
    Geometry,
    Enabled,
    Other,
};

class Observer {
public:
    virtual ~Observer() = default;
    virtual void property_changed(Control& /*control*/, Property /*what*/, int /*index*/) {}
    virtual void items_changed(Control& /*control*/, ItemsChange /*how*/, int /*index*/) {}
    // The display list of a picture box's canvas grew or was cleared.
    virtual void canvas_changed(Control& /*picture_box*/) {}
    virtual void form_changed(Form& /*form*/, FormChange /*what*/) {}
    // An element of a control array was loaded at run time (after it is registered), or is
    // about to go (before it is destroyed: drop every pointer to it).
    virtual void control_added(Control& /*control*/) {}
    virtual void control_removed(Control& /*control*/) {}
};

} // namespace ui
