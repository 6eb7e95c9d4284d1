// The device server's value-table operations, answered by its TValueTables.

#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/values/FaderLaw.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QMutexLocker>

namespace {

// Element 291 (kBackupCurrentFs) parameter 0: the sampling-rate code.

}  // namespace

// Answers the server's table queries by forwarding them to m_valueTables, after giving that object
// two callbacks into the server: one reads the current sampling-rate code, the other renders an
// effect value as text or picture. Both capture this, so they may run only while the server
// exists. The fader conversions bypass m_valueTables and go to free functions.
void TMemAPI::connectValueTables()
{
  m_valueTables.setRateCodeSource([this] {
    // The lock is recursive, so a thread already holding it can get here through a table query
    // without deadlocking.
    QMutexLocker lock(&m_lock);
    return getIndParam(Elem::kBackupCurrentFs, Param::kBackupCurrentFs::kCurrentFs, 0, 0);
  });
  m_valueTables.setEffectDisplay([this](int unit, int position, QString& text, QPixmap& picture, int value) {
    getDisplayStringForEffectValue(unit, position, text, picture, value);
    // True for every value: the result does not tell the caller whether text or picture was
    // filled.
    return true;
  });
  // The selected effect unit joins with the effect editor; until then effect tables answer for unit 0.
}

double TMemAPI::frequency() const
{
  return m_valueTables.frequency();
}

const unsigned short* TMemAPI::meterTable(int id, int& maximum) const
{
  return m_valueTables.meterTable(id, maximum);
}

const char* const* TMemAPI::stringTable(int id) const
{
  return m_valueTables.stringTable(id);
}

int TMemAPI::maxStringIndex(int id) const
{
  return m_valueTables.maxStringIndex(id);
}

bool TMemAPI::getDisplayStringForValue(int channel, int table, QString& text, QPixmap& picture, int value,
                                       unsigned long flags) const
{
  return m_valueTables.getDisplayStringForValue(channel, table, text, picture, value, flags);
}

// Depends on its arguments alone, so it takes no lock and needs no connected callbacks.
long TMemAPI::FaderConvertLinearToNonLinear(short element, short param, long position) const
{
  return NS_ValueTables::FaderConvertLinearToNonLinear(element, param, position);
}

long TMemAPI::FaderConvertNonLinearToLinear(short element, short param, long value) const
{
  return NS_ValueTables::FaderConvertNonLinearToLinear(element, param, value);
}

bool TMemAPI::stringTable(int id, QStringList& list) const
{
  return m_valueTables.stringTable(id, list);
}
