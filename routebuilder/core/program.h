// The route builder's context: its installation, its data-request library, its windows and
// its module state. Two contexts on two installation folders can live in one process.
#pragma once

#include "platform/fs/paths.h"
#include "platform/request/library.h"
#include "platform/ui/program.h"
#include "routebuilder/core/mdl_rout.h"
#include "shared/navdb/record_cache.h"
#include "shared/time/local_clock.h"
#include "shared/windows/setup_completion.h"

#include <functional>
#include <memory>
#include <string>

namespace shared {
class Frm_XvkHello;
class frmAbout;
class Frm_Del_File;
} // namespace shared

namespace routebuilder {

class Frm_ROUT;
class Frm_RDBG;
class Frm_RAPT;

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// What the procedures use of the route map, which the window library draws. Unset, a call
// does nothing.
struct MapLinks {
    std::function<void()> Map_Redraw; // the map around map_centre at map_scale
    std::function<void()> Map_GC;     // the great-circle layer
    // Zoom by the fine step: no modifier halves or doubles the scale, any steps by 2.
    std::function<void(int modifiers)> Map_ZoomIn, Map_ZoomOut;
    std::function<void()> Map_Over;              // both airports and all sections at once
    std::function<void(char direction)> Map_NAT; // the organised-track end points, 'W' or 'E'
    std::function<void()> Map_New;               // the candidates of LstNEW over the picture
};

class Program : public ui::Program {
public:
    explicit Program(const ui::ProgramOptions& options);
    ~Program() override;

    std::string name() const override { return "XVK_ROUT"; }
    // Shows the route builder window; its load handler runs the start-up.
    void start() override;
    void fix_user_name(const std::string& name) override { library_.set_user_name(name); }

    MDL_ROUT rout;
    MapLinks map;

    Frm_ROUT& frm_rout() const { return *rout_; }
    Frm_RDBG& frm_rdbg() const { return *rdbg_; }
    Frm_RAPT& frm_rapt() const { return *rapt_; }
    shared::Frm_XvkHello& splash() const { return *hello_; }
    shared::frmAbout& about() const { return *about_; }
    // The file maintenance dialog of the delete commands.
    shared::Frm_Del_File& del_file() const { return *del_file_; }

    // The local date and time: the system's, or the one a driven run fixes.
    shared::LocalClock local_clock;
    // How the start-up waits for the set-up tool it started.
    shared::SetupWait setup_wait;

    const platform::fs::Installation& installation() const { return installation_; }
    platform::request::Library& library() { return library_; }
    // The navigation record files as last read, for the lists, the map and the autorouter.
    shared::navdb::Record_Cache& records() { return records_; }

    void Map_Redraw() const;
    void Map_GC() const;
    void Map_ZoomIn(int modifiers) const;
    void Map_ZoomOut(int modifiers) const;
    void Map_Over() const;
    void Map_NAT(char direction) const;
    void Map_New() const;

private:
    platform::fs::Installation installation_;
    platform::request::Library library_;
    shared::navdb::Record_Cache records_;
    std::unique_ptr<Frm_ROUT> rout_;
    std::unique_ptr<Frm_RDBG> rdbg_;
    std::unique_ptr<Frm_RAPT> rapt_;
    std::unique_ptr<shared::Frm_XvkHello> hello_;
    std::unique_ptr<shared::frmAbout> about_;
    std::unique_ptr<shared::Frm_Del_File> del_file_;
};

// "XVK_ROUT V" and the version numbers joined by ".", ended by a NUL.
std::string version_text();

} // namespace routebuilder
