/*
 * Prices every leg of a three-wide lattice and picks the chain of points with the smallest sum.
 * GC_ESAD takes the points of step k from rows 3(k-1) to 3(k-1)+2 of Lst_GCX, writes the leg
 * figures back into those rows as text and reads them again as whole numbers for least_choice. The
 * digits that come back select the rows copied into Lst_GCSel, where row 0 is the start and row k
 * belongs to step k. The leg figures must therefore be complete before the choice is made.
 */
#include "routebuilder/tracks/lattice_esad.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "routebuilder/tracks/wind_distance.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"

namespace routebuilder {
namespace tracks {
namespace {

// Only a strictly smaller total replaces this starting value, so a sum of 99999 or more is never
// chosen.
constexpr std::int64_t kNoTotal = 99999;

} // namespace

std::string esad_field(double esad) {
    return shared::Format(std::min(esad, kMaxEsad), "00000");
}

// Tries all combinations, so the work triples with each step: 10 steps mean 59049 sums. Without
// steps the single empty choice totals 0 and counts as found.
LatticeChoice least_choice(const std::vector<StepLegs>& legs) {
    const std::size_t steps = legs.size();
    std::vector<int> digit(steps, 0);
    LatticeChoice best;
    best.total = kNoTotal;
    for (;;) {
        ++best.tried;
        std::int64_t total = 0;
        for (std::size_t k = 0; k < steps; ++k)
            total += legs[k][static_cast<std::size_t>(digit[k])]
                         [k == 0 ? 1 : static_cast<std::size_t>(digit[k - 1])];
        if (total < best.total) {
            best.total = total;
            best.digits = digit;
            best.found = true;
        }
        // Advances like an odometer: digits 2,2,0 carry to 0,0,1. When every digit is 2, the carry
        // runs off the end and the scan is over.
        std::size_t k = 0;
        while (k < steps && digit[k] == 2) ++k;
        if (k == steps) return best;
        ++digit[k];
        std::fill(digit.begin(), digit.begin() + static_cast<std::ptrdiff_t>(k), 0);
    }
}

} // namespace tracks

namespace {

std::string block(const std::string& item) {
    return std::string(shared::Cols(item, 1, 22));
}

} // namespace

void GC_ESAD(Program& p, Frm_MTT& m) {
    m.Lbl_STATUS.Caption("Scanning for ESAD GC-Intersections ..");
    m.Lbl_STATUS.Refresh();
    Frm_RDBG& t = p.frm_rdbg();
    ui::ListBox &sel = t.Lst_GCSel, &gcx = t.Lst_GCX;
    const int n = sel.ListCount();
    if (n > 0) {
        // A lattice shorter than its path (a short route has none) is scanned as far as it goes.
        const int steps = std::min(n - 1, gcx.ListCount() / 3);
        std::vector<tracks::StepLegs> legs(static_cast<std::size_t>(steps));
        {
            tracks::MttWinds::Hold hold(m.winds);
            const std::string start = block(sel.List(0));
            for (int k = 1; k <= steps; ++k) {
                tracks::StepLegs& step = legs[static_cast<std::size_t>(k - 1)];
                for (int i = 0; i < 3; ++i) {
                    const int x = 3 * (k - 1) + i;
                    std::string item = gcx.List(x);
                    const std::string to = block(item);
                    for (int j = 0; j < 3; ++j) {
                        // All three columns of the first step share one start point, so the figure
                        // is worked out for j = 0 and copied to 38-42 and 44-48. The j = 0 pass
                        // must come first.
                        if (k == 1 && j > 0) {
                            shared::Put_Cols(item, 32 + 6 * j, 36 + 6 * j,
                                             shared::Cols(item, 32, 36));
                            continue;
                        }
                        // The preceding step's rows: for k = 3 and j = 1 this is row 4.
                        const std::string from = k == 1 ? start : block(gcx.List(3 * (k - 2) + j));
                        shared::Put_Cols(item, 32 + 6 * j, 36 + 6 * j,
                                         tracks::esad_field(Get_ESAD(p, m, from, to, 0)));
                    }
                    gcx.List(x, item);
                    // Reading the fields back makes the total the sum of the rounded figures in
                    // the list, not of the unrounded distances.
                    for (int j = 0; j < 3; ++j)
                        step[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                            static_cast<std::int64_t>(
                                shared::Cols_Val(item, 32 + 6 * j, 36 + 6 * j));
                }
                // Lays down the centre line as the default path, taking the centre-to-centre
                // figure from 38-43. It stands if no choice is found.
                const std::string centre = gcx.List(3 * (k - 1) + 1);
                std::string path = centre;
                shared::Put_Cols(path, 32, 37, shared::Cols(centre, 38, 43));
                shared::Put_Cols(path, 38, 49, std::string(12, ' '));
                sel.List(k, path);
            }
        }

        const tracks::LatticeChoice best = tracks::least_choice(legs);
        const std::vector<int>& choice = best.digits;
        if (best.found) {
            std::string digits;
            for (int k = 1; k <= steps; ++k) {
                const int d = choice[static_cast<std::size_t>(k - 1)];
                // The first step reads column 1, as least_choice does, so the legs copied here add
                // up to best.total.
                const int from = k == 1 ? 1 : choice[static_cast<std::size_t>(k - 2)];
                const std::string chosen = gcx.List(3 * (k - 1) + d);
                std::string path = sel.List(k);
                shared::Put_Cols(path, 1, 31, shared::Cols(chosen, 1, 31));
                shared::Put_Cols(path, 32, 36, shared::Cols(chosen, 32 + 6 * from, 36 + 6 * from));
                sel.List(k, path);
                digits += static_cast<char>('0' + d);
            }
            std::string first = sel.List(0);
            shared::Put_Cols(first, 32, 36,
                             shared::Format(static_cast<double>(best.total), "00000"));
            // One digit per step: a choice of 1, 0, 2 fills columns 38-40 with "102".
            if (!digits.empty())
                shared::Put_Cols(first, 38, 37 + static_cast<int>(digits.size()), digits);
            sel.List(0, first);
        }
    }
    // The map is redrawn even when Lst_GCSel was empty and nothing was scanned.
    p.Map_GC();
    p.frm_rout().picMAP.Refresh();
}

} // namespace routebuilder
