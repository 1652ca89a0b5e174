// The views of each kind of control; make_view picks one.
#pragma once

#include <memory>

#include "platform/qt/control_view.h"

namespace qtui {

// Each factory builds the view of one kind of control, with its widget created under the given
// parent, and hands ownership of the view to the caller. The definitions in views_basic.cpp and
// views_bars.cpp cast the control statically, so a control must go to the factory that matches its
// kind.
std::unique_ptr<ControlView> make_label_view(ui::Control&, FormWindow&, QWidget* parent);
std::unique_ptr<ControlView> make_text_view(ui::Control&, FormWindow&, QWidget* parent);
std::unique_ptr<ControlView> make_button_view(ui::Control&, FormWindow&, QWidget* parent);
std::unique_ptr<ControlView> make_frame_view(ui::Control&, FormWindow&, QWidget* parent);
std::unique_ptr<ControlView> make_progress_view(ui::Control&, FormWindow&, QWidget* parent);
std::unique_ptr<ControlView> make_list_view(ui::Control&, FormWindow&, QWidget* parent);
std::unique_ptr<ControlView> make_combo_view(ui::Control&, FormWindow&, QWidget* parent);
std::unique_ptr<ControlView> make_picture_view(ui::Control&, FormWindow&, QWidget* parent);
std::unique_ptr<ControlView> make_tool_bar_view(ui::Control&, FormWindow&, QWidget* parent);
std::unique_ptr<ControlView> make_tab_strip_view(ui::Control&, FormWindow&, QWidget* parent);

} // namespace qtui
