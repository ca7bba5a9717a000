#include "app/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace morvelin {

namespace {

// The windows name Windows faces; these free faces have the nearest shapes and widths.
void InstallFontSubstitutions()
{
    const struct {
        const char *face;
        const char *standIn;
    } substitutions[] = {
        {"Tahoma", "Liberation Sans"},        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"}, {"Segoe UI", "Liberation Sans"},
        {"Segoe Script", "DejaVu Serif"},     {"Times New Roman", "Liberation Serif"},
    };
    for (const auto &substitution : substitutions)
        QFont::insertSubstitution(QLatin1String(substitution.face),
                                  QLatin1String(substitution.standIn));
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
