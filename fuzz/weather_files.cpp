// The weather windows' user files as their commands read them: an airport set
// Weather\METAR\SETS\*.MST chosen in the weather window and opened for editing, and a wind grid
// Weather\UWX\*.??U copied to a user file by the wind editor's COPY UWX. The input holds the two
// files, split at "\n--8<--\n". The set lists its entries, and the copy is the file byte for
// byte or nothing at all.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/planner_context.h"
#include "planner/windows/frm_metar.h"
#include "planner/windows/frm_wind.h"
#include "planner/windows/weather_sets.h"
#include "platform/text/lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 2);
    const std::string_view set = parts.empty() ? std::string_view() : parts[0];
    const std::string_view grid = parts.size() > 1 ? parts[1] : std::string_view();
    s.write("Weather\\METAR\\SETS\\FUZZ.MST", set);
    const platform::fs::Path source = s.write("Weather\\UWX\\FUZZ.03U", grid);
    const platform::fs::Path copy = s.install().resolve("Weather\\UWX\\FUZZ.03Z");
    std::error_code ec;
    std::filesystem::remove(copy, ec);

    fuzz::PlannerContext c(s.install());
    {
        planner::Frm_METAR metar(c.prg(), c.ld());
        metar.Load();
        metar.File2.Refresh();
        bool listed = false;
        for (int i = 0; i < metar.File2.ListCount(); ++i) {
            metar.File2.Selected(i, metar.File2.List(i) == "FUZZ.MST");
            listed = listed || metar.File2.List(i) == "FUZZ.MST";
        }
        if (!listed) std::abort();
        metar.Cmd_EDSET.user_click();
        const auto lines = platform::text::split_lines(set).lines;
        const planner::AirportSet expected = planner::Airport_Set(lines);
        if (metar.Lst_APTSET.ListCount() != static_cast<int>(expected.entries.size())) std::abort();
        for (int i = 0; i < metar.Lst_APTSET.ListCount(); ++i)
            if (metar.Lst_APTSET.List(i) != expected.entries[static_cast<std::size_t>(i)])
                std::abort();
    }
    {
        planner::frm_Wind wind(c.prg());
        wind.Load();
        c.host().queue_file(source.string());
        c.host().queue_input(std::string("FUZZ.03Z"));
        wind.Cmd_UWB.user_click();
        std::string copied;
        if (platform::fs::read_file(copy, copied) && copied != grid) std::abort();
    }
    s.check_contained();
    return 0;
}
