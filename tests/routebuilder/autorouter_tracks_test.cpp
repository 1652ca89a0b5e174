// The tracks the autorouter finds on two large networks, run as the user runs it (the options
// dialog's OK, the result's YES): the synthetic airway mesh across the North Atlantic and the
// demo's airways from STU to ENE. Each run's rows are pinned whole, so a change to how the
// search holds its network or reads its figures cannot change a route unseen.
#include "autorouter_fixture.h"

#include <cstdint>

#include "navindex/gen/mesh.h"
#include "routebuilder/tracks/mtt_expand.h"
#include "shared/numbers/val.h"

namespace routebuilder_test {
namespace {

// FNV-1a over rows, each ended by a NUL.
std::uint64_t fingerprint(const ui::ListControl& l, std::uint64_t h = 14695981039346656037ull) {
    for (int i = 0; i < l.ListCount(); ++i)
        for (const char c : l.List(i) + '\0') {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
    return h;
}

class AutorouterTracks : public MttTest {
protected:
    // NAVDB of `lines`, a preset and a 2-degree wind grid; the program started on them.
    void Install(const navindex::gen::NavdbLines& lines) {
        std::string error;
        ASSERT_TRUE(navindex::gen::write_navdb((root_ / "NAVDB").string(), lines, false, error))
            << error;
        Index_Navdb(root_);
        Write(root_ / "CONFIG" / "MTT.CFG",
              "A320                     350  290  440  1000 370  310  450  2000 390  330  450\r\n");
        Grid("MANUAL.UWB", 2, shared::uwx::realistic_field(12));
        Start();
    }
    std::string Point(const std::string& ident) {
        shared::navdb::RecordFile f;
        f.open(root_ / "NAVDB" / "awy.dat", shared::navdb::AirwayRecord::Length, false);
        std::string rec;
        for (std::int64_t n = 1; n <= f.count(); ++n)
            if (f.read(n, rec) && shared::Trim(shared::Cols(rec, 8, 12)) == ident) {
                shared::Put_Cols(rec, 21, 49, std::string(29, ' '));
                return rec;
            }
        ADD_FAILURE() << ident << " not in awy.dat";
        return {};
    }
    // A fresh run from `from` to `to`, the first profile part all the way; `zero` chooses
    // zero wind (one ground pass), else the grid's winds (a ground and a wind pass).
    void Run(const std::string& from, const std::string& to, bool zero) {
        t().LstSID.Clear();
        t().LstARD.Clear();
        w().LstMAP.Clear();
        t().LstSID.AddItem(Point(from));
        t().LstARD.AddItem(Point(to));
        w().LstMAP.AddItem(Point(from));
        s().track_flags = 0;
        host().queue_modal([this, zero](ui::Form&) {
            m().Cbo_ACFTType.ListIndex(0);
            for (int i = 1; i < 3; ++i) {
                m().Txt_MaxFL(i).Text(m().Txt_MaxFL(0).Text());
                m().Txt_SPD(i).Text(m().Txt_SPD(0).Text());
            }
            m().Chk_Zero.Value(zero ? ui::vbChecked : ui::vbUnchecked);
            m().Cmd_OK.Value(true);
        });
        host().queue_modal([this](ui::Form&) { m().Cmd_OK.Value(true); });
        routebuilder::Proc_MTT(prg(), m());
    }
    struct Found {
        std::vector<std::string> route; // the idents of the enroute list
        std::string status;
        std::uint64_t rows = 0; // every row of the lists the search leaves
    };
    Found Result() {
        Found f;
        for (int i = 0; i < w().LstMAP.ListCount(); ++i)
            f.route.emplace_back(shared::Trim(shared::Cols(w().LstMAP.List(i), 8, 12)));
        f.status = w().Txt_Stat.Text();
        std::uint64_t h = 14695981039346656037ull;
        const std::vector<const ui::ListControl*> lists = {
            &t().Lst_MTT_WPT, &t().Lst_MTTAct, &t().Lst_MTT_BAK, &t().Lst_GDT_BAK, &t().Lst_MTT_SEL,
            &t().Lst_MTT_AWY, &t().Lst_MTT_TO, &t().LstRTD,      &w().LstMAP};
        for (const ui::ListControl* l : lists) h = fingerprint(*l, h);
        f.rows = h;
        return f;
    }
    std::vector<std::string> Rows(const ui::ListControl& l) {
        std::vector<std::string> r;
        for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i));
        return r;
    }
    // The path items priced again as the pass of `mode` (-1 ground distance, 0 winds) prices
    // its legs.
    std::vector<std::string> Priced(const std::vector<std::string>& items, std::int16_t mode) {
        const std::int16_t was = s().mtt_ground_mode;
        s().mtt_ground_mode = mode;
        w().Txt_EndAt.Text(t().LstARD.List(0));
        std::vector<std::string> r = routebuilder::MTT_Price_Path(prg(), m(), m().network, items);
        s().mtt_ground_mode = was;
        return r;
    }
    static double Cost(const std::vector<std::string>& items) {
        return items.empty() ? -1 : shared::Val(shared::Cols(items.back(), 14, 18));
    }
    // A run with winds from `from` to `to`: its result is the cheaper of the wind pass's track
    // and the ground-distance track, each by the wind pass's own cost, the ground one on a tie
    // never; the dialog says which. Returns whether the ground-distance track was kept.
    bool ExpectBetterKept(const std::string& from, const std::string& to) {
        std::vector<std::string> wind;
        host().events_hook = [&] {
            if (s().mtt_ground_mode == 0) wind = Rows(t().Lst_MTT_WPT);
        };
        Run(from, to, false);
        host().events_hook = nullptr;
        const std::vector<std::string> ground = Rows(t().Lst_GDT_BAK);
        const std::vector<std::string> result = Rows(t().Lst_MTT_WPT);
        EXPECT_FALSE(wind.empty());
        EXPECT_GT(ground.size(), 1u);
        // Pricing is each pass's own: it gives both tracks' rows back as their passes left them.
        EXPECT_EQ(Priced(wind, 0), wind);
        EXPECT_EQ(Priced(ground, -1), ground);
        std::vector<std::string> ground_by_wind = ground;
        ground_by_wind[0] = wind[0];
        ground_by_wind = Priced(ground_by_wind, 0);
        const bool kept = Cost(ground_by_wind) < Cost(wind);
        EXPECT_EQ(result, kept ? ground_by_wind : wind);
        EXPECT_EQ(s().mtt_kept_ground, kept ? -1 : 0);
        EXPECT_EQ(m().Lbl_ESAD.Caption(),
                  shared::Format(std::min(Cost(wind), Cost(ground_by_wind)), "0"));
        const std::string said = "Minimal Time Track longer: Ground Distance Track kept ..\r";
        EXPECT_EQ(m().Lbl_STATUS.Caption().rfind(said, 0) == 0, kept) << m().Lbl_STATUS.Caption();
        EXPECT_TRUE(host().boxes().empty());
        return kept;
    }
    void Expect(const Found& want) {
        const Found got = Result();
        EXPECT_EQ(got.route, want.route);
        EXPECT_EQ(got.status, want.status);
        EXPECT_EQ(got.rows, want.rows) << std::hex << got.rows;
        EXPECT_TRUE(host().boxes().empty());
    }
};

TEST_F(AutorouterTracks, AcrossTheMesh) {
    navindex::gen::NavdbLines lines;
    std::string error;
    ASSERT_TRUE(navindex::gen::compose(navindex::gen::world_mesh({}), lines, error)) << error;
    Install(lines);
    const std::string from = navindex::gen::mesh_ident(7, 14),
                      to = navindex::gen::mesh_ident(10, 36);
    const std::vector<std::string> ground = {"MHAAO", "MIAAP", "MJAAQ", "MJAAR", "MJAAS", "MKAAT",
                                             "MKAAU", "MKAAV", "MKAAW", "MKAAX", "MKAAY", "MKAAZ",
                                             "MKABA", "MKABB", "MKABC", "MKABD", "MKABE", "MKABF",
                                             "MKABG", "MKABH", "MKABI", "MKABJ", "MKABK"};
    Run(from, to, true);
    Expect({ground, "MTT Done: ESAD=3220NM, WC=H0.2KTS, EET=07.18H", 0x7b49af2965b7fc0dull});
    // The wind pass's own track (ESAD 2739 NM) costs more by its own measure than the ground
    // track it followed: that one is kept.
    Run(from, to, false);
    Expect({ground, "MTT Done: ESAD=2625NM, WC=T99.5KTS, EET=05.58H", 0x0442da4189428003ull});
}

// The goal changed at every run, as a user tries one exit after another: each run finds what a
// run to its goal finds on a network that knew no other goal.
TEST_F(AutorouterTracks, AGoalChangedAtEveryRunFindsTheSameTracks) {
    navindex::gen::NavdbLines lines;
    std::string error;
    ASSERT_TRUE(navindex::gen::compose(navindex::gen::world_mesh({}), lines, error)) << error;
    Install(lines);
    const std::string from = navindex::gen::mesh_ident(7, 14);
    const std::vector<std::string> goals = {navindex::gen::mesh_ident(10, 36),
                                            navindex::gen::mesh_ident(9, 34),
                                            navindex::gen::mesh_ident(12, 38)};
    // Each goal's run on a program just started.
    std::vector<Found> first;
    for (const std::string& to : goals) {
        Start();
        Run(from, to, true);
        first.push_back(Result());
        EXPECT_EQ(first.back().route.back(), to);
    }
    // The first goal's track as pinned for a single run in AcrossTheMesh.
    EXPECT_EQ(first[0].rows, 0x7b49af2965b7fc0dull) << std::hex << first[0].rows;
    Start();
    for (int round = 0; round < 2; ++round)
        for (std::size_t g : {2u, 0u, 1u, 0u}) {
            SCOPED_TRACE(goals[g]);
            Run(from, goals[g], true);
            Expect(first[g]);
        }
}

TEST_F(AutorouterTracks, OverTheDemoAirways) {
    navindex::gen::SourceData src;
    navindex::gen::NavdbLines lines;
    std::string error;
    ASSERT_TRUE(navindex::gen::read_source_folder(Source(kDemoNavdata).string(), src, error))
        << error;
    ASSERT_TRUE(navindex::gen::compose(src, lines, error)) << error;
    Install(lines);
    // Both passes find the same way: the ground track is the least ESAD too.
    const std::vector<std::string> route = {"STU",   "DUB",   "SHA",   "SKARD", "MALOT",
                                            "5320N", "5330N", "5240N", "5150N", "DORYY",
                                            "YJT",   "YQM",   "ENE"};
    Run("STU", "ENE", true);
    Expect({route, "MTT Done: ESAD=2724NM, WC=T0.4KTS, EET=06.11H", 0x0c3ecf52ed97a3f0ull});
    Run("STU", "ENE", false);
    Expect({route, "MTT Done: ESAD=3383NM, WC=H85.4KTS, EET=07.41H", 0x14d3990d9df1c791ull});
}

// The wind pass never ends on a track that costs more than the ground-distance track it
// followed: eastbound over the mesh it does (the ground track is kept), westbound and over the
// demo's airways it does not.
TEST_F(AutorouterTracks, TheCheaperTrackIsKept) {
    navindex::gen::NavdbLines lines;
    std::string error;
    ASSERT_TRUE(navindex::gen::compose(navindex::gen::world_mesh({}), lines, error)) << error;
    Install(lines);
    const struct {
        std::string from, to;
        bool ground;
    } cases[] = {
        {navindex::gen::mesh_ident(7, 14), navindex::gen::mesh_ident(10, 36), true},
        {navindex::gen::mesh_ident(10, 36), navindex::gen::mesh_ident(7, 14), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from + " " + c.to);
        EXPECT_EQ(ExpectBetterKept(c.from, c.to), c.ground);
    }
}

TEST_F(AutorouterTracks, TheCheaperTrackIsKeptOverTheDemoAirways) {
    navindex::gen::SourceData src;
    navindex::gen::NavdbLines lines;
    std::string error;
    ASSERT_TRUE(navindex::gen::read_source_folder(Source(kDemoNavdata).string(), src, error))
        << error;
    ASSERT_TRUE(navindex::gen::compose(src, lines, error)) << error;
    Install(lines);
    EXPECT_FALSE(ExpectBetterKept("STU", "ENE"));
}

} // namespace
} // namespace routebuilder_test
