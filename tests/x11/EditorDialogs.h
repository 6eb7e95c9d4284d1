// The editor's dialogs and boxes that the host's environment has it show over the host's window
// once its page is up: each with the environment that opens it.
#pragma once

#include <QStringList>

#include <vector>

struct EditorDialog {
  const char* what;
  QStringList environment;
};

inline const std::vector<EditorDialog>& editorDialogs()
{
  static const std::vector<EditorDialog> dialogs = {
      {"the About box", {QStringLiteral("TOVRA_OPEN_DIALOG=doAbout")}},
      {"System Setup", {QStringLiteral("TOVRA_OPEN_DIALOG=askUser2systemSetup")}},
      {"Tovra Setup", {QStringLiteral("TOVRA_OPEN_DIALOG=askUser2consoleSetup")}},
      {"the synchronisation prompt", {QStringLiteral("TOVRA_OPEN_DIALOG=askUser2sync")}},
      {"the pairing dialog", {QStringLiteral("TOVRA_OPEN_DIALOG=doPairingDialog")}},
      {"the box of a library file that could not be read",
       {QStringLiteral("TOVRA_OPEN_EDITOR=8"), QStringLiteral("TOVRA_OPEN_LIBRARY_FILE=/nonexistent/studio.VKQ")}},
  };
  return dialogs;
}
