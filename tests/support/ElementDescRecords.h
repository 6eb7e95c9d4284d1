// Element descriptions written by a test, and their bytes in the device's layout: the element count,
// then for each element its flags, name, channels, groups and parameter count, and the group and
// record of every parameter; every word big-endian.
#pragma once
#include <QtGlobal>

#include <vector>

struct ElementDescRecord {
  quint32 flags = 0;
  quint16 nameId = 0;
  quint16 channels = 0;
  quint16 groups = 1;
  std::vector<quint16> groupOf;  // per parameter
  std::vector<quint16> recordOf;  // per parameter
};

// The descriptions in the device's layout, in place of what bytes held.
inline void writeElementDescs(const std::vector<ElementDescRecord>& elements, std::vector<quint8>& bytes)
{
  const auto put16 = [&bytes](quint16 v) {
    bytes.push_back(quint8(v >> 8));
    bytes.push_back(quint8(v));
  };
  const auto put32 = [&put16](quint32 v) {
    put16(quint16(v >> 16));
    put16(quint16(v));
  };
  bytes.clear();
  put32(quint32(elements.size()));
  for (const ElementDescRecord& el : elements) {
    put32(el.flags);
    put16(el.nameId);
    put16(el.channels);
    put16(el.groups);
    put16(quint16(el.recordOf.size()));
    for (size_t p = 0; p < el.recordOf.size(); ++p) {
      put16(el.groupOf[p]);
      put16(el.recordOf[p]);
    }
  }
}
