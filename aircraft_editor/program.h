// The context of XVK_ACED, the aircraft editor: the installation, the data-request library,
// the record dictionary and the windows frm_ACFTED, Frm_New and frmAboutACED.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/paths.h"
#include "platform/request/library.h"
#include "platform/ui/program.h"
#include "shared/aircraft/record_dictionary.h"

namespace aircraft_editor {

class frm_ACFTED;
class Frm_New;
class frmAboutACED;

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 3;
inline constexpr int kVersionRevision = 1;
inline constexpr std::string_view kAppTitle = "XVK AIRCRAFT EDITOR";

// "XVK_ACED V1.3.1" and a NUL.
std::string version_text();

class Program : public ui::Program {
public:
    explicit Program(const ui::ProgramOptions& options);
    ~Program() override;

    std::string name() const override { return "XVK_ACED"; }
    // Shows frm_ACFTED; its load handler runs the start-up.
    void start() override;
    void fix_user_name(const std::string& name) override { library_.set_user_name(name); }
    // dchanged, reced, status, RC and PERFILE of the editor window.
    std::optional<std::string> state_value(std::string_view name) const override;

    frm_ACFTED& frm_acfted() const { return *acfted_; }
    Frm_New& frm_new() const { return *new_; }
    frmAboutACED& about() const { return *about_; }
    const platform::fs::Installation& installation() const { return installation_; }
    platform::request::Library& library() { return library_; }

    // The record dictionary, read at start-up; none when ACFTED.CFG is missing or empty.
    std::optional<aircraft::RecordDictionary> dictionary;

private:
    platform::fs::Installation installation_;
    platform::request::Library library_;
    std::unique_ptr<frm_ACFTED> acfted_;
    std::unique_ptr<Frm_New> new_;
    std::unique_ptr<frmAboutACED> about_;
};

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options);

} // namespace aircraft_editor
