// Category kinds of the record container and how each maps a record's index to its stored key.
#pragma once

#include <QtGlobal>

namespace smt {

enum class KeyRule : quint8 {
  UpTo256,  // 0..255 as is, 256 stored as 0xFFFE and read back as 256
  Below256,  // 0..255 as is
  PlusOne,  // stored as index + 1 (16-bit), read back as key - 1
  Unchanged,  // any index as is
  NoIndex,  // stored as 0, read back as 256
};

struct KindEntry {
  quint8 kind;
  KeyRule rule;
};

// The accepted kinds (data file SmtKindTable.cpp).
extern const KindEntry kKindTable[];
extern const int kKindTableSize;

constexpr quint16 kKeyOf256 = 0xFFFE;
constexpr quint16 kNoIndexValue = 256;

// The rule of a kind, or null for a kind the writer does not accept.
const KindEntry* findKind(quint8 kind);

// Maps an index to the key stored for it; false when the kind or the index is not accepted.
bool indexToKey(quint8 kind, quint16 index, quint16* key);

// Maps a stored key back to the index; a kind outside the table gives the key as stored.
quint16 keyToIndex(quint8 kind, quint16 key);

}  // namespace smt
