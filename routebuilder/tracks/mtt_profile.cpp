/*
 * Reads the dialog's profile boxes into numbers and parses them again only when a text has
 * changed. The result is a reference to the reader's own values, which a later read may overwrite.
 */
#include "routebuilder/tracks/mtt_profile.h"

#include "routebuilder/tracks/frm_mtt.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"

namespace routebuilder::tracks {

const ProfileValues& ProfileReader::read(const Frm_MTT& m) {
    const std::array<const ui::TextBox*, 8> boxes = {
        &m.Txt_DIST(0), &m.Txt_DIST(1),  &m.Txt_SPD(0),   &m.Txt_SPD(1),
        &m.Txt_SPD(2),  &m.Txt_MaxFL(0), &m.Txt_MaxFL(1), &m.Txt_MaxFL(2)};
    bool same = read_;
    // Stops at the first difference; before the first read nothing is compared.
    for (std::size_t i = 0; same && i < boxes.size(); ++i) same = boxes[i]->Text() == texts_[i];
    if (same) return values_;
    for (std::size_t i = 0; i < boxes.size(); ++i) texts_[i] = boxes[i]->Text();
    // As Frm_MTT::value_of reads a box.
    const auto v = [this](std::size_t i) { return shared::Val(texts_[i]); };
    values_.d0 = v(0);
    values_.d1 = v(1);
    values_.s0 = v(2);
    values_.s1 = v(3);
    values_.s2 = v(4);
    // Boxes 5 to 7 hold the three levels, rounded half to even: 350.5 becomes 350.
    for (std::size_t i = 0; i < 3; ++i) values_.fl[i] = shared::Round_Even(v(5 + i));
    read_ = true;
    return values_;
}

} // namespace routebuilder::tracks
