// The complete set-up of a new installation from its set-up file XVK.CFG: the folder tree, the
// removal of an older version's data folders, the unpacking of XVK.CFG, the plotter's control
// file, the navigation cycle named in NAVDB\Cycle.inf, and the start of the index builder.
// A step that cannot finish stops the set-up with a message and keeps XVK.CFG, so that the
// set-up can run again.
#include <array>
#include <filesystem>
#include <utility>

#include "datasetup/control_file.h"
#include "datasetup/cycle_copy.h"
#include "datasetup/frm_dataset.h"
#include "datasetup/program.h"
#include "platform/process/launcher.h"
#include "platform/ui/host.h"
#include "shared/navdb/cycle.h"
#include "shared/navdb/files.h"
#include "shared/settings/ini_items.h"

namespace datasetup {
namespace {

// The folder tree of an installation, parents before their children.
constexpr std::array<std::string_view, 23> kSetupFolders = {"\\Service",
                                                            "\\Service\\Requestlog",
                                                            "\\NAVDB",
                                                            "\\NAVDB\\CRT",
                                                            "\\Aircraft",
                                                            "\\UtLib",
                                                            "\\Flplan",
                                                            "\\Flplan\\Airports",
                                                            "\\Flplan\\Alternate",
                                                            "\\Flplan\\Company",
                                                            "\\Flplan\\EROPS",
                                                            "\\Flplan\\Flightplans",
                                                            "\\Flplan\\FS2K",
                                                            "\\Flplan\\FS2K\\Route",
                                                            "\\Flplan\\OTS",
                                                            "\\Flplan\\Outfiles",
                                                            "\\Flplan\\Segment",
                                                            "\\Flplan\\Reports",
                                                            "\\Flplan\\Trunc",
                                                            "\\Weather",
                                                            "\\Weather\\METAR",
                                                            "\\Weather\\OTS_IMP",
                                                            "\\Weather\\UWX"};

constexpr std::string_view kStopAdvice =
    "We recommend complete new Installation of XVK Software..  ";

std::string stop_text(const std::string& what) {
    return what + "\r\r" + std::string(kStopAdvice);
}

} // namespace

// Deletes the files of an old data folder and the folder; one that keeps a sub-folder or
// cannot be removed stays, and the status line says so (this is clean-up only). A folder that
// is a link goes as a link: the files it leads to are not the installation's.
void Frm_DataSet::remove_old_folder(std::string_view sub) {
    const platform::fs::Path native = inst().resolve(sub);
    const platform::fs::Place old = inst().place_of(native);
    std::error_code ec;
    const bool link = std::filesystem::is_symlink(native, ec);
    if (!link)
        for (const std::string& name : inst().list(sub))
            inst().delete_file(std::string(sub) + "\\" + name);
    if (!(link ? old.remove_folder() : old.remove_empty_folder()))
        status("Folder " + folder() + std::string(sub) + " kept ..");
}

void Frm_DataSet::setup_stopped(const std::string& text) {
    host().mouse_pointer(ui::vbDefault);
    host().MsgBox(text, ui::vbOKOnly | ui::vbExclamation, "SETUP DATA ..");
    // Stopped: a click on Complete Setup enables PROCEED for the manual run.
    Opt_Setup.Value(false);
}

void Frm_DataSet::Complete_Setup() {
    const bool automatic = !Cmd_PROC.Enabled();
    host().mouse_pointer(ui::vbHourglass);

    for (std::string_view sub : kSetupFolders) {
        if (sub == "\\UtLib" && !inst().file_exists("\\XVK_FS.exe")) continue;
        if (!inst().folder_exists(sub)) inst().make_folder(sub);
    }

    if (!inst().file_exists(kSetupFile)) {
        setup_stopped(stop_text("Missing Files XVK.CFG for DATA Setup  "));
        return;
    }

    // An older version's data folders.
    if (inst().folder_exists("\\Nav")) {
        const int answer =
            host().MsgBox("Old XVK Version found: going to remove outdated data folders..!   ",
                          ui::vbOKCancel | ui::vbQuestion, "SETUP DATA ..");
        if (answer == ui::vbOK) {
            status("Removing NAV folder ..");
            host().do_events();
            if (host().ended()) return;
            remove_old_folder("\\Nav");
            if (inst().folder_exists("\\Airway\\CRT")) {
                status("Removing Airway folder ..");
                host().do_events();
                if (host().ended()) return;
                remove_old_folder("\\Airway\\CRT");
                remove_old_folder("\\Airway");
            }
            for (const auto& [sub, text] :
                 {std::pair<std::string_view, std::string_view>{"\\FIR", "Removing FIR folder .."},
                  {"\\Procs", "Removing Procs folder .."}}) {
                if (!inst().folder_exists(sub)) continue;
                status(std::string(text));
                host().do_events();
                if (host().ended()) return;
                remove_old_folder(sub);
            }
            status("");
            host().do_events();
            if (host().ended()) return;
        }
    }

    status("IMPORT of Setup-Data");
    bool missing_files = false;
    if (automatic) {
        int result = 1;
        Import_File(result, folder() + std::string(kSetupFile));
        if (host().ended()) return;
        // A set-up file that could not be unpacked whole leaves the installation incomplete:
        // the old indexes stay with the files they index.
        missing_files = result == 1;
        if (!missing_files && inst().file_exists(shared::navdb::files::NavInd)) {
            host().MsgBox("Cycle-File import: going to delete old index files!   ",
                          ui::vbOKOnly | ui::vbExclamation, "IMPORT CYCLE-FILE ..");
            for (const std::string& ind : inst().list(shared::navdb::files::Folder, "*.ind"))
                inst().delete_file(std::string(shared::navdb::files::Folder) + "\\" + ind);
        }
    }

    if (inst().file_exists(kControlTemplate)) {
        status("Generating ortelia.ctl !");
        // A template that cannot be read or a file that cannot be written leaves the old
        // control file; the set-up goes on as it does without a template.
        write_control_file(inst());
    }

    if (missing_files) {
        setup_stopped(stop_text("Some missing Files during DATA Setup  "));
        return;
    }

    if (!automatic) {
        host().mouse_pointer(ui::vbDefault);
        status("All completed !");
        return;
    }

    // The navigation cycle named by the imported Cycle.inf: a folder of NAVDB, never a path.
    const auto id = shared::navdb::read_cycle(inst());
    if (!id || id->empty()) {
        setup_stopped(
            stop_text("No navigation cycle named in " + folder() + "\\NAVDB\\Cycle.inf  "));
        return;
    }
    const std::string name = "xvk" + *id;
    if (!platform::fs::is_plain_name(name) ||
        !inst().resolve_inside(shared::navdb::files::Folder, name) ||
        !inst().folder_exists("\\navdb\\" + name)) {
        setup_stopped(
            stop_text("Navigation cycle folder " + folder() + "\\navdb\\" + name + " not found  "));
        return;
    }
    status("Copying new NAV data..");
    const CycleCopy copy = install_cycle(name, false, false);
    if (!copy.ok) {
        setup_stopped(
            stop_text("Navigation data not installed: " + copy.failed + " could not be copied  "));
        return;
    }
    if (!shared::settings::PUT_INI_ITEM(inst(), folder() + std::string(kNavCycleIni), "NAVDATA",
                                        "Active_Cycle", name)) {
        setup_stopped(stop_text("Could not write " + folder() + std::string(kNavCycleIni) + "  "));
        return;
    }
    inst().delete_file("\\xvk.cfg");
    host().mouse_pointer(ui::vbDefault);
    // Without the index builder the main program and the route builder start it themselves
    // when they find no map.ind.
    if (!platform::process::start_program(host().launcher(), inst(), "XVK_NAVIND.exe"))
        host().MsgBox("Index builder XVK_NAVIND.exe not found: the navigation indexes are still "
                      "to be built !   ",
                      ui::vbOKOnly | ui::vbExclamation, "SETUP DATA ..");
    Command3_Click();
}

} // namespace datasetup
