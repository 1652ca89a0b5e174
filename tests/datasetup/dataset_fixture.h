// A set-up tool on a temporary installation under the test host.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "datasetup/frm_dataset.h"
#include "datasetup/program.h"
#include "platform/ui/test_host.h"
#include "tests/shared/navdb/temp_folder.h"

namespace datasetup_test {

namespace fsys = std::filesystem;

inline std::string slurp(const fsys::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file and folder under `root` with the bytes of each file.
inline std::map<std::string, std::string> snapshot(const fsys::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fsys::recursive_directory_iterator(root))
        files[fsys::relative(e.path(), root).string()] =
            e.is_regular_file() ? slurp(e.path()) : std::string("<dir>");
    return files;
}

// Makes a file (written already) one whose reading fails. Root reads through file modes, so a
// link to a file whose reading fails stands in there.
inline void make_unreadable(const fsys::path& file) {
    if (::geteuid() == 0) {
        fsys::remove(file);
        fsys::create_symlink("/proc/self/mem", file);
    } else {
        ::chmod(file.c_str(), 0);
    }
}

struct DataSet : ::testing::Test {
    navdb_test::TempFolder tmp;
    fsys::path root = tmp.path() / "install";
    ui::TestHost host;
    std::unique_ptr<ui::Program> program;

    void SetUp() override { fsys::create_directories(root / "NAVDB"); }

    void put(const std::string& rel, const std::string& bytes) const {
        fsys::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }
    datasetup::Program& p() { return static_cast<datasetup::Program&>(*program); }
    datasetup::Frm_DataSet& f() { return p().frm_dataset(); }
    // The suite's full path of a file of the installation.
    std::string full(const std::string& rel) { return p().installation().folder() + "\\" + rel; }
    void make() {
        // A folder laid out without the settings file or the set-up file is made an
        // installation; one the test removed stays missing.
        if (fsys::is_directory(root) && !fsys::exists(root / "XVK.CFG") &&
            !fsys::exists(root / "XVK.INI"))
            put("XVK.INI", "[PREFERENCES]\r\n");
        program = datasetup::make_program({root.string(), false, &host, {}});
    }
    void start() {
        if (!program) make();
        program->start();
    }
};

} // namespace datasetup_test
