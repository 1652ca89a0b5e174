/*
 * Gathers the names of points while the layers draw, and prints them in one pass at the end.
 * Write_Fixed prints at once and reserves its rectangle in places_; Keep only measures a name and
 * queues it. Write then has places_ settle the positions, prints the names and empties the queue.
 * Names are measured in the font current at Keep, so that font must still be set at Write.
 */
#include "planner/scenario/map/map_names.h"

#include <cmath>
#include <string>

#include "platform/ui/canvas.h"

namespace planner::map {

namespace {

// The pixels a text takes in the canvas's font: whole pixels, none of it cut.
int Whole_Pixels(double v) {
    return static_cast<int>(std::ceil(v));
}

int Nearest_Pixel(double v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

void Map_Names::Write_Fixed(ui::Canvas& c, std::string_view text) {
    const int x = Nearest_Pixel(c.CurrentX()), y = Nearest_Pixel(c.CurrentY());
    places_.Keep_Clear(
        {x, y, x + Whole_Pixels(c.TextWidth(text)) + 1, y + Whole_Pixels(c.TextHeight(text)) + 1});
    c.Print(text, false);
}

void Map_Names::Keep(const ui::Canvas& c, Name_Rank rank, std::string_view text, Map_Point p, int s,
                     bool opaque) {
    const std::size_t end = text.find_last_not_of(' ');
    text = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
    if (text.empty()) return;
    places_.Keep({std::string(text),
                  rank == Name_Rank::Route ? shared::chart::NameRank::Station
                                           : shared::chart::NameRank::Lesser,
                  Nearest_Pixel(p.x), Nearest_Pixel(p.y), s, Whole_Pixels(c.TextWidth(text)),
                  Whole_Pixels(c.TextHeight(text))});
    // Goes in step with the name just kept: Write pairs opaque_[i] with places_.At(i), so a name
    // skipped above must add no flag either.
    opaque_.push_back(opaque);
}

void Map_Names::Write(ui::Canvas& c) {
    places_.Place();
    const bool transparent = c.FontTransparent();
    for (std::size_t i = 0; i < opaque_.size(); ++i) {
        const auto& at = places_.At(i);
        // A name left without a free place has no position here.
        if (!at) continue;
        c.FontTransparent(opaque_[i] ? false : transparent);
        c.CurrentX(at->left);
        c.CurrentY(at->top);
        c.Print(places_.Text(i), false);
    }
    c.FontTransparent(transparent);
    places_.Clear_Names();
    opaque_.clear();
}

} // namespace planner::map
