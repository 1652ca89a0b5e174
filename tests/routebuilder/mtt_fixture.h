// The autorouter's dialog and wind files on a started route builder: position blocks made
// from degrees and grid files written from wind fields.
#pragma once

#include "router_fixture.h"

#include <cmath>
#include <string>

#include "routebuilder/tracks/frm_mtt.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

namespace routebuilder_test {

// A 22-character position block at a latitude and longitude in degrees.
inline std::string Mtt_Block(double lat, double lon) {
    auto digits = [](double v, std::size_t width) {
        std::string d = std::to_string(std::lround(std::fabs(v) * 100000));
        return (v < 0 ? "-" : "0") + std::string(width - d.size(), '0') + d;
    };
    return digits(lat, 7) + digits(lon, 8) + "00000";
}

inline constexpr double kNmPerDegree = 60.074;

class MttTest : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        fs::create_directories(root_ / "Weather" / "UWX");
        Start();
    }
    routebuilder::Frm_MTT& m() { return prg().frm_mtt(); }
    fs::path Uwx(const std::string& name) { return root_ / "Weather" / "UWX" / name; }
    void Grid(const std::string& name, int step, const shared::uwx::WindField& field) {
        ASSERT_EQ(
            shared::uwx::write_grid(platform::fs::Place::in_own_folder(Uwx(name)), step, field),
            shared::uwx::UwxStatus::ok);
    }
    void Uniform(const std::string& name, int step, int direction, int speed) {
        Grid(name, step, shared::uwx::uniform_field(direction, speed));
    }
    // Winds from the default file at a level and speed; the dialog's wind boxes clear.
    void Fly(const std::string& file, int level, int tas) {
        s().mtt_uwx = file;
        s().mtt_fl = static_cast<std::int16_t>(level);
        s().mtt_tas = static_cast<std::int16_t>(tas);
    }
    double Esad(const std::string& from, const std::string& to, int hour = 0) {
        return routebuilder::Get_ESAD(prg(), m(), from, to, hour);
    }
};

} // namespace routebuilder_test
