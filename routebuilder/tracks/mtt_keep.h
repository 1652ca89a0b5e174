// The better of a run's two tracks: a wind pass starts over from the ground-distance track's
// start and chooses step by step, so it can end on a track that costs more by its own measure
// than the ground-distance track it followed.
#pragma once

namespace routebuilder {

class Program;
class Frm_MTT;

namespace tracks {
class MttNetwork;
}

// After a wind pass that followed a ground-distance pass of the same run, the path Lst_MTT_WPT
// becomes the ground-distance track (Lst_GDT_BAK), priced as the wind pass prices its legs,
// when that costs less (ESAD flown and the distance left, `ground_rest` for the ground track)
// than the wind pass's track; mtt_kept_ground then says so and mtt_rest is the ground track's.
// Otherwise the path and the module's figures stand as the wind pass left them. True when the
// ground-distance track is kept.
bool Keep_Better_Track(Program& p, Frm_MTT& m, tracks::MttNetwork& net, double ground_rest);

} // namespace routebuilder
