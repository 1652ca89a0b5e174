// The demo's PS1 files, built whole from the navigation tables.
#pragma once

#include <string>

namespace ps1gen {

// Throws std::runtime_error when a table cannot be read or a file cannot be written.
void WriteAll(const std::string& navdata, const std::string& out);

} // namespace ps1gen
