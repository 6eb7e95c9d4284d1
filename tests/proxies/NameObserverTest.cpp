// The name observer: one reload per burst of character changes, both names on every reload, names
// written character by character with spaces past the text.
#include "ProxyFixtures.h"

#include "KernelLayer/proxies/NameObserver.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr int kElInputChannelName = 108;  // library base 2, element index 3
constexpr int kElSetupNameAutoCopy = 203;

struct NameFixture : ProxyFixture {
  QObject window;
  TNameObserver* names = new TNameObserver(&window, QStringLiteral("FEkInputChannelName"), 0, 19);
  TNameObserver* title = new TNameObserver(&window, QStringLiteral("00kEffect/kEffectTitle1"), 0, 15);
  NameFixture()
  {
    // The console's automatic short/long name copy would rewrite the other name of each write;
    // these cases look at the observer alone.
    s().setIndParam(kElSetupNameAutoCopy, 2, 0, 0L, TServerValues::dirtyAllFlags(), kPostToDevice);
    s().assignServerChannel(&window, 2);
    // The binding's first reload.
    QCoreApplication::sendPostedEvents();
  }
  long param(int k) { return s().getIndParam(kElInputChannelName, quint32(k), 2); }
};

TEST(NameObserver, SixteenChangesGiveOneReload)
{
  NameFixture f;
  ASSERT_TRUE(f.names->connected());
  QSignalSpy changed(f.names, &TNameObserver::nameChange);
  // Sixteen characters change on a worker thread before the GUI thread runs.
  std::thread worker([&] {
    for (int k = 4; k < 20; ++k)
      f.s().setIndParam(int(kElInputChannelName), k, 2, long('A' + k), TServerValues::dirtyAllFlags(), kPostToDevice);
  });
  worker.join();
  EXPECT_TRUE(f.settle());
  EXPECT_TRUE(pumpUntil([&] { return changed.count() >= 2; }));
  QCoreApplication::sendPostedEvents();
  ASSERT_EQ(changed.count(), 2);
  EXPECT_TRUE(changed.at(0).at(0).toBool());
  EXPECT_FALSE(changed.at(1).at(0).toBool());
  QString expected;
  for (int k = 4; k < 20; ++k)
    expected.append(QChar('A' + k));
  EXPECT_EQ(f.names->getName(), expected);
  EXPECT_EQ(f.names->getName(true).size(), 4);
}

TEST(NameObserver, ShortTextIsPaddedWithSpaces)
{
  NameFixture f;
  QSignalSpy changed(f.names, &TNameObserver::nameChange);
  f.names->setLongName(QStringLiteral("Vox"));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_FALSE(changed.at(0).at(0).toBool());
  EXPECT_EQ(changed.at(0).at(1).toString(), QStringLiteral("Vox"));
  EXPECT_EQ(f.names->getName(false), QStringLiteral("Vox"));
  EXPECT_EQ(f.param(4), 'V');
  EXPECT_EQ(f.param(5), 'o');
  EXPECT_EQ(f.param(6), 'x');
  for (int k = 7; k < 20; ++k)
    EXPECT_EQ(f.param(k), ' ') << k;
  // The reload returns all sixteen characters, spaces included.
  EXPECT_TRUE(f.settle());
  EXPECT_TRUE(pumpUntil([&] { return changed.count() >= 3; }));
  EXPECT_EQ(f.names->getName(false), QStringLiteral("Vox") + QString(13, QChar(' ')));
  // The same name again writes and emits nothing.
  const int emitted = int(changed.count());
  f.names->setLongName(f.names->getName(false));
  EXPECT_EQ(changed.count(), emitted);
  // A text longer than the run is cut.
  f.names->setShortName(QStringLiteral("Kick drum"));
  EXPECT_EQ(f.param(0), 'K');
  EXPECT_EQ(f.param(3), 'k');
  EXPECT_EQ(f.param(4), 'V');
}

TEST(NameObserver, TitleHasNoShortName)
{
  NameFixture f;
  ASSERT_TRUE(f.title->connected());
  QSignalSpy changed(f.title, &TNameObserver::nameChange);
  f.title->setShortName(QStringLiteral("Nope"));
  EXPECT_EQ(changed.count(), 0);
  f.title->setLongName(QStringLiteral("Hall"));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(f.title->getName(true), QStringLiteral("Hall"));
  EXPECT_EQ(f.title->getName(false), QStringLiteral("Hall"));
  // A reload reads the sixteen title characters and emits only the long name.
  changed.clear();
  f.title->doReloadValues(true);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_FALSE(changed.at(0).at(0).toBool());
  EXPECT_EQ(f.title->getName(false).size(), 16);
}

}  // namespace
