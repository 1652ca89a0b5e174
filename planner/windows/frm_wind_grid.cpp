// The grid view of the upper-wind editor: every grid point of the selected level, drawn in
// pixels and scrolled by the drawing origin so the selected cell stands near the top left.
#include <vector>

#include "planner/data/program.h"
#include "planner/windows/frm_wind.h"
#include "shared/numbers/format.h"
#include "shared/uwx/uwx_paths.h"
#include "shared/uwx/uwx_record.h"

namespace planner {

namespace {

// Cell size in pixels. A cell holds two lines of text 16 pixels apart, and both the scrolling and
// the selection frame are computed from these figures.
constexpr int kCellWidth = 96, kCellHeight = 48;
constexpr ui::Color kPositionColor = ui::RGB(0, 0, 255), kFrameColor = ui::RGB(0, 128, 0);

// "N50/W010": hemisphere letters, two latitude and three longitude digits.
std::string Position_Text(int lat, int lon) {
    // Zero counts as north and east. The sign is taken off before formatting, since the letter
    // already carries it: -5 and 10 give "S05/E010".
    std::string s(1, lat < 0 ? 'S' : 'N');
    s += shared::Format(lat < 0 ? -lat : lat, "00");
    s += '/';
    s += lon < 0 ? 'W' : 'E';
    s += shared::Format(lon < 0 ? -lon : lon, "000");
    return s;
}

} // namespace

// Redraws the level from the three list selections and the file named in Lbl_DBFILE. The early
// returns come before Cls, so without a full selection or a usable name the previous picture
// stays.
void frm_Wind::GridPlot() {
    const int L = Lst_ALVL.ListIndex(), lat_idx = Lst_LAT.ListIndex(),
              lon_idx = Lst_LON.ListIndex();
    if (L < 0 || lat_idx < 0 || lon_idx < 0) return;
    if (Lbl_DBFILE.Caption().find('.') == std::string::npos) return;
    const auto path = shared::uwx::uwx_path(prg_.install(), Lbl_DBFILE.Caption());
    if (!path) return;
    ui::Canvas& cv = Pic_WDB.canvas();
    cv.Cls();
    cv.FontTransparent(true);
    cv.ScaleMode(ui::vbPixels);
    const int g = grid_step_;
    // The longitude list runs from east to west but the columns are drawn from west to east, so
    // the index is mirrored. With a 5-degree grid, index 34 is E010 and column 72 - 34 = 38; its
    // left edge is 3648 and the origin 3456, which leaves two columns visible before it.
    cv.ScaleLeft((360 / g - lon_idx) * kCellWidth - 192);
    cv.ScaleTop(lat_idx * kCellHeight - 96);

    const int R = Lst_LAT.ListCount(), C = Lst_LON.ListCount();
    shared::uwx::UwxStatus st;
    const shared::uwx::UwxFile* file = cache().get(*path, st);
    // Levels follow one another, each holding R rows of C points. With 37 latitudes and 73
    // longitudes a level has 2701 records, so level index 2 starts at 1 + 2 * 2701 = 5403.
    std::vector<shared::uwx::UwxRecord> recs;
    // One read of the whole level.
    if (file && file->read_range(1 + L * R * C, R * C, recs) == shared::uwx::UwxStatus::ok) {
        ui::Font position = Pic_WDB.Font(), values = Pic_WDB.Font();
        position.underline = true;
        values.underline = false;
        for (int r = 0; r < R; ++r) {
            const int lat = 90 - r * g;
            const double y = (r + 2) * kCellHeight + 4;
            for (int c = 0; c < C; ++c) {
                const double x = c * kCellWidth + 4;
                const shared::uwx::UwxRecord& rec = recs[static_cast<std::size_t>(r * C + c)];
                cv.Font(position);
                cv.ForeColor(kPositionColor);
                cv.CurrentX(x);
                cv.CurrentY(y);
                cv.Print(Position_Text(lat, -180 + c * g));
                cv.Font(values);
                cv.ForeColor(ui::vbBlack);
                cv.CurrentX(x);
                cv.CurrentY(y + 16);
                cv.Print(shared::uwx::three_digits(rec.direction) +
                         shared::uwx::three_digits(rec.speed) +
                         shared::uwx::temperature_text(rec.temperature));
            }
        }
    }
    // Same mirroring as for the origin. This part runs even when the records could not be read, so
    // the frame and Lbl_Grid still show the selection.
    const double cs = C - 1 - lon_idx;
    const double x1 = cs * kCellWidth - 4, x2 = cs * kCellWidth + 82;
    const double y1 = lat_idx * kCellHeight + 100, y2 = lat_idx * kCellHeight + 136;
    cv.Line(x1, y1, x2, y1, kFrameColor);
    cv.Line(x2, y1, x2, y2, kFrameColor);
    cv.Line(x2, y2, x1, y2, kFrameColor);
    cv.Line(x1, y2, x1, y1, kFrameColor);
    Lbl_Grid.Caption(Lst_LAT.List(lat_idx) + " " + Lst_LON.List(lon_idx) + " " + Lst_ALVL.List(L));
}

} // namespace planner
