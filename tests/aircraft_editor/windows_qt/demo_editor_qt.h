// The aircraft editor on a fresh copy of the demo aircraft, run by the Qt backend under the
// offscreen platform: the set-up the picture and key tests share.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QTimer>
#include <unistd.h>

#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/qt/qt_host.h"
#include "tests/platform/qt/test_app.h"

namespace aced_qt {

class DemoEditor {
public:
    // `tag` names the temporary installation, one per test and process.
    explicit DemoEditor(const std::string& tag) : dir_(Fresh_Installation(tag)) {
        ui::ProgramOptions o;
        o.install_dir = dir_.string();
        o.host = &host_;
        prg_ = aircraft_editor::make_program(o);
    }
    ~DemoEditor() {
        prg_.reset();
        std::filesystem::remove_all(dir_);
    }
    DemoEditor(const DemoEditor&) = delete;
    DemoEditor& operator=(const DemoEditor&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    qtui::QtHost& host() { return host_; }
    ui::Program& program() { return *prg_; }
    aircraft_editor::Program& p() { return static_cast<aircraft_editor::Program&>(*prg_); }
    // OPEN Aircraft of the started program, the first aircraft chosen once the dialog is up.
    void Open_First() {
        aircraft_editor::Frm_New& d = p().frm_new();
        QTimer::singleShot(0, [&d] {
            d.Lst_ACFT.user_choose(0);
            d.Cmd_OK.user_click();
        });
        p().frm_acfted().mnu_load.user_click();
    }

private:
    // Runs before the host is made: the application must stand first.
    static std::filesystem::path Fresh_Installation(const std::string& tag) {
        namespace fs = std::filesystem;
        qtui_test::app();
        const fs::path dir = fs::temp_directory_path() / (tag + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "XVK.INI", std::ios::binary) << "[PREFERENCES]\r\n";
        fs::copy(fs::path(TRAVENOR_SOURCE_DIR) / "demo" / "aircraft", dir / "Aircraft",
                 fs::copy_options::recursive);
        return dir;
    }

    std::filesystem::path dir_;
    qtui::QtHost host_;
    std::unique_ptr<ui::Program> prg_;
};

} // namespace aced_qt
