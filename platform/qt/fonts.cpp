/*
 * Chooses an installed family for a face name and builds a QFont with it. installed_family tests
 * the name against the typewriter, narrow and dialog faces in turn, and only then asks the font
 * database for the name itself. Each group has its own ordered list of substitutes. The font
 * database needs the Qt application object, so that must exist before these functions are called.
 */
#include "platform/qt/fonts.h"

#include "platform/qt/cp1252.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <initializer_list>

namespace qtui {
namespace {

bool same_face(const std::string& a, const char* b) {
    // Case and outer blanks do not count: " courier new" matches "Courier New".
    return QString::fromLatin1(a.data(), static_cast<qsizetype>(a.size()))
               .trimmed()
               .compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool is_one_of(const std::string& face, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (same_face(face, n)) return true;
    }
    return false;
}

QString first_installed(std::initializer_list<const char*> families, QFont::StyleHint hint) {
    const QStringList installed = QFontDatabase::families();
    for (const char* f : families) {
        if (installed.contains(QLatin1String(f), Qt::CaseInsensitive)) return QLatin1String(f);
    }
    // With none of the list installed, Qt's font matching decides; QFontInfo reports the family it
    // really found, not the one asked for.
    QFont probe;
    probe.setStyleHint(hint);
    if (hint == QFont::TypeWriter) probe.setFamily(QStringLiteral("monospace"));
    return QFontInfo(probe).family();
}

QString fixed_family() {
    return first_installed({"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "FreeMono"},
                           QFont::TypeWriter);
}

QString sans_family() {
    return first_installed({"Liberation Sans", "DejaVu Sans", "Noto Sans", "FreeSans"},
                           QFont::SansSerif);
}

} // namespace

QString installed_family(const std::string& face) {
    if (is_one_of(face, {"Courier New", "Courier", "Fixedsys", "Terminal", "Lucida Console",
                         "QuickType Mono"})) {
        return fixed_family();
    }
    if (is_one_of(face, {"Arial Narrow"})) {
        // The narrow face keeps its width: a plain sans in its place clips the status lines.
        return first_installed({"Liberation Sans Narrow", "DejaVu Sans Condensed"},
                               QFont::SansSerif);
    }
    // This test comes before the database lookup, so "Arial" gets the substitute even where Arial
    // is installed.
    if (face.empty() || is_one_of(face, {"MS Sans Serif", "Small Fonts", "Microsoft Sans Serif",
                                         "System", "Arial", "Tahoma", "Helv"})) {
        return sans_family();
    }
    const QString family = from_cp1252(face).trimmed();
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return family;
    return sans_family();
}

bool is_fixed_pitch(const QString& family) {
    return QFontDatabase::isFixedPitch(family);
}

QFont make_font(const FontRequest& request) {
    QFont font(installed_family(request.face));
    // Without a positive size the font keeps QFont's default.
    if (request.points > 0) font.setPointSizeF(request.points);
    font.setBold(request.bold);
    font.setItalic(request.italic);
    font.setUnderline(request.underline);
    font.setStrikeOut(request.strikeout);
    // Tests the family that was chosen, not the face requested, so an installed fixed-pitch face
    // outside the lists gets the hints too.
    if (is_fixed_pitch(font.family())) {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    return font;
}

} // namespace qtui
