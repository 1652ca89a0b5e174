// The organised-track window on a temporary installation under the test host, with the
// data-request library's UTC fixed by the test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/test_host.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_ots.h"
#include "shared/time/dates.h"

namespace routebuilder_test {

namespace fs = std::filesystem;

// Gives each test a private installation folder with a program and an organised-track window on
// it, under a test host instead of a real screen. SetUp builds them in the order folder, program,
// clock, window, and TearDown takes them away in reverse, because the window refers to the program
// and the program to the folder. Tests lay out files with Put, drive the window through Show and
// Choose_Import, and check the outcome with Read, Files, Rows and Boxes.
class OtsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs side by side out of each other's folder.
        root_ = fs::temp_directory_path() /
                ("ots_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "Weather" / "OTS_IMP");
        fs::create_directories(root_ / "Flplan" / "OTS");
        fs::create_directories(root_ / "Flplan" / "Trunc");
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = &host_;
        o.local_time = shared::Days_From_Civil(2003, 12, 8) * shared::kSecondsPerDay + 12 * 3600;
        prg_ = std::make_unique<routebuilder::Program>(o);
        At(2003, 12, 8);
        ots_ = std::make_unique<routebuilder::Frm_OTS>(*prg_);
    }
    void TearDown() override {
        ots_.reset();
        prg_.reset();
        fs::remove_all(root_);
    }

    // The UTC clock at noon of that day.
    void At(int y, int m, int d) {
        const std::int64_t t = shared::Days_From_Civil(y, m, d) * shared::kSecondsPerDay + 43200;
        // The time is captured by value, so the clock stands still until the next call of At.
        prg_->library().set_clock([t] { return t; });
    }
    void Show() {
        ots_->Load();
        ots_->Show();
    }
    void Put(const std::string& rel, const std::string& data) {
        const fs::path p = root_ / rel;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the data is in the file
        // before the test goes on.
        std::ofstream(p, std::ios::binary) << data;
    }
    std::string Read(const std::string& rel) const {
        // A file that cannot be opened reads as an empty string, not as a failure.
        std::ifstream in(root_ / rel, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> Files(const std::string& rel) const {
        std::vector<std::string> names;
        if (!fs::is_directory(root_ / rel)) return names;
        for (const auto& e : fs::directory_iterator(root_ / rel))
            names.push_back(e.path().filename().string());
        // A directory is iterated in no fixed order; sorting lets tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> Rows(const ui::ListControl& l) {
        std::vector<std::string> r;
        for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i));
        return r;
    }
    // Chooses the import file of that name and clicks the button.
    void Choose_Import(const std::string& name) {
        ots_->Get_IMP();
        const std::vector<std::string> rows = Rows(ots_->File_OTS);
        const auto at = std::find(rows.begin(), rows.end(), name);
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_NE(at, rows.end()) << name;
        ots_->File_OTS.user_choose(static_cast<int>(at - rows.begin()));
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& b : host_.boxes()) texts.push_back(b.text);
        return texts;
    }

    ui::TestHost host_;
    fs::path root_;
    std::unique_ptr<routebuilder::Program> prg_;
    std::unique_ptr<routebuilder::Frm_OTS> ots_;
};

} // namespace routebuilder_test
