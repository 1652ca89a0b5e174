/*
 * Draws the rings as chains of short straight lines between points at a fixed distance from the
 * sub-solar point. DrawTerminator and DrawNextHours choose the instants, and both end in
 * DrawAtTime, which gets the sun's place from SubSolarPoint and walks round it by course. Along
 * the way it gathers the places where the terminator crosses the border of the map, and writes the
 * hour there once the lines are done. startText decides whether startTime follows the clock or
 * stays as set.
 */
#include "plotter/overlay/terminator.h"

#include <array>
#include <cstdio>
#include <optional>

#include "plotter/geo/angles.h"
#include "plotter/geo/sphere.h"
#include "plotter/overlay/border_label.h"
#include "plotter/overlay/sun_position.h"
#include "plotter/overlay/utc_time.h"

namespace plotter {

namespace {

// Rounds towards the earlier hour before 1970 as well: -1 gives -1, where plain division would
// give 0.
std::int64_t FloorDivHour(std::int64_t s) {
    return (s >= 0 ? s / 3600 : (s - 3599) / 3600);
}

struct RingPoint {
    ScreenPoint at;
    bool visible = false;
};

// A slot with both x and y at -999 is free; the drawing code tests for exactly that pair.
struct LabelSlot {
    int x = -999, y = -999;
    int course = 0;
    int hour = 0;
};

// The ring point at a course: the first one is only projected, later ones must also lie near
// the map.
RingPoint RingPointAt(const RingDrawing& d, double lat, double lon, double course, double nm,
                      bool first) {
    double lat2 = 0, lon2 = 0, final_course = 0;
    DestinationPoint(lat, lon, course, nm, lat2, lon2, final_course);
    RingPoint p;
    p.visible = d.project(lat2, lon2, p.at.x, p.at.y);
    // The nearness test is made only on a point that could be projected.
    if (p.visible && !first) p.visible = d.near(p.at.x, p.at.y, 2);
    return p;
}

// The device context's state, put back when the rings are drawn.
class SavedState {
public:
    explicit SavedState(DeviceContext& dc)
        : dc_(dc), pen_(dc.CurrentPen()), font_(dc.CurrentFont()), color_(dc.TextColor()),
          align_(dc.TextAlign()), transparent_(dc.BkTransparent()) {}
    ~SavedState() {
        dc_.SelectPen(pen_);
        dc_.SelectFont(font_);
        dc_.SetTextColor(color_);
        dc_.SetTextAlign(align_);
        dc_.SetBkTransparent(transparent_);
    }
    // A copy would put the state back a second time, at the end of its own life.
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    DeviceContext& dc_;
    ChartPen pen_;
    ChartFont font_;
    ui::Color color_;
    int align_;
    bool transparent_;
};

} // namespace

TTerminator::TTerminator(int requested_steps, UtcClock clock) : clock_(std::move(clock)) {
    if (requested_steps > 360)
        steps = 360;
    else if (requested_steps > 2)
        steps = 360 / (360 / requested_steps);
    else
        steps = 2;
    startTime = clock_ ? clock_() : 0;
}

void TTerminator::RefreshNow() {
    if (startText == "NOW" && clock_) startTime = clock_();
}

void TTerminator::DrawTerminator(DeviceContext& dc, const RingDrawing& d) {
    // Tested before the clock is read, so hidden rings leave startTime as it was.
    if (!d.show_terminator && !d.show_twilight) return;
    RefreshNow();
    DrawAtTime(dc, startTime, d);
}

void TTerminator::DrawNextHours(DeviceContext& dc, int count, const RingDrawing& d) {
    std::int64_t first = 0;
    if (startText == "NOW") {
        const std::int64_t now = clock_ ? clock_() : startTime;
        // 12:34 gives 13:00, and so does exactly 12:00. The clock reading stays local; startTime
        // is not changed.
        first = FloorDivHour(now) * 3600 + 3600;
    } else {
        const UtcFields f = UtcFieldsOf(startTime);
        // A start at 08:00 has its first ring at 09:00.
        first = (f.minute == 0 && f.second == 0) ? startTime + 3600 : startTime;
    }
    for (int i = 0; i < count; ++i) DrawAtTime(dc, first + 3600LL * i, d);
}

void TTerminator::DrawAtTime(DeviceContext& dc, std::int64_t instant, const RingDrawing& d) const {
    if (!d.show_terminator && !d.show_twilight) return;
    dc.SelectFont(d.font);
    const ChartTextMetrics tm = dc.GetTextMetrics();
    const int line_height = tm.height + tm.external_leading;
    const int char_width = tm.average_char_width;
    SavedState saved(dc);
    dc.SetTextColor(ui::vbBlack);
    dc.SetTextAlign(AlignBottom | AlignCenter);

    const UtcFields f = UtcFieldsOf(instant);
    const SubSolar sun = SubSolarPoint(f.year, f.month, f.day, f.hour, f.minute, f.second);
    // The ring functions take ddmm.mm, so 23.5 degrees must become 2330 first.
    const double lat = DegreesToDdmm(sun.lat);
    const double lon = DegreesToDdmm(sun.lon);

    RingPoint term = RingPointAt(d, lat, lon, 0, TerminatorRingNm, true);
    RingPoint twilight = RingPointAt(d, lat, lon, 0, TwilightRingNm, true);
    std::array<LabelSlot, 4> slots{};
    // With 120 steps the courses run 3, 6 and so on to 360, and the last line meets the starting
    // point at course 0.
    const int step = 360 / steps;
    for (int i = 1; i <= steps; ++i) {
        const int course = step * i;
        const RingPoint t = RingPointAt(d, lat, lon, course, TerminatorRingNm, false);
        const RingPoint c = RingPointAt(d, lat, lon, course, TwilightRingNm, false);
        if (d.show_terminator) {
            if (term.visible && t.visible) {
                dc.SelectPen(d.terminator_pen);
                dc.MoveTo(term.at.x, term.at.y);
                dc.LineTo(t.at.x, t.at.y);
            }
            // Does not depend on the line having been drawn: where the ring leaves the map, one
            // end may not be visible.
            if (d.labels) {
                if (const std::optional<ScreenPoint> at = BorderCrossingLabel(
                        term.at, t.at, line_height, char_width, d.width, d.height)) {
                    // The first free slot is taken; a fifth crossing finds none and gets no label.
                    for (LabelSlot& s : slots) {
                        if (s.x != -999 || s.y != -999) continue;
                        s = {at->x, at->y, course, f.hour};
                        break;
                    }
                }
            }
        }
        if (d.show_twilight && twilight.visible && c.visible) {
            dc.SelectPen(d.twilight_pen);
            dc.MoveTo(twilight.at.x, twilight.at.y);
            dc.LineTo(c.at.x, c.at.y);
        }
        term = t;
        twilight = c;
    }
    for (const LabelSlot& s : slots) {
        if (s.x == -999 && s.y == -999) continue;
        char text[8];
        // Courses up to 180 lead east of the sub-solar point, where the day is ending, and get S;
        // the others get R. Course 90 at hour 8 gives S08Z.
        std::snprintf(text, sizeof text, "%s%02dZ", s.course < 181 ? "S" : "R", s.hour % 100);
        dc.TextOut(s.x, s.y, text);
    }
}

std::string CopyStringBounded(std::string_view text, std::size_t size) {
    // Keeps size - 1 from wrapping round to a huge length. With size 4, ABCD is cut to ABC.
    if (size == 0) return {};
    if (text.size() < size) return std::string(text);
    return std::string(text.substr(0, size - 1));
}

} // namespace plotter
