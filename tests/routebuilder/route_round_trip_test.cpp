// Route files saved by the route builder, loaded by the main program for its calculation: the
// same records, via text, levels and cycle come back as from the file the route was opened from.
#include "planner_fixture.h"
#include "route_files_fixture.h"

#include "routebuilder/core/route_io.h"
#include "shared/navdb/route_record.h"

namespace routebuilder_test {
namespace {

void Expect_Same(const Planner::Loaded& a, const Planner::Loaded& b, const char* what) {
    EXPECT_EQ(a.result, b.result) << what;
    EXPECT_EQ(a.calc, b.calc) << what;
    EXPECT_EQ(a.via, b.via) << what;
    EXPECT_EQ(a.cycle, b.cycle) << what;
    EXPECT_EQ(a.dep, b.dep) << what;
    EXPECT_EQ(a.des, b.des) << what;
}

// The owner's name goes into the header before the route text; one ending in "N" sits just
// before the "!V" marker, as a track file name would begin.
class RouteOwners : public RouteFilesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RouteOwners, EveryKindSavedHereIsWhatTheMainProgramLoads) {
    s().owner_text = GetParam();
    Open("KBOSEIDW.001");
    Save_As("Flplan\\Flightplans\\KBOSEIDW.003");
    s().data_encoded = -1;
    Save_As("Flplan\\Flightplans\\KBOSEIDW.004");
    s().data_encoded = 0;
    // Over an organised track: a track point in the plan and the attached levels.
    Write(root_ / "Flplan/Trunc/N!KBOS_EIDW.001", "N!X\r\n2\r\n340\r\n360\r\n");
    s().nat_trunc_name = "N!KBOS_EIDW.001";
    Plan();
    std::string point = t().LstFPL.List(8);
    shared::navdb::put(point, shared::navdb::RouteRecord::Role, "T");
    t().LstFPL.List(8, point);
    host().queue_file(Suite("Flplan\\Flightplans\\KBOSEIDW.005"));
    ASSERT_TRUE(routebuilder::Route_Save(prg()));
    s().data_encoded = -1;
    Plan();
    t().LstFPL.List(8, point);
    host().queue_file(Suite("Flplan\\Flightplans\\KBOSEIDW.006"));
    ASSERT_TRUE(routebuilder::Route_Save(prg()));

    Planner planner(root_);
    const Planner::Loaded original = planner.Load("KBOSEIDW.001");
    ASSERT_EQ(original.result, 0);
    ASSERT_GT(original.calc.size(), 20u);
    EXPECT_EQ(original.cycle, "200303");
    Expect_Same(planner.Load("KBOSEIDW.003"), original, "plain");
    Expect_Same(planner.Load("KBOSEIDW.004"), original, "encoded");
    for (const char* name : {"KBOSEIDW.005", "KBOSEIDW.006"}) {
        const Planner::Loaded track = planner.Load(name);
        EXPECT_EQ(track.levels, (std::vector<std::string>{"340", "360"})) << name;
        EXPECT_EQ(track.via, original.via) << name;
        EXPECT_EQ(track.calc.size(), original.calc.size()) << name;
        EXPECT_EQ(track.cycle, "200303") << name;
    }
    EXPECT_TRUE(planner.host.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Owners, RouteOwners,
                         ::testing::Values("Dispatch Owner", "JOHN", "N", "ALAN N"));

} // namespace
} // namespace routebuilder_test
