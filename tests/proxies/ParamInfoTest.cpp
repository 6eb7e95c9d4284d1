// The parameter record: its 12 bytes on a stream, which parameters a record applies to, and
// streams that hold no whole record.
#include "KernelLayer/proxies/ParamInfo.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

namespace {

TEST(ParamInfo, StreamLayout)
{
  TParamInfo r;
  r.channel = 0x01020304;
  r.libraryBase = 0x05;
  r.elementIndex = 0x0607;
  r.paramIndex = 0x08;
  r.value = -2;
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  TParamInfoWriter(r, &out);
  EXPECT_EQ(bytes, QByteArray::fromHex("0102030405060708fffffffe"));
  QDataStream in(bytes);
  TParamInfoReader back(&in);
  ASSERT_TRUE(back.valid());
  EXPECT_EQ(back.channel, r.channel);
  EXPECT_EQ(back.libraryBase, r.libraryBase);
  EXPECT_EQ(back.elementIndex, r.elementIndex);
  EXPECT_EQ(back.paramIndex, r.paramIndex);
  EXPECT_EQ(back.value, r.value);
  // Nothing more: the next read fails and leaves the record as it was.
  EXPECT_FALSE(back.read(in));
  EXPECT_EQ(back.value, -2);
  TParamInfoReader none(nullptr);
  EXPECT_FALSE(none.valid());
  for (int size = 0; size < TParamInfo::kStreamSize; ++size) {
    QDataStream cut(bytes.left(size));
    EXPECT_FALSE(TParamInfoReader(&cut).valid()) << size;
  }
}

TEST(ParamInfo, IdenticalElements)
{
  struct Case {
    int recordElement, recordParam, element, param;
    bool applies;
  };
  // clang-format off
  const Case cases[] = {
      {27, 0, 27, 0, true},  {27, 0, 27, 1, false}, {27, 0, 28, 0, false},
      // The aux sends of an input channel take each other's values.
      {34, 2, 34, 5, true},  {34, 2, 34, 1, false}, {34, 2, 34, 35, true}, {34, 2, 34, 36, false},
      // The band gains of the graphic equaliser do.
      {86, 4, 86, 34, true}, {86, 4, 86, 35, false}, {86, 4, 86, 3, false}, {86, 10, 86, 4, true},
      {86, 4, 34, 4, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    TParamInfo r;
    r.elementIndex = qint16(c.recordElement);
    r.paramIndex = quint8(c.recordParam);
    r.libraryBase = 1;
    EXPECT_EQ(r.identicalElements(c.element, c.param), c.applies)
        << c.recordElement << "/" << c.recordParam << " onto " << c.element << "/" << c.param;
    r.libraryBase = 3;  // the library base is not compared
    EXPECT_EQ(r.identicalElements(c.element, c.param), c.applies);
  }
}

}  // namespace
