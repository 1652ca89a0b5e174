// A main-program context on a temporary installation folder, driven by the test host.
#pragma once

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "platform/ui/test_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace planner_test {

namespace fs = std::filesystem;

// Gives each test its own folder, host and program context. The host outlives the context, which
// keeps a pointer to it: TearDown drops the context first, and prg_ is declared after host_.
class ProgramTest : public ::testing::Test {
public:
    void SetUp() override {
        // Process, suite and test name keep tests that run at the same time in separate folders.
        // Whatever an earlier run left under the same name is removed first.
        dir_ = fs::temp_directory_path() /
               ("travenor_planner_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        make();
    }
    void TearDown() override {
        prg_.reset();
        fs::remove_all(dir_);
    }
    // A fresh context (after files were laid out, or for the other build).
    void make(bool small_screen = false) {
        // The old context goes before the new one is built on the same folder and host. Files and
        // recorded boxes stay.
        prg_.reset();
        ui::ProgramOptions o;
        o.install_dir = dir_.string();
        o.small_screen = small_screen;
        o.host = &host_;
        prg_ = std::make_unique<planner::Program>(o);
        prg_->request().set_user_name("dispatch1");
        prg_->Init_State();
    }
    // Binary mode keeps CR and LF as given, which the byte comparisons rely on.
    void write(const std::string& rel, const std::string& bytes) {
        const fs::path p = dir_ / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A missing file reads as an empty string, just like an empty one; use exists to tell them
    // apart.
    std::string read(const std::string& rel) const {
        std::ifstream in(dir_ / rel, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    bool exists(const std::string& rel) const { return fs::exists(dir_ / rel); }

    planner::Program& prg() { return *prg_; }
    planner::frm_MANAGER& main() { return prg_->frm_manager(); }
    planner::Frm_DBG& dbg() { return prg_->frm_dbg(); }

    fs::path dir_;
    ui::TestHost host_;
    std::unique_ptr<planner::Program> prg_;
};

} // namespace planner_test
