// The dirty marking and the scene delivery as they were before the dirty places were worked out
// when an element is made: each changed value looks up its bit in each of the twelve sets in turn,
// and the delivery walk reads each value through the element's calls. Kept as the reference that
// the model's marking and delivery must agree with bit for bit. The marks go to sets of the test's
// own, so that a model delivered by the reference holds in its sets only what other code marked.
#pragma once
#include "RecordTestModel.h"

#include <array>
#include <map>
#include <vector>

// The reference's marks: per element number, sets laid out like the element's own.
struct ReferenceMarks {
  struct Sets {
    std::array<std::vector<quint8>, kNumDirtySets> bytes;
    quint32 summary = 0;
  };
  std::map<quint32, Sets> byElement;

  // The former marking of one value (CElement::SetIndParamDirtyCore): every set named by the
  // mask that the element keeps, its bit found set by set, a group past the group count forming
  // no bit only when its bit lies past the set's end.
  void mark(CElement* e, quint32 channel, quint32 param, quint32 mask);
};

// A scene collection whose delivery is the former walk, marking into `marks`.
class ReferenceDelivery : public TestCollection {
public:
  ReferenceDelivery(CMixerMemory* root, bool binary, ReferenceMarks* marks)
      : TestCollection(root, SceneVerTable, 3, 5, true, binary), m_marks(marks)
  {
  }
  qint16 DeliverParamsWithEnableCore(quint16 r, quint32 mask, quint8 enable, quint8* record) override;
  void DeliverIndParam(quint32 element, quint32 param, quint32 mask, const quint8* record) override;

private:
  bool compareSceneBlock(const ElementTable* table, quint32 row, const quint8* record, quint32* blockEnd);
  ReferenceMarks* m_marks;
};
