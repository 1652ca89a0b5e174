#include "routebuilder/tracks/mtt_expand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/host.h"
#include "routebuilder/core/distance.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "routebuilder/tracks/mtt_items.h"
#include "routebuilder/tracks/mtt_network.h"
#include "routebuilder/tracks/wind_distance.h"
#include "shared/numbers/count.h"
#include "shared/numbers/decimal.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/time/local_clock.h"

namespace routebuilder {
namespace tracks {

std::string prefix_field(double value) {
    return shared::Format(std::min(value, kMaxEsad), "00000");
}

std::string cost_key(double cost) {
    return shared::Format(std::min(cost, 99999.9), "00000.0");
}

std::pair<int, int> level_limits(std::string_view record) {
    return {altitude_level(shared::Cols(record, 124, 128)),
            altitude_level(shared::Cols(record, 130, 134))};
}

int altitude_level(std::string_view text) {
    // Whole numbers of the field's width only: anything else is no limit, never a level that a
    // cast of a huge or exponent figure would make up.
    if (shared::Cols(text, 1, 2) == "FL")
        return static_cast<int>(shared::Val_Whole(shared::Cols(text, 3, 5), 0, 999).value_or(0));
    const auto feet = shared::Val_Whole(text, 0, 99999);
    return feet ? static_cast<int>(shared::Round_Even(static_cast<double>(*feet) / 100)) : 0;
}

void PathKeys::pop() {
    const auto it = count_.find(std::string_view(keys_.back()));
    if (--it->second == 0) count_.erase(it);
    keys_.pop_back();
}

void PathKeys::sync(const ui::ListBox& path, int prefix) {
    const std::size_t count = static_cast<std::size_t>(path.ListCount());
    const auto key = [&](std::size_t i) {
        return shared::Cols(path.List(static_cast<int>(i)), prefix + 72, prefix + 81);
    };
    while (keys_.size() > count) pop();
    while (!keys_.empty() && keys_.back() != key(keys_.size() - 1)) pop();
    while (keys_.size() < count) {
        keys_.emplace_back(key(keys_.size()));
        ++count_[keys_.back()];
    }
}

bool PathKeys::contains(std::string_view key) const {
    return count_.find(key) != count_.end();
}

namespace {

// `n` as `width` digits, zeros in front, at the end of `out`.
void append_digits(std::string& out, std::uint64_t n, int width) {
    char digits[8];
    for (int i = width; i-- > 0; n /= 10) digits[i] = static_cast<char>('0' + n % 10);
    out.append(digits, static_cast<std::size_t>(width));
}

} // namespace

double append_prefix_field(std::string& out, double value) {
    const double v = std::min(value, kMaxEsad);
    // The quick rounding of Format, its digits put straight into the line.
    if (const auto units = shared::Quick_Fixed_Units(v, 0); units && *units < 100000) {
        const bool negative = v < 0 && *units != 0;
        if (negative) out += '-';
        append_digits(out, *units, 5);
        const double read = static_cast<double>(*units);
        return negative ? -read : read;
    }
    const std::string field = prefix_field(v);
    out += field;
    return shared::Val(field);
}

double append_cost_key(std::string& out, double cost) {
    const double v = std::min(cost, 99999.9);
    if (const auto units = shared::Quick_Fixed_Units(v, 1); units && *units < 1000000) {
        const bool negative = v < 0 && *units != 0;
        if (negative) out += '-';
        append_digits(out, *units / 10, 5);
        out += '.';
        append_digits(out, *units % 10, 1);
        // As Val reads the text back: its digits as a whole number over ten.
        const double read = static_cast<double>(*units) / 10;
        return negative ? -read : read;
    }
    const std::string key = cost_key(v);
    out += key;
    return shared::Val(key);
}

} // namespace tracks

namespace {

using Airway = tracks::Airway;
using tracks::EndLegs;

// Inside this distance of the goal (NM) the cost is the plain distance.
constexpr double kGcNear = 800;

// Minutes for `nm` at `speed`; a part without speed takes no time (such a leg is refused).
double minutes_at(double nm, double speed) {
    return speed > 0 ? nm * 60 / speed : 0;
}

std::int16_t clamped_int16(double v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

// MTT_Profile from the profile's figures and the leg's level limits (altitude_level of its
// texts).
int profile_slot(Program& p, const tracks::ProfileValues& v, int lo, int hi, double flown) {
    MDL_ROUT& s = p.rout;
    const double a = shared::Round_Even(flown);
    double fl = v.fl[0];
    double minutes = 0;
    if (v.d0 > a) {
        minutes = shared::Round_Even(minutes_at(a, v.s0));
        s.mtt_tas = clamped_int16(std::floor(v.s0));
    } else {
        const double g = shared::Round_Even(minutes_at(v.d0, v.s0));
        const double h = shared::Round_Even(a - v.d0);
        fl = v.fl[1];
        s.mtt_tas = clamped_int16(std::floor(v.s1));
        if (v.d1 > h) {
            minutes = shared::Round_Even(g + minutes_at(h, v.s1));
        } else {
            const double t2 = shared::Round_Even(g + minutes_at(v.d1, v.s1));
            const double h3 = shared::Round_Even(h - v.d1);
            minutes = shared::Round_Even(t2 + minutes_at(h3, v.s2));
            fl = v.fl[2];
            s.mtt_tas = clamped_int16(std::floor(v.s2));
        }
    }
    s.mtt_time_over = s.mtt_dep_time + static_cast<std::int64_t>(minutes) * 60;
    const int hour = shared::Local_Of_Calendar_Seconds(s.mtt_time_over).hour;
    const int slot = ((hour + 3) / 6 * 6) % 24;
    if (hi > 0 && fl > hi) fl = hi;
    if (lo > 0 && fl < lo) fl = lo;
    s.mtt_fl = clamped_int16(fl);
    return slot;
}

// What the selects of one step share, read once: the goal's and the route's first point's
// positions, the waypoint keys on the path, the profile and the node's figures. None of
// them changes while a step runs.
struct Step {
    tracks::LegEnd goal, first;
    bool has_first = false;
    const tracks::PathKeys* path_keys = nullptr;
    EndLegs* legs = nullptr; // the legs of the airways' points to the goal and the first point
    tracks::ProfileValues profile;
    double flown = 0, node_esad = 0, node_time = 0;
};

// leg_end of a line's block, kept for the text it was read from: the goal and the route's first
// point stand from one step to the next. `slot` keeps one end apart from the other.
tracks::LegEnd end_of(std::string_view line, int slot) {
    struct Kept {
        std::string text;
        tracks::LegEnd end;
        bool read = false;
    };
    thread_local std::array<Kept, 2> kept;
    Kept& k = kept[static_cast<std::size_t>(slot)];
    const std::string_view text = shared::Cols(line, 50, 66);
    if (!k.read || k.text != text) {
        k.text = text;
        k.end = tracks::leg_end(line);
        k.read = true;
    }
    return k.end;
}

Step step_of(Program& p, Frm_MTT& m, const std::string& node, const tracks::PathKeys& keys,
             EndLegs& legs) {
    const Frm_ROUT& w = p.frm_rout();
    const int w23 = p.rout.mtt_prefix;
    Step st;
    st.goal = end_of(w.Txt_EndAt.Text(), 0);
    st.has_first = w.LstMAP.ListCount() > 0;
    if (st.has_first) st.first = end_of(w.LstMAP.List(0), 1);
    st.path_keys = &keys;
    st.legs = &legs;
    st.profile = m.profile.read(m);
    st.flown = shared::Val(shared::Cols(node, w23 - 9, w23 - 5));
    st.node_esad = shared::Val(shared::Cols(node, 14, 18));
    st.node_time = shared::Val(shared::Cols(node, 19, 23));
    return st;
}

// MTT_Select over an airway as the network holds it: its records, their positions and their
// points' legs to the goal as worked out before.
void select(Program& p, Frm_MTT& m, const Step& st, const Airway& airway, int direction,
            int position, double node_key) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    const std::size_t at = static_cast<std::size_t>(position);
    const std::size_t next = static_cast<std::size_t>(position + direction);
    const std::string& n = airway.records[next];
    const char one_way = shared::Cols(n, 91, 91).empty() ? ' ' : n[90];
    if ((direction < 0 && one_way == 'F') || (direction > 0 && one_way == 'B')) return;
    const char level = shared::Cols(n, 90, 90).empty() ? ' ' : n[89];
    if ((level == 'H' && w.Chk_HIGH.Value() == 0) || (level == 'L' && w.Chk_LOW.Value() == 0))
        return;
    const tracks::LegEnd& en = airway.ends[next];
    const tracks::LegEnd& em = airway.ends[at];
    if (st.has_first && tracks::leave(s, st.legs->to_end(airway.points[next], st.first,
                                                         EndLegs::kFirst)) > s.gc_ref_dist)
        return;
    const double d_n =
        tracks::leave(s, st.legs->to_end(airway.points[next], st.goal, EndLegs::kGoal));
    const double d_m =
        tracks::leave(s, st.legs->to_end(airway.points[at], st.goal, EndLegs::kGoal));
    if (d_m < d_n) return;
    // A point already on the path would let two points as far from the goal follow each
    // other without end.
    if (st.path_keys->contains(shared::Cols(n, 72, 81))) return;

    const int slot =
        profile_slot(p, st.profile, airway.limits[at].first, airway.limits[at].second, st.flown);
    if (s.mtt_tas <= 0) return; // a part of the profile without speed cannot be flown

    const double e_goal = Leg_ESAD(p, m, en, st.goal, d_n, slot);
    const double d_leg = tracks::leave(s, airway.to_neighbour(at, direction));
    const double e_leg = Leg_ESAD(p, m, em, en, d_leg, slot);
    const double t_leg = 1800 * e_leg / s.mtt_tas;

    w.ProgBar.Value(static_cast<float>(std::max(0.0, s.gc_ref_dist - d_n)));
    w.ProgBar.Refresh();
    p.host().mouse_pointer(ui::vbArrowHourglass);

    double cost = e_goal + e_leg;
    if (d_n < kGcNear || s.mtt_ground_mode == -1) cost = d_n + d_leg;
    std::string key;
    if (!(node_key < tracks::append_cost_key(key, cost) || d_n == 0)) return;

    const double a = (m.Chk_UWX.Value() != 0 || s.mtt_ground_mode != -1) ? e_leg : d_leg;
    std::string line;
    line.reserve(tracks::kCostPrefix + n.size());
    line += key;
    line += ' ';
    const double to_goal = tracks::append_prefix_field(line, e_goal);
    tracks::append_prefix_field(line, a + st.node_esad);
    tracks::append_prefix_field(line, t_leg + st.node_time);
    line += n;

    ui::ListBox& sel = t.Lst_MTT_SEL;
    const std::string_view line_key = shared::Cols(line, 1, 7);
    const int count = sel.ListCount();
    for (int i = 0; i < count; ++i) {
        const std::string& item = sel.List(i);
        if (shared::Cols(item, 1, 7) == line_key &&
            shared::Val(shared::Cols(item, 9, 13)) > to_goal) {
            sel.List(i, std::move(line));
            return;
        }
    }
    sel.AddItem(std::move(line));
}

} // namespace

void Bug_Report(Program& p, const std::string& text) {
    p.host().MsgBox(text + "   " + "\r\r" +
                        "If only officially delivered Data are in use: Please report us this Bug",
                    ui::vbCritical, "REPORT THIS BUG..");
}

int MTT_Profile(Program& p, const Frm_MTT& m, std::string_view min_alt, std::string_view max_alt,
                double flown) {
    tracks::ProfileReader reader;
    return profile_slot(p, reader.read(m), tracks::altitude_level(min_alt),
                        tracks::altitude_level(max_alt), flown);
}

void MTT_Select(Program& p, Frm_MTT& m, int direction, int position, const std::string& node,
                double node_key) {
    const ui::ListBox& l = p.frm_rdbg().Lst_MTT_TO;
    if (position < 0 || position >= l.ListCount() || position + direction < 0 ||
        position + direction >= l.ListCount())
        return;
    Airway airway;
    EndLegs legs;
    for (int i = 0; i < l.ListCount(); ++i) {
        airway.records.push_back(l.List(i));
        airway.ends.push_back(tracks::leg_end(airway.records.back()));
        airway.points.push_back(legs.point(airway.ends.back()));
        airway.limits.push_back(tracks::level_limits(airway.records.back()));
    }
    tracks::PathKeys keys;
    keys.sync(p.frm_rdbg().Lst_MTT_WPT, p.rout.mtt_prefix);
    select(p, m, step_of(p, m, node, keys, legs), airway, direction, position, node_key);
}

std::vector<std::string> MTT_Price_Path(Program& p, Frm_MTT& m, tracks::MttNetwork& net,
                                        const std::vector<std::string>& items) {
    MDL_ROUT& s = p.rout;
    const Frm_ROUT& w = p.frm_rout();
    const int w23 = s.mtt_prefix;
    std::vector<std::string> priced = items;
    if (priced.empty()) return priced;
    const bool high = w.Chk_HIGH.Value() == ui::vbChecked, low = w.Chk_LOW.Value() == ui::vbChecked;
    const tracks::LegEnd goal = tracks::leg_end(w.Txt_EndAt.Text());
    const tracks::ProfileValues profile = m.profile.read(m);
    const auto field = [](std::string_view item, int first, int last) {
        return shared::Val(shared::Cols(item, first, last));
    };
    // The level limits a step uses for the leg: those of the first point's record on the airway
    // that leads on to the second, as the step finds the point (its last record of the ident).
    const auto limits_of = [&](const std::string& from, const std::string& to) {
        const std::string key = shared::Fit(shared::Cols(from, w23 + 72, w23 + 81), 10);
        const std::string_view ident = shared::Cols(from, w23 + 8, w23 + 12);
        const std::string_view next = shared::Cols(to, w23 + 72, w23 + 81);
        for (const tracks::AirwayRef& a : net.airways_through(key)) {
            if (!(a.level == 'H' ? high : a.level == 'L' ? low : true)) continue;
            const Airway& airway = net.airway(a.descriptor);
            int position = -1;
            for (std::size_t r = 0; r < airway.records.size(); ++r)
                if (shared::Cols(airway.records[r], 8, 12) == ident) position = static_cast<int>(r);
            if (position < 0) continue;
            for (const int d : {-1, +1}) {
                const int n = position + d;
                if (n >= 0 && n < static_cast<int>(airway.records.size()) &&
                    shared::Cols(airway.records[static_cast<std::size_t>(n)], 72, 81) == next)
                    return airway.limits[static_cast<std::size_t>(position)];
            }
        }
        return std::pair<int, int>{0, 0};
    };
    tracks::LegEnd at = tracks::leg_end(priced[0], w23 + 50);
    for (std::size_t i = 1; i < priced.size(); ++i) {
        std::string& node = priced[i - 1];
        const tracks::LegEnd next = tracks::leg_end(priced[i], w23 + 50);
        const auto [lo, hi] = limits_of(node, priced[i]);
        const int slot = profile_slot(p, profile, lo, hi, field(node, w23 - 9, w23 - 5));
        if (s.mtt_tas <= 0) return {};
        const double d_n = tracks::leg_distance(s, next, goal);
        const double e_goal = Leg_ESAD(p, m, next, goal, d_n, slot);
        const double d_leg = tracks::leg_distance(s, at, next);
        const double e_leg = Leg_ESAD(p, m, at, next, d_leg, slot);
        const double t_leg = 1800 * e_leg / s.mtt_tas;
        double cost = e_goal + e_leg;
        if (d_n < kGcNear || s.mtt_ground_mode == -1) cost = d_n + d_leg;
        const double a = (m.Chk_UWX.Value() != 0 || s.mtt_ground_mode != -1) ? e_leg : d_leg;
        shared::Put_Cols(node, 1, 7, tracks::cost_key(cost));
        std::string prefix = "00000.0 ";
        prefix += tracks::prefix_field(e_goal);
        prefix += tracks::prefix_field(a + field(node, 14, 18));
        prefix += tracks::prefix_field(t_leg + field(node, 19, 23));
        priced[i].replace(0, tracks::kCostPrefix, prefix);
        at = next;
    }
    return priced;
}

void MTT_Expand(Program& p, Frm_MTT& m, tracks::MttNetwork& net, std::string& node, double node_key,
                const tracks::PathKeys* on_path) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    const int w23 = s.mtt_prefix;
    s.cur_region = std::string(shared::Cols(node, w23 + 72, w23 + 73));
    s.awpt_key = shared::Fit(shared::Cols(node, w23 + 72, w23 + 81), 10);
    t.Lst_DCT.Clear();
    const bool high = w.Chk_HIGH.Value() == ui::vbChecked, low = w.Chk_LOW.Value() == ui::vbChecked;
    const std::vector<tracks::AirwayRef>& through = net.airways_through(s.awpt_key);
    std::vector<const tracks::AirwayRef*> usable;
    usable.reserve(through.size());
    for (const tracks::AirwayRef& a : through)
        if (a.level == 'H' ? high : a.level == 'L' ? low : true) usable.push_back(&a);
    t.Lst_MTT_AWY.Assign(usable.size(), [&usable](std::size_t i) -> const std::string& {
        return usable[i]->descriptor;
    });
    if (t.Lst_MTT_AWY.ListCount() == 0) {
        if (node_key == -1) return;
        Bug_Report(p, "Airway-Index: File " + s.awpt_key + " not available!");
        s.mtt_stop = -1;
        s.mtt_abort = -1;
        return;
    }
    s.data_encoded = net.encoded();
    t.Lst_MTT_SEL.Clear();
    tracks::PathKeys own;
    if (!on_path) {
        own.sync(t.Lst_MTT_WPT, w23);
        on_path = &own;
    }
    const Step st = step_of(p, m, node, *on_path, net.end_legs());
    const std::string_view ident = shared::Cols(node, w23 + 8, w23 + 12);
    // Each airway's records pass through Lst_MTT_TO in turn; the selects read them where the
    // network holds them, with their positions, and the list is left as the last airway fills it.
    const Airway* last = nullptr;
    for (const tracks::AirwayRef* ref : usable) {
        const Airway& airway = net.airway(*ref);
        const std::vector<std::string>& records = airway.records;
        last = &airway;
        const int count = static_cast<int>(records.size());
        // The point's last record on the airway, found once for the ident.
        if (ref->position < -1 || ref->ident != ident) {
            int position = -1;
            for (int r = 0; r < count; ++r)
                if (shared::Cols(records[static_cast<std::size_t>(r)], 8, 12) == ident)
                    position = r;
            ref->ident = ident;
            ref->position = position;
        }
        const int position = ref->position;
        if (position > 0) select(p, m, st, airway, -1, position, node_key);
        if (position >= 0 && position < count - 1) select(p, m, st, airway, +1, position, node_key);
        if (s.mtt_abort == -1) break;
    }
    t.Lst_DAT.Clear();
    if (last)
        t.Lst_MTT_TO.Assign(last->records);
    else
        t.Lst_MTT_TO.Clear();
}

} // namespace routebuilder
