// The hourglass pointer for the life of the object, the normal pointer again at its end.
#pragma once

#include "platform/ui/host.h"

namespace ui {

class Busy_Pointer {
public:
    explicit Busy_Pointer(Host& host) : host_(host) { host_.mouse_pointer(vbHourglass); }
    ~Busy_Pointer() { host_.mouse_pointer(vbDefault); }
    Busy_Pointer(const Busy_Pointer&) = delete;
    Busy_Pointer& operator=(const Busy_Pointer&) = delete;

private:
    Host& host_;
};

} // namespace ui
