// The host window's size: its first size fills the screen's available area, and the session keeps
// the last size in a small file beside the file the session was saved as ("<session>.window", one
// line "W H"): beside the session file, the name beside it or in the state folder.
#pragma once

#include "platform/carbon/NativeWindow.h"

#include <QSize>
#include <QString>

class THostWindowSize {
public:
  // The content bounds of the host window on the available area: the wanted size (the whole area
  // when it is not valid), never larger than the area, with room left for the window's frame.
  static Rect contentBounds(const Rect& available, const QSize& wanted);

  // The size the session kept; an invalid size when the session names no file, has kept none, or
  // its record is unreadable or out of range.
  static QSize load(const QString& sessionFile);
  // Keeps the size with the session saved as that file (a written temporary file renamed over the
  // old one once every byte reached it); nothing to do without a session file. Reports a failure,
  // naming the file and the system's reason, in *error. What the save cleared of killed saves of the
  // record (another run's since the start's clearing) is said in *cleared, each file named; empty
  // when it cleared nothing.
  static bool save(const QString& sessionFile, const QSize& size, QString* error, QString* cleared);

  // "<session>.window", the session's name cut where both would pass the file system's limit,
  // keeping a digest of the whole name after the cut (FittedName::withSuffixKeptApart).
  static QString fileFor(const QString& sessionFile);
};
