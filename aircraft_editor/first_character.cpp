/*
 * Tests the first byte of a text and reports a refused one in a message box.
 */
#include "aircraft_editor/first_character.h"

#include <string>

#include "platform/ui/types.h"

namespace aircraft_editor {

bool First_Character_Usable(ui::Host& host, std::string_view text, std::string_view what,
                            std::string_view file_kind) {
    // Emptiness is tested before front() may be read. Without the cast, a signed char would hold
    // code 200 as -56 and pass.
    if (text.empty() || static_cast<unsigned char>(text.front()) < 128) return true;
    host.MsgBox("   Illegal " + std::string(what) + ": a first character of code 128 or more (" +
                    std::string(text.substr(0, 1)) + ") marks an encoded " +
                    std::string(file_kind) + " !   ",
                ui::vbCritical, "DATA ERROR!");
    return false;
}

} // namespace aircraft_editor
