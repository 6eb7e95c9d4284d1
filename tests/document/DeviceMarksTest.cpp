// The marks that the device may lack what the editor shows (the cable's doubt, edits made offline)
// are kept with the host's session, after its document, only while one is set: a session without
// them keeps the bytes it always had, and every session an older editor wrote, or any bytes after
// its document that are no marks of this version, load as today and start without marks. A
// document file keeps none and takes none.
#include "DocumentStreams.h"
#include "server/ServerFixtures.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace device_marks {

// The two values every document ends with.
QByteArray documentEnd(const TMemAPIBasic& server)
{
  return variantBytes(QVariant(int(server.getIndParam(301, 0, 0)))) +
         variantBytes(QVariant(int(server.getIndParam(334, 1, 0))));
}

struct Marks {
  bool cable;
  bool offline;
  bool operator==(const Marks& o) const { return cable == o.cable && offline == o.offline; }
};

Marks marksOf(const TMemAPIBasic& server)
{
  return {server.cableFailureSeen(), server.offlineEditsMade()};
}

void setMarks(TMemAPIBasic& server, Marks marks)
{
  server.clearCableFailure();
  if (marks.cable)
    server.noteCableFailure();
  if (marks.offline)
    server.noteEditNotOnline();
}

QVariantMap marksMap(int version, bool cable, bool offline)
{
  QVariantMap map;
  map.insert(QStringLiteral("device marks"), version);
  map.insert(QStringLiteral("edits may not have reached the device"), cable);
  map.insert(QStringLiteral("edits made offline"), offline);
  return map;
}

TEST(DeviceMarks, ASessionKeepsItsMarksAndOneWithoutThemItsOldBytes)
{
  const struct {
    const char* name;
    Marks marks;
    Marks after;  // as the next run reads them (an edit made offline is always in doubt)
  } cases[] = {
      {"neither", {false, false}, {false, false}},
      {"a failed synchronisation", {true, false}, {true, false}},
      {"edits made offline", {true, true}, {true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ServerFixture first;
    setMarks(*first.server, c.marks);
    const QByteArray session = saveDocument(*first.server, TMemAPIBasic::kSessionStream);
    const QByteArray file = saveDocument(*first.server, TMemAPIBasic::kDocumentFile);
    // The document as it always was, in the session and in the file alike; only marks follow it.
    EXPECT_TRUE(file.endsWith(documentEnd(*first.server)));
    if (!c.marks.cable && !c.marks.offline) {
      EXPECT_TRUE(session.endsWith(documentEnd(*first.server))) << "no byte more than before";
    } else {
      EXPECT_TRUE(
          session.endsWith(documentEnd(*first.server) + variantBytes(marksMap(1, c.marks.cable, c.marks.offline))));
    }

    // The next run: whatever it held before, the session's marks are its own.
    ServerFixture next;
    setMarks(*next.server, {!c.after.cable, false});
    ASSERT_EQ(loadDocument(*next.server, session, TMemAPIBasic::kSessionStream), S_OK);
    EXPECT_EQ(marksOf(*next.server), c.after);
    // Saved again without a change, the same bytes.
    EXPECT_EQ(saveDocument(*next.server, TMemAPIBasic::kSessionStream), session);

    // A document file neither keeps marks nor takes them away.
    setMarks(*next.server, {true, false});
    ASSERT_EQ(loadDocument(*next.server, file, TMemAPIBasic::kDocumentFile), S_OK);
    EXPECT_EQ(marksOf(*next.server), (Marks{true, false}));
  }
}

// What follows the document of an older editor's session, or of a damaged one: read as no marks,
// never a refused session.
TEST(DeviceMarks, BytesAfterTheDocumentThatAreNoMarksStartClean)
{
  ServerFixture f;
  const QByteArray plain = saveDocument(*f.server, TMemAPIBasic::kSessionStream);
  const QByteArray marks = variantBytes(marksMap(1, true, true));
  const struct {
    const char* name;
    QByteArray after;
    Marks marks;
  } cases[] = {
      {"nothing (an older editor's session)", {}, {false, false}},
      {"the marks", marks, {true, true}},
      {"the marks of another version", variantBytes(marksMap(2, true, true)), {false, false}},
      {"the marks cut short", marks.left(marks.size() - 3), {false, false}},
      {"a string", variantBytes(QVariant(QStringLiteral("edits made offline"))), {false, false}},
      {"a map of other keys", variantBytes(QVariantMap{{QStringLiteral("x"), 1}}), {false, false}},
      {"bytes of no value", QByteArray("\xff\xff\xff\xff\x01", 5), {false, false}},
      {"a version that is no number",
       variantBytes(QVariantMap{{QStringLiteral("device marks"), QStringLiteral("1")},
                                {QStringLiteral("edits made offline"), true}}),
       {false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ServerFixture next;
    setMarks(*next.server, {true, false});
    EXPECT_EQ(loadDocument(*next.server, plain + c.after, TMemAPIBasic::kSessionStream), S_OK);
    EXPECT_EQ(marksOf(*next.server), c.marks);
  }
}

}  // namespace device_marks
