// The map window's file commands given what is no file, or none it may read: a folder, a
// device, a file it cannot open. Each shows its own "can't open" box and changes nothing.
#include <unistd.h>

#include <string>

#include "tests/plotter/app/ortelia_fixture.h"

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

} // namespace
} // namespace ortelia_test
