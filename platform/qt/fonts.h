// The faces the windows and reports name, mapped to faces installed here.
#pragma once

#include <QFont>
#include <QString>
#include <string>

namespace qtui {

struct FontRequest {
    std::string face; // as the suite names it, e.g. "Courier New"
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

// The installed family used for a face: a fixed-pitch family for the typewriter faces ("Courier
// New"), a sans family for the dialog faces ("MS Sans Serif", "Small Fonts") and for any face
// that is not installed; an installed face is used as it is.
QString installed_family(const std::string& face);

// True when the family is a fixed-pitch one.
bool is_fixed_pitch(const QString& family);

QFont make_font(const FontRequest& request);

} // namespace qtui
