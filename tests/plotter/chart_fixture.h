// A chart surface for the drawing tests: a context with its own data file in a scratch folder,
// an 800 x 600 canvas and the device context on it, and readers of the display list.
#pragma once

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "plotter/chart/device_context.h"
#include "plotter/context.h"
#include "tests/plotter/dat_writer.h"

namespace chart_test {

namespace fs = std::filesystem;

// Control values held in memory. A key that was never set reads as an empty string, the same as
// one set to empty, so a test fills in only the keys it needs.
struct MapStore : plotter::ControlStore {
    std::map<std::string, std::string> values;
    std::string CtlLookup(std::string_view key) override {
        const auto it = values.find(std::string(key));
        return it == values.end() ? std::string() : it->second;
    }
};

struct ChartTest : ::testing::Test {
    plotter::Context ctx;
    MapStore store;
    // The canvas is measured in units of 15 to a pixel, so 800 x 600 pixels are 12000 x 9000. It
    // has to stay declared before `dc`, which is built on it.
    ui::Canvas canvas{800 * 15, 600 * 15};
    plotter::DeviceContext dc{canvas};
    fs::path dir;

    void SetUp() override {
        ctx.control = &store;
        // The process id and the test name keep test processes running side by side out of each
        // other's folders; leftovers under the same name are removed before use.
        dir = fs::temp_directory_path() /
              ("travenor_plotter_chart_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The folder is looked up when the function is called, through `this`, so it follows `dir`
        // and must not be called after the fixture is gone.
        ctx.dat.working_folder = [this] { return std::optional<std::string>(dir.string()); };
        ctx.dat.SetDataFilePath("ORTELIA.DAT");
        // Positions are degrees times 100 plus minutes, west negative: 5000, -3000 is 50 N 30 W.
        ctx.projection.SetProjection(5000, -3000, 1, 4500, 6000, 0, 0, 800, 600, 1000,
                                     plotter::Lambert);
    }
    void TearDown() override { fs::remove_all(dir); }

    void WriteDat(const dat_test::DatFile& f) { dat_test::Write(dir / "ORTELIA.DAT", f.build()); }

    // Lines come one by one, also those of polylines.
    template <class T> std::vector<T> Items() const {
        if constexpr (std::is_same_v<T, ui::LineItem>) return ui::lines_of(canvas.items());
        // Items are copied in drawing order, so the result stays good after the canvas is cleared.
        std::vector<T> out;
        for (const ui::DisplayItem& item : canvas.items())
            if (const auto* t = std::get_if<T>(&item.shape)) out.push_back(*t);
        return out;
    }
    std::vector<ui::LineItem> Lines() const { return Items<ui::LineItem>(); }
    std::vector<ui::TextItem> Texts() const { return Items<ui::TextItem>(); }
    std::vector<std::string> TextStrings() const {
        std::vector<std::string> out;
        for (const auto& t : Texts()) out.push_back(t.text);
        return out;
    }
    bool HasText(const std::string& s) const {
        for (const auto& t : Texts())
            if (t.text == s) return true;
        return false;
    }
    // A position that does not project fails the test but still returns a pair; an ASSERT cannot
    // be used in a function that returns a value.
    std::pair<int, int> Screen(double lat, double lon) const {
        int x = 0, y = 0;
        EXPECT_TRUE(ctx.projection.LatLongToScreen(lat, lon, x, y));
        return {x, y};
    }
    // A line between the screen points of the two positions (either way round), to a pixel.
    bool HasLine(double lat1, double lon1, double lat2, double lon2) const {
        // Both ends have to belong to the same drawn line, so a line drawn in two pieces is not
        // found by its outer ends.
        const auto a = Screen(lat1, lon1), b = Screen(lat2, lon2);
        const auto near = [](double x, double y, std::pair<int, int> p) {
            return std::abs(x - p.first) <= 1 && std::abs(y - p.second) <= 1;
        };
        for (const auto& l : Lines())
            if ((near(l.x1, l.y1, a) && near(l.x2, l.y2, b)) ||
                (near(l.x1, l.y1, b) && near(l.x2, l.y2, a)))
                return true;
        return false;
    }
};

} // namespace chart_test
