#pragma once
// @brief The Windows faces the windows name, the free faces that stand in for them where
// they are not installed, and the family a window draws a named face with.

#include <QString>

#include <span>

namespace morvelin {

struct FontStandIn {
    const char *face;
    const char *standIn;
};

// Every face the windows name, with the free face of the nearest shapes and widths.
std::span<const FontStandIn> FontStandIns();

// The family a named face is drawn with: the face itself where it is installed, otherwise
// its stand-in; a family that is not one of the faces stays as it is. Qt matches a font,
// loads it and finds its fallback families once for every family name it is given: named
// by the family they are drawn with, the faces that share a stand-in share that work, and
// the first frame does not wait for it several times over. Each face is looked up once.
QString DrawnFamily(const QString &face);

} // namespace morvelin
