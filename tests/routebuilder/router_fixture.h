// A route builder on a temporary installation under the test host. The navigation database is
// composed from small source tables (tests/fixtures/routebuilder/navdata by default, or the
// demo's) and indexed with the index builder's code; the owner name is fixed.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "navindex/create_indices.h"
#include "navindex/gen/compose.h"
#include "navindex/gen/source.h"
#include "platform/fs/paths.h"
#include "platform/request/index_handler.h"
#include "platform/ui/test_host.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/ui/router_program.h"
#include "shared/time/dates.h"
#include "tools/navgen/source_variation.h"

namespace routebuilder_test {

namespace fs = std::filesystem;

inline fs::path Source(const std::string& rel) {
    return fs::path(TRAVENOR_SOURCE_DIR) / rel;
}

inline const char* kFixtureNavdata = "tests/fixtures/routebuilder/navdata";
inline const char* kDemoNavdata = "demo/navdata";

inline void Index_Navdb(const fs::path& root) {
    platform::fs::Installation inst(root);
    platform::request::IndexHandler handler(inst);
    navindex::IndexBuild(inst, handler, [](const std::string&) {}).Create_Indices();
}

// Writes NAVDB from the source tables and builds its indexes.
inline void Make_Navdb(const fs::path& root, const std::string& navdata, bool encoded = false) {
    navindex::gen::SourceData src;
    navindex::gen::NavdbLines lines;
    std::string error;
    ASSERT_TRUE(navindex::gen::read_source_folder(Source(navdata).string(), src, error)) << error;
    // The demo's tables carry the variation model they are installed with (navgen), as its
    // stored routes do; the small fixture's keep their own values.
    navindex::gen::VariationModel variation;
    if (navdata == kDemoNavdata) {
        ASSERT_TRUE(navgen::Source_Variation(src, navdata, variation, error)) << error;
    }
    ASSERT_TRUE(navindex::gen::compose(src, lines, error, variation)) << error;
    ASSERT_TRUE(navindex::gen::write_navdb((root / "NAVDB").string(), lines, encoded, error))
        << error;
    Index_Navdb(root);
}

inline void Write(const fs::path& file, const std::string& data) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << data;
}

inline std::vector<std::string> Rows(const ui::ListControl& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i));
    return r;
}

class RouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("router_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        Lay_Start_Files();
    }
    // What the start-up requires besides the navigation data: the settings files and, until a
    // test makes its database, empty record and index files.
    void Lay_Start_Files() {
        Write(root_ / "XVK.INI", "PILOT=\r\nPFONT=Courier New\r\n");
        Write(root_ / "AREA.INI", "EUR EUROPE\r\nCAN CANADA\r\nUSA UNITED STATES\r\n");
        for (const char* f : {"nav.dat", "apt.dat", "map.ind"})
            if (!fs::exists(root_ / "NAVDB" / f)) Write(root_ / "NAVDB" / f, "");
    }
    void TearDown() override {
        prg_.reset();
        fs::remove_all(root_);
    }

    // A context on the installation, its window not loaded yet.
    void Make() {
        prg_.reset();
        host_ = std::make_unique<ui::TestHost>();
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = host_.get();
        // The day of the tests' track files, at noon: no result follows the day they run on.
        o.local_time = shared::Days_From_Civil(2026, 12, 15) * shared::kSecondsPerDay + 12 * 3600;
        prg_ = std::make_unique<routebuilder::RouterProgram>(o);
        prg_->library().set_user_name("Dispatch Owner");
    }
    // The context started as the program starts: the window loaded and shown.
    void Start() {
        Make();
        prg_->start();
    }

    routebuilder::RouterProgram& prg() { return *prg_; }
    routebuilder::MDL_ROUT& s() { return prg_->rout; }
    routebuilder::Frm_ROUT& w() { return prg_->frm_rout(); }
    routebuilder::Frm_RDBG& t() { return prg_->frm_rdbg(); }
    routebuilder::Frm_RAPT& apt() { return prg_->frm_rapt(); }
    ui::TestHost& host() { return *host_; }

    fs::path root_;
    std::unique_ptr<ui::TestHost> host_;
    std::unique_ptr<routebuilder::RouterProgram> prg_;
};

} // namespace routebuilder_test
