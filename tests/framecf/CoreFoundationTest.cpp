// The CoreFoundation and Core services stand-ins: UUIDs, property lists, bundles, plug-in
// bookkeeping, folders, file information, the system version and atomic counters.
#include "platform/cf/CFBundle.h"
#include "platform/cf/CFPlugIn.h"
#include "platform/cf/CFUUID.h"
#include "platform/cf/CoreServices.h"
#include "platform/cf/PropertyList.h"

#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

TEST(CFUUID, BytesFollowTheTextForm)
{
  const QUuid text(QStringLiteral("{0958ECA1-6709-4267-9696-33D56FEC4F6A}"));
  // The bytes stand in the order of the text, whatever the machine's byte order: the first group
  // 0958ECA1 gives 09 58 EC A1. That is why a plain memcmp with the table below is enough.
  const CFUUIDBytes bytes = bytesFromUuid(text);
  const unsigned char expected[16] = {0x09, 0x58, 0xEC, 0xA1, 0x67, 0x09, 0x42, 0x67,
                                      0x96, 0x96, 0x33, 0xD5, 0x6F, 0xEC, 0x4F, 0x6A};
  EXPECT_EQ(std::memcmp(&bytes, expected, 16), 0);
  EXPECT_EQ(uuidFromBytes(bytes), text);
  // The same value given group by group as numbers; the last argument carries the whole 12-digit
  // group.
  EXPECT_TRUE(bytes == makeUUIDBytes(0x0958ECA1, 0x6709, 0x4267, 0x9696, 0x33D56FEC4F6A));

  CFUUIDRef a = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, bytes);
  CFUUIDRef b = CFUUIDCreateFromString(kCFAllocatorDefault, QStringLiteral("0958ECA1-6709-4267-9696-33D56FEC4F6A"));
  CFUUIDRef c = CFUUIDCreate(kCFAllocatorDefault);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(CFEqual(a, b));
  EXPECT_FALSE(CFEqual(a, c));
  EXPECT_FALSE(CFEqual(a, nullptr));
  EXPECT_EQ(CFUUIDCreateFromString(kCFAllocatorDefault, QStringLiteral("not a uuid")), nullptr);
  // Create hands over one reference. The retain makes it two, so a needs two releases below while
  // b and c need one each.
  EXPECT_EQ(CFGetRetainCount(a), 1);
  CFRetain(a);
  EXPECT_EQ(CFGetRetainCount(a), 2);
  CFRelease(a);
  CFRelease(a);
  CFRelease(b);
  CFRelease(c);
  // Releasing null has to be accepted; there is no value to check, the test only has to get past
  // this line.
  CFRelease(nullptr);
}

TEST(PropertyList, ReadsTheValuesOfABundleDescription)
{
  // One entry for each kind of value the reader turns into a QVariant, with an array of mixed
  // types and a nested dictionary among them.
  const QByteArray xml = R"(<?xml version="1.0"?>
<plist version="1.0"><dict>
  <key>CFBundleIdentifier</key><string>com.example.x</string>
  <key>Count</key><integer>42</integer>
  <key>Ratio</key><real>0.5</real>
  <key>On</key><true/>
  <key>Off</key><false/>
  <key>List</key><array><string>a</string><integer>1</integer></array>
  <key>Nested</key><dict><key>k</key><string>v</string></dict>
  <key>Data</key><data>AAEC</data>
</dict></plist>)";
  QString error;
  const QVariantMap map = parsePropertyList(xml, &error).toMap();
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  EXPECT_EQ(map.value(QStringLiteral("CFBundleIdentifier")).toString(), QStringLiteral("com.example.x"));
  EXPECT_EQ(map.value(QStringLiteral("Count")).toLongLong(), 42);
  EXPECT_EQ(map.value(QStringLiteral("Ratio")).toDouble(), 0.5);
  EXPECT_TRUE(map.value(QStringLiteral("On")).toBool());
  EXPECT_FALSE(map.value(QStringLiteral("Off")).toBool());
  EXPECT_EQ(map.value(QStringLiteral("List")).toList().size(), 2);
  EXPECT_EQ(map.value(QStringLiteral("Nested")).toMap().value(QStringLiteral("k")).toString(), QStringLiteral("v"));
  // The data element's text is base64, so its four characters give three bytes.
  EXPECT_EQ(map.value(QStringLiteral("Data")).toByteArray(), QByteArray::fromHex("000102"));
}

TEST(PropertyList, RefusesWhatIsNoPropertyList)
{
  // 200 arrays opened inside each other and none closed: the reader has to come back with an error
  // instead of exhausting the stack.
  QByteArray deep = "<plist>";
  for (int i = 0; i < 200; ++i)
    deep += "<array>";
  // Each text breaks one rule: no content, a wrong root, a value without a key, a key without a
  // value, an integer that is no number, tags that do not match, an unknown element, and the deep
  // nesting from above.
  const QByteArray cases[] = {
      "",
      "<html/>",
      "<plist><dict><string>no key</string></dict></plist>",
      "<plist><dict><key>k</key></dict></plist>",
      "<plist><integer>x</integer></plist>",
      "<plist><dict><key>k</key><string>unclosed</dict></plist>",
      "<plist><blob/></plist>",
      deep,
  };
  for (const QByteArray& xml : cases) {
    QString error;
    // A refusal shows in two ways, an invalid QVariant and a filled error text. Cutting the text
    // to 60 bytes keeps the failure message of the deep case short.
    EXPECT_FALSE(parsePropertyList(xml, &error).isValid()) << xml.left(60).toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
  // The error argument may be left out; the invalid result alone then tells of the failure.
  EXPECT_FALSE(readPropertyList(QStringLiteral("/nonexistent/Info.plist")).isValid());
}

TEST(PropertyList, ABundleDescriptionThatIsNoFileIsRefusedInWords)
{
  QTemporaryDir dir;
  // A bundle description is at most 1 MiB.
  for (const SpecialFile& special :
       makeSpecialFiles(dir.path(), QStringLiteral("Info"), QStringLiteral(".plist"), 1 << 20)) {
    QString error;
    EXPECT_FALSE(readPropertyList(special.path, &error).isValid()) << special.what;
    EXPECT_EQ(error, special.path + QLatin1Char(' ') + special.says) << special.what;
  }
}

TEST(CFBundle, TheBuiltBundleIsKnownByItsIdentifier)
{
  const QString path = qEnvironmentVariable("TOVRA_BUNDLE_DIR");
  // This ends the test at once when the variable is not set, since every later check depends on
  // the path.
  ASSERT_FALSE(path.isEmpty());
  CFBundleRef bundle = CFBundleCreate(kCFAllocatorDefault, path);
  ASSERT_NE(bundle, nullptr);
  // The added "/." spells the same folder differently, so bundles must be matched by the resolved
  // folder and not by the text of the path. The second Create still counts as a reference, which
  // is why there are two releases at the end.
  CFBundleRef again = CFBundleCreate(kCFAllocatorDefault, path + QStringLiteral("/."));
  EXPECT_EQ(again, bundle) << "one bundle per folder";
  // Kept as a string of the test's own, because it is used once more after the bundle has been
  // released.
  const QString id = CFBundleGetIdentifier(bundle);
  EXPECT_EQ(id, QStringLiteral("com.corvane.mixorra2.tovra4kplixeditor"));
  EXPECT_EQ(CFBundleGetBundleWithIdentifier(id), bundle);
  // The bundle reports resolved paths, so the expected ones are built from the canonical path and
  // not from the variable's text, which may contain links or dots.
  const QString canonical = QDir(path).canonicalPath();
  EXPECT_EQ(CFBundleGetBundlePath(bundle), canonical);
  EXPECT_EQ(CFBundleCopyResourcesDirectoryPath(bundle), canonical + QStringLiteral("/Contents/Resources"));
  EXPECT_EQ(CFBundleCopyExecutablePath(bundle), canonical + QStringLiteral("/Contents/Linux/tovra4kplixeditor.so"));
  EXPECT_TRUE(QFile::exists(CFBundleCopyExecutablePath(bundle)));
  const QVariantMap factories =
      CFBundleGetValueForInfoDictionaryKey(bundle, QStringLiteral("CFPlugInFactories")).toMap();
  ASSERT_EQ(factories.size(), 1);
  EXPECT_EQ(factories.first().toString(), QStringLiteral("MyFactoryFunction"));
  const QVariantMap types = CFBundleGetValueForInfoDictionaryKey(bundle, QStringLiteral("CFPlugInTypes")).toMap();
  EXPECT_EQ(types.size(), 2) << "the outer component's type and the editor page's";
  CFRelease(again);
  CFRelease(bundle);
  EXPECT_EQ(CFBundleGetBundleWithIdentifier(id), nullptr) << "the last release forgets the bundle";
  // The reason argument is optional: the same refusal is tried without it and then with it.
  EXPECT_EQ(CFBundleCreate(kCFAllocatorDefault, QStringLiteral("/nonexistent")), nullptr);
  QString why;
  EXPECT_EQ(CFBundleCreate(kCFAllocatorDefault, QStringLiteral("/nonexistent"), &why), nullptr);
  EXPECT_EQ(why, QStringLiteral("no plug-in bundle at /nonexistent"));
  EXPECT_FALSE(CFBundleGetMainBundle()->path.isEmpty());
}

TEST(CFBundle, ABundleWithoutModuleDoesNotLoad)
{
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("x.bundle/Contents"))));
  QFile info(dir.filePath(QStringLiteral("x.bundle/Contents/Info.plist")));
  ASSERT_TRUE(info.open(QIODevice::WriteOnly));
  // The description itself is readable, so the bundle is created. Only the executable's name is
  // refused, because it would lead out of the bundle, and that shows first as an empty path and
  // then as a failed load.
  info.write("<plist><dict><key>CFBundleIdentifier</key><string>com.example.x</string>"
             "<key>CFBundleExecutable</key><string>../../evil</string></dict></plist>");
  info.close();
  CFBundleRef bundle = CFBundleCreate(kCFAllocatorDefault, dir.filePath(QStringLiteral("x.bundle")));
  ASSERT_NE(bundle, nullptr);
  EXPECT_TRUE(CFBundleCopyExecutablePath(bundle).isEmpty()) << "no module outside the bundle";
  QString error;
  EXPECT_FALSE(CFBundleLoadExecutable(bundle, &error));
  EXPECT_EQ(error.toStdString(),
            "its Info.plist names the executable \"../../evil\", which is not a file name inside the bundle");
  // Without a loaded module there is no function to find, and the lookup answers null.
  EXPECT_EQ(CFBundleGetFunctionPointerForName(bundle, "MyFactoryFunction"), nullptr);
  CFRelease(bundle);
}

// A folder whose description cannot be read gives no bundle, and says why in words of its case.
TEST(CFBundle, AFolderWithoutAReadableDescriptionSaysWhy)
{
  const struct {
    const char* what;
    const char* info;  // null: no Info.plist; "/": a folder in its place
    const char* why;  // after "the bundle at DIR has no readable Info.plist: "
  } cases[] = {
      {"missing", nullptr, "it does not exist"},
      {"a folder", "/", "it is not a file: it is a folder"},
      {"empty", "", "it is empty"},
      {"only blanks", " \n\t", "it is empty"},
      {"damaged", "<plist><dict><key>x</key><string>y</dict></plist>",
       "it is not a well-formed property list (Opening and ending tag mismatch)"},
      {"a string at its top", "<plist><string>x</string></plist>", "its top value is not a dictionary"},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString folder = dir.filePath(QString::fromLatin1(c.what));
    const QString info = folder + QStringLiteral("/Contents/Info.plist");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Contents")));
    // A folder is made under the name Info.plist itself. With a null info neither branch runs and
    // only Contents exists; with "" the second branch leaves a file of zero bytes.
    if (c.info && QByteArray(c.info) == "/") {
      ASSERT_TRUE(QDir().mkpath(info));
    } else if (c.info) {
      QFile file(info);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.info);
    }
    QString why;
    EXPECT_EQ(CFBundleCreate(kCFAllocatorDefault, folder, &why), nullptr) << c.what;
    EXPECT_EQ(why.toStdString(), QStringLiteral("the bundle at %1 has no readable Info.plist: %2")
                                     .arg(folder, QLatin1String(c.why))
                                     .toStdString())
        << c.what;
  }
}

TEST(CFPlugIn, InstanceBookkeepingPerFactory)
{
  // A new UUID starts at zero whatever other tests have counted for their factories.
  CFUUIDRef f = CFUUIDCreate(kCFAllocatorDefault);
  EXPECT_EQ(CFPlugInInstanceCountForFactory(f), 0);
  CFPlugInAddInstanceForFactory(f);
  CFPlugInAddInstanceForFactory(f);
  EXPECT_EQ(CFPlugInInstanceCountForFactory(f), 2);
  CFPlugInRemoveInstanceForFactory(f);
  CFPlugInRemoveInstanceForFactory(f);
  // One removal more than there were additions: the count goes 2, 1, 0 and stays at 0 instead of
  // going negative.
  CFPlugInRemoveInstanceForFactory(f);
  EXPECT_EQ(CFPlugInInstanceCountForFactory(f), 0);
  CFUUIDRef type = CFUUIDCreate(kCFAllocatorDefault);
  EXPECT_EQ(CFPlugInInstanceCreate(kCFAllocatorDefault, f, type), nullptr) << "no bundle offers that factory";
  EXPECT_EQ(CFPlugInInstanceCreate(kCFAllocatorDefault, nullptr, type), nullptr);
  CFRelease(type);
  CFRelease(f);
}

TEST(CoreServices, FoldersAndFileInformation)
{
  QTemporaryDir dir;
  // The variable names a folder that does not exist yet, so that the call without the create flag
  // can fail before the next one makes it. It holds for the whole process and is therefore unset
  // after the last lookup.
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
  FSRef folder;
  EXPECT_EQ(FSFindFolder(kLocalDomain, kApplicationSupportFolderType, false, &folder), fnfErr)
      << "not made unless asked";
  EXPECT_EQ(FSFindFolder(kLocalDomain, kApplicationSupportFolderType, true, &folder), noErr);
  EXPECT_EQ(folder.path, dir.filePath(QStringLiteral("data")));
  EXPECT_TRUE(QDir(folder.path).exists());
  EXPECT_EQ(FSFindFolder(kUserDomain, fourCharCode("pref"), true, &folder), fnfErr);
  EXPECT_EQ(FSFindFolder(kLocalDomain, kApplicationSupportFolderType, true, nullptr), paramErr);
  qunsetenv("XDG_DATA_HOME");

  const QString file = dir.filePath(QStringLiteral("doc.Tovra"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  FInfo info;
  // A value other than zero beforehand shows that the call really clears the field and does not
  // just leave it alone.
  info.fdType = 1;
  EXPECT_EQ(FSpGetFInfo(FSRef{file}, &info), noErr);
  EXPECT_EQ(info.fdType, 0u);
  // Setting a creator code reports success, yet nothing is stored: reading it back gives 0. Only a
  // file that does not exist makes the call fail.
  info.fdCreator = fourCharCode("!Qvr");
  EXPECT_EQ(FSpSetFInfo(FSRef{file}, info), noErr);
  EXPECT_EQ(FSpGetFInfo(FSRef{file}, &info), noErr);
  EXPECT_EQ(info.fdCreator, 0u) << "no creator codes on this system";
  EXPECT_EQ(FSpSetFInfo(FSRef{dir.filePath(QStringLiteral("none"))}, info), fnfErr);
}

TEST(CoreServices, SystemVersionAndAtomicCounters)
{
  SInt32 version = 0;
  EXPECT_EQ(Gestalt(gestaltSystemVersion, &version), noErr);
  EXPECT_GE(version, 0x1030);
  EXPECT_EQ(Gestalt(fourCharCode("xxxx"), &version), gestaltUndefSelectorErr);
  EXPECT_EQ(Gestalt(gestaltSystemVersion, nullptr), paramErr);

  SInt32 value = 0;
  // The result is the value after the addition: 0 + 1 = 1, adding 0 just reads 1, and 1 - 3 = -2.
  EXPECT_EQ(OTAtomicAdd32(1, &value), 1);
  EXPECT_EQ(OTAtomicAdd32(0, &value), 1);
  EXPECT_EQ(OTAtomicAdd32(-3, &value), -2);
  value = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 10000; ++i)
        OTAtomicAdd32(1, &value);
    });
  // All threads are joined before the value is read. Four threads with 10000 additions each must
  // give exactly 40000; one lost update would leave less.
  for (auto& t : threads)
    t.join();
  EXPECT_EQ(value, 40000);
}
