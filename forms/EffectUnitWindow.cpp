#include "forms/EffectUnitWindow.h"

#include "KernelLayer/BasicMemAPI.h"

void CEffectUnitWindow::takeEffectUnitFrom(const TMemAPIBasic& server)
{
  setEffectUnit(server.selectedEffectUnit());
}
