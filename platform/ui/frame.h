// A captioned group box; controls placed in it name it as their Container.
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace ui {

struct FrameState {
    std::string caption;
};

class Frame : public StatefulControl<FrameState> {
public:
    Frame() : StatefulControl(ControlKind::Frame) {}
    const std::string& Caption() const { return s_.caption; }
    void Caption(std::string text);
    void user_click() override;
};

} // namespace ui
