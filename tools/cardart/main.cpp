// Draws every card picture and the Pentagram background into resources/, and the
// program's icon into packaging/icons/.
// Run by hand when the art changes; see README.md.
#include "app_icon.h"
#include "astro_glyphs.h"
#include "card_face.h"
#include "card_renderer.h"
#include "contact_sheet.h"
#include "gif_writer.h"
#include "jpeg_writer.h"
#include "pentagram.h"

#include "catalogue/card_catalogue.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <vector>

namespace {

// The ordinary pictures keep their small lettering sharp; at twice the size the same
// lettering has four times the pixels, and a lower quality looks the same at a third less.
constexpr int kJpegQuality = 97;
constexpr int kHighDensityJpegQuality = 92;

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed open and a short write both count as failure; the path is printed and each caller
    // then exits with 1.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cardart: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws Morvelin's card pictures."));
    parser.addHelpOption();
    // The default comes from MORVELIN_RESOURCES_DIR, which has to be defined at build time for
    // this to compile.
    const QCommandLineOption resources(
        QStringLiteral("resources"),
        QStringLiteral("Folder to write cards/NNN.jpg, cards@2x/NNN.jpg and pentagram.gif to."),
        QStringLiteral("dir"), QStringLiteral(MORVELIN_RESOURCES_DIR));
    const QCommandLineOption sheet(QStringLiteral("sheet"),
                                   QStringLiteral("Also write a contact sheet PNG of all cards."),
                                   QStringLiteral("file"));
    const QCommandLineOption scale(QStringLiteral("sheet-scale"),
                                   QStringLiteral("Enlarge the contact sheet (1..4)."),
                                   QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption icons(
        QStringLiteral("icons"),
        QStringLiteral("Folder to write the icon theme's hicolor/NxN/apps/morvelin.png to."),
        QStringLiteral("dir"), QStringLiteral(MORVELIN_ICONS_DIR));
    parser.addOptions({resources, sheet, scale, icons});
    parser.process(app);

    // Checked before any folder is made or file written, so a missing glyph font leaves the output
    // untouched.
    if (!cardart::GlyphFontIsComplete()) {
        std::fprintf(stderr, "cardart: DejaVu Sans with the astrological glyphs is needed "
                             "(Debian package fonts-dejavu-core)\n");
        return 1;
    }

    const QDir out(parser.value(resources));
    // The ordinary pictures, and their high-density forms twice the size.
    const struct {
        const char *folder;
        int density;
        int quality;
    } densities[] = {{"cards", 1, kJpegQuality}, {"cards@2x", 2, kHighDensityJpegQuality}};
    // Both folders are made up front, so rendering never starts when one cannot be created.
    for (const auto &density : densities) {
        if (!out.mkpath(QLatin1String(density.folder))) {
            std::fprintf(stderr, "cardart: cannot create %s/%s\n", qPrintable(out.path()),
                         density.folder);
            return 1;
        }
    }

    std::vector<QImage> pictures;
    for (const morvelin::DeckId deck : morvelin::kDecks) {
        for (const morvelin::CardNo card : morvelin::kAllCards) {
            const cardart::CardFace face = cardart::MakeCardFace(deck, card);
            for (const auto &density : densities) {
                const QImage picture = cardart::RenderCard(face, density.density);
                const auto jpeg = cardart::EncodeBaselineJpeg(picture, density.quality);
                // The picture id is padded to three digits: id 7 becomes cards/007.jpg.
                const QString name =
                    QStringLiteral("%1/%2.jpg")
                        .arg(QLatin1String(density.folder))
                        .arg(morvelin::PictureId(deck, card), 3, 10, QLatin1Char('0'));
                // A failed encode or write ends the run at once; files already written stay.
                if (!jpeg || !WriteFile(out.filePath(name), *jpeg))
                    return 1;
                // Only density-1 pictures are kept, for the contact sheet and the final count.
                if (density.density == 1)
                    pictures.push_back(picture);
            }
        }
    }

    const QByteArray gif = cardart::EncodeGif(cardart::RenderPentagram(), 0);
    if (!WriteFile(out.filePath(QStringLiteral("pentagram.gif")), gif))
        return 1;

    const QDir iconTheme(parser.value(icons));
    // One PNG per size: 48, 128 and 256 give hicolor/48x48/apps/morvelin.png and so on.
    for (const int size : cardart::kAppIconSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QString path = iconTheme.filePath(folder + QStringLiteral("/morvelin.png"));
        if (!iconTheme.mkpath(folder) || !cardart::RenderAppIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cardart: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString scalable = QStringLiteral("hicolor/scalable/apps");
    if (!iconTheme.mkpath(scalable)
        || !WriteFile(iconTheme.filePath(scalable + QStringLiteral("/morvelin.svg")),
                      cardart::RenderScalableAppIcon()))
        return 1;

    if (parser.isSet(sheet)) {
        // Clamped to 1..4; text that is not a number gives 0 from toInt and so becomes 1.
        const int factor = qBound(1, parser.value(scale).toInt(), 4);
        const QString path = parser.value(sheet);
        // A failure to make the folder shows only as the save failing below.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!cardart::ContactSheet(pictures, factor).save(path, "PNG")) {
            std::fprintf(stderr, "cardart: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // The count is of density-1 pictures, one per deck and card.
    std::printf("cardart: wrote %zu card pictures at two densities and pentagram.gif to %s, "
                "the icon to %s\n",
                pictures.size(), qPrintable(out.path()), qPrintable(iconTheme.path()));
    return 0;
}
