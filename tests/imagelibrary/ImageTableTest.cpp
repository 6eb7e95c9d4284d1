// The structural facts of the generated image table.
#include "imagelibrary/EmbedImage.h"
#include "imagelibrary/EmbedSequence.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// The names of the manifest in order, read from the source folder: its still pictures, or its
// picture sequences.
QStringList manifestNames(bool sequences = false)
{
  // Without the variable the path starts at the current folder. A file that cannot be opened gives
  // an empty list, which the callers notice when they compare its size with the table's count.
  const char* source = std::getenv("TOVRA_SOURCE_DIR");
  QFile file(QString::fromLocal8Bit(source ? source : ".") + "/imagelibrary/images.manifest");
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return {};
  QStringList names;
  for (QByteArray line : file.readAll().split('\n')) {
    // Everything from a # on is a remark, so a line that holds only a remark becomes empty and is
    // dropped below.
    const qsizetype hash = line.indexOf('#');
    if (hash >= 0)
      line.truncate(hash);
    // simplified() trims the line and joins runs of blanks into one, so splitting at single blanks
    // gives no empty words in between; an empty line still gives one empty word.
    const QList<QByteArray> words = line.simplified().split(' ');
    // An entry has at least five words, the name first and the kind fifth. "a b c d sequence" is
    // listed only when sequences are asked for, "a b c d panel" only when they are not. Repeated
    // names are kept, because the callers compare position by position.
    if (words.size() > 4 && !words[0].isEmpty() && (words[4] == "sequence") == sequences)
      names << QString::fromUtf8(words[0]);
  }
  return names;
}
}  // namespace

TEST(ImageTable, EveryRecordHoldsTogether)
{
  ASSERT_GT(embed_image_count, 0);
  for (int i = 0; i < embed_image_count; ++i) {
    const EmbedImage& r = embed_image_vec[i];
    // The trace is made before the name is checked, so it must cope with a null name itself.
    SCOPED_TRACE(r.name ? r.name : "<no name>");
    ASSERT_NE(r.data, nullptr);
    ASSERT_NE(r.name, nullptr);
    EXPECT_TRUE(QByteArray(r.name).endsWith(".png"));
    EXPECT_GT(r.width, 0);
    EXPECT_GT(r.height, 0);
    ASSERT_TRUE(r.depth == 32 || r.depth == 8);
    if (r.depth == 8) {
      EXPECT_EQ(r.numColors, 256);
      EXPECT_NE(r.colorTable, nullptr);
    } else {
      EXPECT_EQ(r.numColors, 0);
      EXPECT_EQ(r.colorTable, nullptr);
    }
    // The alpha channel is the mark of the ...WithAlpha knobs.
    EXPECT_EQ(r.alpha, QByteArray(r.name).endsWith("WithAlpha.png"));
    const QByteArray raw = qUncompress(r.data, qsizetype(r.compressed));
    // Rows are padded to whole 4-byte units, as QImage lays them out: a row 5 pixels wide takes 20
    // bytes at depth 32 and (5 + 3) / 4 * 4 = 8 at depth 8.
    const qsizetype bytesPerLine = r.depth == 32 ? qsizetype(r.width) * 4 : (qsizetype(r.width) + 3) / 4 * 4;
    EXPECT_EQ(raw.size(), bytesPerLine * r.height);
    // The leading count of the compressed form is the raw size, big-endian.
    ASSERT_GE(r.compressed, 4u);
    // For example the bytes 0, 0, 2, 0 give 2 << 8 = 512.
    const quint32 count = quint32(r.data[0]) << 24 | quint32(r.data[1]) << 16 | quint32(r.data[2]) << 8 | r.data[3];
    EXPECT_EQ(qsizetype(count), raw.size());
  }
  // The record just past the count ends the table. Loops that run until data is null, here and in
  // the lookup tests, rely on it and would read past the array without it.
  const EmbedImage& end = embed_image_vec[embed_image_count];
  EXPECT_EQ(end.data, nullptr);
  EXPECT_EQ(end.name, nullptr);
  EXPECT_EQ(end.width, 0);
  EXPECT_EQ(end.compressed, 0u);
}

// The order matters as well as the names, because of two records with one name the first is
// served.
TEST(ImageTable, RecordsFollowTheManifest)
{
  const QStringList names = manifestNames();
  // Stops the test when the lengths differ, since the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(names.size(), embed_image_count);
  for (int i = 0; i < embed_image_count; ++i)
    EXPECT_EQ(names[i], QString::fromUtf8(embed_image_vec[i].name)) << i;
}

TEST(ImageTable, HoldsThePicturesTheCodeNeeds)
{
  struct Need {
    const char* name;
    int width, height, depth;
  };
  // A width of -1 means that the size is left open and only the presence and the depth are
  // checked.
  const Need needs[] = {
      {"About.png", 460, 288, 32},
      {"ReverbTimeKnobWithAlpha.png", -1, -1, 32},
  };
  for (const Need& n : needs) {
    SCOPED_TRACE(n.name);
    const EmbedImage* found = nullptr;
    for (const EmbedImage* r = embed_image_vec; r->data; ++r) {
      if (QByteArray(r->name) == n.name) {
        found = r;
        break;
      }
    }
    ASSERT_NE(found, nullptr);
    if (n.width > 0) {
      EXPECT_EQ(found->width, n.width);
      EXPECT_EQ(found->height, n.height);
    }
    EXPECT_EQ(found->depth, n.depth);
  }
  int eightBit = 0;
  QSet<QByteArray> seen;
  int duplicates = 0;
  for (const EmbedImage* r = embed_image_vec; r->data; ++r) {
    eightBit += r->depth == 8;
    // Counted before the name is inserted, so the first record of a name adds nothing: a name that
    // stands three times counts as 2.
    duplicates += seen.contains(r->name);
    seen.insert(r->name);
  }
  EXPECT_GE(eightBit, 1);
  EXPECT_GE(duplicates, 1);
}

TEST(SequenceTable, FollowsTheManifestAndEveryRecordPlaysWithItsFrames)
{
  const QStringList names = manifestNames(true);
  ASSERT_EQ(names.size(), embed_sequence_count);
  ASSERT_GT(embed_sequence_count, 0);
  for (int i = 0; i < embed_sequence_count; ++i) {
    const EmbedSequence& r = embed_sequence_vec[i];
    SCOPED_TRACE(r.name ? r.name : "<no name>");
    ASSERT_NE(r.data, nullptr);
    EXPECT_EQ(names[i], QString::fromUtf8(r.name));
    // Both the bytes and the buffer must outlive the reader, which fetches frames from them as it
    // goes; that is why they are locals of the loop body declared before it.
    QByteArray bytes(reinterpret_cast<const char*>(r.data), qsizetype(r.size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Read by its contents, as the movie widget reads it.
    QImageReader reader(&buffer);
    // The reader was given no format, so this name comes from the bytes themselves.
    EXPECT_EQ(reader.format(), QByteArray("gif"));
    EXPECT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.size(), QSize(r.width, r.height));
    int frames = 0;
    // Each read moves on to the next frame. Stopping at a null image as well keeps a damaged
    // sequence from looping on, and its count then falls short of the record's.
    while (reader.canRead() && !reader.read().isNull())
      ++frames;
    EXPECT_EQ(frames, r.frames);
  }
  const EmbedSequence& end = embed_sequence_vec[embed_sequence_count];
  EXPECT_EQ(end.data, nullptr);
  EXPECT_EQ(end.name, nullptr);
}
