// Built-in images served by name through the default image factory.
#include "imagelibrary/CImageServer.h"
#include "imagelibrary/EmbedImage.h"
#include "imagelibrary/MimeSourceFactory_mixorra2_tovra4k_resources.h"
#include "imagelibrary/TMimeSourceFactory.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <thread>

// Looks built-in images up by name through the default factory and checks which table record
// answers, in what format, and for how long. Images are served while at least one reference on the
// image server is held: the fixture takes one around a test, while the plain ImageServer tests
// count their own Instance and release calls. Since the server is shared by the whole process, a
// test that forgets a release shifts the counts the others expect. The factory tests use factories
// of their own and leave the shared one alone.
extern bool g_servedAtLoad;

namespace {

QImage lookup(const QString& name)
{
  return TMimeSourceFactory::defaultFactory()->data(name);
}

// Walks the table up to the end record, whose data is null, and stops at the first match, so for a
// duplicated name it gives the record that should be served. The QByteArray makes this a
// comparison of letters, not of pointers.
const EmbedImage* firstRecord(const char* name)
{
  for (const EmbedImage* r = embed_image_vec; r->data; ++r) {
    if (QByteArray(r->name) == name)
      return r;
  }
  return nullptr;
}

// Holds one server reference for the length of a test, so the images stay registered, and gives it
// back so the next test starts from the same count.
class ImageLookup : public ::testing::Test {
protected:
  void SetUp() override { server = CImageServer::Instance(); }
  void TearDown() override { server->release(); }
  CImageServer* server = nullptr;
};

}  // namespace

// The answer has to be taken in main before any test runs: once a test has released the last
// server reference the images are gone, and asking here would depend on the order of the tests.
TEST(ImageLibrary, ImagesAreServedFromTheMomentTheLibraryIsLoaded)
{
  EXPECT_TRUE(g_servedAtLoad);
}

TEST_F(ImageLookup, AboutIsBuiltOnceAndThenServedFromTheStore)
{
  const QImage first = lookup("About.png");
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.size(), QSize(460, 288));
  EXPECT_EQ(first.depth(), 32);
  EXPECT_FALSE(first.hasAlphaChannel());
  const QImage second = lookup("About.png");
  // The same stored image, not a second decompression.
  EXPECT_EQ(second.cacheKey(), first.cacheKey());
  // constBits does not detach, so equal addresses mean shared pixels; bits() would copy them first
  // and the comparison would fail.
  EXPECT_EQ(second.constBits(), first.constBits());
}

// Covers a change of case, a missing ending, a blank at either end, a cut name and the empty name:
// the lookup neither folds nor trims.
TEST_F(ImageLookup, NamesMatchExactly)
{
  for (const char* miss :
       {"about.png", "ABOUT.PNG", "About", "About.PNG", " About.png", "About.png ", "Abou.png", ""}) {
    SCOPED_TRACE(miss);
    EXPECT_TRUE(lookup(QString::fromUtf8(miss)).isNull());
  }
  // A miss is looked up again next time, and a hit still works after misses.
  EXPECT_TRUE(lookup("about.png").isNull());
  EXPECT_FALSE(lookup("About.png").isNull());
}

TEST_F(ImageLookup, EightBitImageComesWithItsColourTable)
{
  const EmbedImage* record = firstRecord("patchballblue.png");
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->depth, 8);
  const QImage image = lookup("patchballblue.png");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.format(), QImage::Format_Indexed8);
  ASSERT_EQ(image.colorCount(), 256);
  // The alpha byte is forced to 255 before comparing, so a record may hold plain colours:
  // 0x00102030 is expected back as 0xff102030.
  for (int i = 0; i < 256; ++i)
    EXPECT_EQ(image.color(i), record->colorTable[i] | 0xff000000u) << i;
  // The pixels index the table: the centre of the ball is blue.
  const QColor centre = QColor::fromRgb(image.pixel(image.width() / 2, image.height() / 2));
  EXPECT_GT(centre.blue(), centre.red());
}

TEST_F(ImageLookup, AlphaFlagGivesAnAlphaChannel)
{
  const QImage knob = lookup("ReverbTimeKnobWithAlpha.png");
  ASSERT_FALSE(knob.isNull());
  EXPECT_TRUE(knob.hasAlphaChannel());
  EXPECT_EQ(qAlpha(knob.pixel(0, 0)), 0) << "the knob's corners are clear";
  // The left bracket of the value box (at x 87 of the 129-pixel reverb-time marker) is opaque.
  EXPECT_EQ(qAlpha(knob.pixel(87, 0)), 255);
  // The counterpart: a record without the flag must not gain an alpha channel.
  EXPECT_FALSE(lookup("OnGreen_On.png").hasAlphaChannel());
}

TEST_F(ImageLookup, FirstRecordOfADuplicatedNameWins)
{
  int checked = 0;
  QStringList seen;
  for (const EmbedImage* r = embed_image_vec; r->data; ++r) {
    const QString name = QString::fromUtf8(r->name);
    // The first record of a name is only remembered; a later one of the same name is what starts a
    // check.
    if (!seen.contains(name)) {
      seen << name;
      continue;
    }
    SCOPED_TRACE(r->name);
    const EmbedImage* first = firstRecord(r->name);
    // With equal width and depth the checks below would pass whichever record was served.
    ASSERT_TRUE(first->width != r->width || first->depth != r->depth) << "records must differ to tell them apart";
    // The first round may build the image and the second takes it from the store; both must come
    // from the first record.
    for (int round = 0; round < 2; ++round) {
      const QImage image = lookup(name);
      EXPECT_EQ(image.size(), QSize(first->width, first->height));
      EXPECT_EQ(image.depth(), first->depth);
    }
    ++checked;
  }
  // Without a duplicate in the table the loop checks nothing, and the test would pass empty.
  EXPECT_GE(checked, 1);
}

// Uses no fixture, because the fixture's own reference would make the counts 2 and 3 and the
// images would outlive both releases here.
TEST(ImageServer, NoLongerServedAfterTheLastRelease)
{
  CImageServer* first = CImageServer::Instance();
  CImageServer* second = CImageServer::Instance();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->usageCount(), 2);
  // This copy shares the pixels and keeps them alive past the last release, so it can be compared
  // with the rebuilt image at the end.
  const QImage before = lookup("About.png");
  ASSERT_FALSE(before.isNull());

  second->release();
  EXPECT_EQ(first->usageCount(), 1);
  EXPECT_FALSE(lookup("About.png").isNull());

  first->release();
  EXPECT_TRUE(lookup("About.png").isNull());
  EXPECT_TRUE(lookup("ReverbTimeKnobWithAlpha.png").isNull());

  // The next server registers the images again, built afresh.
  CImageServer* again = CImageServer::Instance();
  EXPECT_EQ(again->usageCount(), 1);
  const QImage after = lookup("About.png");
  ASSERT_FALSE(after.isNull());
  // A new cache key with equal pixels shows that the image was built again and not kept from the
  // former server.
  EXPECT_NE(after.cacheKey(), before.cacheKey());
  EXPECT_EQ(after, before);
  again->release();
}

namespace {
QStringList g_warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
  if (type == QtWarningMsg)
    g_warnings << message;
}
}  // namespace

TEST(ImageServer, ReleaseTooManyIsRefusedWithAnAssertion)
{
  CImageServer* server = CImageServer::Instance();
  server->release();
  g_warnings.clear();
  // The handler is swapped only around the one extra release and put back before the checks, since
  // a failing ASSERT leaves the test at once and would leave the collector installed.
  QtMessageHandler previous = qInstallMessageHandler(&collectWarnings);
  server->release();
  qInstallMessageHandler(previous);
  ASSERT_EQ(g_warnings.size(), 1);
  EXPECT_TRUE(g_warnings[0].startsWith("ASSERT: \""));
  CImageServer* again = CImageServer::Instance();
  // Shows that the refused release left the count at 0: had it gone to -1, this Instance would
  // give 0 instead of 1.
  EXPECT_EQ(again->usageCount(), 1);
  again->release();
}

namespace {
// A factory that knows one image.
class OneImageFactory : public TMimeSourceFactory {
public:
  OneImageFactory(const QString& name, QRgb colour) : m_name(name), m_image(2, 2, QImage::Format_RGB32)
  {
    m_image.fill(colour);
  }
  QImage data(const QString& name) const override { return name == m_name ? m_image : QImage(); }

private:
  QString m_name;
  QImage m_image;
};
}  // namespace

// Both factories answer to the same name, so the colour of the pixel tells which one was asked
// first.
TEST(MimeSourceFactory, OwnStoreFirstThenAddedFactoriesInOrder)
{
  TMimeSourceFactory root;
  OneImageFactory red("x.png", 0xffff0000u);
  OneImageFactory green("x.png", 0xff00ff00u);
  root.addFactory(&red);
  root.addFactory(&green);
  EXPECT_EQ(root.data("x.png").pixel(0, 0), 0xffff0000u);
  root.removeFactory(&red);
  EXPECT_EQ(root.data("x.png").pixel(0, 0), 0xff00ff00u);

  QImage blue(2, 2, QImage::Format_RGB32);
  blue.fill(0xff0000ffu);
  // The factory's own store goes before the added ones, so blue hides green although green was
  // there earlier.
  root.setImage("x.png", blue);
  EXPECT_EQ(root.data("x.png").pixel(0, 0), 0xff0000ffu);
  // Setting a null image takes the stored entry away, and the lookup falls through to the added
  // factory again.
  root.setImage("x.png", QImage());
  EXPECT_EQ(root.data("x.png").pixel(0, 0), 0xff00ff00u);
  root.removeFactory(&green);
  EXPECT_TRUE(root.data("x.png").isNull());
}

TEST(MimeSourceFactory, RecordThatDoesNotHoldTogetherGivesNoImage)
{
  // Unpacks to 10 bytes, while a 4 x 4 picture needs 64 at depth 32 and 16 at depth 8. Beyond
  // that, b has no colour table, c has a depth that is neither 32 nor 8, d is shorter than the
  // 4-byte count that leads compressed data, and e has a negative width.
  const QByteArray shortData = qCompress(QByteArray(10, '\0'));
  const quint32 colours[256] = {};
  // clang-format off
    const EmbedImage bad[] = {
        {4, 4, 32, reinterpret_cast<const quint8*>(shortData.constData()), quint32(shortData.size()), 0, nullptr, false, "a.png"},
        {4, 4, 8, reinterpret_cast<const quint8*>(shortData.constData()), quint32(shortData.size()), 0, nullptr, false, "b.png"},
        {4, 4, 16, reinterpret_cast<const quint8*>(shortData.constData()), quint32(shortData.size()), 0, nullptr, false, "c.png"},
        {4, 4, 32, reinterpret_cast<const quint8*>(shortData.constData()), 3u, 0, nullptr, false, "d.png"},
        {-4, 4, 8, reinterpret_cast<const quint8*>(shortData.constData()), quint32(shortData.size()), 256, colours, false, "e.png"},
    };
  // clang-format on
  for (const EmbedImage& r : bad) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(MimeSourceFactory_mixorra2_tovra4k_resources::buildImage(r).isNull());
  }
}

TEST(ImageServer, InstanceAndReleaseFromTwoThreadsBalanceOut)
{
  // This reference keeps the count at 1 or more while the threads run, so they race on the
  // counting alone and not on building and dropping the images. After 2 x 2000 balanced pairs the
  // count must be 1 again; a lost update would show as another number.
  CImageServer* held = CImageServer::Instance();
  auto worker = [] {
    for (int i = 0; i < 2000; ++i)
      CImageServer::Instance()->release();
  };
  std::thread a(worker);
  std::thread b(worker);
  a.join();
  b.join();
  EXPECT_EQ(held->usageCount(), 1);
  EXPECT_FALSE(lookup("About.png").isNull());
  held->release();
}
