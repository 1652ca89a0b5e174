// XVK_FS on a temporary installation: stand-in simulator folders beside it, registry.ini
// naming what a test asks for, driven through the test host.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "platform/ui/test_host.h"
#include "simexport/app/frm_atc.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/settings/frm_user_path.h"

namespace fs_test {

namespace sfs = std::filesystem;

class FsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        top_ = sfs::temp_directory_path() /
               ("xvkfs_test_" + std::to_string(rd()) + std::to_string(rd()));
        sfs::create_directories(top_ / "inst");
        sfs::create_directories(top_ / "sims");
    }
    void TearDown() override {
        std::error_code ec;
        sfs::remove_all(top_, ec);
    }

    sfs::path inst() const { return top_ / "inst"; }
    // A stand-in folder outside the installation, with the named files in it.
    std::string Folder(const std::string& name, std::vector<std::string> files = {}) {
        const sfs::path d = top_ / "sims" / name;
        sfs::create_directories(d);
        for (const std::string& f : files) std::ofstream(d / f) << "stand-in\n";
        return d.string();
    }
    void Put(const sfs::path& file, const std::string& data) {
        sfs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << data;
    }
    std::string Read(const sfs::path& file) const {
        std::string data;
        platform::fs::read_file(file, data);
        return data;
    }
    // registry.ini: "[Simulators] FS2004=..." lines, the documents folder and the drive root.
    void Registry(const std::map<std::string, std::string>& sims, const std::string& docs = "",
                  const std::string& drive_c = "") {
        std::string ini = "[Simulators]\r\n";
        for (const auto& [k, v] : sims) ini += k + "=" + v + "\r\n";
        ini += "[Folders]\r\nDocuments=" + docs + "\r\nDriveC=" + drive_c + "\r\n";
        ini += "[Browser]\r\nCommand=xdg-open\r\n";
        Put(inst() / "registry.ini", ini);
    }
    // XVK_FS.ini as a user left it: the 21 lines with the given [USER] values.
    void User_Ini(const std::map<std::string, std::string>& user) {
        std::string ini = "[SYSTEM]\r\n\r\n[USER]\r\n";
        for (const char* k :
             {"FS98_PATH", "FS2000_PATH", "FS2002_PATH", "FS2004_PATH", "FSX_PATH", "APLC32_PATH",
              "EFIS_PATH", "PS_PATH", "USER_PATH", "USER_PATH_X", "USER_PATH_9"}) {
            const auto it = user.find(k);
            ini += std::string(k) + "=" + (it == user.end() ? "" : it->second) + "\r\n";
        }
        Put(inst() / "XVK_FS.ini", ini);
    }
    void Start() {
        // A folder laid out without the shared settings file is made an installation; one the
        // test removed stays missing.
        if (sfs::is_directory(inst()) && !sfs::exists(inst() / "XVK.INI"))
            std::ofstream(inst() / "XVK.INI", std::ios::binary) << "[PREFERENCES]\r\n";
        ui::ProgramOptions o;
        o.install_dir = inst().string();
        o.host = &host;
        prg = simexport::make_program(o);
        prg->start();
    }
    simexport::Program& p() { return static_cast<simexport::Program&>(*prg); }
    simexport::frm_XVK_FS& w() { return p().main(); }
    simexport::MDL_FS& m() { return p().fs; }
    std::string Ini() const { return Read(inst() / "XVK_FS.ini"); }
    std::string Log() const { return Read(inst() / "xvk_fs_tool.log"); }
    bool Has_Event(const std::string& line) const {
        for (const std::string& e : host.events())
            if (e == line) return true;
        return false;
    }

    sfs::path top_;
    ui::TestHost host;
    std::unique_ptr<ui::Program> prg;
};

} // namespace fs_test
