// A chart surface for the overlay tests: 800 x 600 pixels, Lambert 30N/60N round N5000/W03500.
#pragma once

#include <vector>

#include "plotter/chart/device_context.h"
#include "plotter/context.h"
#include "plotter/overlay/user_commands.h"

#include <gtest/gtest.h>

// Gives each test its own context, canvas and command state, so nothing carries over between
// tests. The canvas takes 15 units to a pixel.
struct OverlayFixture : ::testing::Test {
    plotter::Context ctx;
    ui::Canvas canvas{800 * 15, 600 * 15};
    // Bound to the canvas above, which therefore has to be declared, and so constructed, first.
    plotter::DeviceContext dc{canvas};
    // Kept between Run calls, so a later command line works on what earlier ones left in it.
    plotter::UserCommandState state;

    void SetUp() override { Lambert(); }
    void Lambert() {
        ctx.projection.SetProjection(5000, -3500, 1, 3000, 6000, 0, 0, 800, 600, 800,
                                     plotter::Lambert);
    }
    void Orthographic() {
        ctx.projection.SetProjection(5000, -3500, 1, 3000, 6000, 0, 0, 800, 600, 800,
                                     plotter::Orthographic);
    }
    void Run(std::string_view line) { plotter::RunUserCommands(ctx, state, dc, line, 1000); }
    std::vector<ui::LineItem> Lines() const {
        std::vector<ui::LineItem> out;
        for (const ui::LineItem& l : ui::lines_of(canvas.items())) out.push_back(l);
        return out;
    }
    std::vector<ui::TextItem> Texts() const {
        std::vector<ui::TextItem> out;
        for (const ui::DisplayItem& item : canvas.items())
            if (const auto* t = std::get_if<ui::TextItem>(&item.shape)) out.push_back(*t);
        return out;
    }
    // The result goes out through x and y because ASSERT_TRUE needs a function returning void. A
    // failure leaves only this function; the calling test carries on.
    void Project(double lat, double lon, int& x, int& y) const {
        ASSERT_TRUE(ctx.projection.LatLongToScreen(lat, lon, x, y));
    }
};
