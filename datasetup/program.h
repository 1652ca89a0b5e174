// The context of XVK_DSET, the set-up tool: the installation, the data-request library and the
// one window Frm_DataSet, which keeps the tool's procedures.
#pragma once

#include "platform/fs/paths.h"
#include "platform/request/library.h"
#include "platform/ui/program.h"

#include <memory>
#include <string>

namespace datasetup {

class Frm_DataSet;

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 2;
inline constexpr int kVersionRevision = 8000;

// "XVK_DSET V" and the version numbers joined by ".", ended by a NUL.
std::string version_text(int major = kVersionMajor, int minor = kVersionMinor,
                         int revision = kVersionRevision);

class Program : public ui::Program {
public:
    explicit Program(const ui::ProgramOptions& options);
    ~Program() override;

    std::string name() const override { return "XVK_DSET"; }
    // Shows Frm_DataSet; in set-up mode its first activation runs the set-up.
    void start() override;

    Frm_DataSet& frm_dataset() { return *frm_dataset_; }
    const platform::fs::Installation& installation() const { return installation_; }
    platform::request::Library& library() { return library_; }

private:
    platform::fs::Installation installation_;
    platform::request::Library library_;
    std::unique_ptr<Frm_DataSet> frm_dataset_;
};

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options);

} // namespace datasetup
