// A timer: raises Timer every Interval milliseconds while Enabled. Backends schedule it from
// its Interval (reported as Property::Interval) and Enabled (Property::Enabled); the test host
// ticks it by hand.
#pragma once

#include <functional>

#include "platform/ui/control.h"

namespace ui {

struct TimerState {
    int interval = 0;
};

class Timer : public StatefulControl<TimerState> {
public:
    Timer() : StatefulControl(ControlKind::Timer) {}
    int Interval() const { return s_.interval; }
    void Interval(int ms);
    std::function<void()> on_timer;
    // One tick: raises Timer when enabled with an interval above 0. Returns whether it ran.
    bool tick();
};

} // namespace ui
