#include "memAPI2/effects/fx_chkRclValidity.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemTypes.h"

namespace {

constexpr quint8 kFxLastType = 85;
constexpr quint8 kFxLastUnit = 3;

bool unitUsableAtCurrentRate(quint8 unit, CElement** elements)
{
    CElement* fs = elements ? elements[MemElem::kBackupCurrentFs] : nullptr;
    const qint32 rateCode = fs ? fs->GetIndParam(0, 0) : 0;
    const int row = (rateCode & 2) ? 4 : 0; // bit 1 of the rate code chooses the high rates
    return fx_DspAsgnPelm[row + unit] < kFxDspUnassigned;
}

bool addOnEnabled(quint8 type, CElement** elements)
{
    CElement* addOn = elements ? elements[MemElem::kEffectAddOnEnable] : nullptr;
    return addOn && addOn->GetIndParam(type, 0) != 0;
}

bool isOrdinaryType(quint8 type)
{
    return type <= 17 || (type >= 19 && type <= 40) || type == 42 || type == 49
        || (type >= 52 && type <= 54);
}

} // namespace

qint32 fx_chkRclValidity(quint8 unit, quint8 type, quint8, quint8, CElement** elements)
{
    if (type > kFxLastType || unit > kFxLastUnit)
        return kEffNotAvailable;
    if (type >= 55 && type <= 79)
        return kMemNoError;
    if (type == 18 || type == 41) {
        if (unit > 1)
            return kEffNotAvailable;
    } else if (type >= 80) {
        if (!addOnEnabled(type, elements))
            return kEffAddOnMissing;
    } else if (!isOrdinaryType(type)) {
        return kEffNotAvailable;
    }
    return unitUsableAtCurrentRate(unit, elements) ? kMemNoError : kEffUnitUnusable;
}
