// The loader's tests: XVK_FS started on a temporary installation, segment files put into
// Flplan\Segment and opened through "&OPEN FLIGHTPLAN", and a small hand-made flight.
#pragma once

#include "tests/simexport/fs_fixture.h"
#include "tests/simexport/hand_flight.h"

#include "shared/text/columns.h"

namespace fs_test {

class PlanTest : public FsTest {
protected:
    void SetUp() override {
        FsTest::SetUp();
        Registry({}, "", "");
        User_Ini({{"FS2004_PATH", Folder("FS9", {"fs9.exe"})}});
        Start();
    }
    // Puts the file into Flplan\Segment and opens it with the button.
    void Open(const std::string& name, const std::string& text) {
        Put(inst() / "Flplan" / "Segment" / name, text);
        host.queue_file(p().installation().suite_path("Flplan\\Segment\\" + name));
        w().CmdLoad.user_click();
    }
    void Open(const shared::Segment_File& f, bool encoded = false) {
        Open("TEST.RLS", File_Text(f, encoded));
    }
    // Ident, level and phase digit of every line of LstFPL.
    std::vector<std::string> Legs() {
        std::vector<std::string> out;
        for (int i = 0; i < w().LstFPL.ListCount(); ++i) {
            const std::string& l = w().LstFPL.List(i);
            out.push_back(std::string(shared::Cols(l, 8, 12)) + " " +
                          std::string(shared::Cols(l, 21, 23)) + " " +
                          std::string(shared::Cols(l, 147, 147)));
        }
        return out;
    }
    int Mark(simexport::Fpl_Mark k) { return m().FPL_Marks[k]; }
    std::vector<std::string> Boxes() {
        std::vector<std::string> out;
        for (const std::string& e : host.events())
            if (e.rfind("BOX ", 0) == 0) out.push_back(e);
        return out;
    }
};

} // namespace fs_test
