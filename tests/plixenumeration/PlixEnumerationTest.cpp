// The list of the plug-ins in the host's plug-in folder: the entries of each bundle's
// "MIXORRA2_KEYS" in order, the single keys without the array, the type bits that are listed, the
// name a nameless entry takes from its bundle's path, what a real folder also holds (subfolders,
// bundles without or with a damaged description, files, links, pipes, a bundle without its module,
// names with spaces and other letters), a list already given, and the bundle each description keeps.
#include "PlixFolderFixture.h"

#include "PlixPluginWrapper/PlixFolderWalk.h"
#include "PlixPluginWrapper/PlugDescription.h"

#include <QUuid>

#include <functional>
#include <vector>

#include <sys/stat.h>

namespace {

struct TExpected {
  QUuid classId;
  QString name;  // empty: the bundle's path without its extension
  qint32 type;
  QString iconURL;
  QString bundle;  // its folder in the plug-in folder
};

// Builds one string of the "MIXORRA2_KEYS" array. QUuid::toString() writes the braces itself, so
// an identifier with "Beta;2;" becomes "{...};Beta;2;": identifier, name, type and icon address,
// parted by semicolons.
QString entry(const QUuid& id, const QString& rest)
{
  return id.toString() + QLatin1Char(';') + rest;
}

// Cuts at the last dot, so "O v1.5 Comp.bundle" gives "O v1.5 Comp" and keeps its inner dot. "N
// NoExtension" has no dot (index -1) and stays whole, as does a name whose last dot is its first
// character.
QString withoutExtension(const QString& bundle)
{
  const qsizetype dot = bundle.lastIndexOf(QLatin1Char('.'));
  return dot > 0 ? bundle.left(dot) : bundle;
}

}  // namespace

// The list is compared row by row, so an entry that should be left out shows as a wrong count or a
// shifted row. Type texts are read as hexadecimal: "1000" is expected as 0x1000 and "7002" as
// 0x7002. The types 8 and 1 keep "Eight" and "Dropped" out, and "Short" has no type field at all.
TEST_F(PlixFolderTest, EveryListedEntryOfEveryBundleOfTheFolderInOrder)
{
  makePlugInFolder();
  // id[12] is used twice: for "Short" in E Mixed, which is not listed, and for the nameless entry
  // of O v1.5 Comp, which is.
  std::vector<QUuid> id(14);
  for (QUuid& u : id)
    u = QUuid::createUuid();
  const struct {
    QString folder;
    QByteArray info;
  } bundles[] = {
      {"A Two.bundle", plist(keysArray({entry(id[0], "Alpha;2;file:///icons/alpha.png"), entry(id[1], "Beta;2;")}))},
      {"B Nameless.bundle", plist(keysArray({entry(id[2], ";2")}))},
      {"C Single.bundle",
       plist(keyString("MIXORRA2_KEY_CLSID", id[3].toString()) + keyString("MIXORRA2_KEY_PLUGIN_NAME", "Single") +
             keyString("MIXORRA2_KEY_TYPE", "1000") + keyString("MIXORRA2_KEY_ICON_URL", "file:///icons/single.png"))},
      {"D Eight.bundle", plist(keysArray({entry(id[4], "Eight;8;")}))},
      {"E Mixed.bundle", plist(keysArray({entry(id[5], "Kept;7002;"), entry(id[6], "Dropped;1;"),
                                          entry(id[7], "Also;4000;icon.png"), entry(id[12], "Short")}))},
      {"F Zürich Kompressor.bundle", plist(keysArray({entry(id[8], ";2;"), entry(id[9], "Bässe für Dynra;0002;")}))},
      {"G NoModule.bundle", modulelessPlist(id[10], "Moduleless")},
      {"H NoPlist.bundle", QByteArray()},
      {"I Damaged.bundle", "<plist><dict><key>MIXORRA2_KEYS</key><array><string>" + entry(id[11], "Broken;2").toUtf8()},
      {"N NoExtension", plist(keysArray({entry(id[13], ";2;")}))},
      {"O v1.5 Comp.bundle", plist(keysArray({entry(id[12], ";7002;")}))},
  };
  for (const auto& b : bundles) {
    // A null array, as H NoPlist has, means no Info.plist at all: the bundle gets its Contents
    // folder and nothing in it.
    if (b.info.isNull())
      ASSERT_TRUE(QDir().mkpath(inFolder(b.folder) + QStringLiteral("/Contents")));
    else
      makeBundle(b.folder, b.info);
  }
  writeFile(inFolder(QStringLiteral("J readme.txt")), "no bundle");
  // What else a folder may hold: a link to itself, a named pipe, a bundle whose description is one.
  ASSERT_TRUE(QFile::link(inFolder(QStringLiteral("P Loop.bundle")), inFolder(QStringLiteral("P Loop.bundle"))));
  // Opening a pipe for reading waits for a writer, and none ever comes here. A walk that opened
  // this pipe, or the one standing as Info.plist below, would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(inFolder(QStringLiteral("Q Pipe.bundle"))).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(inFolder(QStringLiteral("R PipeInfo.bundle/Contents"))));
  ASSERT_EQ(
      ::mkfifo(QFile::encodeName(inFolder(QStringLiteral("R PipeInfo.bundle/Contents/Info.plist"))).constData(), 0600),
      0);
  // One level only: a bundle in a subfolder is not looked at.
  ASSERT_TRUE(QDir().mkpath(inFolder(QStringLiteral("K Sub/Deep.bundle/Contents"))));
  // The entry has a listed type and a whole description, so its depth is the one thing that keeps
  // it out of the list.
  writeFile(inFolder(QStringLiteral("K Sub/Deep.bundle/Contents/Info.plist")),
            plist(keysArray({entry(QUuid::createUuid(), "Deep;2;")})));

  // The rows run by folder name and, within a bundle, in the order of its array.
  const TExpected expected[] = {
      {id[0], "Alpha", 2, "file:///icons/alpha.png", "A Two.bundle"},
      {id[1], "Beta", 2, "", "A Two.bundle"},
      {id[2], "", 2, "", "B Nameless.bundle"},
      {id[3], "Single", 0x1000, "file:///icons/single.png", "C Single.bundle"},
      {id[5], "Kept", 0x7002, "", "E Mixed.bundle"},
      {id[7], "Also", 0x4000, "icon.png", "E Mixed.bundle"},
      {id[8], "", 2, "", "F Zürich Kompressor.bundle"},
      {id[9], "Bässe für Dynra", 2, "", "F Zürich Kompressor.bundle"},
      {id[10], "Moduleless", 2, "", "G NoModule.bundle"},
      {id[13], "", 2, "", "N NoExtension"},
      {id[12], "", 0x7002, "", "O v1.5 Comp.bundle"},
  };
  ASSERT_NE(EnumPlixPlugins(m_list), nullptr);
  // This has to be an ASSERT: the loop below steps the list's iterator once for each expected row
  // and would run past the end of a shorter list.
  ASSERT_EQ(m_list->size(), std::size(expected));
  auto it = m_list->begin();
  for (const TExpected& e : expected) {
    const TPlugDescription* d = *it++;
    // A nameless entry is named by the path as the fixture spells it, while the bundle's own path
    // is compared in its canonical form further down. The two can differ when the temporary folder
    // is reached through a link.
    const QString name = e.name.isEmpty() ? inFolder(withoutExtension(e.bundle)) : e.name;
    EXPECT_EQ(d->classId(), e.classId) << qPrintable(name);
    EXPECT_EQ(d->name(), name);
    EXPECT_EQ(d->type(), e.type) << qPrintable(name);
    EXPECT_EQ(d->iconURL(), e.iconURL) << qPrintable(name);
    EXPECT_EQ(CFBundleGetBundlePath(d->component()), QDir(inFolder(e.bundle)).canonicalPath()) << qPrintable(name);
  }
  // Disposing sets the pointer to null, so the call in TearDown finds nothing left to free.
  DisposeEnumPlixPlugins(m_list);
  EXPECT_EQ(m_list, nullptr);
}

// Listing works from the description alone; the missing module matters when the component is made.
TEST_F(PlixFolderTest, AListedBundleWithoutItsModuleMakesNoComponent)
{
  makePlugInFolder();
  const QUuid factory = QUuid::createUuid();
  makeBundle(QStringLiteral("Moduleless.bundle"), modulelessPlist(factory, "Moduleless"));
  ASSERT_NE(EnumPlixPlugins(m_list), nullptr);
  ASSERT_EQ(m_list->size(), 1u);
  // The pointer starts out non-null (its own address, never followed), so the null below shows
  // that the failed load cleared it.
  IUnknown* component = reinterpret_cast<IUnknown*>(&component);
  EXPECT_EQ(LoadPlixComponent(component, *m_list->front()), E_FAIL);
  EXPECT_EQ(component, nullptr);
}

TEST_F(PlixFolderTest, AListAlreadyGivenIsReturnedAsItIs)
{
  makePlugInFolder();
  makeBundle(QStringLiteral("One.bundle"), plist(keysArray({entry(QUuid::createUuid(), "One;2;")})));
  // The fixture's pointer takes over this list and its description, and TearDown disposes of both.
  // One.bundle is there so that a walk would show as a second entry.
  auto* given = new std::list<TPlugDescription*>;
  given->push_back(new TPlugDescription);
  given->front()->setName(QStringLiteral("given"));
  m_list = given;
  EXPECT_EQ(EnumPlixPlugins(m_list), given);
  EXPECT_EQ(m_list, given);
  ASSERT_EQ(given->size(), 1u) << "the folder is not walked";
  EXPECT_EQ(given->front()->name(), QStringLiteral("given"));
}

TEST_F(PlixFolderTest, FoldersThatListNothingGiveNoList)
{
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"no plug-in folder", [] {}},
      {"an empty plug-in folder", [this] { makePlugInFolder(); }},
      {"a file in the plug-in folder's place", [this] { makePlugInFile(); }},
      {"only bundles of types that are not listed", [this] { makeUnlistedBundles(); }},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty root. removeRecursively() deletes the root itself too, so it
    // is made again before the case fills it.
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    c.make();
    EXPECT_EQ(EnumPlixPlugins(m_list), nullptr) << c.what;
    EXPECT_EQ(m_list, nullptr) << c.what;
  }
}

// Runs the walk without EnumPlixPlugins to see its result code and level. The same globals serve
// both walks, so the second must also replace the error the first one left.
TEST_F(PlixFolderTest, TheWalkOfAFileFailsAndOfAFolderThatEndsSucceeds)
{
  makePlugInFile();
  FSIterateContainerGlobals walk;
  walk.whichInfo = kFSCatInfoNodeFlags;
  walk.maxLevels = 1;
  walk.ref.path = plugInFolder();
  FSIterateContainerLevel(&walk);
  EXPECT_EQ(walk.result, errFSNotAFolder);
  EXPECT_EQ(walk.currentLevel, 0u);

  // The file has to go first, as no folder can be made at a path that a file holds.
  QFile::remove(plugInFolder());
  makePlugInFolder();
  makeBundle(QStringLiteral("One.bundle"), plist(keysArray({entry(QUuid::createUuid(), "One;2;")})));
  FSIterateContainerLevel(&walk);
  EXPECT_EQ(walk.result, noErr) << "the end of the folder is no failure";
  EXPECT_EQ(walk.currentLevel, 0u);
  ASSERT_NE(walk.list, nullptr);
  EXPECT_EQ(walk.list->size(), 1u);
  // This list belongs to the walk and not to the fixture's m_list, so TearDown would not free it.
  DisposeEnumPlixPlugins(walk.list);
}

// Follows the retain counts: creation gives each bundle 1 and the description adds 1 while it
// holds it. Setting the same bundle twice must not add another, or the bundle would never be
// freed.
TEST_F(PlixFolderTest, ADescriptionKeepsItsBundleOnce)
{
  makePlugInFolder();
  makeBundle(QStringLiteral("A.bundle"), plist(QByteArray()));
  makeBundle(QStringLiteral("B.bundle"), plist(QByteArray()));
  CFBundleRef a = CFBundleCreate(kCFAllocatorDefault, inFolder(QStringLiteral("A.bundle")));
  CFBundleRef b = CFBundleCreate(kCFAllocatorDefault, inFolder(QStringLiteral("B.bundle")));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  {
    // The inner block ends the description's life before the last count is checked.
    TPlugDescription d;
    d.setComponent(a);
    EXPECT_EQ(CFGetRetainCount(a), 2);
    d.setComponent(a);
    EXPECT_EQ(CFGetRetainCount(a), 2) << "the same bundle again";
    d.setComponent(b);
    EXPECT_EQ(CFGetRetainCount(a), 1) << "the bundle before is given back";
    EXPECT_EQ(CFGetRetainCount(b), 2);
    EXPECT_EQ(d.component(), b);
  }
  EXPECT_EQ(CFGetRetainCount(b), 1) << "the description gives its bundle back";
  CFRelease(a);
  CFRelease(b);
}
