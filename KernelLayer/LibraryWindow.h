// The library window as the editor document sees it: before a new session and before the editor
// page is deactivated it settles its open library file.
#pragma once

#include <QWidget>

class Library : public QWidget {
  Q_OBJECT

public:
  explicit Library(QWidget* parent = nullptr);
  ~Library() override;

  // Lets the window's list settle its library file through the document prompt (mustDecide passed
  // on); true when the file stays as it is (the user cancelled or its save failed), false when it
  // was settled or needed nothing.
  virtual bool checkForFileAbort(bool mustDecide);
};
