// The map window's command table: every menu item, accelerator and tool-bar button by number.
#include "plotter/app/main_win.h"

#include "platform/ui/host.h"
#include "plotter/app/chart_table.h"
#include "plotter/app/command_ids.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/app/procedure_file_name.h"
#include "plotter/text_numbers.h"
#include "plotter/text_words.h"

namespace plotter {

// Runs a command by offering its number to four lookups in turn, the option flags, the chart rows,
// the Lambert bands and the DAFIF switches, and then to a switch for what is left. The first that
// claims the number ends the call, so a number known in two places would act only as the earlier
// one. Chart commands set the view and then the menu item. A centre that is found, or a range
// typed in, changes the view and drops the chart check marks. A number nobody claims does nothing.
void MainWin::Command(int command) {
    if (Flag* flag = OptionFlag(Options, command)) {
        ToggleMenuFlag(*flag, command, false);
        // When not printing, ColourInForce and DrawMap read drawing_color and not the option, so
        // without this copy the toggle would change the check mark and leave the screen's colours
        // as they were.
        if (command == cmd::VideoColor) drawing_color = Options.video_color;
        return;
    }
    // Row 0 is a real chart, so only a negative result means no match; the band lookup works the
    // same way.
    if (const int row = ChartIndexOfCommand(command); row >= 0) return ChartCommand(row);
    if (const int band = BandIndexOfCommand(command); band >= 0) return SetLambertBand(band, true);
    if (DafifCommand(command)) return;
    switch (command) {
    case cm::Redraw:
        SizeChanged();
        return;
    case cm::RangeDown:
        // The step down divides by the factor the step up multiplies by, so one undoes the other:
        // 1000 asks for 800, and 800 asks for 1000 again.
        SetMapRange(View.range / 1.25);
        Invalidate();
        return;
    case cm::RangeUp:
        SetMapRange(View.range * 1.25);
        Invalidate();
        return;
    case cmd::Centre:
        return CentreCommand();
    case cmd::Range:
        return RangeCommand();
    case cmd::Orthographic:
        return SetOrthographic(true);
    case cmd::SidStarApp:
        FitViewToLoadedFile();
        SelectChartItem(Flags.sid_star_app, cmd::SidStarApp, true);
        Loaded.procedure_view = 1;
        return;
    case cmd::TestPattern:
        return SelectChartItem(Flags.test_pattern, cmd::TestPattern, true);
    case cmd::AllRoutesOn:
    case cmd::AllRoutesOff: {
        const Flag wanted = command == cmd::AllRoutesOn ? 1 : 0;
        // ToggleMenuFlag inverts, so a group already in the wanted state is skipped or it would
        // flip the wrong way; for All Routes On, only groups at 0 are toggled.
        for (std::size_t i = 0; i < 8; ++i)
            if (Options.route_groups[i] != wanted)
                ToggleMenuFlag(Options.route_groups[i], RouteGroupCommands()[i], false);
        return;
    }
    case cm::Clear:
        return ClearTool();
    case cm::Info:
        return InfoTool();
    case cm::Distance:
        return DistanceTool();
    case cm::Intersection:
        return IntersectionTool();
    case cmd::PrintLandscape:
        return PrintOrientationCommand(true);
    case cmd::PrintPortrait:
        return PrintOrientationCommand(false);
    case cmd::PrinterSetup:
        return PrinterSetupCommand();
    case cmd::Print:
        return PrintCommand();
    case cmd::Properties:
        return PropertiesCommand();
    case cmd::ReadTracks:
        return ReadTracksCommand();
    case cmd::ReadProcedure:
        return ReadProcedureCommand();
    case cmd::ReadRoute:
        return ReadRouteCommand();
    case cmd::SetStartHour:
        return SetStartHourCommand();
    case cmd::Welcome:
    case cmd::AboutDafif:
    case cmd::About:
        return HelpBox(command);
    default:
        // Printing, the printer set-up, the map tools and Properties come with their own
        // parts; the Special Use items and 24340 do nothing.
        return;
    }
}

// The row indexes both ChartTable and Flags.charts, so the two must keep the same order. It has to
// be valid: the cast would turn a negative one into a huge index.
void MainWin::ChartCommand(int row) {
    const ChartRow& chart = ChartTable()[static_cast<std::size_t>(row)];
    SelectChart(chart.name);
    SelectChartItem(Flags.charts[static_cast<std::size_t>(row)], chart.command, true);
}

void MainWin::HelpBox(int command) {
    ui::Host& host = app_->host();
    switch (command) {
    case cmd::Welcome:
        host.MsgBoxTitled("Help will be here sometime ...\nFor now, see file ORTELIA.DOC",
                          ui::vbOKOnly, "WELCOME");
        return;
    case cmd::AboutDafif:
        host.MsgBoxTitled("This product was developed using DAFIF(tm), a product of the\n"
                          "National Imagery and Mapping Agency.  This product has not been\n"
                          "endorsed or otherwise approved by the National Imagery and Mapping\n"
                          "Agency, or the United States Department of Defense (10 U.S.C. 425)\n\n"
                          "You can download the DAFIF database from the agency's web site,\n"
                          "under its aeronautical data products,\n"
                          " - about 20 Mb, or 75 minutes at 56K.",
                          ui::vbOKOnly, "ABOUT DAFIF");
        return;
    default:
        host.MsgBoxTitled("ORTELIA version 17.\n"
                          "Displays NAT and PACOTS tracks, flex tracks,\n"
                          "PS1(tm) data, and DAFIF(tm) data.",
                          ui::vbOKOnly, "ABOUT");
    }
}

void MainWin::CentreCommand() {
    const std::optional<std::string> typed =
        app_->host().input_box("L/L (e.g. N0000/W00000), or 747*.APT:", "SET MAP CENTER", "");
    if (!typed) return;
    // The dialog's buffer holds 30 characters with the terminating one.
    const std::string text = typed->substr(0, 29);
    if (CentreOnText(text)) {
        if (Options.auto_redraw) Invalidate();
        ClearChartChecks();
        return;
    }
    // The chart check marks are still as they were here, since only a centre that was found clears
    // them.
    ShowError(UpperText(text), "FIX NOT FOUND: ");
}

void MainWin::RangeCommand() {
    const std::optional<std::string> typed = app_->host().input_box(
        Options.kilometres ? "Range (KM):" : "Range (NM):", "SET MAP RANGE", "");
    if (!typed) return;
    double range = TextToDouble(typed->substr(0, 29));
    // SetMapRange is given nautical miles whatever unit was typed: 1852 km becomes 1000.
    if (Options.kilometres) range /= 1.852;
    SetMapRange(range);
    ClearChartChecks();
    if (Options.auto_redraw) Invalidate();
}

} // namespace plotter
