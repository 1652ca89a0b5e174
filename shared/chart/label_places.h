// Where the names of a map go: beside their symbols, clear of one another and of areas kept
// clear. The plotter's chart and the report window's route map place their names through it;
// each measures and writes the names on its own surface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace shared::chart {

// Screen pixels; right and bottom are outside the box.
struct LabelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Overlaps(const LabelBox& b) const {
        return left < b.right && b.left < right && top < b.bottom && b.top < bottom;
    }
    bool operator==(const LabelBox&) const = default;
};

// Which names give way to which: the first rank (a chart's stations, VOR and NDB; a route's own
// points) is placed first and never left out.
enum class NameRank { Station, Lesser };

// A name to place: the point (x, y) of its symbol, the symbol's half size s (0: none; the name
// then stands at the point), and the text's width and height, in pixels.
struct NameSpot {
    std::string text;
    NameRank rank = NameRank::Lesser;
    int x = 0, y = 0, s = 0, width = 0, height = 0;
};

// The names of one drawing, kept as the layers give them, then placed together.
class LabelPlaces {
public:
    // An area no name may cover.
    void Keep_Clear(const LabelBox& b);
    const std::vector<LabelBox>& Kept_Clear() const { return clear_; }
    // Keeps a name; its number is the count of names kept before it.
    std::size_t Keep(NameSpot spot);
    std::size_t Count() const { return names_.size(); }
    // Places the names kept, the first rank's first. A name goes to the first place round its
    // symbol where it covers no name placed before it nor an area kept clear: right of the
    // symbol, then left, then below and above, then half rows off its level. A first-rank name
    // with no free place takes one that a first-rank name placed before it can give up for
    // another free place; failing that it stands right of the symbol all the same, since a map
    // without such a name is worse than names over one another. A lesser name with no free
    // place is left out. A name that stands at its point already (a point two layers hold) is
    // placed once.
    void Place();
    // Where name `i` stands after Place(): none when it was left out or placed once already.
    const std::optional<LabelBox>& At(std::size_t i) const { return names_[i].at; }
    const std::string& Text(std::size_t i) const { return names_[i].spot.text; }
    // Forgets the names and their places; the areas kept clear stay.
    void Clear_Names();

private:
    struct Name {
        NameSpot spot;
        std::optional<LabelBox> at;
    };
    struct Taken {
        LabelBox box;
        int owner; // the name's index; -1: an area kept clear
        bool given_up = false;
    };
    std::vector<LabelBox> Places(const NameSpot& n) const;
    bool Free(const LabelBox& b, int ignore) const;
    void Take(int owner, const LabelBox& b);
    bool Give_Way(int owner, const LabelBox& wanted);
    bool Named_At(const NameSpot& n) const;
    void Index(std::size_t taken);
    template <class F> void Each_Taken_Near(const LabelBox& b, F&& f) const;
    std::vector<LabelBox> clear_;
    std::vector<Name> names_;
    std::vector<Taken> taken_;
    // The boxes taken by the cells of a coarse grid they touch, so that a place is judged
    // against its neighbours only however many names the map holds.
    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells_;
};

} // namespace shared::chart
