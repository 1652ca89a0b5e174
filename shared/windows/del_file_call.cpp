/*
 * Prepares the file maintenance dialog for one folder and runs it. A preset is first looked up as
 * a DelFileCall; the same routine then loads the form, fills its folder, file and pattern controls
 * and shows it modally. The folder is made before the lists are pointed at it.
 */
#include "shared/windows/del_file_call.h"

#include "platform/fs/paths.h"
#include "shared/windows/frm_del_file.h"

namespace shared {

const DelFileCall& Del_File_Preset(DelFilePreset preset) {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const DelFileCall kFlightPlans{"Flplan\\FS2K", {"*_E.PLN", "*.*"}, false};
    static const DelFileCall kRoutePlans{"Flplan\\FS2K\\ROUTE", {"*.PLN", "*.*"}, false};
    static const DelFileCall kMetar{"Weather\\METAR", {"*.*"}, true};
    static const DelFileCall kSegments{"Flplan\\Segment", {"*.*", "*.SEQ", "*.RLS"}, true};
    static const DelFileCall kUpperWinds{"Weather\\UWX", {"*.*U", "*.*"}, true};
    static const DelFileCall kOutputFiles{
        "Flplan\\Outfiles", {"*OS.TXT", "*OFP.TXT", "*ATC.TXT", "*.*"}, false};
    static const DelFileCall kScenarios{"Flplan\\EROPS", {"*.*"}, true};
    static const DelFileCall kRouteFiles{"Flplan\\Flightplans", {"*.*"}, true};
    static const DelFileCall kAlternateRoutes{"Flplan\\Alternate", {"*.*"}, true};
    static const DelFileCall kOtsFiles{"Flplan\\OTS", {"*.*"}, true};
    static const DelFileCall kOtsImport{"Weather\\ots_imp", {"*.*"}, false};
    switch (preset) {
    case DelFilePreset::FlightPlans:
        return kFlightPlans;
    case DelFilePreset::RoutePlans:
        return kRoutePlans;
    case DelFilePreset::Metar:
        return kMetar;
    case DelFilePreset::Segments:
        return kSegments;
    case DelFilePreset::UpperWinds:
        return kUpperWinds;
    case DelFilePreset::OutputFiles:
        return kOutputFiles;
    case DelFilePreset::Scenarios:
        return kScenarios;
    case DelFilePreset::RouteFiles:
        return kRouteFiles;
    case DelFilePreset::AlternateRoutes:
        return kAlternateRoutes;
    case DelFilePreset::OtsFiles:
        return kOtsFiles;
    case DelFilePreset::OtsImport:
        return kOtsImport;
    }
    // Only a value outside the enumerators gets here.
    return kMetar;
}

void Show_Del_File(Frm_Del_File& d, const platform::fs::Installation& install,
                   const DelFileCall& call) {
    // The dialog is given a pointer, so the installation must outlive its use; delete and backup
    // reach their files through it.
    d.set_installation(&install);
    d.Load();
    if (!install.folder_exists(call.folder)) install.make_folder(call.folder);
    // Suite text, as the folder list keeps it: a native path would be converted twice.
    const std::string folder = install.suite_path(call.folder);
    d.Dir1.Path(folder);
    d.File1.Path(folder);
    d.Cbo_Pattern.Clear();
    for (const std::string& p : call.patterns) d.Cbo_Pattern.AddItem(p);
    if (d.Cbo_Pattern.ListCount() > 0) d.Cbo_Pattern.ListIndex(0);
    if (call.backups) {
        const std::string backup = call.folder + "\\Backup";
        if (!install.folder_exists(backup)) install.make_folder(backup);
        // The directory list was given its path before Backup was made, so it is read again to
        // show the new subfolder.
        d.Dir1.Refresh();
    }
    // Set after the folder, because Dir1_Change enables the frame by whether a Backup folder
    // exists; here the caller's choice decides, even where such a folder is already there.
    d.Frame1.Enabled(call.backups);
    d.ShowModal();
}

void Show_Del_File(Frm_Del_File& d, const platform::fs::Installation& install,
                   DelFilePreset preset) {
    Show_Del_File(d, install, Del_File_Preset(preset));
}

} // namespace shared
