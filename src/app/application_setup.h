#pragma once
// @brief What the program sets up before its first window: its name and icon, the faces
// that stand in for the Windows fonts its windows name, and Qt's Dutch dialog texts.

class QApplication;
class QIcon;

namespace morvelin {

void SetUpApplication(QApplication &app);

// The icon of every window: the one the icon theme installed, or where the theme has none
// (a build that was not installed) the program's own.
QIcon ProgramIcon();

} // namespace morvelin
