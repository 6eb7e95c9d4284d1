// The inline title editor of a library list: a frameless name editor on white, at most 16
// characters (the length of an entry's title), hidden until the list opens it over a row.
#pragma once

#include "Widgets/CNameEditor.h"

class CLibTitleEdit : public CNameEditor {
  Q_OBJECT

public:
  static constexpr int kTitleLength = 16;

  explicit CLibTitleEdit(QWidget* parent, const char* name = nullptr);

signals:
  // Tab was pressed; true when exactly Shift was held.
  void tabPressed(bool shift);

protected:
  bool event(QEvent* event) override;
};
