// The figures of a calculated route belong to that route wherever they are shown: each block of
// a route comparison, and the plan's header and route text after the route list's cursor and
// its mark have gone apart.
#include <string>
#include <vector>

#include "planner/engine/command/calc_command.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "tests/planner/engine2/calc_fixture.h"

namespace engine2_test {

namespace {

struct Route_Figures {
    std::string name, gci, levels, via;
};

// The first row of `rows` from `from` on that begins with `start`; "" when none does.
std::string Row_From(const std::vector<std::string>& rows, std::size_t from,
                     const std::string& start) {
    for (std::size_t i = from; i < rows.size(); ++i)
        if (rows[i].rfind(start, 0) == 0) return rows[i];
    return "";
}

} // namespace

class RouteFigures : public CalcTest {
protected:
    // Calculates the one marked route `index` of TVA 0051 alone and keeps what its plan shows.
    Route_Figures Alone(int index) {
        for (int i = 0; i < m().Lst_COMP.ListCount(); ++i) m().Lst_COMP.Selected(i, i == index);
        host().queue_answer(ui::vbNo);
        planner::CALC_Start(cx(), win());
        return {m().Lst_COMP.List(index), shared::Format(s().gc_pct, "0"), s().fl_profile,
                m().Txt_via.Text()};
    }
};

TEST_F(RouteFigures, EachComparedBlockCarriesItsOwnRoutesFigures) {
    ASSERT_TRUE(Choose_Flight("0051"));
    ASSERT_EQ(m().Lst_COMP.ListCount(), 3);
    std::vector<Route_Figures> alone;
    for (int i = 0; i < 3; ++i) alone.push_back(Alone(i));
    // The three routes are of three lengths over one great circle.
    EXPECT_NE(alone[0].gci, alone[1].gci);
    EXPECT_NE(alone[1].gci, alone[2].gci);
    EXPECT_NE(alone[0].gci, alone[2].gci);

    for (int i = 0; i < 3; ++i) m().Lst_COMP.Selected(i, true);
    ASSERT_TRUE(m().Chk_FAST.Enabled());
    host().queue_answer(ui::vbNo);
    planner::CALC_Start(cx(), win());
    const auto rc = Rows(rep().Lst_RC);
    std::size_t block = 0;
    for (const Route_Figures& want : alone) {
        while (block < rc.size() && shared::Cols(rc[block], 47, 58) != want.name) ++block;
        ASSERT_LT(block, rc.size()) << want.name;
        const std::string dist = Row_From(rc, block, "DIST ");
        EXPECT_EQ(std::string(shared::Cols(dist, 19, 21)), (want.gci + "   ").substr(0, 3))
            << want.name;
        ASSERT_FALSE(want.levels.empty());
        EXPECT_EQ(Row_From(rc, block, "CRUISE FL "), "CRUISE FL " + want.levels) << want.name;
    }
}

TEST_F(RouteFigures, AnEnteredLevelIsTheComparedRoutesCruiseLevel) {
    ASSERT_TRUE(Choose_Flight("0051"));
    m().Lst_COMP.Selected(1, true);
    m().Txt_CruFL.Text("330");
    host().queue_answer(ui::vbNo);
    planner::CALC_Start(cx(), win());
    const auto rc = Rows(rep().Lst_RC);
    EXPECT_EQ(Row_From(rc, 0, "CRUISE FL "), "CRUISE FL 330");
    EXPECT_EQ(Row_From(rc, 1, "CRUISE FL "), "CRUISE FL 330");
}

// How the user leaves the list with the cursor on one row and the mark on another.
enum class Path { code_moves_the_cursor, user_marks_another_row };

class PlanHeader : public RouteFigures, public ::testing::WithParamInterface<Path> {};

TEST_P(PlanHeader, NamesTheRouteItsFiguresAndRouteTextCameFrom) {
    ASSERT_TRUE(Choose_Flight("0051"));
    const Route_Figures first = Alone(0), third = Alone(2);
    ASSERT_NE(first.via, third.via);
    for (int i = 0; i < 3; ++i) m().Lst_COMP.Selected(i, i == 0);
    m().Lst_COMP.ListIndex(0);

    Route_Figures want;
    if (GetParam() == Path::code_moves_the_cursor) {
        m().Lst_COMP.ListIndex(2); // the mark stays on the first route
        want = first;
    } else {
        m().Lst_COMP.user_select(2, true);
        m().Lst_COMP.user_select(0, false); // the cursor stays on the first route
        want = third;
    }
    host().queue_answer(ui::vbNo);
    planner::CALC_Start(cx(), win());

    const auto os = Rows(rep().Lst_OS);
    ASSERT_FALSE(os.empty());
    EXPECT_EQ(std::string(shared::Trim(shared::Cols(os[0], 9, 20))), want.name);
    EXPECT_EQ(Row_From(Rows(rep().Lst_OUT), 0, "ROUTE    ").substr(0, 21), "ROUTE    " + want.name);
    EXPECT_EQ(m().Txt_via.Text(), want.via);
    EXPECT_EQ(shared::Format(s().gc_pct, "0"), want.gci);
    EXPECT_EQ(s().fl_profile, want.levels);
}

INSTANTIATE_TEST_SUITE_P(ListPaths, PlanHeader,
                         ::testing::Values(Path::code_moves_the_cursor,
                                           Path::user_marks_another_row));

} // namespace engine2_test
