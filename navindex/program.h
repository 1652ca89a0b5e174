// The context of XVK_NAVIND, the navigation index builder.
#pragma once

#include "platform/fs/paths.h"
#include "platform/request/library.h"
#include "platform/ui/program.h"

#include <memory>
#include <string>

namespace navindex {

class Frm_NAVIND;

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// "XVK_NAVIND V" and the version numbers joined by ".", ended by a NUL.
std::string version_text(int major = kVersionMajor, int minor = kVersionMinor,
                         int revision = kVersionRevision);

class Program : public ui::Program {
public:
    explicit Program(const ui::ProgramOptions& options);
    ~Program() override;

    std::string name() const override { return "XVK_NAVIND"; }
    // Shows Frm_NAVIND; its activation builds the indexes and ends the program.
    void start() override;

    Frm_NAVIND& frm_navind() { return *frm_navind_; }
    const platform::fs::Installation& installation() const { return installation_; }
    platform::request::Library& library() { return library_; }

private:
    platform::fs::Installation installation_;
    platform::request::Library library_;
    std::unique_ptr<Frm_NAVIND> frm_navind_;
};

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options);

} // namespace navindex
