/*
 * Compares before narrowing: with 1 stored, 65537 stores 1 again and returns true.
 */
#include "Widgets/base/ChangeValueHelper.h"

bool changeValueHelper(short& field, long value)
{
  if (long(field) == value)
    return false;
  field = static_cast<short>(static_cast<unsigned long>(value) & 0xFFFFu);
  return true;
}
