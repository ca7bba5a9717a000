#include "app/application_setup.h"

#include "common/font_faces.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace morvelin {

namespace {

// Fonts named elsewhere than through PixelFont, a style sheet's for one, find the same
// stand-ins.
void InstallFontSubstitutions()
{
    for (const FontStandIn &standIn : FontStandIns())
        QFont::insertSubstitution(QLatin1String(standIn.face), QLatin1String(standIn.standIn));
}

// Qt's own buttons read "OK" and "Annuleren", whatever language the system speaks.
void InstallDutchTranslations(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
}

} // namespace

QIcon ProgramIcon()
{
    QIcon embedded;
    for (const int size : {48, 128, 256})
        embedded.addFile(QStringLiteral(":/program-icon/%1x%1/apps/morvelin.png").arg(size),
                         QSize(size, size));
    return QIcon::fromTheme(QStringLiteral("morvelin"), embedded);
}

void SetUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Morvelin"));
    // The desktop finds the menu entry of the program's windows, and with it their icon;
    // window managers that read no menu entries take the icon the windows carry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.morvelin.Morvelin"));
    InstallFontSubstitutions();
    InstallDutchTranslations(app);
}

void SetProgramIcon()
{
    QApplication::setWindowIcon(ProgramIcon());
}

} // namespace morvelin
