// The printer-font check made before printing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ui {
class Host;
}

namespace shared {

// The main program's message: where to set the font up follows on a second line.
inline constexpr const char* kPfontMessage =
    "Could not find Printer and Font !   \r\rSetup in Preferences Menu..  ";

// Sets `found` to -1 when `pfont` is one of the printer's fonts (exact, case-sensitive), else to
// 0; then `pfont` is emptied, the user is shown `message` (error icon, "FILE OPEN ERROR ..."),
// and `switch_off_printing` runs when set (the report window disables its print controls there).
// An empty `pfont` fails without asking the printer, and so does a printer that lists no fonts.
void Check_PFONT(std::int16_t& found, std::string& pfont, ui::Host& host,
                 const std::function<void()>& switch_off_printing,
                 const char* message = kPfontMessage);

} // namespace shared
