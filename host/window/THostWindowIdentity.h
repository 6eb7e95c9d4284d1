// What the desktop knows the host window by: its class (WM_CLASS, the instance name "tovra4k-host"
// and the class "Mixorra2", which a task bar groups and a window manager's rules match by) and its
// icon (_NET_WM_ICON), the editor's icon, which the toolkit application the plug-in runs in this
// process carries, so that the host window and every window of the editor show the same one.
#pragma once

#include "platform/carbon/NativeWindow.h"

#include <QIcon>

#include <vector>

namespace THostWindowIdentity {

constexpr const char* kInstanceName = "tovra4k-host";
constexpr const char* kClassName = "Mixorra2";

// The sizes of the icon the window offers.
constexpr int kIconSizes[] = {16, 32, 48, 64};

// The icon's pictures as _NET_WM_ICON holds them: for each size its width, its height and its
// pixels row by row, each as a non-premultiplied ARGB word (one C long each, as the X library passes
// a property of 32-bit items). Empty for a null icon.
std::vector<unsigned long> iconCardinals(const QIcon& icon);

// Gives every toolkit window of this process (the editor's dialogs, boxes and file dialogs) the
// same class: the toolkit names its windows' instance by RESOURCE_NAME and their class by the
// application's name. Called before the plug-in makes the toolkit's application, while the process
// has one thread.
void useForToolkitWindows();

// Gives a window on the display its class and the toolkit application's icon (the class alone
// while the application has none). A window of this process, or a toolkit that is not on the X11
// display, has neither: false.
bool apply(WindowRef window);

}  // namespace THostWindowIdentity
