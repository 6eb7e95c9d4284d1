// The flat walk of a folder's own items: one step at a time in name order, folders (and links to
// folders) flagged, the end said with the last item and again after it, and what cannot be walked
// refused with its code; the file addresses the walk's callers make of its items.
#include "platform/cf/FolderIterator.h"
#include "platform/cf/CFURL.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Opening for writing creates the file empty, and the QFile closes it when it goes out of scope.
// The assertion returns from this helper alone, so a failed open marks the test failed while its
// caller runs on.
void touch(const QString& path)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(FolderIterator, OneItemAStepInNameOrderWithTheFoldersFlagged)
{
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("b folder/inner"))));
  touch(dir.filePath(QStringLiteral("a file")));
  touch(dir.filePath(QStringLiteral(".hidden")));
  // Two levels down, so a walk that went below the top folder would give more than the five names
  // expected.
  touch(dir.filePath(QStringLiteral("b folder/inner/deep")));
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("b folder")), dir.filePath(QStringLiteral("c link"))));
  // The target is never made: the link must still be given as an item, but not flagged as a
  // folder.
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(QStringLiteral("d dangling"))));

  FSIterator iterator = nullptr;
  ASSERT_EQ(FSOpenIterator(FSRef{dir.path()}, kFSIterateFlat, &iterator), noErr);
  // The items were made in another order than this one, so the order of making cannot pass for
  // name order; the dot sorts before the letters.
  const struct {
    const char* name;
    bool folder;
  } expected[] = {{".hidden", false}, {"a file", false}, {"b folder", true}, {"c link", true}, {"d dangling", false}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    // The count and the changed flag start at values the call must overwrite, so an output left
    // untouched fails the checks below.
    ItemCount count = 9;
    bool changed = true;
    FSCatalogInfo info;
    FSRef ref;
    const OSErr result = FSGetCatalogInfoBulk(iterator, 1, &count, &changed, kFSCatInfoNodeFlags, &info, &ref);
    // With five items, steps 0 to 3 return noErr and step 4 returns errFSNoMoreItems with a count
    // of 1, so a caller has to use the item before it stops on the code.
    EXPECT_EQ(result, i + 1 < std::size(expected) ? OSErr(noErr) : errFSNoMoreItems) << expected[i].name;
    ASSERT_EQ(count, 1u) << expected[i].name;
    EXPECT_FALSE(changed);
    EXPECT_EQ(ref.path, dir.filePath(QString::fromUtf8(expected[i].name)));
    EXPECT_EQ((info.nodeFlags & kFSNodeIsDirectoryMask) != 0, expected[i].folder) << expected[i].name;
  }
  // Past the end the count is what tells this call from the last step: the same code, but 0 items.
  // The outputs passed as null are accepted here.
  ItemCount count = 9;
  EXPECT_EQ(FSGetCatalogInfoBulk(iterator, 1, &count, nullptr, kFSCatInfoNodeFlags, nullptr, nullptr),
            errFSNoMoreItems);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(FSCloseIterator(iterator), noErr);
}

TEST(FolderIterator, WhatCannotBeWalkedIsRefusedWithItsCode)
{
  QTemporaryDir dir;
  touch(dir.filePath(QStringLiteral("file")));
  const struct {
    const char* what;
    QString path;
    FSIteratorFlags flags;
    OSErr result;
  } cases[] = {
      {"nothing there", dir.filePath(QStringLiteral("missing")), kFSIterateFlat, fnfErr},
      {"an empty reference", QString(), kFSIterateFlat, fnfErr},
      {"a file", dir.filePath(QStringLiteral("file")), kFSIterateFlat, errFSNotAFolder},
      {"a walk into subfolders", dir.path(), 1, paramErr},
  };
  for (const auto& c : cases) {
    // Starts as a non-null value, its own address, so the null check below shows that a refused
    // open clears it.
    FSIterator iterator = reinterpret_cast<FSIterator>(&iterator);
    EXPECT_EQ(FSOpenIterator(FSRef{c.path}, c.flags, &iterator), c.result) << c.what;
    EXPECT_EQ(iterator, nullptr) << c.what;
  }
  EXPECT_EQ(FSOpenIterator(FSRef{dir.path()}, kFSIterateFlat, nullptr), paramErr);
  EXPECT_EQ(FSCloseIterator(nullptr), paramErr);
  ItemCount count = 0;
  EXPECT_EQ(FSGetCatalogInfoBulk(nullptr, 1, &count, nullptr, kFSCatInfoNone, nullptr, nullptr), paramErr);
}

TEST(CFURL, TheAddressesOfTheWalksItems)
{
  // Only the last dot of the last name starts an extension: "v1.5 Comp.bundle" keeps its "1.5", a
  // leading dot starts none, and the dot in "p.d" belongs to a folder.
  const struct {
    const char* path;
    const char* withoutExtension;
  } cases[] = {
      {"/p/Two.bundle", "/p/Two"},  {"/p/v1.5 Comp.bundle", "/p/v1.5 Comp"}, {"/p/NoExtension", "/p/NoExtension"},
      {"/p/.hidden", "/p/.hidden"}, {"/p.d/Zürich", "/p.d/Zürich"},
  };
  for (const auto& c : cases) {
    CFURLRef url = CFURLCreateFromFSRef(kCFAllocatorDefault, FSRef{QString::fromUtf8(c.path)});
    CFURLRef stripped = CFURLCreateCopyDeletingPathExtension(kCFAllocatorDefault, url);
    CFStringRef path = CFURLCopyFileSystemPath(stripped, kCFURLPOSIXPathStyle);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(QString::fromStdU16String(path->text), QString::fromUtf8(c.withoutExtension)) << c.path;
    // The path and both addresses are references of the test's own, released once in each pass.
    CFRelease(path);
    CFRelease(stripped);
    CFRelease(url);
  }
  CFURLRef base = CFURLCreateFromFSRef(kCFAllocatorDefault, FSRef{QStringLiteral("/data")});
  // One call may append several names, and the folder flag is taken from the argument, since
  // nothing exists at that path.
  CFURLRef folder = CFURLCreateCopyAppendingPathComponent(kCFAllocatorDefault, base, QStringLiteral("A/B/C"), true);
  EXPECT_EQ(CFURLGetPath(folder), QStringLiteral("/data/A/B/C"));
  EXPECT_TRUE(folder->isDirectory);
  FSRef ref;
  EXPECT_FALSE(CFURLGetFSRef(folder, &ref)) << "nothing is there";
  EXPECT_EQ(CFURLCreateFromFSRef(kCFAllocatorDefault, FSRef{}), nullptr);
  EXPECT_EQ(CFURLCreateCopyAppendingPathComponent(kCFAllocatorDefault, nullptr, QStringLiteral("x"), false), nullptr);
  CFRelease(folder);
  CFRelease(base);
}
