// The one icon of the editor's windows. It is the toolkit application's window icon, so that every
// top-level window the editor opens carries it on its title bar and in a task bar: the dialogs, the
// message boxes, the toolkit's file dialogs and the progress dialog alike. A host that shows the
// editor in a window of its own may take it for that window too.
#pragma once

#include <QIcon>

namespace NS_Utilities {

// The editor's icon: its built-in picture, with the sizes a task bar and a title bar ask for.
QIcon editorWindowIcon();
// Makes the editor's icon the application's window icon (once; on the GUI thread).
void useEditorWindowIcon();

}  // namespace NS_Utilities
