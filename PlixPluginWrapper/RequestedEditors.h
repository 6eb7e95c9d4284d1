// The editor windows the environment asks for when the page is activated (TOVRA_OPEN_EDITOR: the
// screenshots of the windows, a start with the console's windows, which have no menu entry).
#pragma once

#include <QList>
#include <QString>

class QObject;

namespace NS_RequestedEditors {

// The editor identifiers of the text: one, or several separated by commas ("23,26,29"), each a
// decimal number; none when any item is something else.
QList<int> identifiers(const QString& text);

}  // namespace NS_RequestedEditors

// Opens the editor windows whose identifiers TOVRA_OPEN_EDITOR names, in the order it names them
// and after the saved windows of a session being reopened, so that each is placed beside the
// windows open before it and the last one named is the active window; nothing for any other text.
// An add-on editor waits until the device is online and has answered (at most about ten seconds),
// and the windows named after it wait with it. Runs on the GUI thread.
void openRequestedEditor_bridge(QObject* server);
