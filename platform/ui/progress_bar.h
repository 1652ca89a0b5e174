// A progress bar with a range and a value.
#pragma once

#include "platform/ui/control.h"

namespace ui {

struct ProgressBarState {
    double min = 0, max = 100, value = 0;
};

class ProgressBar : public StatefulControl<ProgressBarState> {
public:
    ProgressBar() : StatefulControl(ControlKind::ProgressBar) {}
    double Min() const { return s_.min; }
    double Max() const { return s_.max; }
    double Value() const { return s_.value; }
    void Min(double v);
    void Max(double v);
    // Kept within Min..Max.
    void Value(double v);
};

} // namespace ui
