// The offset between local time and UTC, from the registry's "ActiveTimeBias", read once.
#pragma once

#include <cstdint>

#include "platform/fs/paths.h"

namespace plotter {

// The registry stand-in the plotter reads: the installation's registry.ini, one folder up when
// the plotter runs from its own folder ORTELIA under the installation, as installed; beside it
// when it runs from the installation folder itself.
platform::fs::Path SuiteRegistryFile(const platform::fs::Path& program_folder);

class TimeBias {
public:
    // `registry_ini`: the registry stand-in the value is read from.
    explicit TimeBias(platform::fs::Path registry_ini) : ini_(std::move(registry_ini)) {}

    // Reads the value afresh; true when it could be read (the seconds are then stored).
    bool ReadActiveTimeBias();
    // Seconds to add to local time to get UTC, read on the first call only.
    std::int32_t GetTimeBiasSeconds();

private:
    platform::fs::Path ini_;
    std::int32_t seconds_ = 0;
    bool read_ = false;
};

} // namespace plotter
