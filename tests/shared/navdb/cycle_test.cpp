/*
 * Checks that read_cycle gives the first line of CYCLE.INF, or nothing when the file is missing or
 * empty, and that cycle_folder puts NAVDB\xvk before that name.
 */
#include "shared/navdb/cycle.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace shared::navdb {
namespace {

TEST(NavdbCycle, FirstLineOfCycleInf) {
    navdb_test::TempFolder tmp;
    const platform::fs::Installation inst(tmp.path());
    EXPECT_FALSE(read_cycle(inst));
    tmp.write("navdb/CYCLE.INF", "200303\r\n200302\r\n"); // found whatever its letter case
    EXPECT_EQ(read_cycle(inst), "200303");
    tmp.write("navdb/CYCLE.INF", "");
    EXPECT_FALSE(read_cycle(inst));
    EXPECT_EQ(cycle_folder("200303"), "NAVDB\\xvk200303");
}

} // namespace
} // namespace shared::navdb
