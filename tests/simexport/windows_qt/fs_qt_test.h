// The export utility run by the Qt backend under the offscreen platform on a fresh temporary
// installation: the set-up the key and look tests share. A test lays out its files in `dir_`,
// then calls Start_Program.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include <unistd.h>

#include "platform/qt/qt_host.h"
#include "simexport/app/program.h"
#include "tests/platform/qt/control_widgets.h"
#include "tests/platform/qt/test_app.h"

namespace fs_qt_test {

class FsQtTest : public ::testing::Test {
protected:
    // `tag` names the temporary installation, one per test program and process.
    explicit FsQtTest(std::string tag) : tag_(std::move(tag)) {}
    void SetUp() override {
        qtui_test::app();
        host_ = std::make_unique<qtui::QtHost>();
        dir_ = std::filesystem::temp_directory_path() / (tag_ + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "XVK.INI", std::ios::binary) << "[PREFERENCES]\r\n";
    }
    void TearDown() override {
        Stop_Program();
        std::filesystem::remove_all(dir_);
    }
    void Start_Program() {
        ui::ProgramOptions o;
        o.install_dir = dir_.string();
        o.host = host_.get();
        prg_ = simexport::make_program(o);
        prg_->start();
    }
    void Stop_Program() {
        host_->close_windows();
        prg_.reset();
    }
    simexport::Program& p() { return static_cast<simexport::Program&>(*prg_); }
    QWidget* Widget(ui::Form& form, ui::Control& control) {
        return qtui_test::widget_of(host_->window(form), control);
    }
    QWidget* Focused(ui::Form& form, ui::Control& control) {
        return qtui_test::focused(host_->window(form), control);
    }

    std::string tag_;
    std::filesystem::path dir_;
    std::unique_ptr<qtui::QtHost> host_; // after the application
    std::unique_ptr<ui::Program> prg_;
};

} // namespace fs_qt_test
