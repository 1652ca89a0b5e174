// The map window's file commands given what is no file, or none it may read: a folder, a
// device, a file it cannot open. Each shows its own "can't open" box and changes nothing.
#include <unistd.h>

#include <string>

#include <sys/stat.h>

#include "platform/ui/test_host.h"
#include "tests/plotter/app/ortelia_fixture.h"
#include "tests/support/run_within.h"

namespace ortelia_test {
namespace {

using FileReadsTest = OrteliaTest;

TEST_F(FileReadsTest, NoFileGivesTheCommandsOwnCantOpenBox) {
    Start();
    sfs::create_directories(dir() / "TRACKS.TXT");
    sfs::create_directories(dir() / "EGLL" / "ROUTE.ROU");
    sfs::create_symlink(dir() / "gone.txt", dir() / "DANGLING.TXT");
    std::vector<std::string> chosen = {dir().string() + "\\TRACKS.TXT", "/dev/zero",
                                       dir().string() + "\\DANGLING.TXT"};
    if (::geteuid() != 0) { // the owner of everything reads even what nobody may
        std::ofstream(dir() / "LOCKED.TXT") << "NAT\n";
        sfs::permissions(dir() / "LOCKED.TXT", sfs::perms::none);
        chosen.push_back(dir().string() + "\\LOCKED.TXT");
    }
    const struct {
        int command;
        const char* title;
    } commands[] = {
        {plotter::cmd::ReadTracks, "CAN'T OPEN FILE:"},
        {plotter::cmd::ReadProcedure, "CAN'T OPEN FILE:"},
        {plotter::cmd::ReadRoute, "CAN'T OPEN FILE"},
    };
    for (const auto& c : commands) {
        for (std::string path : chosen) {
            if (c.command == plotter::cmd::ReadRoute && path == chosen[0])
                path = dir().string() + "\\EGLL\\ROUTE.ROU";
            SCOPED_TRACE(path);
            host.clear_boxes();
            host.queue_file(path);
            frame().Client.Command(c.command);
            ASSERT_EQ(host.boxes().size(), 1u);
            EXPECT_EQ(host.boxes()[0].title, c.title);
            EXPECT_EQ(host.boxes()[0].text, path);
            EXPECT_EQ(frame().Client.Loaded.track_file, "");
            EXPECT_EQ(frame().Client.Loaded.procedure_loaded, 0);
            EXPECT_EQ(frame().Client.Loaded.route_loaded, 0);
        }
    }
}

// A chosen file larger than any track message, procedure or route is not read into memory.
TEST_F(FileReadsTest, AFileBeyondTheCapIsNamedAsTooLarge) {
    Start();
    std::ofstream(dir() / "BIG.TXT") << "NAT\n";
    sfs::resize_file(dir() / "BIG.TXT", (16u << 20) + 1); // sparse: no time to write
    const std::string path = dir().string() + "\\BIG.TXT";
    for (int command :
         {plotter::cmd::ReadTracks, plotter::cmd::ReadProcedure, plotter::cmd::ReadRoute}) {
        SCOPED_TRACE(command);
        host.clear_boxes();
        host.queue_file(path);
        frame().Client.Command(command);
        ASSERT_EQ(host.boxes().size(), 1u);
        EXPECT_EQ(host.boxes()[0].title, "FILE TOO LARGE:");
        EXPECT_EQ(host.boxes()[0].text, path + " (more than 16 MB)");
        EXPECT_EQ(frame().Client.Loaded.track_file, "");
    }
}

// USER.TXT and ORTELIA.DAT are read at every repaint: a pipe with no writer or a device in
// their place is passed over as a missing file, and the paint ends with the chart drawn. Painted
// in a child process, so that a paint that blocks or never ends fails instead of hanging.
TEST_F(FileReadsTest, APipeOrADeviceInPlaceOfAPaintedFileIsPassedOver) {
    const struct {
        const char* name;
        bool pipe; // else a link to /dev/zero
    } cases[] = {
        {"USER.TXT", true}, {"USER.TXT", false}, {"ORTELIA.DAT", true}, {"ORTELIA.DAT", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.pipe ? " pipe" : " /dev/zero"));
        for (const char* n : {"USER.TXT", "ORTELIA.DAT"}) sfs::remove(dir() / n);
        if (c.pipe)
            ASSERT_EQ(::mkfifo((dir() / c.name).c_str(), 0600), 0);
        else
            sfs::create_symlink("/dev/zero", dir() / c.name);
        // Terrain and boundaries from ORTELIA.DAT, and the USER.TXT layer.
        Put("ORTELIA.CTL", "SHOWUSER 1\r\n");
        Start();
        ASSERT_TRUE(frame().Client.Options.show_user);
        const int rc = travenor::testing::run_within(20, [&] {
            frame().Client.Invalidate();
            ui::paint_invalidated(frame());
            return frame().Client.canvas().items().empty() ? 2 : 0;
        });
        EXPECT_EQ(rc, 0) << "-1: the paint blocked or never ended";
        EXPECT_TRUE(host.boxes().empty());
    }
}

// A message without a track the reader takes is said to hold no tracks, rather than leaving an
// empty chart unexplained; a message with tracks says nothing of the kind, also when its track
// is spread over several lines (today's PACOTS messages): then only the points it lacks are named.
TEST_F(FileReadsTest, AFileWithoutTracksIsTold) {
    Start();
    Put("PACOTS.TXT", "(TDM TRK A 261215190001 261216080000\n"
                      "KALNA 40N160E 42N170E ADNAP\n"
                      "RTS/KSFO KALNA\n"
                      "RMK/0)\n");
    Put("REMARKS.TXT", "RMK/0 NO TRACKS TODAY\nEND OF MESSAGE\n");
    Put("NAT.TXT", "A 55/20 56/30 57/40 58/50\n");
    const struct {
        const char* file;
        const char* title; // of the one box, or none
        const char* text;  // empty: the file's path
    } cases[] = {{"PACOTS.TXT", "TRACK POINTS NOT FOUND:", "TDM TRK A: KALNA ADNAP"},
                 {"REMARKS.TXT", "NO TRACKS FOUND IN FILE:", ""},
                 {"NAT.TXT", nullptr, nullptr}};
    for (const auto& c : cases) {
        host.clear_boxes();
        const std::string path = dir().string() + "\\" + c.file;
        host.queue_file(path);
        frame().Client.Command(plotter::cmd::ReadTracks);
        ASSERT_EQ(host.boxes().size(), c.title ? 1u : 0u) << c.file;
        EXPECT_EQ(frame().Client.Loaded.track_file, path);
        if (!c.title) continue;
        EXPECT_EQ(host.boxes()[0].title, c.title);
        EXPECT_EQ(host.boxes()[0].text, *c.text ? std::string(c.text) : path);
    }
    // The PACOTS track is drawn through the points the data knows.
    host.queue_file(dir().string() + "\\PACOTS.TXT");
    frame().Client.Command(plotter::cmd::ReadTracks);
    EXPECT_EQ(app().context().tracks.Route("TDM TRK A"), "40N160E 42N170E");
}

} // namespace
} // namespace ortelia_test
