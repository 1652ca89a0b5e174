// The autorouter on the small test network of tests/fixtures/routebuilder/mtt: the route's
// ends and points as the airway file holds them, a preset, and a run whose dialogs the test
// answers.
#pragma once

#include "mtt_fixture.h"

#include <functional>

#include "routebuilder/core/distance.h"
#include "routebuilder/tracks/proc_mtt.h"
#include "shared/navdb/files.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace routebuilder_test {

inline const char* kMttNavdata = "tests/fixtures/routebuilder/mtt";

class AutorouterTest : public MttTest {
protected:
    void SetUp() override {
        MttTest::SetUp();
        Make_Navdb(root_, kMttNavdata);
        Write(root_ / "CONFIG" / "MTT.CFG",
              "NARROW                   350  290  440  1000 370  310  450  2000 390  330  450\r\n");
        Start();
    }
    // The waypoint line of a point as its first airway record holds it, or as nav.dat holds
    // a point off the airways.
    std::string Point(const std::string& ident) {
        for (const auto& [file, length] :
             {std::pair{"awy.dat", shared::navdb::AirwayRecord::Length},
              std::pair{"nav.dat", shared::navdb::NavRecord::Length}}) {
            shared::navdb::RecordFile f;
            f.open(root_ / "NAVDB" / file, length, false);
            std::string rec;
            for (std::int64_t n = 1; n <= f.count(); ++n)
                if (f.read(n, rec) && shared::Trim(shared::Cols(rec, 8, 12)) == ident) {
                    if (length == shared::navdb::AirwayRecord::Length)
                        shared::Put_Cols(rec, 21, 49, std::string(29, ' '));
                    return rec;
                }
        }
        ADD_FAILURE() << ident << " not in awy.dat or nav.dat";
        return {};
    }
    // The departure ends at `from`, the arrival begins at `to`; the enroute list holds `from`.
    void Ends(const std::string& from, const std::string& to) {
        t().LstSID.Clear();
        t().LstARD.Clear();
        w().LstMAP.Clear();
        t().LstSID.AddItem(Point(from));
        t().LstARD.AddItem(Point(to));
        w().LstMAP.AddItem(Point(from));
    }
    // Runs the autorouter; at the options dialog `options` plays the user's part (OK by
    // default, with zero wind), at the result dialog `result` (YES by default: the dialog
    // hides at once).
    void Run(std::function<void()> options = {}, std::function<void()> result = {}) {
        host().queue_modal([this, options](ui::Form&) {
            if (options) {
                options();
            } else {
                m().Chk_Zero.Value(ui::vbChecked);
                m().Cmd_OK.Value(true);
            }
        });
        if (result) host().queue_modal([result](ui::Form&) { result(); });
        routebuilder::Proc_MTT(prg(), m());
    }
    std::vector<std::string> Idents(const ui::ListControl& l, int column = 8) {
        std::vector<std::string> r;
        for (int i = 0; i < l.ListCount(); ++i)
            r.emplace_back(shared::Trim(shared::Cols(l.List(i), column, column + 4)));
        return r;
    }
};

} // namespace routebuilder_test
