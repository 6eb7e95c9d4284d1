// The shared utilities: image levels, modifier state, value helpers, stream integers, widget trees,
// greying out a window, pixmaps, the bundle's resources and help documents.
#include "KernelLayer/support/Utilities.h"
#include "FakeDialogs.h"
#include "FrameFixtures.h"
#include "KernelLayer/dialogs/HelpDocuments.h"
#include "platform/cf/CFBundle.h"

#include "support/PrintedLines.h"
#include "support/SpecialFiles.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

using namespace NS_Utilities;

// The tests call the shared utilities directly on small inputs with results that can be worked out
// by hand: single pixels, short streams, little widget trees and files in temporary folders. Those
// that need the image server or the recorded GUI thread first create a component, whose framework
// provides them. Some touch state of the whole process, namely the current folder, the pixmap
// cache and the document opener. They clear or restore it themselves, so the order of the steps in
// these tests matters.
TEST(Utilities, ImageLevelsOfOnePixel)
{
  const QRgb out = adjustPixelLevels(qRgb(200, 40, 40), 0.85f, 0.65f);
  int h = 0, s = 0, v = 0;
  QColor(out).getHsv(&h, &s, &v);
  int h0 = 0, s0 = 0, v0 = 0;
  QColor(qRgb(200, 40, 40)).getHsv(&h0, &s0, &v0);
  // The first factor takes saturation away: 204 * (1 - 0.85) = 30.6, which ends as 31. The second
  // moves the value towards 255: 200 + 55 * 0.65 = 235.75, which ends as 235. The hue stays.
  EXPECT_EQ(s0, 204);
  EXPECT_EQ(s, 31);
  EXPECT_EQ(v, 235);
  EXPECT_EQ(h, h0);
  EXPECT_EQ(qAlpha(out), 255);

  // Grey keeps no saturation; white stays white; black is lifted.
  QColor(adjustPixelLevels(qRgb(255, 255, 255), 0.85f, 0.65f)).getHsv(&h, &s, &v);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(v, 255);
  QColor(adjustPixelLevels(qRgb(0, 0, 0), 0.85f, 0.65f)).getHsv(&h, &s, &v);
  // The same lift from zero: 255 * 0.65 = 165.75, which ends as 165.
  EXPECT_EQ(v, 165);
}

TEST(Utilities, ImageLevelsOfAPixmapAreOpaque)
{
  QImage image(2, 1, QImage::Format_ARGB32);
  // Nearly transparent, with an alpha of 10, to show that the target does not take over the alpha
  // of its source.
  image.setPixel(0, 0, qRgba(200, 40, 40, 10));
  image.setPixel(1, 0, qRgb(0, 0, 0));
  QPixmap source = QPixmap::fromImage(image);
  QPixmap target;
  adjustImageLevels(source, target, 0.85f, 0.65f);
  // Brought to a known format, since the format a pixmap gives its image in depends on the
  // platform.
  const QImage out = target.toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(out.size(), QSize(2, 1));
  EXPECT_EQ(qAlpha(out.pixel(0, 0)), 255);
  EXPECT_EQ(QColor(out.pixel(1, 0)).value(), 165);
}

TEST(Utilities, ModifierState)
{
  struct Case {
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButtons buttons;
    int state;
  };
  // Shift gives 0x100, Alt 0x400, and Control or the right button 0x200. Both of the latter
  // together still give 0x200, so the bits are combined and not added. Meta and the left button
  // give nothing.
  const Case cases[] = {
      {Qt::NoModifier, Qt::NoButton, 0},
      {Qt::ShiftModifier, Qt::NoButton, 0x100},
      {Qt::ControlModifier, Qt::NoButton, 0x200},
      {Qt::AltModifier, Qt::NoButton, 0x400},
      {Qt::ShiftModifier | Qt::AltModifier, Qt::NoButton, 0x500},
      {Qt::MetaModifier, Qt::NoButton, 0},
      {Qt::NoModifier, Qt::RightButton, 0x200},
      {Qt::ControlModifier, Qt::RightButton, 0x200},
      {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier, Qt::LeftButton, 0x700},
  };
  for (const Case& c : cases)
    EXPECT_EQ(modifierStateFrom(c.modifiers, c.buttons), c.state) << int(c.modifiers) << "/" << int(c.buttons);
  // The keys held while the test runs are not known, so it checks just that no other bit is set.
  EXPECT_EQ(modifierState() & ~0x700, 0);
}

TEST(Utilities, Values)
{
  EXPECT_EQ(clip<int>(7, 0, 5), 5);
  EXPECT_EQ(clip<short>(-3, 0, 5), 0);
  EXPECT_EQ(clip<long>(3, 0, 5), 3);
  EXPECT_EQ(sign(-8), -1);
  EXPECT_EQ(sign(0), 0);
  EXPECT_EQ(sign(3), 1);
  EXPECT_EQ(yabs(-8), 8);
  EXPECT_EQ(yabs(8), 8);
  // The leading space makes both words five characters long.
  EXPECT_STREQ(trueOrFalse(true), " TRUE");
  EXPECT_STREQ(trueOrFalse(false), "FALSE");
  // The four bytes change their order: 01 02 A0 B0 becomes B0 A0 02 01. For the signed form, -2 is
  // FF FF FF FE and becomes FE FF FF FF.
  EXPECT_EQ(convert_int4(quint32(0x0102A0B0)), quint32(0xB0A00201));
  EXPECT_EQ(convert_int4(qint32(-2)), qint32(0xFEFFFFFF));

  TStateCounter counter;
  counter.enable();
  counter.enable();
  counter.disable();
  // Enabling counts up and disabling counts down, so two against one leave 1.
  EXPECT_EQ(counter.count(), 1);

  int* p = nullptr;
  // A null pointer is accepted and stays null.
  safe_delete1(p);
  EXPECT_EQ(p, nullptr);
  // On destruction it copies what the holder pointer reads at that moment, which makes the order
  // inside safe_delete1 visible.
  struct Watch {
    int** seen;
    int** holder;
    ~Watch() { *seen = *holder; }
  };
  // Any value but null will do; it is never dereferenced. Were it null from the start, the last
  // check would hold even if the destructor never ran.
  int* observed = reinterpret_cast<int*>(1);
  Watch* w = nullptr;
  Watch* held = new Watch{&observed, reinterpret_cast<int**>(&w)};
  w = held;
  safe_delete1(w);
  EXPECT_EQ(w, nullptr);
  EXPECT_EQ(observed, nullptr) << "the pointer reads null before the destructor runs";
}

TEST(Utilities, StreamIntegersAreBigEndian)
{
  auto* stream = new THostMemoryStream;
  EXPECT_EQ(write_int4(stream, quint32(300)), S_OK);
  EXPECT_EQ(write_int4(stream, qint32(-1)), S_OK);
  // 300 is 0x12C, stored as 00 00 01 2c, and -1 follows as four bytes of ff.
  EXPECT_EQ(stream->bytes().toHex(), QByteArray("0000012cffffffff"));
  LARGE_INTEGER zero{};
  // Writing has left the position at the end, so the stream is rewound before it is read.
  stream->Seek(zero, STREAM_SEEK_SET, nullptr);
  quint32 a = 0;
  qint32 b = 0;
  EXPECT_EQ(read_int4(stream, a), S_OK);
  EXPECT_EQ(read_int4(stream, b), S_OK);
  EXPECT_EQ(a, 300u);
  EXPECT_EQ(b, -1);
  // A marker value: a read that fails must leave its argument as it was.
  quint32 c = 77;
  EXPECT_TRUE(FAILED(read_int4(stream, c))) << "the stream has ended";
  EXPECT_EQ(c, 77u);
  stream->Release();

  // Two bytes where an integer needs four; the write below likewise finds room for three.
  auto* shortStream = new THostMemoryStream(QByteArray::fromHex("0001"));
  EXPECT_TRUE(FAILED(read_int4(shortStream, c)));
  shortStream->Release();
  auto* full = new THostMemoryStream;
  full->setCapacity(3);
  EXPECT_TRUE(FAILED(write_int4(full, quint32(1))));
  full->Release();
}

TEST(Utilities, FontSizesThroughAWidgetTree)
{
  QWidget root;
  auto* ten = new QLabel(&root);
  auto* eleven = new QLabel(&root);
  // A child of the second label, two levels below the root and without a font of its own.
  auto* inherits = new QLabel(eleven);
  QFont f = ten->font();
  f.setPointSize(10);
  ten->setFont(f);
  f.setPointSize(11);
  eleven->setFont(f);

  // Changes just the fonts of exactly 10 points, so the label with 11 keeps its size.
  changeFontPointSize(10, 12, &root);
  EXPECT_EQ(ten->font().pointSize(), 12);
  EXPECT_EQ(eleven->font().pointSize(), 11);
  // A size of 0 to look for matches every size.
  changeFontPointSize(0, 14, &root);
  EXPECT_EQ(ten->font().pointSize(), 14);
  EXPECT_EQ(eleven->font().pointSize(), 14);
  EXPECT_FALSE(inherits->testAttribute(Qt::WA_SetFont)) << "a widget without a font of its own follows its parent";
  EXPECT_EQ(inherits->font().pointSize(), 14);
  // A new size of 0 changes nothing, and the null root further down is accepted too.
  changeFontPointSize(0, 0, &root);
  EXPECT_EQ(ten->font().pointSize(), 14);
  changeFontPointSize(0, 12, nullptr);

  // Counts the descendants at every depth but not the root itself: two labels and the one nested
  // in the second.
  EXPECT_EQ(numberOfWidgets(&root), 3);
  // Without a root the count takes in the root widget as well. It is a lower bound because other
  // widgets may be alive in the process.
  EXPECT_GE(numberOfWidgets(nullptr), 4);
  EXPECT_EQ(checkForSystemLimit(ten, "x"), ten);
  EXPECT_TRUE(cancelPopupWidgets());
}

TEST(Utilities, GreyingOutAWindow)
{
  QWidget window;
  window.resize(40, 30);
  auto* a = new QLabel(QStringLiteral("a"), &window);
  auto* b = new QLabel(QStringLiteral("b"), &window);
  window.show();

  // Greying hides the children and lays one cover over the whole window, which is found by its
  // object name.
  hideShowWidgets(true, &window, false);
  auto* cover = window.findChild<QWidget*>(QLatin1String(kDisabledCoverName));
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->isVisible());
  EXPECT_EQ(cover->geometry(), QRect(0, 0, 40, 30));
  EXPECT_FALSE(a->isVisible());
  EXPECT_FALSE(b->isVisible());
  hideShowWidgets(true, &window, false);
  EXPECT_EQ(window.findChildren<QWidget*>(QLatin1String(kDisabledCoverName)).size(), 1) << "one cover";

  // Restoring hides the cover and keeps it, so the pointer to it is still good for the next check.
  hideShowWidgets(false, &window, false);
  EXPECT_FALSE(cover->isVisible());
  EXPECT_TRUE(a->isVisible());
  EXPECT_TRUE(b->isVisible());

  window.hide();
  // With the last argument true the cover can no longer be found afterwards, and the hidden window
  // is shown. The old cover pointer must not be used from here on.
  hideShowWidgets(false, &window, true);
  EXPECT_EQ(window.findChild<QWidget*>(QLatin1String(kDisabledCoverName)), nullptr);
  EXPECT_TRUE(window.isVisible());
}

// The mean value (HSV) of a picture's pixels.
static double meanValue(const QImage& picture)
{
  // One format without alpha for all pictures, so that their pixels compare alike.
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      sum += QColor(image.pixel(x, y)).value();
  // A null image has no pixels, and the test for it avoids dividing zero by zero.
  return image.isNull() ? 0 : sum / (double(image.width()) * image.height());
}

// A window greyed out is its own picture faded once, as it shows with its look applied: also when
// it is greyed before it first shows (where each change of the device greys it again), and at
// every later greying after a restore.
TEST(Utilities, AGreyedWindowIsItsOwnPictureFadedOnce)
{
  const QColor face(30, 32, 36);
  QWidget window;
  window.resize(40, 30);
  // Its look comes with its style sheet, applied when the window is polished.
  window.setObjectName(QStringLiteral("panelWindow"));
  window.setStyleSheet(QStringLiteral("#panelWindow { background: %1; }").arg(face.name()));
  window.setAutoFillBackground(true);
  auto* label = new QLabel(&window);
  label->setGeometry(5, 5, 10, 10);
  // The expected colour is worked out with the function and factors of the fade itself, so it
  // follows a change of the factors.
  const QRgb once = adjustPixelLevels(face.rgb(), kDisabledSaturationFactor, kDisabledValueFactor);
  // Reads the cover at a point outside the label, which ends at 14 in both directions. The alpha
  // is forced to full so that just the colour counts, and 0 stands for no cover.
  const auto coverPixel = [&] {
    auto* cover = window.findChild<QWidget*>(QLatin1String(kDisabledCoverName));
    return cover ? cover->grab().toImage().pixel(30, 20) | 0xFF000000u : 0u;
  };
  // Three greyings in a row: a cover made from a picture already faded would come out lighter each
  // time.
  for (int change = 0; change < 3; ++change)
    hideShowWidgets(true, &window, false);
  window.show();
  EXPECT_EQ(QColor(coverPixel()).name().toStdString(), QColor(once).name().toStdString()) << "greyed before it shows";
  EXPECT_FALSE(label->isVisible());

  hideShowWidgets(false, &window, false);
  EXPECT_TRUE(label->isVisible());
  for (int change = 0; change < 3; ++change)
    hideShowWidgets(true, &window, false);
  EXPECT_EQ(QColor(coverPixel()).name().toStdString(), QColor(once).name().toStdString()) << "greyed again";
  // No lighter than one fade of the window as it shows.
  hideShowWidgets(false, &window, false);
  // Taken while the window is restored, so it is the unfaded look that is faded once for
  // comparison.
  QPixmap shown = window.grab(), faded;
  adjustImageLevels(shown, faded, kDisabledSaturationFactor, kDisabledValueFactor);
  hideShowWidgets(true, &window, false);
  // A fade moves values towards white, so a second one would raise the mean. The 0.5 allows for
  // rounding.
  EXPECT_LE(meanValue(window.grab().toImage()), meanValue(faded.toImage()) + 0.5);
}

TEST(Utilities, APictureOfAFolderThatIsNoFileIsRefusedInWords)
{
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  // Pictures of a folder are at most 16 MiB.
  for (const SpecialFile& special :
       makeSpecialFiles(dir.path(), QStringLiteral("picture"), QStringLiteral(".png"), qint64(16) << 20)) {
    // A new counter for each file, so the one line expected is about this file: its path, a space
    // and the reason.
    PrintedLines printed;
    QString name = QFileInfo(special.path).fileName();
    EXPECT_TRUE(loadPixmap(name, &folder).isNull()) << special.what;
    EXPECT_EQ(printed.count(special.path + QLatin1Char(' ') + special.says), 1) << special.what;
  }
}

TEST(Utilities, PixmapsByNameAndScaledCopies)
{
  CompIMPInitialise* outer = createOuter();  // its framework holds the image server
  QString builtIn = QStringLiteral("About.png");
  EXPECT_EQ(loadPixmap(builtIn).size(), QSize(460, 288)) << "a built-in image";
  static_cast<IMPInitialise*>(outer)->Release();

  QTemporaryDir dir;
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("own.png"))));
  QString name = QStringLiteral("own.png");
  const QString folder = dir.path() + QLatin1Char('/');
  EXPECT_EQ(loadPixmap(name, &folder).size(), QSize(3, 2));
  // The search in ./images/ depends on the current folder, which belongs to the whole process. It
  // is remembered here and put back before the temporary folder is removed.
  const QString oldDir = QDir::currentPath();
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("images"))));
  ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("images/fallback.png"))));
  QDir::setCurrent(dir.path());
  QString fallback = QStringLiteral("fallback.png");
  EXPECT_EQ(loadPixmap(fallback).size(), QSize(3, 2)) << "./images/ when no folder is given";
  QString missing = QStringLiteral("missing.png");
  EXPECT_TRUE(loadPixmap(missing).isNull());
  QDir::setCurrent(oldDir);

  // The cache is shared by the process; emptying it keeps entries of earlier tests from answering
  // for these two names.
  QPixmapCache::clear();
  const QPixmap source = QPixmap::fromImage(image);
  QPixmap out;
  convertOnFly(out, source, source, QStringLiteral("same"));
  EXPECT_EQ(out.size(), QSize(3, 2));
  QPixmap cached;
  EXPECT_FALSE(getPixmapRef(cached, QStringLiteral("same"))) << "equal sizes never touch the cache";
  // Only its size is used: the source of 3 x 2 is scaled to 6 x 6 and kept in the cache under the
  // given name.
  const QPixmap reference(6, 6);
  convertOnFly(out, reference, source, QStringLiteral("scaled"));
  EXPECT_EQ(out.size(), QSize(6, 6));
  EXPECT_TRUE(getPixmapRef(cached, QStringLiteral("scaled")));
  EXPECT_EQ(cached.size(), QSize(6, 6));
}

TEST(Utilities, BundleResourcesAndHelpDocuments)
{
  // Collects the boxes' texts and captions, which the checks below read.
  FakeDialogs dialogs;
  const QString bundlePath = qEnvironmentVariable("TOVRA_BUNDLE_DIR");
  ASSERT_FALSE(bundlePath.isEmpty());
  // Kept until the end of the test, as the lookups by identifier below rely on the bundle being
  // there.
  CFBundleRef bundle = CFBundleCreate(kCFAllocatorDefault, bundlePath);
  ASSERT_NE(bundle, nullptr);
  QString id = QString::fromLatin1(kPluginBundleIdentifier);
  const QString resources = moduleLocation(&id);
  // The canonical path is compared because the folder given in the environment may contain
  // symbolic links.
  EXPECT_EQ(resources, QDir(bundlePath).canonicalPath() + QStringLiteral("/Contents/Resources"));
  QString unknown = QStringLiteral("com.example.none");
  // An identifier that is not known falls back to the main bundle, as does a null one.
  EXPECT_EQ(moduleLocation(&unknown), CFBundleCopyResourcesDirectoryPath(CFBundleGetMainBundle()));
  EXPECT_EQ(moduleLocation(nullptr), CFBundleCopyResourcesDirectoryPath(CFBundleGetMainBundle()));
  EXPECT_TRUE(isPanther());

  // No documents at all is a parameter error, while a path that does not exist is a file not
  // found.
  EXPECT_EQ(FinderLaunch(0, nullptr), paramErr);
  FSRef none{QStringLiteral("/nonexistent/help.pdf")};
  EXPECT_EQ(FinderLaunch(1, &none), fnfErr);

  // A help document that is not there: the warning names its URL, in the resources folder.
  ShowHelpDocumentation(nullptr, QStringLiteral("Karv_Missing.pdf"), &id);
  ASSERT_EQ(dialogs.warnings.size(), 1);
  const QString url = QUrl::fromLocalFile(resources + QStringLiteral("/Karv_Missing.pdf")).toString();
  EXPECT_EQ(dialogs.warnings[0],
            QStringLiteral("Failed to load \"%1\" help document.\n\nPlease try re-installing the package.\n").arg(url));
  EXPECT_EQ(dialogs.captions.last(), QStringLiteral("Corvane Mixorra"));

  // A document that is there goes to the desktop's viewer as a file URL, whatever its name holds;
  // without a viewer the launch fails.
  QTemporaryDir dir;
  // The space and the semicolon would be changed or cut by careless URL handling or a command
  // line; the name must arrive unchanged.
  const QString doc = dir.filePath(QStringLiteral("help me; x.pdf"));
  {
    QFile f(doc);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QList<QUrl> opened;
  bool viewer = true;
  // The opener holds references to two locals of this test, so it has to be reset before they go
  // out of scope.
  setDocumentOpener([&](const QUrl& u) {
    opened.append(u);
    return viewer;
  });
  EXPECT_TRUE(LaunchHelpSystem(QUrl::fromLocalFile(doc).toString(), nullptr));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toLocalFile(), doc);
  viewer = false;
  EXPECT_FALSE(LaunchHelpSystem(QUrl::fromLocalFile(doc).toString(), nullptr));
  FSRef missing{dir.filePath(QStringLiteral("missing.pdf"))};
  EXPECT_EQ(FinderLaunch(1, &missing), fnfErr);
  // The two are the successful call and the one with the failing viewer; the missing file added
  // none.
  EXPECT_EQ(opened.size(), 2) << "a document that is not there is never handed over";
  setDocumentOpener(nullptr);

  // A text that is no URL: the critical box, and true.
  EXPECT_TRUE(LaunchHelpSystem(QString(), nullptr));
  EXPECT_EQ(dialogs.criticals,
            QStringList{
                QStringLiteral("Due to some technical difficulties, your help file can not be opened at this time.")});
  EXPECT_EQ(dialogs.captions.last(), QStringLiteral("Tovra4000"));
  CFRelease(bundle);
}

TEST(Utilities, GuiThreadTestAndDelay)
{
  CompIMPInitialise* outer = createOuter();
  EXPECT_TRUE(mainThreadRunning()) << "the framework recorded this thread";
  // Starts as true, so the false expected below must have been written by the worker.
  bool onWorker = true;
  QThread* worker = QThread::create([&] { onWorker = mainThreadRunning(); });
  worker->start();
  // The worker has to be finished before its result is read and the thread object deleted.
  worker->wait();
  delete worker;
  EXPECT_FALSE(onWorker);
  milisecondDelay(0);
  static_cast<IMPInitialise*>(outer)->Release();
}
