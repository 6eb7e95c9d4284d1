#include "EffectUnitWindow.h"

#include "BasicMemAPI.h"

void CEffectUnitWindow::takeEffectUnitFrom(const TMemAPIBasic& server)
{
  setEffectUnit(server.selectedEffectUnit());
}
