// A temporary installation folder for one test, removed afterwards, and the demo aircraft.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "platform/fs/paths.h"

namespace aircraft_test {

inline const char* kDemoId = "A320-DEM-TVA";

// The demo installation's Aircraft folder lies in demo/aircraft.
inline platform::fs::Installation Demo() {
    return platform::fs::Installation(std::filesystem::path(TRAVENOR_SOURCE_DIR) / "demo");
}
inline platform::fs::Installation Encoded_Demo() {
    return platform::fs::Installation(std::filesystem::path(TRAVENOR_SOURCE_DIR) / "tests" /
                                      "fixtures" / "aircraft" / "encoded");
}

// Owns a folder on disk for as long as the object lives. An Installation taken from inst() refers
// to that folder, so it should not be used after this object is gone.
class TempInstall {
public:
    TempInstall() {
        std::random_device rd;
        // Two random numbers in the name keep tests that run at the same time out of each other's
        // folders.
        root_ = std::filesystem::temp_directory_path() /
                ("acft_test_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "Aircraft");
    }
    ~TempInstall() {
        // With the error_code form a failed removal is ignored; an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would hold the same root_, and the first of the two to be destroyed would delete the
    // folder under the other.
    TempInstall(const TempInstall&) = delete;
    TempInstall& operator=(const TempInstall&) = delete;

    platform::fs::Installation inst() const { return platform::fs::Installation(root_); }
    const std::filesystem::path& root() const { return root_; }

    // Writes raw bytes under the installation folder (suite path with backslashes).
    void write(std::string_view suite_path, std::string_view data) const {
        platform::fs::Path p = inst().resolve(suite_path);
        // Lets a test write to a folder that does not exist yet, as in "Aircraft\\X\\FILE".
        std::filesystem::create_directories(p.parent_path());
        inst().place_of(p).write_atomic(data);
    }
    // The outcome of read_file is not reported, so a test that must tell a missing file from an
    // empty one has to check for existence itself.
    std::string read(std::string_view suite_path) const {
        std::string data;
        platform::fs::read_file(inst().resolve(suite_path), data);
        return data;
    }
    // Copies a whole aircraft (file and folder) from another installation.
    void copy_aircraft(const platform::fs::Installation& from, std::string_view id) const {
        // An id "X" stands for the file Aircraft\X.AIR and the folder Aircraft\X, and both are
        // copied under the same names.
        std::string file = "Aircraft\\" + std::string(id) + ".AIR";
        std::string folder = "Aircraft\\" + std::string(id);
        from.place(file).copy_to(inst().place(file));
        from.place(folder).copy_folder_to(inst().place(folder));
    }

private:
    std::filesystem::path root_;
};

// For a path that is already resolved; TempInstall::read takes a suite path instead.
inline std::string Read_Bytes(const platform::fs::Path& p) {
    std::string data;
    platform::fs::read_file(p, data);
    return data;
}

} // namespace aircraft_test
