#pragma once
// @brief What the program sets up before its first window: its name, the faces that stand
// in for the Windows fonts its windows name, and Qt's Dutch dialog texts; and its icon,
// which waits for the first frame.

class QApplication;
class QIcon;

namespace morvelin {

void SetUpApplication(QApplication &app);

// The icon of every window: the one the icon theme installed, or where the theme has none
// (a build that was not installed) the program's own.
QIcon ProgramIcon();

// Gives every window, those to come too, the program's icon. A window takes its icon's
// pictures, decoded at every size, as it is set: the program sets it once its main
// window's first frame is on the screen, so that frame does not wait for them.
void SetProgramIcon();

} // namespace morvelin
