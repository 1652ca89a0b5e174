// A scratch installation folder for a fuzz target: made once per process under the system's
// temporary folder, emptied before every input so that no input sees what an earlier one left,
// and removed when the process ends. The installation lies one level down in a guard folder;
// anything that appears in the guard folder beside it was written outside the installation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"

namespace fuzz {

class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // Empties the installation folder but for a settings file XVK.INI of one section, and
    // returns it.
    const platform::fs::Installation& fresh();
    const platform::fs::Installation& install() const { return install_; }

    // Writes `data` as the file of a suite path, making its folders.
    platform::fs::Path write(std::string_view suite_path, std::string_view data) const;
    // Copies a file or folder of the source tree (relative to the repository root) to a suite
    // path of the installation.
    void copy_source(std::string_view source, std::string_view suite_path) const;

    // Stops the process when anything was written beside the installation folder.
    void check_contained() const;

private:
    platform::fs::Path guard_;
    platform::fs::Installation install_;
};

// The scratch installation of this fuzz process.
Scratch& scratch();

// Splits an input into at most `count` parts at the separator line "\n--8<--\n"; the last part
// takes the rest. Seeds of multi-file targets hold their files joined that way.
std::vector<std::string_view> split_parts(std::string_view data, std::size_t count);

// The input as text, with the bytes as the suite keeps them.
inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
