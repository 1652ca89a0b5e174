/*
 * Splits the preset file into lines and cuts each line into its filter and profile texts, leaving
 * them unconverted.
 */
#include "routebuilder/tracks/mtt_presets.h"

#include "platform/text/lines.h"
#include "shared/text/columns.h"

namespace routebuilder::tracks {

std::vector<std::string> preset_lines(std::string_view data) {
    return platform::text::split_lines(data).lines;
}

MttPreset preset_of(std::string_view line) {
    MttPreset p;
    const std::string_view f = shared::Cols(line, 24, 24);
    if (!f.empty()) p.filter = f[0];
    for (int i = 0; i < 3; ++i) {
        // Parts repeat every 20 columns: for i = 1 the fields are 46-48, 51-53, 56-58 and 61-64.
        const int o = 20 * i;
        p.max_fl[i] = std::string(shared::Cols(line, 26 + o, 28 + o));
        p.min_fl[i] = std::string(shared::Cols(line, 31 + o, 33 + o));
        p.speed[i] = std::string(shared::Cols(line, 36 + o, 38 + o));
        if (i < 2) p.dist[i] = std::string(shared::Cols(line, 41 + o, 44 + o));
    }
    return p;
}

} // namespace routebuilder::tracks
