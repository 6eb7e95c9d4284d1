#include "AddOnForms.h"

CLeastAddOnForm::CLeastAddOnForm(QWidget* parent, const char* name, WFlags) : CEffectUnitWindow(parent)
{
  setObjectName(QString::fromLatin1(name));
}
