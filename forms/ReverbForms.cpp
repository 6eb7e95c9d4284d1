/*
 * Supplies the constant specs that tell the three reverb forms apart and leaves their behaviour to
 * CReverbForm. Each constructor passes its spec up and then calls finishForm itself: while the
 * base constructor runs, Qt still sees a plain CReverbForm, so slots declared in these classes
 * could not be found by name.
 */
#include "forms/ReverbForms.h"

#include "forms/data/ReverbForms.h"
#include "platform/diagnostics/SystemAssert.h"

namespace {

using namespace NS_ReverbForms;

// clang-format off
const CReverbForm::TReverbSpec kHall = {
    {"reverbEffect", reverbEffect::kEffectType, "ZOLAN Hall", QSize(530, 450), kHallChildren, kHallChildCount,
     kHallConnections, kHallConnectionCount},
    "largeHall", "ZolnHall", "Hall", "DecZoomTgl", kHallProperties, kHallPropertyCount, 4};
// The zoom-in suffix here is DecZomTgl, not DecZoomTgl, so zoomInButton looks for
// warmRoomDecZomTgl.
const CReverbForm::TReverbSpec kRoom = {
    {"reverbRoomEffect", reverbRoomEffect::kEffectType, "ZOLAN Room", QSize(530, 450), kRoomChildren, kRoomChildCount,
     kRoomConnections, kRoomConnectionCount},
    "warmRoom", "ZolnRoom", "Room", "DecZomTgl", kRoomProperties, kRoomPropertyCount, 1};
const CReverbForm::TReverbSpec kPlate = {
    {"reverbPlateEffect", reverbPlateEffect::kEffectType, "ZOLAN Plate", QSize(530, 450), kPlateChildren,
     kPlateChildCount, kPlateConnections, kPlateConnectionCount},
    "plate1", "ZolnPlate", "Plate", "DecZoomTgl", kPlateProperties, kPlatePropertyCount, 3};
// clang-format on

}  // namespace

reverbEffect::reverbEffect(QWidget* parent, const char* name, WFlags flags) : CReverbForm(parent, name, flags, kHall)
{
  finishForm();
}

void reverbEffect::postInitialize(TMemAPIBasic& server)
{
  // Stands before the base call, which returns silently when the same server is bound again.
  SYS_ASSERT(memapi() == nullptr, "m_memapi == NULL");
  CReverbForm::postInitialize(server);
}

reverbRoomEffect::reverbRoomEffect(QWidget* parent, const char* name, WFlags flags)
    : CReverbForm(parent, name, flags, kRoom)
{
  finishForm();
}

reverbPlateEffect::reverbPlateEffect(QWidget* parent, const char* name, WFlags flags)
    : CReverbForm(parent, name, flags, kPlate)
{
  finishForm();
}
