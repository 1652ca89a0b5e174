// The plotter on a scratch working folder, driven through the test host.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "platform/ui/test_host.h"
#include "plotter/app/frame_win.h"
#include "plotter/app/ortelia_app.h"

namespace ortelia_test {

namespace sfs = std::filesystem;

class OrteliaTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = sfs::temp_directory_path() /
               ("ortelia_test_" + std::to_string(rd()) + std::to_string(rd()));
        sfs::create_directories(dir_);
    }
    void TearDown() override {
        app_.reset();
        std::error_code ec;
        sfs::remove_all(dir_, ec);
    }
    const sfs::path& dir() const { return dir_; }
    void Put(const std::string& name, const std::string& data) {
        std::ofstream(dir_ / name, std::ios::binary) << data;
    }
    // The plotter with the scratch folder (or a folder in it) as working and program folder,
    // started.
    plotter::OrteliaApp& Start(const std::string& folder = "") {
        ui::ProgramOptions o;
        o.install_dir = (folder.empty() ? dir_ : dir_ / folder).string();
        o.host = &host;
        app_.reset(static_cast<plotter::OrteliaApp*>(plotter::make_program(o).release()));
        app_->start();
        return *app_;
    }
    // Ends the plotter's run (what it keeps until then, as the debug dump, is written).
    void Stop() { app_.reset(); }
    plotter::OrteliaApp& app() { return *app_; }
    plotter::FrameWin& frame() { return *app_->frame(); }
    // The stored value of a key, "<none>" when absent.
    std::string Value(const std::string& key) {
        const plotter::CtlData* e = app_->control().find(key);
        return e ? e->value : "<none>";
    }

    ui::TestHost host;

private:
    sfs::path dir_;
    std::unique_ptr<plotter::OrteliaApp> app_;
};

} // namespace ortelia_test
