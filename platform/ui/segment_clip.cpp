#include "platform/ui/segment_clip.h"

#include <algorithm>

namespace ui {

bool clip_fractions(double x, double y, double dx, double dy, double lo_x, double lo_y, double hi_x,
                    double hi_y, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x - lo_x, hi_x - x, y - lo_y, hi_y - y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // Parallel to the edge: inside it or not at all (a distance that is no number is
            // not inside).
            if (!(q[i] >= 0)) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

} // namespace ui
