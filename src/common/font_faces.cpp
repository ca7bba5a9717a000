#include "common/font_faces.h"

#include <QFontDatabase>
#include <QHash>

namespace morvelin {

namespace {

constexpr FontStandIn kStandIns[] = {
    {"Tahoma", "Liberation Sans"},        {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"}, {"Segoe UI", "Liberation Sans"},
    {"Segoe Script", "DejaVu Serif"},     {"Times New Roman", "Liberation Serif"},
};

QString LookUp(const QString &face)
{
    for (const FontStandIn &standIn : kStandIns) {
        // Matches ignore case, but the installed check uses the name exactly as the caller gave
        // it.
        if (face.compare(QLatin1String(standIn.face), Qt::CaseInsensitive) == 0)
            return QFontDatabase::hasFamily(face) ? face : QString::fromLatin1(standIn.standIn);
    }
    return face;
}

} // namespace

std::span<const FontStandIn> FontStandIns()
{
    return kStandIns;
}

QString DrawnFamily(const QString &face)
{
    // The windows are built on the one interface thread.
    static QHash<QString, QString> drawn;
    // The cache is keyed by the exact name, so "arial" and "Arial" are looked up once each.
    if (const auto found = drawn.constFind(face); found != drawn.cend())
        return *found;
    return *drawn.insert(face, LookUp(face));
}

} // namespace morvelin
