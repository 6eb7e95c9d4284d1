// The file dialogs and message boxes through which the shared utilities and the document base
// talk to the user. Tests put their own in place of the toolkit's.
#pragma once

#include <QString>

class QWidget;

namespace NS_Utilities {

class TUserDialogs {
public:
  enum Button { Yes = 1, No = 2, Cancel = 3 };

  virtual ~TUserDialogs() = default;

  // The toolkit's save and open dialogs (over the window the user acts in, symbolic links
  // resolved); an empty answer means the user cancelled. The selected filter is in and out.
  virtual QString saveFileName(const QString& start, const QString& filter, const QString& caption,
                               QString* selectedFilter) = 0;
  virtual QString openFileName(const QString& start, const QString& filter, const QString& caption,
                               QString* selectedFilter) = 0;
  // A question box with Yes (the default), No and, when withCancel, Cancel; escapeButton is what
  // Escape answers. Returns the button chosen.
  virtual Button question(QWidget* parent, const QString& caption, const QString& text, bool withCancel,
                          Button escapeButton) = 0;
  // The question asked before a change: question icon, Yes and No, No being the default and what
  // Escape answers. Only Yes applies the change.
  virtual Button confirmChange(QWidget* parent, const QString& caption, const QString& text);
  // A question box with the question icon and the buttons Yes and No; defaultButton is what Return
  // answers, escapeButton what Escape answers. Returns the button chosen.
  virtual Button ask(QWidget* parent, const QString& caption, const QString& text, Button defaultButton,
                     Button escapeButton);
  virtual void critical(QWidget* parent, const QString& caption, const QString& text) = 0;
  virtual void warning(QWidget* parent, const QString& caption, const QString& text) = 0;
  // A warning about a window that stays open behind it (beside, or null): the box stands clear of
  // that window, its caption whole, and says the window's last words (where, detail) under its
  // text. Without a toolkit of its own, the plain warning.
  virtual void warningBeside(QWidget* parent, const QString& caption, const QString& text, const QString& detail,
                             QWidget* beside);
};

// The width a box needs for its caption to show whole on its title bar: the caption in the title
// bar's font (the application's, bold, as window managers draw it, a point larger), beside the
// title bar's buttons and edges. Every box is at least this wide.
int captionRoom(const QString& caption);

// The toolkit's file dialog keeps settings of its own (the last folder, the folders visited, its
// view) in the user's configuration folder, which it makes when it is missing. Where that folder
// is missing and no home holds it (its parent is missing too, or is the root of the file system),
// they go into a folder of the run's own instead, taken away when the run ends: a missing home is
// never made. Called before each file dialog; returns the folder the settings go to.
QString placeFileDialogSettings();

// The dialogs in use: the toolkit's unless others were set.
TUserDialogs& userDialogs();
// Puts other dialogs in place (not owned); null restores the toolkit's.
void setUserDialogs(TUserDialogs* dialogs);

}  // namespace NS_Utilities
