// The boxes the texts of a display list take, in pixels, as the canvas measures them: for the
// tests of the names a chart keeps apart.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/ui/canvas.h"

namespace text_boxes {

struct TextBox {
    std::string text;
    double left, top, right, bottom;
    bool Overlaps(const TextBox& b) const {
        return left < b.right && b.left < right && top < b.bottom && b.top < bottom;
    }
};

inline std::vector<TextBox> TextBoxes(const ui::Canvas& canvas) {
    std::vector<TextBox> out;
    const double tpp = canvas.twips_per_pixel();
    for (const ui::DisplayItem& item : canvas.items())
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape)) {
            const double w = canvas.metrics().text_width(t->font, t->text) / tpp;
            const double h = canvas.metrics().text_height(t->font) / tpp;
            out.push_back({t->text, t->x, t->y, t->x + w, t->y + h});
        }
    return out;
}

// "A over B" for every two texts whose boxes overlap.
inline std::vector<std::string> Overlapping(const ui::Canvas& canvas) {
    const std::vector<TextBox> boxes = TextBoxes(canvas);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].Overlaps(boxes[j]))
                out.push_back(boxes[i].text + " over " + boxes[j].text);
    return out;
}

} // namespace text_boxes
