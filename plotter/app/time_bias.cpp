#include "plotter/app/time_bias.h"

#include <cstdlib>

#include "platform/registry/registry.h"

namespace plotter {

bool TimeBias::ReadActiveTimeBias() {
    const char* home = std::getenv("HOME");
    const platform::registry::Registry registry(ini_, home != nullptr ? home : "");
    const auto minutes = registry.read_number(
        platform::registry::Root::LocalMachine,
        "System\\CurrentControlSet\\Control\\TimeZoneInformation", "ActiveTimeBias");
    if (!minutes) return false;
    seconds_ = *minutes * 60;
    return true;
}

std::int32_t TimeBias::GetTimeBiasSeconds() {
    if (!read_) {
        ReadActiveTimeBias();
        read_ = true;
    }
    return seconds_;
}

} // namespace plotter
