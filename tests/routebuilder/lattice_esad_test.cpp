// GC_ESAD: the leg table of the lattice, the enumeration of every choice in counting order,
// the path written into Lst_GCSel and the map drawn after it.
#include "mtt_fixture.h"

#include "routebuilder/tracks/lattice_esad.h"
#include "shared/text/columns.h"

namespace routebuilder_test {
namespace {

using routebuilder::tracks::least_choice;
using routebuilder::tracks::StepLegs;

StepLegs Flat(std::int64_t v) {
    StepLegs s;
    for (auto& row : s) row.fill(v);
    return s;
}

TEST(LatticeChoice, EveryChoiceInCountingOrderTheEarlierKeptOnATie) {
    EXPECT_EQ(least_choice({Flat(1)}).tried, 3u);
    EXPECT_EQ(least_choice(std::vector<StepLegs>(4, Flat(1))).tried, 81u);

    // Equal totals everywhere: the first choice, 0000.
    const auto same = least_choice(std::vector<StepLegs>(4, Flat(7)));
    EXPECT_TRUE(same.found);
    EXPECT_EQ(same.digits, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(same.total, 28);

    // "10" and "01" tie lowest: counting with the first digit fastest meets "10" first.
    StepLegs second = Flat(10);
    second[0][1] = 3; // point 0 of step 2 from point 1 of step 1
    second[1][0] = 3;
    const auto tie = least_choice({Flat(0), second});
    EXPECT_EQ(tie.digits, (std::vector<int>{1, 0}));
    EXPECT_EQ(tie.total, 3);

    // No total below 99999: nothing found.
    EXPECT_FALSE(least_choice({Flat(99999)}).found);
    EXPECT_FALSE(least_choice({Flat(50000), Flat(49999)}).found);
    EXPECT_TRUE(least_choice({Flat(50000), Flat(49998)}).found);
    // No step: the empty choice with a total of 0.
    const auto none = least_choice({});
    EXPECT_TRUE(none.found);
    EXPECT_EQ(none.total, 0);
    EXPECT_EQ(none.tried, 1u);
}

class LatticeEsad : public MttTest {
protected:
    // A start at 0N 0E and `steps` steps 5 degrees apart eastwards; point i of step k at the
    // latitude lat(k, i).
    template <class Lat> void Lattice(int steps, Lat lat) {
        auto line = [](const std::string& block, int width) {
            std::string l(static_cast<std::size_t>(width), ' ');
            shared::Put_Cols(l, 1, 22, block);
            shared::Put_Cols(l, 24, 29, "0000.0");
            return l;
        };
        t().Lst_GCSel.Clear();
        t().Lst_GCX.Clear();
        t().Lst_GCSel.AddItem(line(Mtt_Block(0, 0), 42));
        for (int k = 1; k <= steps; ++k) {
            t().Lst_GCSel.AddItem(line(Mtt_Block(lat(k, 1), 5 * k), 50));
            for (int i = 0; i < 3; ++i) t().Lst_GCX.AddItem(line(Mtt_Block(lat(k, i), 5 * k), 50));
        }
    }
    void Scan() {
        maps_ = 0;
        prg().map.Map_GC = [this] { ++maps_; };
        routebuilder::GC_ESAD(prg(), m());
    }
    std::string Sel(int i) { return t().Lst_GCSel.List(i); }
    std::string Gcx(int i) { return t().Lst_GCX.List(i); }
    int maps_ = 0;
};

TEST_F(LatticeEsad, ThePathOfLeastEsadWithItsLegsAndFiveChoiceDigits) {
    // The equator is the shortest way: point 0 lies on it for steps 1-3, point 2 for 4-6.
    Lattice(6, [](int k, int i) { return k <= 3 ? 2.0 * i : 2.0 * (2 - i); });
    m().Chk_Zero.Value(ui::vbChecked);
    Scan();
    EXPECT_EQ(maps_, 1);
    EXPECT_EQ(m().Lbl_STATUS.Caption(), "Scanning for ESAD GC-Intersections ..");

    // Leg table: the first step from the start in all three fields, later ones from each
    // point of the step before.
    const std::string leg5 = "00300"; // 5 degrees of longitude on the equator
    EXPECT_EQ(shared::Cols(Gcx(0), 32, 48), leg5 + " " + leg5 + " " + leg5);
    EXPECT_EQ(shared::Cols(Gcx(3), 32, 36), leg5); // step 2 point 0 from step 1 point 0

    const std::string first = Sel(0);
    EXPECT_EQ(first.size(), 42u);
    EXPECT_EQ(shared::Cols(first, 32, 36), "01800"); // the six fields of 300 NM summed
    EXPECT_EQ(shared::Cols(first, 38, 42), "00022"); // of 000222 five digits stay
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const std::string item = Sel(k);
        const int chosen = 3 * (k - 1) + (k <= 3 ? 0 : 2);
        EXPECT_EQ(item.size(), 50u);
        EXPECT_EQ(shared::Cols(item, 1, 31), shared::Cols(Gcx(chosen), 1, 31));
        EXPECT_EQ(shared::Cols(item, 32, 36), leg5);
        EXPECT_EQ(shared::Cols(item, 37, 50), std::string(14, ' '));
    }
}

TEST_F(LatticeEsad, ALatticeOfUnflyableLegsKeepsTheCentreLineWithoutTotal) {
    Uniform("MANUAL.UWB", 5, 90, 500);
    Fly("MANUAL.UWB", 340, 450);
    Lattice(3, [](int, int i) { return 2.0 * (i - 1); });
    Scan();
    EXPECT_EQ(maps_, 1);
    EXPECT_EQ(shared::Cols(Sel(0), 32, 42), std::string(11, ' '));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const std::string centre = Gcx(3 * (k - 1) + 1);
        EXPECT_EQ(shared::Cols(Sel(k), 1, 31), shared::Cols(centre, 1, 31));
        EXPECT_EQ(shared::Cols(Sel(k), 32, 36), "99999");
        EXPECT_EQ(shared::Cols(Sel(k), 38, 49), std::string(12, ' '));
    }
}

TEST_F(LatticeEsad, APathWithoutStepsGetsATotalOfZero) {
    Lattice(0, [](int, int) { return 0.0; });
    Scan();
    EXPECT_EQ(shared::Cols(Sel(0), 32, 36), "00000");
    EXPECT_EQ(shared::Cols(Sel(0), 37, 42), std::string(6, ' '));
    EXPECT_EQ(maps_, 1);
}

} // namespace
} // namespace routebuilder_test
