#include "genericEditor.h"

genericEditor::genericEditor(QWidget* parent, const char* name, WFlags) : CEffectUnitWindow(parent)
{
  setObjectName(QString::fromLatin1(name));
}

void genericEditor::postInitialize(TMemAPIBasic& server)
{
  takeEffectUnitFrom(server);
}
