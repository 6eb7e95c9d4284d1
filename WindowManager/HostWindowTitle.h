// The title of the host's window that the editor page lies in. The page's frame around a host's
// native window reads and writes it there; the server finds that frame among a widget's ancestors.
#pragma once

#include <QString>

class QWidget;

class IHostWindowTitle {
public:
  // Whether the frame is attached to a native window of the host (only then has it a title there).
  virtual bool hostWindowAttached() const = 0;
  // The native window's title as the host shows it.
  virtual QString hostWindowTitle() = 0;
  virtual void setHostWindowTitle(const QString& title) = 0;

  // The first frame among the widget and its ancestors, when it is attached; else null.
  static IHostWindowTitle* around(QWidget* widget);

protected:
  ~IHostWindowTitle() = default;
};
