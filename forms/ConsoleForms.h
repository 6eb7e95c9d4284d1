// The least forms of the console windows, and the graphic-EQ editor's form.
#pragma once

#include "CHardwareWidget.h"
#include "EditorWindowFlags.h"
#include "GEQCurve.h"

#include <QPointer>
#include <QWidget>

class TMemAPIBasic;

// Base of the least console forms: the window form constructor and the binding hook.
class CLeastConsoleForm : public QWidget {
  Q_OBJECT

public:
  static constexpr bool kLeastForm = true;
  CLeastConsoleForm(QWidget* parent, const char* name, WFlags flags);
  virtual void postInitialize(TMemAPIBasic& server) { m_server = &server; }
  TMemAPIBasic* server() const { return m_server; }

private:
  TMemAPIBasic* m_server = nullptr;
};
