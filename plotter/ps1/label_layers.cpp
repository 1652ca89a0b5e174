/*
 * Reads fixed-size records from the waypoint, station and airport files and puts a name on the
 * chart for each one in view. The drawing functions differ in where a record keeps its name and
 * position; they share the block reader and the label step, which drops what is out of range,
 * outside the band or off the screen. The text colour and alignment are set on the device context
 * before the records are read.
 */
#include "plotter/ps1/label_layers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <istream>
#include <string_view>
#include <vector>

#include "platform/fs/input_file.h"
#include "platform/ui/host.h"
#include "plotter/chart/chart_band.h"
#include "plotter/context.h"
#include "plotter/data/plotter_paths.h"
#include "plotter/ps1/apt_record.h"
#include "plotter/ps1/ps1_bytes.h"
#include "plotter/text_words.h"

namespace plotter {

namespace {

// The name takes bytes 7 to 11, the last five of the record.
constexpr std::size_t WptRecordBytes = 12;
constexpr std::size_t StaRecordBytes = 14;

std::string Folder(Context& ctx, const char* key) {
    return ctx.control ? ctx.control->CtlLookup(key) : std::string();
}

// A record whose position is out of range is left out: in the Lambert view every position
// projects, so an impossible one would put its label at a wrong place.
void DrawLabel(Context& ctx, DeviceContext& dc, const ChartBand& band, const Position& pos,
               std::string_view label, NameRank rank) {
    // The band is asked before the projection, so that most work is spared for records far from
    // the chart.
    if (IsInvalidPosition(pos) || !band.Holds(pos)) return;
    int x = 0, y = 0;
    if (!ctx.projection.LatLongToScreen(pos.lat, pos.lon, x, y)) return;
    if (!ctx.projection.IsOnScreen(x, y)) return;
    // Within a chart's drawing the name goes where it covers no other name, stations first.
    Write_Name(dc, ctx.chart_labels, x, y, label, rank);
}

// Reads whole records up to the limit, in blocks of many records; a trailing partial record is
// never taken.
template <std::size_t N, class F> void ForEachRecord(std::istream& in, F&& each) {
    // For 12-byte records a block is 49152 bytes.
    constexpr std::size_t BlockRecords = 4096;
    std::vector<unsigned char> block(N * BlockRecords);
    int taken = 0;
    while (taken < Ps1MaxRecords) {
        in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
        // The count actually read, cut to whole records: 100 bytes of 12-byte records give 8, and
        // the last 4 bytes are dropped.
        const std::size_t records = static_cast<std::size_t>(in.gcount()) / N;
        // The limit can fall inside a block: fifteen full blocks give 61440 records, and the
        // sixteenth adds at most 2561 to reach 64001.
        for (std::size_t i = 0; i < records && taken < Ps1MaxRecords; ++i, ++taken)
            each(block.data() + i * N);
        // A block that is not full means the stream has ended or failed.
        if (records < BlockRecords) return;
    }
}

} // namespace

void DrawPs1Waypoints(Context& ctx, DeviceContext& dc, ui::Host& host, bool& message_shown) {
    const std::string name = Folder(ctx, "PS12Dir") + "747WPT.DAT";
    platform::fs::InputFile in(PlotterFilePath(name, ctx.working));
    if (!in) {
        if (!message_shown) {
            // The flag belongs to the caller, so the box stays away at later drawings until the
            // caller clears it.
            host.MsgBoxTitled(name, ui::vbOKOnly | ui::vbCritical, "CAN'T FIND 747WPT.DAT FILE");
            message_shown = true;
        }
        return;
    }
    dc.SetTextAlign(AlignLeft | AlignTop);
    const ChartBand band(ctx.projection);
    // The pointer given to the function leads into the block, which the next read overwrites, so
    // the name is copied out.
    ForEachRecord<WptRecordBytes>(in, [&](const unsigned char* r) {
        std::string label;
        for (int i = 7; i < 12 && r[i] != 0; ++i) label += UpperLetter(static_cast<char>(r[i]));
        DrawLabel(ctx, dc, band, ps1::Ps1Position(r, r + 3), label, NameRank::Lesser);
    });
}

bool DrawPs1StationFile(Context& ctx, DeviceContext& dc, bool colour,
                        const platform::fs::Path& path) {
    platform::fs::InputFile in(path);
    if (!in) return false;
    dc.SetTextColor(colour ? ui::vbRed : ui::vbBlack);
    dc.SetTextAlign(AlignLeft | AlignTop);
    const ChartBand band(ctx.projection);
    ForEachRecord<StaRecordBytes>(in, [&](const unsigned char* r) {
        std::size_t n = 3;
        // Underscores fill up short names: "AB_" gives "AB" and "A__" gives "A". An underscore in
        // the middle alone, as in "A_B", is kept.
        if (r[2] == '_') n = r[1] == '_' ? 1 : 2;
        std::string label;
        for (std::size_t i = 0; i < n; ++i) label += UpperLetter(static_cast<char>(r[i]));
        DrawLabel(ctx, dc, band, ps1::Ps1Position(r + 7, r + 10), label, NameRank::Station);
    });
    return true;
}

bool DrawPs1AirportFile(Context& ctx, DeviceContext& dc, bool colour,
                        const platform::fs::Path& path) {
    platform::fs::InputFile in(path);
    if (!in) return false;
    dc.SetTextColor(colour ? ui::RGB(165, 42, 42) : ui::vbBlack);
    dc.SetTextAlign(AlignLeft | AlignTop);
    const ChartBand band(ctx.projection);
    ForEachRecord<ps1::AptRecordBytes>(in, [&](const unsigned char* r) {
        // Further runways of the same airport are passed over, so that it is named once, at its
        // first record's position.
        if (r[14] == '_') return;
        std::string label;
        for (int i = 14; i < 18 && r[i] != 0; ++i) label += UpperLetter(static_cast<char>(r[i]));
        DrawLabel(ctx, dc, band, ps1::Ps1Position(r, r + 3), label, NameRank::Lesser);
    });
    return true;
}

void DrawPs1Stations(Context& ctx, DeviceContext& dc, bool colour) {
    const std::string folder = Folder(ctx, "PS12Dir");
    // The result is not looked at: a file that does not open leaves out its own stations and the
    // others are still drawn.
    for (const char* file : Ps1StationFiles)
        DrawPs1StationFile(ctx, dc, colour, PlotterFilePath(folder + file, ctx.working));
}

void DrawPs1Airports(Context& ctx, DeviceContext& dc, bool colour) {
    const std::string folder = Folder(ctx, "PS13Dir");
    for (const char* file : Ps1AirportFiles)
        DrawPs1AirportFile(ctx, dc, colour, PlotterFilePath(folder + file, ctx.working));
}

} // namespace plotter
