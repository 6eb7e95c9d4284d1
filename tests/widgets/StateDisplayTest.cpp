// The state picture display: the picture of a value, boolean logic, the placeholder for states
// without a picture, a display that neither writes nor takes defaults, pastes or copies, clicks,
// and updates from other threads.
#include "Widgets/StateDisplayWidget.h"

#include "BoundWidgetFixtures.h"
#include "memAPI2/MemElementNumbers.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace TestAddress;

namespace {

// The eight pictures of the gallery's states and names that are nowhere.
QString names(int count, int missingAt = -1)
{
  // The names repeat after eight, so the ninth is GalleryState0.png again, a picture that exists.
  // A placeholder at index 8 therefore comes from the limit on loading and not from a missing
  // file.
  QStringList list;
  for (int i = 0; i < count; ++i)
    list << (i == missingAt ? QString("NoSuchPicture%1.png").arg(i) : QString("GalleryState%1.png").arg(i % 8));
  return list.join(';');
}

// QImage's comparison takes the format into account, so both sides are brought to the same one
// before their pixels are compared.
QImage imageOf(const QPixmap& p)
{
  return p.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage placeholder()
{
  QString name = StateDisplayWidget::kPlaceholder;
  return imageOf(NS_Utilities::loadPixmap(name));
}

}  // namespace

TEST(StateDisplay, TheValueChoosesItsPictureClampedAndWithBooleanLogic)
{
  StateDisplayWidget w;
  struct Case {
    bool booleanLogic;
    int value;
    int picture;
  };
  // Without boolean logic the value is clamped to 0 to 8, so 12 gives 8 and -5 gives 0. With it, 0
  // gives 0 and anything else gives 1, even -3, which clamping would have turned into 0.
  const Case cases[] = {{false, 0, 0}, {false, 3, 3}, {false, 12, 8}, {false, -5, 0},
                        {true, 1, 1},  {true, 7, 1},  {true, -3, 1},  {true, 0, 0}};
  for (const Case& c : cases) {
    w.setBooleanLogic(c.booleanLogic);
    EXPECT_EQ(w.pictureIndex(c.value), c.picture) << c.booleanLogic << " " << c.value;
  }
  // Asking for a picture index does not set a value, so the widget is still unset after all the
  // cases.
  EXPECT_EQ(w.value(), StateDisplayWidget::kUnsetValue);
  EXPECT_EQ(w.sizeHint(), QSize(15, 15)) << "no pictures yet";
  EXPECT_EQ(w.numDefaultKind(), 0);
  EXPECT_FALSE(w.isUndoEnable());
}

TEST(StateDisplay, StatesWithoutAPictureShowThePlaceholder)
{
  ASSERT_FALSE(placeholder().isNull()) << "pello.png is a built-in picture";
  struct Case {
    const char* why;
    QString list;
    int firstPlaceholder;
  };
  // Loading stops at the first name not found: with the second of three missing, index 2 shows the
  // placeholder too, although its own picture exists.
  const Case cases[] = {
      {"three names, the second missing", names(3, 1), 1},
      {"nine names: only eight are loaded", names(9), 8},
      {"two names", names(2), 2},
      {"none found", names(1, 0), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    StateDisplayWidget w;
    w.setImageList(c.list);
    for (int v = 0; v < StateDisplayWidget::kPictures; ++v) {
      const bool isPlaceholder = imageOf(w.pixmapObject(v)) == placeholder();
      EXPECT_EQ(isPlaceholder, v >= c.firstPlaceholder) << v;
    }
  }
  StateDisplayWidget w;
  w.setImageList(names(8));
  EXPECT_EQ(w.imageList(), names(8));
  EXPECT_EQ(w.sizeHint(), QSize(40, 20));
}

TEST(StateDisplay, PicturesAreLookedUpWithThePathPrefixAndTheSameListIsNotLoadedAgain)
{
  // A picture that only the folder holds.
  QTemporaryDir dir;
  // PNG keeps the pixels exactly, and RGB32 is the format imageOf converts to, so the loaded
  // picture can be compared with this image directly.
  QImage red(12, 12, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(dir.filePath("DiskState.png")));
  StateDisplayWidget w;
  w.setImageList("DiskState.png");
  EXPECT_EQ(imageOf(w.pixmapObject(0)), placeholder()) << "not found without the prefix";
  // A new prefix loads the current list again without another setImageList. The slash is added
  // here because QTemporaryDir's path ends without one.
  w.setPathPrefix(dir.path() + "/");
  EXPECT_EQ(imageOf(w.pixmapObject(0)), red);
  EXPECT_EQ(w.pathPrefix(), dir.path() + "/");
  // Neither the same list nor the same prefix loads again: the picture stays after its file went.
  ASSERT_TRUE(QFile::remove(dir.filePath("DiskState.png")));
  w.setImageList("DiskState.png");
  w.setPathPrefix(dir.path() + "/");
  EXPECT_EQ(imageOf(w.pixmapObject(0)), red);
  // The trailing semicolon makes the text differ, which forces a load, but the empty entry is
  // dropped from the stored list. With the file gone, that load finds nothing.
  w.setImageList("DiskState.png;");
  EXPECT_EQ(w.imageList(), "DiskState.png");
  EXPECT_EQ(imageOf(w.pixmapObject(0)), placeholder()) << "a different text loads again";
}

class StateDisplayBound : public BoundWidgetTest {
protected:
  StateDisplayWidget* make(int channel)
  {
    // The window owns the widget, so tests do not delete it. The pictures and the address are in
    // place before binding brings in the first value.
    auto* w = new StateDisplayWidget(&window, "state");
    w->setImageList(names(8));
    w->setNamedAddress(kGateKeyIn);
    bind(w, channel);
    return w;
  }
};

TEST_F(StateDisplayBound, ShowsTheModelAndNeverWritesOnItsOwn)
{
  write(Elem::kInputGate, kGateKeyInParam, 4, 3);
  StateDisplayWidget* w = make(4);
  EXPECT_EQ(w->value(), 3);
  // Equal cache keys mean that both are the same shared pixmap, not just two with equal pixels.
  EXPECT_EQ(w->erasePixmap().cacheKey(), w->pixmapObject(3).cacheKey());
  write(Elem::kInputGate, kGateKeyInParam, 4, 6);
  EXPECT_EQ(w->value(), 6);

  // Defaults, pastes and copies leave the widget and the parameter as they are.
  w->reset2defaults(0);
  w->reset2AltDefaults(0);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadWrite);
  QDataStream stream(&buffer);
  // Copying writes no bytes, so after the seek the paste reads from an empty stream and must still
  // leave the 6 alone.
  w->copyParameters(stream, 0);
  EXPECT_TRUE(bytes.isEmpty());
  buffer.seek(0);
  w->pasteParameters(stream, 0);
  EXPECT_EQ(w->value(), 6);
  EXPECT_EQ(value(Elem::kInputGate, kGateKeyInParam, 4), 6);

  // This is the explicit way to write: the value reaches the parameter as well as the widget.
  w->setValueFromData(2);
  EXPECT_EQ(value(Elem::kInputGate, kGateKeyInParam, 4), 2);
  EXPECT_EQ(w->value(), 2);
}

TEST_F(StateDisplayBound, AClickReportsTheBoundChannel)
{
  StateDisplayWidget* w = make(5);
  QSignalSpy clicks(w, &StateDisplayWidget::clicked);
  QTest::mouseClick(w, Qt::LeftButton);
  QTest::mouseClick(w, Qt::RightButton);
  // Of the left and the right click just one is reported, with the channel as its argument.
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks[0][0].toInt(), 5);
}

TEST_F(StateDisplayBound, ProcessOffTheGuiThreadPostsOneUpdate)
{
  write(Elem::kInputGate, kGateKeyInParam, 6, 1);
  StateDisplayWidget* w = make(6);
  ASSERT_EQ(w->value(), 1);
  // Disconnected, the widget does not hear of the 4 written next and stays at 1, so a later change
  // can only come from process().
  w->disconnectMemAPI();
  write(Elem::kInputGate, kGateKeyInParam, 6, 4);
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i)
      w->process(nullptr, 0, 0);
  });
  // The worker is joined before anything is checked, and the GUI thread handles no events until
  // then. Three calls leaving one pending event thus shows that they share it.
  worker.join();
  EXPECT_EQ(w->pendingEvents(), 1);
  EXPECT_EQ(w->value(), 1) << "nothing touched off the GUI thread";
  ASSERT_TRUE(pumpUntil([&] { return w->pendingEvents() == 0; }));
  // The calls carried no value, so the update reads the 4 from the model when it is delivered.
  EXPECT_EQ(w->value(), 4);
}
