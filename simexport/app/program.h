// The context of XVK_FS, the simulator export utility: the installation (with its drive-C:
// folder), the registry stand-in, the data-request library, the debug log, the module state
// and the windows frm_XVK_FS, Frm_USER_PATH, FrmATC, the custom-flight copier Frm_FSGPS_PREF
// and the about box.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/paths.h"
#include "platform/registry/registry.h"
#include "platform/request/library.h"
#include "platform/ui/program.h"
#include "shared/debuglog/debug_log.h"
#include "simexport/adventure/frame/adv_random.h"
#include "simexport/app/mdl_fs.h"

namespace shared {
class frmAbout;
}

namespace simexport {

class frm_XVK_FS;
class Frm_USER_PATH;
class FrmATC;
class Frm_FSGPS_PREF;

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 4;
inline constexpr int kVersionRevision = 2;
inline constexpr std::string_view kLogName = "xvk_fs_tool.log";

// "XVK_FS V1.4.2" and a NUL.
std::string version_text();

class Program : public ui::Program {
public:
    explicit Program(const ui::ProgramOptions& options);
    ~Program() override;

    std::string name() const override { return "XVK_FS"; }
    // Shows frm_XVK_FS; its load handler runs the start-up.
    void start() override;
    void fix_user_name(const std::string& name) override { library_.set_user_name(name); }
    // The folder values, Lib_Encoded, ACS_Flags, rte_ofs, main_title, the Freq_ lines and the
    // via and to values.
    std::optional<std::string> state_value(std::string_view name) const override;

    frm_XVK_FS& main() const { return *main_; }
    Frm_USER_PATH& user_path() const { return *user_path_; }
    FrmATC& atc() const { return *atc_; }
    Frm_FSGPS_PREF& fsgps_pref() const { return *fsgps_pref_; }
    shared::frmAbout& about() const { return *about_; }
    const platform::fs::Installation& installation() const { return installation_; }
    const platform::registry::Registry& registry() const { return registry_; }
    platform::request::Library& library() { return library_; }
    shared::DebugLog& log() { return log_; }

    MDL_FS fs;
    // The one random sequence of this context.
    Adv_Random random;

private:
    platform::fs::Installation installation_;
    platform::registry::Registry registry_;
    platform::request::Library library_;
    shared::DebugLog log_;
    std::unique_ptr<frm_XVK_FS> main_;
    std::unique_ptr<Frm_USER_PATH> user_path_;
    std::unique_ptr<FrmATC> atc_;
    std::unique_ptr<Frm_FSGPS_PREF> fsgps_pref_;
    std::unique_ptr<shared::frmAbout> about_;
};

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options);

} // namespace simexport
