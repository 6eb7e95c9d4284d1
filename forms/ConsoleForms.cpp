/*
 * Hands the parent to QWidget and keeps the name as object name; the window flags go unused.
 */
#include "ConsoleForms.h"

#include "BasicMemAPI.h"
#include "Utilities.h"

CLeastConsoleForm::CLeastConsoleForm(QWidget* parent, const char* name, WFlags) : QWidget(parent)
{
  setObjectName(QString::fromLatin1(name));
}
