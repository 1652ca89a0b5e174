// The autorouter's network over the user's own airways: searched beside the main ones only while
// their files stand; a missing user file adds nothing and says nothing.
#include "rdct_fixture.h"

#include <algorithm>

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

} // namespace
} // namespace routebuilder_test
