// A main program on a fresh copy of the main-window fixture installation, under the test host.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "planner/data/frm_manager.h"
#include "planner/mainwin/main_program.h"
#include "platform/ui/test_host.h"

namespace mainwin_test {

namespace fs = std::filesystem;

inline fs::path Fresh_Install(const std::string& name) {
    // One folder per process: ctest runs the cases of a table side by side.
    const fs::path dir =
        fs::temp_directory_path() / ("mainwin_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(fs::path(TRAVENOR_SOURCE_DIR) / "tests/fixtures/mainwin/install", dir,
             fs::copy_options::recursive);
    return dir;
}

struct Started {
    fs::path dir;
    ui::TestHost host;
    std::unique_ptr<planner::MainProgram> prg;
    std::optional<std::int64_t> local_time; // the program's fixed clock, when set

    explicit Started(const std::string& name) : dir(Fresh_Install(name)) {}
    planner::MainProgram& make(bool small = false) {
        ui::ProgramOptions o;
        o.install_dir = dir.string();
        o.small_screen = small;
        o.host = &host;
        o.local_time = local_time;
        prg = std::make_unique<planner::MainProgram>(o);
        return *prg;
    }
    ~Started() {
        prg.reset();
        fs::remove_all(dir);
    }
};

// Chooses the flight of the demo schedule with the number and its first route.
inline void Choose_Flight(planner::MainProgram& p, const std::string& number) {
    planner::frm_MANAGER& m = p.frm_manager();
    int flight = -1;
    for (int i = 0; i < m.Lst_Flight.ListCount(); ++i)
        if (m.Lst_Flight.List(i).substr(6, 4) == number) flight = i;
    ASSERT_GE(flight, 0);
    m.Lst_Flight.ListIndex(flight);
    ASSERT_GT(m.Lst_COMP.ListCount(), 0);
    m.Lst_COMP.Selected(0, true);
}

} // namespace mainwin_test
