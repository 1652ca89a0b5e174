/*
 * Builds the program's context, starts it and lets its state be read by name. The constructor
 * links the installation, registry and request library, then creates the windows and registers
 * each with the base program. start() shows the main window once the installation has been found,
 * and state_value reads from the fs state that windows share.
 */
#include "simexport/app/program.h"

#include "platform/ui/host.h"
#include "shared/time/local_clock.h"
#include "shared/windows/frm_about.h"
#include "shared/windows/working_folder.h"
#include "simexport/app/frm_atc.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/copier/frm_fsgps_pref.h"
#include "simexport/settings/frm_user_path.h"

namespace simexport {

namespace {

// Takes its own copy, so that the library can be built in the initializer list from an
// installation that already knows its drive C, while installation_ itself gets the folder only in
// the constructor's body.
platform::fs::Installation With_Drive_C(platform::fs::Installation inst,
                                        const platform::registry::Registry& registry) {
    inst.drive_c(registry.drive_c_folder());
    return inst;
}

} // namespace

std::string version_text() {
    return platform::request::version_text("XVK_FS", kVersionMajor, kVersionMinor,
                                           kVersionRevision);
}

// Members are built in the order the class declares them: the registry needs installation_, and
// the library needs both, so that order must stay.
Program::Program(const ui::ProgramOptions& options)
    : ui::Program(options), installation_(options.install_dir),
      registry_(platform::registry::Registry::for_installation(installation_)),
      library_(With_Drive_C(installation_, registry_)) {
    installation_.drive_c(registry_.drive_c_folder());
    host().app_title("XVK_FS");
    // The windows receive the program while its constructor is still running; fs, the registry and
    // the library are ready by then, but the windows created further down are still null.
    main_ = std::make_unique<frm_XVK_FS>(*this);
    user_path_ = std::make_unique<Frm_USER_PATH>(host(), fs);
    atc_ = std::make_unique<FrmATC>(host());
    fsgps_pref_ = std::make_unique<Frm_FSGPS_PREF>(*this);
    // Shared, so that the clock lives on in the about box's lambda after the constructor ends.
    const auto clock = std::make_shared<shared::LocalClock>(
        shared::LocalClock::Fixed_Or_System(options.local_time));
    about_ = std::make_unique<shared::frmAbout>(
        host(),
        shared::AboutIdentity{std::string(kMainTitle), kVersionMajor, kVersionMinor,
                              kVersionRevision},
        [this](const std::string& key, const std::string& name, std::string& value) {
            // An empty value is reported as not found.
            value = registry_.read_string(platform::registry::Root::LocalMachine, key, name);
            return !value.empty();
        },
        [clock] { return clock->today().year; });
    register_form(*main_);
    register_form(*user_path_);
    register_form(*atc_);
    register_form(*fsgps_pref_);
    register_form(*about_);
}

Program::~Program() = default;

void Program::start() {
    // When no installation is found, start() returns and the main window stays unshown.
    if (!shared::Installation_Found(host(), installation_, shared::SettingsFile::named_here))
        return;
    main_->Show();
}

// Names are matched exactly, first against the texts, then the numbers. A known text that is empty
// gives an empty string; an unknown name gives nullopt.
std::optional<std::string> Program::state_value(std::string_view name) const {
    const MDL_FS& s = fs;
    const std::pair<std::string_view, const std::string*> texts[] = {
        {"FS98_PATH", &s.FS98_PATH},
        {"FS2000_PATH", &s.FS2000_PATH},
        {"FS2002_PATH", &s.FS2002_PATH},
        {"FS2004_PATH", &s.FS2004_PATH},
        {"FSX_PATH", &s.FSX_PATH},
        {"USER_PATH", &s.USER_PATH},
        {"USER_PATH_9", &s.USER_PATH_9},
        {"USER_PATH_X", &s.USER_PATH_X},
        {"APLC_PATH", &s.APLC_PATH},
        {"APLC32_PATH", &s.APLC32_PATH},
        {"EFIS_PATH", &s.EFIS_PATH},
        {"PS_PATH", &s.PS_PATH},
        {"IEPATH", &s.IEPATH},
        {"main_title", &s.main_title},
        {"Seg_Name", &s.Seg_Name},
        {"Cruise_FL", &s.Cruise_FL},
        {"OM_Main", &s.OM_Main},
        {"OM_Alt", &s.OM_Alt},
        {"FAF_Nav_Main", &s.FAF_Nav_Main},
        {"FAF_Nav_Alt", &s.FAF_Nav_Alt},
        {"Freq_DEP", &s.Freq_DEP},
        {"Freq_DES", &s.Freq_DES},
        {"Freq_ALT", &s.Freq_ALT},
        {"S_Via", &s.S_Via},
        {"S_To", &s.S_To},
        {"D_Via", &s.D_Via},
        {"D_To", &s.D_To},
        {"A_Via", &s.A_Via},
        {"A_To", &s.A_To},
        {"Adv_Name", &s.Adv_Name},
    };
    for (const auto& [n, v] : texts)
        if (n == name) return *v;
    if (name == "Lib_Encoded") return std::to_string(s.Lib_Encoded);
    if (name == "ACS_Flags") return std::to_string(s.ACS_Flags);
    if (name == "rte_ofs") return std::to_string(s.rte_ofs);
    const std::pair<std::string_view, int> numbers[] = {{"Alt_Choice", s.Alt_Choice},
                                                        {"Route_Flags", s.Route_Flags},
                                                        {"Enroute_Start", s.Enroute_Start},
                                                        {"Appr_Kind", s.Appr_Kind}};
    for (const auto& [n, v] : numbers)
        if (n == name) return std::to_string(v);
    // The 21 leg marks, 0 to 20, separated by blanks.
    if (name == "FPL_Marks") {
        std::string out;
        // The blank goes before every mark but the first: marks 3, 0, 1 give "3 0 1".
        for (int m : s.FPL_Marks.at) out += (out.empty() ? "" : " ") + std::to_string(m);
        return out;
    }
    return std::nullopt;
}

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options) {
    return std::make_unique<Program>(options);
}

} // namespace simexport
