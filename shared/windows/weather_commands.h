// The weather and plotter commands that the main window and the route builder both carry.
#pragma once

namespace platform::fs {
class Installation;
}
namespace ui {
class Host;
}

namespace shared {

class Frm_Del_File;

// "REQUEST Weather Data .. ": the data-request program Request.exe, started when present.
bool mnu_Request(ui::Host& host, const platform::fs::Installation& inst);
// "Delete UWX Data Files": the file-delete dialog on Weather\UWX, with backups.
void mnu_UDEL(Frm_Del_File& dialog, const platform::fs::Installation& inst);
// "Delete METAR Data Files": the file-delete dialog on Weather\METAR, with backups.
void mnu_MDEL(Frm_Del_File& dialog, const platform::fs::Installation& inst);
// "GO ORTELIA": the plotter ORTELIA\ortelia.exe, started when present; a failure is ignored.
void mnu_NPLOT(ui::Host& host, const platform::fs::Installation& inst);

} // namespace shared
