// The plotter's settings as the parts below the application start reach them: looked up by key.
// The application start fills the store from the control file; tests fill their own.
#pragma once

#include <string>
#include <string_view>

namespace plotter {

class ControlStore {
public:
    virtual ~ControlStore() = default;
    // The value stored under the key (compared in upper case); empty when there is none.
    virtual std::string CtlLookup(std::string_view key) = 0;
};

} // namespace plotter
