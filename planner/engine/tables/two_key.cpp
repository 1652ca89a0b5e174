/*
 * Finds three fields by level and weight in two passes: the first settles which level blocks
 * enclose the level, the second picks the lines around the weight in them, and the result is
 * interpolated by weight, then by level. Two_Key_Walk runs both passes over the table itself;
 * Two_Key reaches the same lines by binary search in an index built beforehand, which must come
 * from the same table. Both end in Block_Lines, so a change to the selection there reaches both.
 */
#include "planner/engine/tables/two_key.h"

#include <algorithm>
#include <cmath>

#include "planner/engine/tables/value_line.h"

namespace planner {

namespace {

// The levels found by the first walk: the blocks around the level.
struct Blocks {
    bool has_lower = false, has_upper = false;
    double lower_level = 0, upper_level = 0;
};

// The second walk: the lines around the weight in both blocks. Fed line by line in table
// order; false when the walk ends.
struct Block_Lines {
    const Blocks& b;
    double weight;
    const Perf_Line *lo_light = nullptr, *lo_heavy = nullptr, *up_light = nullptr,
                    *up_heavy = nullptr;

    bool take(const Perf_Line* l) {
        const double lv = (*l)[kF1], wt = (*l)[kF2];
        if (b.has_lower && lv == b.lower_level) {
            // Lines after the first heavier one are ignored, so a later lighter line cannot
            // replace lo_light.
            if (lo_heavy) return true;
            if (wt <= weight)
                lo_light = l;
            else
                lo_heavy = l;
        } else if (b.has_upper && lv == b.upper_level) {
            if (wt > weight) {
                up_heavy = l;
                return false;
            }
            up_light = l;
        } else if (b.has_upper && lv > b.upper_level) {
            return false; // past both blocks
        }
        return true;
    }

    Three result(double level, const int (&cols)[3]) const {
        auto at_level = [&](const Perf_Line* light, const Perf_Line* heavy) {
            Three r;
            for (int i = 0; i < 3; ++i) {
                if (heavy) {
                    // With no lighter line the weight runs from zero: at weight 30, a heavier line
                    // of 60 holding 300 gives 300 - 30 * 300 / 60 = 150.
                    const double wl = light ? (*light)[kF2] : 0, vl = light ? (*light)[cols[i]] : 0;
                    r.v[i] = Interp(weight, wl, vl, (*heavy)[kF2], (*heavy)[cols[i]]);
                } else {
                    // Without a heavier line the value is held, not extrapolated; a block without
                    // lines gives 0.
                    r.v[i] = light ? (*light)[cols[i]] : 0;
                }
            }
            return r;
        };
        const Three lower = at_level(lo_light, lo_heavy);
        if (!b.has_upper) return lower;
        const Three upper = at_level(up_light, up_heavy);
        Three r;
        // Below the first level the lower values are 0 at level 0: level 50 under a block of 100
        // holding 8 gives 8 - 50 * 8 / 100 = 4.
        const double lo_lv = b.has_lower ? b.lower_level : 0;
        for (int i = 0; i < 3; ++i)
            r.v[i] = Interp(level, lo_lv, lower.v[i], b.upper_level, upper.v[i]);
        return r;
    }
};

// Needs the spans merged and ascending, as Build_Lines leaves them in a usable index; null when no
// line has exactly this level.
const Two_Key_Index::Level_Span* Span_Of(const Two_Key_Index& index, double level) {
    const auto it =
        std::lower_bound(index.spans.begin(), index.spans.end(), level,
                         [](const Two_Key_Index::Level_Span& s, double v) { return s.level < v; });
    return it != index.spans.end() && it->level == level ? &*it : nullptr;
}

} // namespace

Two_Key_Index Two_Key_Index::Build(const std::vector<Perf_Line>& all, bool by_key, double key) {
    std::vector<std::uint32_t> considered;
    considered.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!by_key || all[i][kF3] == key) considered.push_back(static_cast<std::uint32_t>(i));
    return Build_Lines(all, by_key, key, considered);
}

Two_Key_Index Two_Key_Index::Build_Lines(const std::vector<Perf_Line>& all, bool by_key, double key,
                                         const std::vector<std::uint32_t>& considered) {
    Two_Key_Index index;
    index.by_key = by_key;
    index.key = key;
    index.lines = considered;
    index.highest.reserve(considered.size());
    index.spans.reserve(considered.size());
    for (std::size_t pos = 0; pos < considered.size(); ++pos) {
        const double lv = all[considered[pos]][kF1];
        // One such level rules out the whole index, since NaN breaks the ordering that the sort
        // and the searches rely on; by_key and key are already set for the walk that then takes
        // over.
        if (!std::isfinite(lv)) index.usable = false;
        // A running maximum never falls, whatever the line order, so it can be searched: levels
        // 100, 300, 200 give 100, 300, 300.
        index.highest.push_back(index.highest.empty() ? lv : std::max(index.highest.back(), lv));
        const auto at = static_cast<std::uint32_t>(pos);
        index.spans.push_back({lv, at, at});
    }
    if (!index.usable) return index;
    // One span per level: the first and the last position it holds. Tables mostly list their
    // levels in order already, and a sort of sorted spans leaves them as they are.
    const auto by_level = [](const Level_Span& a, const Level_Span& b) {
        return a.level < b.level;
    };
    if (!std::is_sorted(index.spans.begin(), index.spans.end(), by_level))
        std::stable_sort(index.spans.begin(), index.spans.end(), by_level);
    std::vector<Level_Span> merged;
    merged.reserve(index.spans.size());
    for (const Level_Span& s : index.spans) {
        // The stable sort keeps positions ascending within a level, so the last one merged is the
        // greatest. Levels 100, 200, 100 give positions 0 to 2 for 100; the line of 200 in between
        // is left to take().
        if (!merged.empty() && merged.back().level == s.level)
            merged.back().last = s.last;
        else
            merged.push_back(s);
    }
    index.spans = std::move(merged);
    return index;
}

Three Two_Key(const std::vector<Perf_Line>& all, const Two_Key_Index& index, double level,
              double weight, const int (&cols)[3]) {
    if (!index.usable || !std::isfinite(level)) {
        // Only finite levels order as the finding needs; anything else is walked.
        return Two_Key_Walk(all, index.by_key, index.key, level, weight, cols);
    }
    const std::size_t n = index.lines.size();
    // The first walk stops at the first line at or above the level: the first position whose
    // highest level so far reaches it.
    const std::size_t p = static_cast<std::size_t>(
        std::lower_bound(index.highest.begin(), index.highest.end(), level) -
        index.highest.begin());
    Blocks b;
    if (p < n) {
        // Earlier lines all lie below the level, so the line at p set the new maximum and its
        // level equals highest[p].
        const double lv = all[index.lines[p]][kF1];
        if (lv == level) {
            b.has_lower = true;
            b.lower_level = lv;
        } else {
            b.has_upper = true;
            b.upper_level = lv;
            if (p > 0) {
                b.has_lower = true;
                // The line just before p counts, not the highest so far: levels 100, 300, 200, 400
                // at level 350 give 200 as the lower level.
                b.lower_level = all[index.lines[p - 1]][kF1];
            }
        }
    } else if (n > 0) {
        b.has_lower = true;
        b.lower_level = all[index.lines[n - 1]][kF1];
    }
    // The second walk does nothing before the first line of either block nor after the last.
    std::size_t first = n, end = 0;
    for (const auto& [has, lv] :
         {std::pair{b.has_lower, b.lower_level}, std::pair{b.has_upper, b.upper_level}}) {
        if (!has) continue;
        if (const Two_Key_Index::Level_Span* s = Span_Of(index, lv)) {
            first = std::min<std::size_t>(first, s->first);
            // The end is one past the last position; with no block, first = n and end = 0 leave
            // the loop empty.
            end = std::max<std::size_t>(end, std::size_t{s->last} + 1);
        }
    }
    Block_Lines lines{b, weight};
    for (std::size_t i = first; i < end; ++i)
        if (!lines.take(&all[index.lines[i]])) break;
    return lines.result(level, cols);
}

Three Two_Key_Walk(const std::vector<Perf_Line>& all, bool by_key, double key, double level,
                   double weight, const int (&cols)[3]) {
    Blocks b;
    for (const Perf_Line& l : all) {
        if (by_key && l[kF3] != key) continue;
        const double lv = l[kF1];
        if (lv > level) {
            b.has_upper = true;
            b.upper_level = lv;
            break;
        }
        b.has_lower = true;
        b.lower_level = lv;
        if (lv == level) break;
    }
    Block_Lines lines{b, weight};
    for (const Perf_Line& l : all) {
        // Both passes must apply the same key filter, or the blocks found would not match the
        // lines taken.
        if (by_key && l[kF3] != key) continue;
        if (!lines.take(&l)) break;
    }
    return lines.result(level, cols);
}

} // namespace planner
