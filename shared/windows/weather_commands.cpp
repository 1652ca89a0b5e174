/*
 * Menu commands that hand straight on, either to Start_Suite with a program name or to
 * Show_Del_File with the preset for the kind of data.
 */
#include "shared/windows/weather_commands.h"

#include "shared/windows/del_file_call.h"
#include "shared/windows/suite_programs.h"

namespace shared {

bool mnu_Request(ui::Host& host, const platform::fs::Installation& inst) {
    return Start_Suite(host, inst, "Request.exe");
}

void mnu_UDEL(Frm_Del_File& dialog, const platform::fs::Installation& inst) {
    Show_Del_File(dialog, inst, DelFilePreset::UpperWinds);
}

void mnu_MDEL(Frm_Del_File& dialog, const platform::fs::Installation& inst) {
    Show_Del_File(dialog, inst, DelFilePreset::Metar);
}

void mnu_NPLOT(ui::Host& host, const platform::fs::Installation& inst) {
    // The name carries a subfolder, so both lookups, with and without .exe, look inside it.
    Start_Suite(host, inst, "ORTELIA\\ortelia.exe");
}

} // namespace shared
