#include "ReverbForms.h"

CLeastReverbForm::CLeastReverbForm(QWidget* parent, const char* name, WFlags) : CEffectUnitWindow(parent)
{
  setObjectName(QString::fromLatin1(name));
}
