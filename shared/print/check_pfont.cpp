/*
 * Looks a font name up in the printer's list and, on failure, clears the name, reports it and runs
 * the callback.
 */
#include "shared/print/check_pfont.h"

#include "platform/ui/host.h"

namespace shared {

void Check_PFONT(std::int16_t& found, std::string& pfont, ui::Host& host,
                 const std::function<void()>& switch_off_printing, const char* message) {
    found = 0;
    if (!pfont.empty()) {
        for (const std::string& name : host.printer_fonts()) {
            if (name == pfont) {
                found = -1;
                break;
            }
        }
        if (found == -1) return;
    }
    pfont.clear();
    host.MsgBox(message, ui::vbOKOnly | ui::vbCritical, "FILE OPEN ERROR ...");
    // Calling an empty std::function would throw, hence the test.
    if (switch_off_printing) switch_off_printing();
}

} // namespace shared
