/*
 * Looks up a category kind's rule and uses it to turn a record index into its stored key and back.
 */
#include "memAPI2/container/SmtKinds.h"

namespace smt {

const KindEntry* findKind(quint8 kind)
{
  for (int i = 0; i < kKindTableSize; ++i) {
    if (kKindTable[i].kind == kind)
      return &kKindTable[i];
  }
  return nullptr;
}

bool indexToKey(quint8 kind, quint16 index, quint16* key)
{
  const KindEntry* entry = findKind(kind);
  if (entry == nullptr)
    return false;
  switch (entry->rule) {
  case KeyRule::UpTo256:
    // 256 itself is accepted and becomes 0xFFFE; 257 and above fail with key left untouched.
    if (index > 256)
      return false;
    *key = index == 256 ? kKeyOf256 : index;
    return true;
  case KeyRule::Below256:
    if (index > 255)
      return false;
    *key = index;
    return true;
  // Index 0 gives key 1; 0xFFFF wraps to key 0, which keyToIndex wraps back to 0xFFFF.
  case KeyRule::PlusOne:
    *key = static_cast<quint16>(index + 1);
    return true;
  case KeyRule::Unchanged:
    *key = index;
    return true;
  case KeyRule::NoIndex:
    *key = 0;
    return true;
  }
  return false;
}

quint16 keyToIndex(quint8 kind, quint16 key)
{
  const KindEntry* entry = findKind(kind);
  if (entry == nullptr)
    return key;
  switch (entry->rule) {
  case KeyRule::UpTo256:
    return key == kKeyOf256 ? 256 : key;
  case KeyRule::PlusOne:
    return static_cast<quint16>(key - 1);
  case KeyRule::NoIndex:
    return kNoIndexValue;
  case KeyRule::Below256:
  case KeyRule::Unchanged:
    break;
  }
  // Both remaining rules store the index itself, so the key is the index.
  return key;
}

}  // namespace smt
