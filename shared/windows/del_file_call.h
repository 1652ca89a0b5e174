// How every caller opens the file maintenance dialog: a folder of the installation, its file
// patterns (the first chosen) and whether backups are offered; and the callers' presets.
#pragma once

#include <string>
#include <vector>

namespace platform::fs {
class Installation;
}

namespace shared {

class Frm_Del_File;

struct DelFileCall {
    std::string folder; // suite path under the installation folder
    std::vector<std::string> patterns;
    bool backups = false; // offered: the folder's Backup subfolder is made when missing
};

// The callers of the suite, each with its folder, patterns and backups.
enum class DelFilePreset {
    FlightPlans,     // simulator and plotter flight plans
    RoutePlans,      // simulator and plotter routes
    Metar,           // "Delete METAR Files"
    Segments,        // "Backup / Delete Segment Files"
    UpperWinds,      // "Delete UWX Files"
    OutputFiles,     // the report window's "Delete Output Files"
    Scenarios,       // the scenario editor's "Delete Scenarios"
    RouteFiles,      // the route builder's ROUTE > "Delete Files"
    AlternateRoutes, // ALTERNATE ROUTES > "Delete Files"
    OtsFiles,        // "Delete OTS Files"
    OtsImport,       // "Delete Import Files": the saved track messages the import reads
};

const DelFileCall& Del_File_Preset(DelFilePreset preset);

// Loads the dialog, points it at the folder with its patterns (making the folder when it is
// missing, so the dialog never lists a folder that is not there), makes the Backup subfolder when
// backups are offered, sets the backup frame, and shows it modally until DONE or Esc.
void Show_Del_File(Frm_Del_File& dialog, const platform::fs::Installation& install,
                   const DelFileCall& call);
void Show_Del_File(Frm_Del_File& dialog, const platform::fs::Installation& install,
                   DelFilePreset preset);

} // namespace shared
