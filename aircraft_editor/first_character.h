// A text that lands in column 1 of a file's first line: a character of code 128 or more there
// marks the whole file as encoded, so that a plain file beginning so reads back as garbage and
// an encoded one as plain. Every such text is refused with one message.
#pragma once

#include <string_view>

#include "platform/ui/host.h"

namespace aircraft_editor {

// True when `text` may begin a file; otherwise tells why (naming `what`, "Name", and the
// `file_kind`, "Aircraft File") and gives false.
bool First_Character_Usable(ui::Host& host, std::string_view text, std::string_view what,
                            std::string_view file_kind);

} // namespace aircraft_editor
