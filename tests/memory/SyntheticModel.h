// A small description table set for element tests: 413 elements of one parameter and no channels,
// with the elements a test needs given their own shape and parameter records.
#pragma once
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MixerTables.h"
#include "support/ElementDescRecords.h"

#include <QtEndian>
#include <memory>
#include <vector>

class SyntheticModel {
public:
  static constexpr quint32 kElementCount = 413;

  using Element = ElementDescRecord;

  SyntheticModel() : m_params(1000, ParamDesc{kParamU8, 0, 255, 0, 0, 0}), m_elements(kElementCount)
  {
    for (quint32 e = 0; e < kElementCount; ++e) {
      m_elements[e].flags = categoryOf(e);
      m_elements[e].groupOf = {0};
      m_elements[e].recordOf = {0};
    }
    m_nextRecord = 1;
  }

  // Memory category of an element number as the device lays its memory out.
  static quint32 categoryOf(quint32 e)
  {
    if (e <= 104)
      return 0;
    if ((e >= 105 && e <= 108) || (e >= 123 && e <= 127))
      return 0x10000000;
    if (e >= 109 && e <= 122)
      return 0x20000000;
    if ((e >= 128 && e <= 255) || e == 332)
      return 0x30000000;
    if ((e >= 256 && e <= 296) || (e >= 300 && e <= 331) || e == 333 || e == 334 || (e >= 344 && e <= 364))
      return 0x40000000;
    return 0xA0000000;
  }

  quint16 addParam(quint32 kind, qint32 min, qint32 max, qint32 def)
  {
    m_params[m_nextRecord] = ParamDesc{kind, min, max, def, 0, 0};
    return m_nextRecord++;
  }

  // Shape of one element; flags are the low 28 bits (the category comes from the number).
  // Every parameter uses the given record unless records lists one per parameter; parameter p
  // is in group min(p, groups - 1) unless groupOf lists them.
  Element& setElement(quint32 e, quint32 flags, quint16 channels, quint16 params, quint16 groups,
                      std::vector<quint16> records, std::vector<quint16> groupOf = {})
  {
    Element& el = m_elements[e];
    el.flags = (flags & 0x0FFFFFFFu) | categoryOf(e);
    el.channels = channels;
    el.groups = groups;
    el.recordOf.assign(params, records.empty() ? 0 : records[0]);
    if (records.size() == params)
      el.recordOf = records;
    el.groupOf.resize(params);
    for (quint16 p = 0; p < params; ++p)
      el.groupOf[p] = groupOf.size() == params ? groupOf[p] : quint16(p < groups ? p : groups - 1);
    return el;
  }

  ParamDesc& param(quint16 record) { return m_params[record]; }

  MixerTables tables()
  {
    writeElementDescs(m_elements, m_bytes);
    return MixerTables{m_bytes.data(), m_params.data(), nullptr};
  }

private:
  std::vector<ParamDesc> m_params;
  std::vector<Element> m_elements;
  std::vector<quint8> m_bytes;
  quint16 m_nextRecord = 1;
};

// A root built over a synthetic model, initialised, with group/pair handling on as after a reset.
struct SyntheticRoot {
  explicit SyntheticRoot(SyntheticModel& model) : tables(model.tables()), root(std::make_unique<CMixerMemory>(tables))
  {
    root->Initialize();
    root->SetElmGroupPairEnable(1);
  }
  CElement* operator[](quint32 e) const { return root->GetElement(e); }
  CElement** elements() const { return root->GetElements(); }

  MixerTables tables;
  std::unique_ptr<CMixerMemory> root;
};
