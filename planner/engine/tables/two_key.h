// The two-key lookup of the climb and cruise tables: three values at a level and a weight,
// interpolated between the level blocks around the level and, inside each block, between the
// lines around the weight.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace planner {

// The six fields of a value line: the numbers in columns 1-6, 9-14, 17-22, 25-30, 33-38, 41-46.
using Perf_Line = std::array<double, 6>;

// The lines a lookup considers (all, or those of one temperature key), with what finds the
// level blocks without walking the lines before them. Any order of lines is allowed: the
// finding gives what a walk from the first line gives.
struct Two_Key_Index {
    struct Level_Span {
        double level;
        std::uint32_t first, last; // first and last position in `lines` with this level
    };
    std::vector<std::uint32_t> lines; // indexes of the considered lines, in table order
    std::vector<double> highest;      // highest level among the considered lines up to each
    std::vector<Level_Span> spans;    // by level, ascending
    bool usable = true;               // false when a level is not a finite number
    bool by_key = false;              // the lines of one temperature key (field 3) only
    double key = 0;

    static Two_Key_Index Build(const std::vector<Perf_Line>& all, bool by_key, double key);
    // The same from the indexes of the considered lines, in table order, found by the caller.
    static Two_Key_Index Build_Lines(const std::vector<Perf_Line>& all, bool by_key, double key,
                                     const std::vector<std::uint32_t>& considered);
};

struct Three {
    double v[3] = {0, 0, 0};
};

// The values of fields `cols` (0-based) at `level` and `weight`, from the considered lines
// (field 1 the level, field 2 the weight):
// - the lower level is the last level at or below `level` met before the first line above it,
//   the upper level that first level above it (none when the level is met, or none lies above);
// - in each block the last line at or below the weight and the first line above it are taken,
//   and interpolated linearly in the weight (from weight 0 and value 0 when no lighter line
//   exists; the lighter line's value when no heavier one exists);
// - the two blocks are interpolated linearly in the level (from level 0 when no lower block).
Three Two_Key(const std::vector<Perf_Line>& all, const Two_Key_Index& index, double level,
              double weight, const int (&cols)[3]);

// The same lookup by walking the considered lines from the first.
Three Two_Key_Walk(const std::vector<Perf_Line>& all, bool by_key, double key, double level,
                   double weight, const int (&cols)[3]);

} // namespace planner
