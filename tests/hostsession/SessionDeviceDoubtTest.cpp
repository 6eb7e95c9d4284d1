// The mark that the built-in device may lack what a session shows goes after the editor's document
// in the session, its length word grown by it, the bytes after the session's end left after it; bytes
// that are no session of the editor's are handed on as they came.
#include "session/SessionDeviceDoubt.h"

#include <QDataStream>
#include <QIODevice>
#include <QVariant>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace session_device_doubt {

QByteArray lengthWord(quint32 n)
{
  QByteArray word(4, '\0');
  for (int i = 3; i >= 0; --i, n >>= 8)
    word[i] = char(n & 0xFF);
  return word;
}

TEST(SessionDeviceDoubt, TheMarkGoesAfterTheDocumentAndTheLengthWordCountsIt)
{
  const QByteArray document = "the editor's document";
  const QByteArray after = "bytes after the end";
  qsizetype added = 0;
  const QByteArray marked = SessionDeviceDoubt::marked(lengthWord(quint32(document.size())) + document + after, &added);
  ASSERT_GT(added, 0);
  EXPECT_EQ(marked.size(), 4 + document.size() + added + after.size());
  EXPECT_EQ(marked.left(4), lengthWord(quint32(document.size() + added)));
  EXPECT_EQ(marked.mid(4, document.size()), document);
  EXPECT_EQ(marked.right(after.size()), after);
  // The mark, as the editor reads its marks in the stored toolkit stream.
  QDataStream in(marked.mid(4 + document.size(), added));
  in.setVersion(QDataStream::Qt_3_3);
  QVariant read;
  in >> read;
  ASSERT_EQ(in.status(), QDataStream::Ok);
  const QVariantMap marks = read.toMap();
  EXPECT_EQ(marks.value(QStringLiteral("device marks")).toInt(), 1);
  EXPECT_TRUE(marks.value(QStringLiteral("edits may not have reached the device")).toBool());
  EXPECT_FALSE(marks.value(QStringLiteral("edits made offline")).toBool());
}

TEST(SessionDeviceDoubt, BytesThatAreNoSessionOfTheEditorsAreHandedOnAsTheyCame)
{
  const QByteArray cases[] = {
      QByteArray(),
      QByteArray("abc"),
      lengthWord(100) + "shorter than its length word says",
      lengthWord(0x01000001) + "longer than a session can be",
  };
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(bytes.toHex().toStdString());
    qsizetype added = -1;
    EXPECT_EQ(SessionDeviceDoubt::marked(bytes, &added), bytes);
    EXPECT_EQ(added, 0);
  }
}

}  // namespace session_device_doubt
