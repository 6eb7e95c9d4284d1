#include "forms/EffectUnitWindow.h"

#include "KernelLayer/serverdecl/ServerValues.h"

void CEffectUnitWindow::takeEffectUnitFrom(const TMemAPIBasic& server)
{
  setEffectUnit(serverValues(server).selectedEffectUnit());
}
