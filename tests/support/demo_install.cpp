/*
 * Hands the copying to the source tree's copy-demo script through the shell and reports its
 * success.
 */
#include "tests/support/demo_install.h"

#include <cstdlib>

namespace travenor::testing {

bool copy_demo_installation(const std::string& source_dir, const std::string& build_dir,
                            const std::filesystem::path& install) {
    const std::string cmd = "'" + source_dir + "/tests/demo/copy-demo' '" + source_dir + "' '" +
                            build_dir + "' '" + install.string() + "' > /dev/null";
    // A status of 0 means the script ran and exited with 0.
    return std::system(cmd.c_str()) == 0;
}

} // namespace travenor::testing
