// The abstract undo entry of the Library window: executing it restores the state it saved, through
// the same operations a command uses, so that it leaves its own inverse as the newest entry.
#pragma once

#include <QString>

class undoObject {
public:
  explicit undoObject(const char* name) : m_name(QString::fromLatin1(name)) {}
  virtual ~undoObject() = default;
  undoObject(const undoObject&) = delete;
  undoObject& operator=(const undoObject&) = delete;

  virtual void execute() = 0;
  QString name() const { return m_name; }

private:
  QString m_name;
};
