// A test's own demo installation, copied from the one laid out once per build
// (tests/demo/copy-demo).
#pragma once

#include <filesystem>
#include <string>

namespace travenor::testing {

// Makes `install` afresh as a demo installation of the build in `build_dir`, from the sources in
// `source_dir`; false when that failed.
bool copy_demo_installation(const std::string& source_dir, const std::string& build_dir,
                            const std::filesystem::path& install);

} // namespace travenor::testing
