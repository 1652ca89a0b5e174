// The day/night boundary over the chart: the sea-level terminator and the civil-twilight ring
// round the sub-solar point of an instant, the rings of the next hours with their hour labels
// where they leave the map, and the start instant the user sets ("NOW" or an hour of a day).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "plotter/chart/device_context.h"

namespace plotter {

// Whether a position (ddmm.mm) shows, and where; whether a screen point is near the map.
using ProjectPoint = std::function<bool(double lat, double lon, int& x, int& y)>;
using NearScreen = std::function<bool(int x, int y, int factor)>;
// UTC seconds from 1970, the running clock.
using UtcClock = std::function<std::int64_t()>;

inline constexpr double TerminatorRingNm = 5459.84473111111;
inline constexpr double TwilightRingNm = 5770.56;

// What the drawing pass hands the rings.
struct RingDrawing {
    bool show_terminator = false;
    bool show_twilight = false;
    ChartPen terminator_pen;
    ChartPen twilight_pen;
    int width = 0; // the drawn area, device units
    int height = 0;
    bool labels = false;
    ChartFont font;
    ProjectPoint project;
    NearScreen near;
};

class TTerminator {
public:
    // 360 above 360, 360 div (360 div request) above 2, else 2: 100 gives 120, 7 gives 7.
    TTerminator(int requested_steps, UtcClock clock);

    int steps = 120;
    std::string startText = "NOW";
    std::int64_t startTime = 0;

    // Reads the clock into startTime when the start is "NOW".
    void RefreshNow();
    // On success the new start and true; else the message in `error` and nothing changed.
    bool SetStartTime(std::string_view text, std::string& error);

    void DrawTerminator(DeviceContext& dc, const RingDrawing& d);
    // `count` instants an hour apart from the next whole hour.
    void DrawNextHours(DeviceContext& dc, int count, const RingDrawing& d);
    void DrawAtTime(DeviceContext& dc, std::int64_t instant, const RingDrawing& d) const;

private:
    UtcClock clock_;
};

// The text whole when shorter than `size`, else its first size - 1 characters, as a buffer of
// that size holds it with its terminator.
std::string CopyStringBounded(std::string_view text, std::size_t size);

} // namespace plotter
