// Variants on the stored toolkit streams: the types the layout knows, their bytes, and the values
// and inputs that are refused.
#include "KernelLayer/document/VariantStream.h"

#include <QColor>
#include <QDate>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

using namespace NS_VariantStream;

namespace {

// The tests write variants in the stored layout, compare the bytes in hex and read them back, or
// feed in broken bytes by hand. Both helpers set kStoredVersion on their stream, since the layout
// depends on it, and hand out the stream's status on request. A value begins with a four-byte type
// number, and its data follow. Refused values and broken input are recognised by the stream's
// status together with what was written or read.
QByteArray written(const QVariant& value, bool* ok = nullptr, QDataStream::Status* status = nullptr)
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(kStoredVersion);
  const bool result = writeVariant(out, value);
  if (ok)
    *ok = result;
  if (status)
    *status = out.status();
  return bytes;
}

// Returns the variant as readVariant left it; a failed read shows in the status and in an invalid
// value.
QVariant readBack(const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
  QDataStream in(bytes);
  in.setVersion(kStoredVersion);
  QVariant value;
  readVariant(in, value);
  if (status)
    *status = in.status();
  return value;
}

// One value with its expected bytes. For the string "ab" these are type 3, the length 4 in bytes
// and not characters, then 0061 0062. A rectangle is stored by its corners: QRect(1, 2, 3, 4) ends
// at 1 + 3 - 1 = 3 and 2 + 4 - 1 = 5.
struct StoredCase {
  const char* name;
  QVariant value;
  const char* hex;  // the stored bytes
};

}  // namespace

TEST(VariantStream, StoredTypesKeepTheirBytesAndComeBack)
{
  // clang-format off
  const StoredCase cases[] = {
      {"invalid", QVariant(), "00000000ffffffff"},
      {"int", QVariant(-2), "00000010fffffffe"},
      {"uint", QVariant(5u), "0000001100000005"},
      {"bool", QVariant(true), "0000001201"},
      {"double", QVariant(1.5), "000000133ff8000000000000"},
      {"string", QVariant(QStringLiteral("ab")), "000000030000000400610062"},
      {"string list", QVariant(QStringList{QStringLiteral("a")}), "00000004000000010000000200" "61"},
      {"byte array", QVariant(QByteArray("x")), "0000001d0000000178"},
      {"rect", QVariant(QRect(1, 2, 3, 4)), "0000000800000001000000020000000300000005"},
      {"size", QVariant(QSize(1, 2)), "000000090000000100000002"},
      {"point", QVariant(QPoint(1, 2)), "0000000e0000000100000002"},
      {"list", QVariant(QVariantList{1}), "00000002000000010000001000000001"},
      {"map", QVariant(QVariantMap{{QStringLiteral("k"), 1}}), "0000000100000001000000020" "06b0000001000000001"},
  };
  // clang-format on
  for (const StoredCase& c : cases) {
    bool ok = false;
    const QByteArray bytes = written(c.value, &ok);
    EXPECT_TRUE(ok) << c.name;
    EXPECT_EQ(bytes.toHex(), QByteArray(c.hex)) << c.name;
    QDataStream::Status status = QDataStream::Ok;
    const QVariant back = readBack(bytes, &status);
    EXPECT_EQ(status, QDataStream::Ok) << c.name;
    // Compared on its own because QVariant can find values of different number types equal, such
    // as 5 and 5u.
    EXPECT_EQ(back.typeId(), c.value.typeId()) << c.name;
    EXPECT_EQ(back, c.value) << c.name;
  }
}

TEST(VariantStream, NullByteArrayIsStoredAsAnEmptyOne)
{
  // QDataStream itself marks a null byte array with the length ffffffff; this layout has the
  // length 0 instead, so null and empty are the same once stored.
  EXPECT_EQ(written(QVariant(QByteArray())).toHex(), QByteArray("0000001d00000000"));
  // Also inside containers.
  EXPECT_EQ(written(QVariant(QVariantList{QVariant(QByteArray())})).toHex(),
            QByteArray("00000002000000010000001d00000000"));
}

TEST(VariantStream, TypesTheLayoutLacksFailTheStream)
{
  // The last two hide the refused value inside a list and a map.
  const QVariant refused[] = {QVariant(QColor(Qt::red)), QVariant(QDate(2000, 1, 1)), QVariant(qlonglong(1)),
                              QVariant(QVariantList{QVariant(QColor(Qt::red))}),
                              QVariant(QVariantMap{{QStringLiteral("k"), QVariant(qulonglong(2))}})};
  for (const QVariant& value : refused) {
    bool ok = true;
    QDataStream::Status status = QDataStream::Ok;
    const QByteArray bytes = written(value, &ok, &status);
    EXPECT_FALSE(ok) << value.typeName();
    EXPECT_EQ(status, QDataStream::WriteFailed) << value.typeName();
    // This holds for the containers too, so neither their type number nor their count goes out
    // before the contents are found to fit.
    EXPECT_TRUE(bytes.isEmpty()) << value.typeName() << ": nothing is written";
  }
}

TEST(VariantStream, StoredCStringReadsAsBytes)
{
  // Type 20 with the string's terminating zero.
  QDataStream::Status status = QDataStream::Ok;
  // 0x14 is type 20, then come the length 3 and the bytes 68 69 00. The length includes the final
  // zero, which the value read back no longer has.
  const QVariant value = readBack(QByteArray::fromHex("00000014000000036869"
                                                      "00"),
                                  &status);
  EXPECT_EQ(status, QDataStream::Ok);
  EXPECT_EQ(value.typeId(), QMetaType::QByteArray);
  EXPECT_EQ(value.toByteArray(), QByteArray("hi"));
}

TEST(VariantStream, BadInputGivesAFailedStatusAndAnInvalidValue)
{
  struct Case {
    const char* name;
    const char* hex;
  };
  // Most cases announce more than follows: the string claims 16 bytes and has none, the byte array
  // claims 65535 and has one. The odd length 3 cannot be a string, whose characters take two bytes
  // each.
  const Case cases[] = {
      {"empty", ""},
      {"type only", "00000010"},
      {"unknown type", "0000007f00000000"},
      {"GUI type", "0000000a00000000"},
      {"string past the end", "0000000300000010"},
      {"odd string length", "000000030000000300610062"},
      {"list count past the data", "000000020fffffff00000010"},
      {"map count past the data", "00000001ffffffff"},
      {"byte array past the end", "0000001d0000ffff00"},
  };
  for (const Case& c : cases) {
    QDataStream::Status status = QDataStream::Ok;
    const QVariant value = readBack(QByteArray::fromHex(c.hex), &status);
    EXPECT_NE(status, QDataStream::Ok) << c.name;
    // The value must not keep a part that was read before the failure.
    EXPECT_FALSE(value.isValid()) << c.name;
  }
}

TEST(VariantStream, NestingIsBounded)
{
  QByteArray deep;
  // Each round adds a list (type 2) with one element, which is the next list; the integer 1 ends
  // the chain.
  for (int i = 0; i < 100; ++i)
    deep += QByteArray::fromHex("0000000200000001");
  deep += QByteArray::fromHex("0000001000000001");
  QDataStream::Status status = QDataStream::Ok;
  EXPECT_FALSE(readBack(deep, &status).isValid());
  // Every count in these bytes is matched by its data, so it is the depth of 100 that is refused.
  EXPECT_EQ(status, QDataStream::ReadCorruptData);
}
