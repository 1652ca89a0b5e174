// The autorouter's network over the user's own airways: searched beside the main ones only while
// their files stand; a missing user file adds nothing and says nothing.
#include "rdct_fixture.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/fs/door.h"

#include "routebuilder/tracks/mtt_network.h"
#include "shared/text/trim.h"

namespace routebuilder_test {
namespace {

const std::string kSegment = "DCT / EUR   : ALPHA-BETA ";

class MttUserNetwork : public RdctTest {
protected:
    void SetUp() override {
        RdctTest::SetUp();
        Open();
        Save_Segment({"ALPHA", "GAMMA", "BETA"});
        // BETA lies on the main airway UA1 too: its key from the user RTI file.
        const std::string rti = Read("NAVDB/URTI.DAT");
        for (std::size_t at = 0; at + 10 <= rti.size(); at += 40)
            if (rti.substr(at + 5, 5) == "BETA ") beta_ = rti.substr(at, 10);
        ASSERT_FALSE(beta_.empty());
        for (const char* f : {"URTI.DAT", "RTI.dat", "UAWY.DAT"})
            fs::copy_file(root_ / "NAVDB" / f, root_ / f);
    }
    void Restore() {
        for (const char* f : {"URTI.DAT", "RTI.dat", "UAWY.DAT"})
            fs::copy_file(root_ / f, root_ / "NAVDB" / f, fs::copy_options::overwrite_existing);
    }
    // The airways through BETA: "main" for each airway of the cycle, "user" for the segment.
    std::vector<std::string> Through() {
        routebuilder::tracks::MttNetwork net(*prg_);
        std::vector<std::string> kinds;
        for (const auto& a : net.airways_through(beta_))
            kinds.push_back(a.descriptor == kSegment
                                ? "user"
                                : "main " + std::string(shared::Trim(a.descriptor)));
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }
    std::size_t Segment_Records() {
        routebuilder::tracks::MttNetwork net(*prg_);
        return net.airway_records(kSegment).size();
    }
    // How often `net` names the user segment among the airways through BETA.
    int Segments_Through_Beta(routebuilder::tracks::MttNetwork& net) {
        int n = 0;
        for (const auto& a : net.airways_through(beta_)) n += a.descriptor == kSegment;
        return n;
    }
    std::string beta_;
};

TEST_F(MttUserNetwork, UserAirwaysNeedTheirFilesAndTheMainRtiFile) {
    const std::vector<std::string> both = Through();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].substr(0, 8), "main UA1");
    EXPECT_EQ(both[1], "user");
    EXPECT_EQ(Segment_Records(), 3u);

    // No URTI.DAT: the user pass adds nothing.
    fs::remove(root_ / "NAVDB" / "URTI.DAT");
    EXPECT_EQ(Through(), std::vector<std::string>{both[0]});
    // uawpt.ind without RTI.dat: the user airways stay unsearched.
    Restore();
    fs::remove(root_ / "NAVDB" / "RTI.dat");
    EXPECT_TRUE(Through().empty());
    // No UAWY.DAT: the segment has no records.
    Restore();
    fs::remove(root_ / "NAVDB" / "UAWY.DAT");
    EXPECT_EQ(Segment_Records(), 0u);
    EXPECT_EQ(Through(), both);
    EXPECT_TRUE(host_->boxes().empty());
}

// One network serves a whole search: its files are looked at when it starts and after each
// yield (refresh), not at every point it asks for.
TEST_F(MttUserNetwork, ChangedFilesAreReadAgainAtARefreshOnly) {
    routebuilder::tracks::MttNetwork net(*prg_);
    const auto kinds = [&] {
        std::vector<std::string> k;
        for (const auto& a : net.airways_through(beta_))
            k.push_back(a.descriptor == kSegment ? "user" : "main");
        std::sort(k.begin(), k.end());
        return k;
    };
    const std::vector<std::string> both{"main", "user"};
    EXPECT_EQ(kinds(), both);
    EXPECT_EQ(net.airway_records(kSegment).size(), 3u);
    fs::remove(root_ / "NAVDB" / "URTI.DAT");
    fs::remove(root_ / "NAVDB" / "UAWY.DAT");
    // Between two looks the network stands as it was read.
    EXPECT_EQ(kinds(), both);
    EXPECT_EQ(net.airway_records(kSegment).size(), 3u);
    net.refresh();
    EXPECT_EQ(kinds(), std::vector<std::string>{"main"});
    EXPECT_EQ(net.airway_records(kSegment).size(), 0u);
    // Files that come back are seen at the next look.
    Restore();
    EXPECT_EQ(kinds(), std::vector<std::string>{"main"});
    net.refresh();
    EXPECT_EQ(kinds(), both);
    EXPECT_EQ(net.airway_records(kSegment).size(), 3u);
    EXPECT_TRUE(host_->boxes().empty());
}

// A run finds the files' names again when their folder changed: a file that comes back spelt
// otherwise is read, where the look of a search only asks for the names found before.
TEST_F(MttUserNetwork, ARunFindsAFileThatCameBackSpeltOtherwise) {
    routebuilder::tracks::MttNetwork net(*prg_);
    const auto users = [&] { return Segments_Through_Beta(net); };
    EXPECT_EQ(users(), 1);
    fs::remove(root_ / "NAVDB" / "URTI.DAT");
    net.new_run();
    EXPECT_EQ(users(), 0);
    fs::copy_file(root_ / "URTI.DAT", root_ / "NAVDB" / "urti.dat");
    net.refresh();
    EXPECT_EQ(users(), 0);
    net.new_run();
    EXPECT_EQ(users(), 1);
    EXPECT_TRUE(host_->boxes().empty());
}

// After a yield the search looks at its files only when this process changed one through the door
// or the look interval passed: a change made outside is seen within the interval.
TEST_F(MttUserNetwork, AfterAYieldTheFilesAreLookedAtWhenChangedHereOrAfterTheInterval) {
    routebuilder::tracks::MttNetwork net(*prg_);
    const auto users = [&] { return Segments_Through_Beta(net); };
    EXPECT_EQ(users(), 1);
    fs::remove(root_ / "NAVDB" / "URTI.DAT");
    EXPECT_FALSE(net.refresh_if_due());
    EXPECT_EQ(users(), 1);
    // A file this process deletes through the door: the next look is due at once.
    ASSERT_TRUE(platform::fs::Place::in_own_folder(root_ / "RTI.dat").remove_file());
    EXPECT_TRUE(net.refresh_if_due());
    EXPECT_EQ(users(), 0);
    fs::copy_file(root_ / "URTI.DAT", root_ / "NAVDB" / "URTI.DAT");
    EXPECT_FALSE(net.refresh_if_due());
    EXPECT_EQ(users(), 0);
    std::this_thread::sleep_for(routebuilder::tracks::MttNetwork::kLookInterval +
                                std::chrono::milliseconds(20));
    EXPECT_TRUE(net.refresh_if_due());
    EXPECT_EQ(users(), 1);
}

// A look at an unchanged folder stats only the files found at the last look: a missing file that
// comes back, at once and under its own name, changes the folder and is seen at the next run, as
// is a file rewritten in place, which leaves the folder as it was.
TEST_F(MttUserNetwork, AMissingFileThatComesBackAndAFileRewrittenAreSeenAtTheNextRun) {
    routebuilder::tracks::MttNetwork net(*prg_);
    const auto users = [&] { return Segments_Through_Beta(net); };
    EXPECT_EQ(users(), 1);
    fs::remove(root_ / "NAVDB" / "URTI.DAT");
    EXPECT_TRUE(net.new_run());
    EXPECT_EQ(users(), 0);
    EXPECT_FALSE(net.new_run());
    Restore();
    EXPECT_TRUE(net.new_run());
    EXPECT_EQ(users(), 1);
    // URTI.DAT emptied in place: the same file, the folder as it was.
    std::ofstream(root_ / "NAVDB" / "URTI.DAT", std::ios::binary | std::ios::trunc).flush();
    EXPECT_TRUE(net.new_run());
    EXPECT_EQ(users(), 0);
    EXPECT_TRUE(host_->boxes().empty());
}

// A file system that stamps with a coarse clock gives a file made in the same tick as the last
// look a folder stamp equal to the one seen then: a stamp that had not settled proves nothing.
// Here the tick is played by setting the folder's time back to what it was at the last look.
TEST_F(MttUserNetwork, AFileThatComesBackWithinTheFoldersTickIsSeen) {
    routebuilder::tracks::MttNetwork net(*prg_);
    const auto users = [&] { return Segments_Through_Beta(net); };
    const fs::path navdb = root_ / "NAVDB";
    EXPECT_EQ(users(), 1);
    fs::remove(navdb / "URTI.DAT");
    const auto tick = fs::last_write_time(navdb);
    EXPECT_TRUE(net.new_run());
    EXPECT_EQ(users(), 0);
    fs::copy_file(root_ / "URTI.DAT", navdb / "URTI.DAT");
    fs::last_write_time(navdb, tick);
    EXPECT_TRUE(net.new_run());
    EXPECT_EQ(users(), 1);
}

} // namespace
} // namespace routebuilder_test
