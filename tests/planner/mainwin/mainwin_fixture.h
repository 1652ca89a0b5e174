// A main program on a fresh copy of the main-window fixture installation, under the test host.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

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

    explicit Started(const std::string& name) : dir(Fresh_Install(name)) {}
    planner::MainProgram& make(bool small = false) {
        ui::ProgramOptions o;
        o.install_dir = dir.string();
        o.small_screen = small;
        o.host = &host;
        prg = std::make_unique<planner::MainProgram>(o);
        return *prg;
    }
    ~Started() {
        prg.reset();
        fs::remove_all(dir);
    }
};

} // namespace mainwin_test
