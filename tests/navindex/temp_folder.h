// A fresh temporary folder per test, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace navdb_test {

class TempFolder {
public:
    TempFolder() {
        // The six X are overwritten in place by mkdtemp with a unique ending, so the template has
        // to be a writable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "navdbXXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, const std::string& bytes) const {
        // An output stream does not create folders, so a name such as NAVDB/nav.dat needs its
        // parent made first.
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

} // namespace navdb_test
