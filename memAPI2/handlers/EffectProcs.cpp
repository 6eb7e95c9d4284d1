#include "handlers/EffectProcs.h"

#include "CElement.h"
#include "MemUtil.h"
#include "handlers/HandlerElements.h"
#include "handlers/RejectProcs.h"

namespace {

constexpr quint32 kEffectUnits = 4;

// The same parameter on every other effect unit, as linked writes with the write's mask.
void mirrorToOtherUnits(void** elements, const ElementParams* params, quint32 mask)
{
    CElement* first = static_cast<CElement*>(elements[0]);
    for (quint32 unit = 0; unit < kEffectUnits; ++unit) {
        if (unit != *params->channel)
            first->SetRelatedParam(*params->element, unit, *params->param, *params->value, mask);
    }
}

} // namespace

quint8 EffectProc(void** elements, ElementParams* params, quint32)
{
    if (*params->param != HandlerParam::kEffectType)
        return 1;
    CElement* first = static_cast<CElement*>(elements[0]);
    if (first->GetRecalling())
        return 1; // a recalled or loaded effect is taken as it is
    const qint32 validity = mem_FxTypeValidity(quint8(*params->channel & 0xFF), quint8(*params->value & 0xFF),
                                               reinterpret_cast<CElement**>(elements));
    return (validity == kEffNotAvailable || validity == kEffAddOnMissing) ? 0 : 1;
}

quint8 BackupEffectProc(void** elements, ElementParams* params, quint32 mask)
{
    if (*params->param != HandlerParam::kEffectMeterPos)
        return 1;
    mirrorToOtherUnits(elements, params, mask);
    return 1;
}

quint8 BackupMemoryEfLibraryProc(void** elements, ElementParams* params, quint32 mask)
{
    if (*params->param < HandlerParam::kMemEfLibUndoStatus || *params->param > HandlerParam::kMemEfLibUndoNum)
        return 1; // the current and last numbers and the edit flag stay per unit
    mirrorToOtherUnits(elements, params, mask);
    return 1;
}

quint8 GEQProc(void** elements, ElementParams* params, quint32 mask)
{
    switch (*params->param) {
    case HandlerParam::kGEQReserved:
        return 1;
    case HandlerParam::kGEQLinkOn:
    case HandlerParam::kGEQLinkType:
        return GEQLinkSetProc(elements, params, mask);
    default:
        return GEQLinkProc(elements, params, mask);
    }
}
