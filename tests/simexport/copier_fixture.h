// The custom-flight copier on a temporary installation: stand-in FS2002 and FS2004 folders with
// their flights trees, a documents folder (with the FS2004 plan folder when FS2004 is there),
// the main window's plan name and title as the plan writer leaves them, and the copier shown
// through "&CUSTOM FLIGHTS".
#pragma once

#include <algorithm>
#include <string>

#include "simexport/copier/frm_fsgps_pref.h"
#include "tests/simexport/fs_fixture.h"

namespace fs_test {

class CopierTest : public FsTest {
protected:
    // Both simulators (or the ones named), their flights trees and the documents folder.
    void Lay_Out(bool fs2002 = true, bool fs2004 = true) {
        std::map<std::string, std::string> sims;
        if (fs2002) {
            fs2002_ = Folder("FS2002", {"FS2002.exe"});
            sfs::create_directories(sfs::path(fs2002_) / "flights" / "myflts");
            sims["FS2002"] = fs2002_;
        }
        if (fs2004) {
            fs2004_ = Folder("FS2004", {"FS9.exe"});
            sfs::create_directories(sfs::path(fs2004_) / "flights" / "myflts");
            sims["FS2004"] = fs2004_;
        }
        docs_ = Folder("Documents");
        if (fs2004) sfs::create_directories(sfs::path(docs_) / "Flight Simulator Files");
        Registry(sims, docs_);
        sfs::create_directories(inst() / "Flplan" / "Outfiles");
    }
    // Starts the utility, sets the plan writer's results and shows the copier.
    void Open(const std::string& plan_name = "TVA52 - EIDW to KBOS.PLN",
              const std::string& title = "TVA52 - EIDW to KBOS") {
        Start();
        w().Txt_Sel_Flightplan.Text(plan_name);
        w().Txt_PLN_Title.Text(title);
        // Without a simulator the panel, and the button on it, are disabled: its handler then.
        if (w().Picture3.Enabled())
            w().Cmd_FS_FLT.user_click();
        else
            w().Cmd_FS_FLT_Click();
    }
    simexport::Frm_FSGPS_PREF& c() { return p().fsgps_pref(); }
    sfs::path Flights2002() const { return sfs::path(fs2002_) / "flights"; }
    sfs::path Flights2004() const { return sfs::path(fs2004_) / "flights"; }
    // The destination folder chosen as a user would: "&New Folder" with that name.
    void New_Folder(const std::string& name) {
        host.queue_input(name);
        c().Cmd_NewFolder.user_click();
    }
    void Choose_Plan(const sfs::path& file) {
        host.queue_file(file.string());
        c().Cmd_SelPln.user_click();
    }
    void Choose_Flight(const sfs::path& file) {
        host.queue_file(file.string());
        c().Cmd_Sel_FSFLT.user_click();
    }
    void Choose_Outfile(const std::string& name) {
        host.queue_file((inst() / "Flplan" / "Outfiles" / name).string());
        c().Cmd_Sel_BRF.user_click();
    }
    bool Has_Event_Starting(const std::string& start) const {
        return std::any_of(host.events().begin(), host.events().end(),
                           [&](const std::string& e) { return e.rfind(start, 0) == 0; });
    }
    // The names in a folder, sorted, joined by blanks.
    std::string Names(const sfs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& e : sfs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string out;
        for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
        return out;
    }

    std::string fs2002_, fs2004_, docs_;
};

} // namespace fs_test
