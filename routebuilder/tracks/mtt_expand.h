// One step of the autorouter: the airway neighbours of the point at the end of its path,
// tested and ranked by cost into the sorted candidate list Lst_MTT_SEL. A candidate line is a
// 23-character cost prefix (cost key "00000.0", a blank, the ESAD to the goal, the distance
// and the time flown, "00000" each, time in units of 2 seconds) and the neighbour's airway
// record; the path items of the search have the same layout.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/list_control.h"

namespace routebuilder {

class Program;
class Frm_MTT;

namespace tracks {
class MttNetwork;

// A figure of the prefix: "00000", held at 99999.
std::string prefix_field(double value);
// A cost key: "00000.0", held at 99999.9.
std::string cost_key(double cost);
// prefix_field and cost_key written at the end of `out`; the figure that Val reads back from
// what was written.
double append_prefix_field(std::string& out, double value);
double append_cost_key(std::string& out, double cost);
// The flight level of an altitude text: "FL" and three digits, or feet; 0 (no limit) for a
// text that is neither.
int altitude_level(std::string_view text);
// The lower and upper level limits of an airway record (columns 124-128 and 130-134).
std::pair<int, int> level_limits(std::string_view record);
// The width of the cost prefix of candidate lines and path items.
inline constexpr std::size_t kCostPrefix = 23;

// The waypoint keys on a search's path, counted. A step asks of every candidate whether its
// point is on the path already; the path changes at its end only, so the keys follow it there.
class PathKeys {
public:
    // In line with `path` (items with a cost prefix of `prefix` characters): rows gone from its
    // end dropped, the last row kept checked against its key, rows added at the end taken.
    void sync(const ui::ListBox& path, int prefix);
    bool contains(std::string_view key) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view k) const {
            return std::hash<std::string_view>{}(k);
        }
    };
    void pop();
    std::vector<std::string> keys_;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> count_;
};

} // namespace tracks

// The airways through the node (item expanded, a candidate line) in Lst_MTT_AWY and the
// candidates over them in Lst_MTT_SEL. A node without airways is reported and ends the run
// (mtt_stop and mtt_abort -1), except for the goal probe (node key -1).
// `on_path`, when given, holds the keys of Lst_MTT_WPT (a search keeps them in step).
void MTT_Expand(Program& p, Frm_MTT& m, tracks::MttNetwork& net, std::string& node, double node_key,
                const tracks::PathKeys* on_path = nullptr);

// The items of a path (cost prefix and waypoint line, from the run's start on) priced again as
// the pass under way prices its legs: each leg over the airway through its first point that
// joins the two (its level limits; none for a leg no airway joins), the level, speed and wind
// of the profile at the distance flown so far, the figures rounded into the prefix as a step
// rounds them. Empty when a leg falls in a part of the profile without speed, which the pass
// cannot fly.
std::vector<std::string> MTT_Price_Path(Program& p, Frm_MTT& m, tracks::MttNetwork& net,
                                        const std::vector<std::string>& items);

// Tests the neighbour before (direction -1) or after (+1) the node's record `position` of
// Lst_MTT_TO and enters its candidate line.
void MTT_Select(Program& p, Frm_MTT& m, int direction, int position, const std::string& node,
                double node_key);

// Level, air speed and time over for a leg that starts `flown` NM from the start, between
// the limits of two altitude texts; returns the wind time slot (0, 6, 12, 18).
int MTT_Profile(Program& p, const Frm_MTT& m, std::string_view min_alt, std::string_view max_alt,
                double flown);

// The error box of a fault in the navigation data.
void Bug_Report(Program& p, const std::string& text);

} // namespace routebuilder
