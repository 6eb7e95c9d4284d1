/*
 * Maps one parameter value from an older storage form to a newer one, or back, by table lookup or
 * a simple rule.
 */
#include "memAPI2/conversion/Converters.h"

#include "memAPI2/conversion/FaderLawTables.h"

namespace {

// The table's entry for value, or -1 for a value the table has no entry for.
template <typename Entry, int N>
qint16 lookUp(const Entry (&table)[N], qint32 value, qint32* result)
{
  // A 256-entry table takes 0 to 255; 256 or a negative value would read outside it.
  if (value < 0 || value >= N)
    return -1;
  *result = table[value];
  return 0;
}

}  // namespace

qint16 mem_upConvertFader00dB(qint32 value, qint32* result)
{
  return lookUp(UpConvertFader00dB, value, result);
}

qint16 mem_upConvertFader10dB(qint32 value, qint32* result)
{
  return lookUp(UpConvertFader10dB, value, result);
}

qint16 mem_downConvertFader00dB(qint32 value, qint32* result)
{
  return lookUp(DownConvertFader00dB, value, result);
}

qint16 mem_downConvertFader10dB(qint32 value, qint32* result)
{
  return lookUp(DownConvertFader10dB, value, result);
}

// Target 2 becomes 0; 0, 1, 3 and the rest pass unchanged, and no value is refused.
qint16 convertPlugInTarget(qint32 value, qint32* result)
{
  *result = value == 2 ? 0 : value;
  return 0;
}

qint16 noNeedToConvert(qint32 value, qint32* result)
{
  *result = value;
  return 0;
}
