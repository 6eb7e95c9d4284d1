/*
 * Stores the server's selected effect unit in the window, clamped by setEffectUnit.
 */
#include "forms/EffectUnitWindow.h"

#include "KernelLayer/values/ServerValues.h"

void CEffectUnitWindow::takeEffectUnitFrom(const TMemAPIBasic& server)
{
  setEffectUnit(serverValues(server).selectedEffectUnit());
}
