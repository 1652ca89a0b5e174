// Where the mailer's address book lies. Address books belong to the installation: whatever
// EMAIL.CFG or the open dialog names, a book is read and rewritten only inside the installation
// folder, every link on its way followed, so a setting cannot make ACCEPT rewrite a file
// elsewhere.
#pragma once

#include <optional>
#include <string_view>

#include "platform/fs/paths.h"

namespace ui {
class Host;
}

namespace planner {

// The file of the address book `book` (a native path as the mailer keeps it, or suite text),
// or empty when it names no ".ADR" file or lies outside the installation.
std::optional<platform::fs::Path> Address_Book_File(const platform::fs::Installation& inst,
                                                    std::string_view book);

// The box that says an address book outside the installation is not used.
void Refuse_Address_Book(ui::Host& host, std::string_view book);

} // namespace planner
