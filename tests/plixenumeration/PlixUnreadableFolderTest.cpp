// Folders the user may not read: a bundle that may not be read contributes nothing and the others
// are still listed; a plug-in folder that may not be read ends its walk as one that is empty. Run
// as root, the walk's file access is that of an unprivileged user (the thread's file-system user),
// as permission bits do not keep root out.
#include "PlixFolderFixture.h"

#include "PlixPluginWrapper/PlixFolderWalk.h"

#include "support/UnprivilegedFileAccess.h"

#include <QUuid>

#include <unistd.h>

namespace {

bool readable(const QString& folder)
{
  return !QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

}  // namespace

TEST_F(PlixFolderTest, WhatMayNotBeReadIsLeftOutAndTheRestListed)
{
  makePlugInFolder();
  // Every folder on the way may be searched by anyone.
  for (QString folder = plugInFolder(); folder.startsWith(root()); folder = QFileInfo(folder).path())
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                      QFileDevice::ExeGroup);
  makeBundle(QStringLiteral("Locked.bundle"), plist(keysArray({QUuid::createUuid().toString() + ";Locked;2;"})));
  makeBundle(QStringLiteral("Open.bundle"), plist(keysArray({QUuid::createUuid().toString() + ";Open;2;"})));
  const QString locked = inFolder(QStringLiteral("Locked.bundle"));
  QFile::setPermissions(locked, QFileDevice::Permissions());
  {
    UnprivilegedFileAccess user;
    if (!readable(plugInFolder()))
      GTEST_SKIP() << "the temporary folder cannot be reached by an unprivileged user";
    ASSERT_NE(EnumPlixPlugins(m_list), nullptr);
    ASSERT_EQ(m_list->size(), 1u);
    EXPECT_EQ(m_list->front()->name(), QStringLiteral("Open"));
    DisposeEnumPlixPlugins(m_list);
  }
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // Now the plug-in folder itself may be searched but not read.
  QFile::setPermissions(plugInFolder(), QFileDevice::ExeOwner | QFileDevice::ExeOther | QFileDevice::ExeGroup |
                                            QFileDevice::WriteOwner);
  {
    UnprivilegedFileAccess user;
    FSIterateContainerGlobals walk;
    walk.whichInfo = kFSCatInfoNodeFlags;
    walk.maxLevels = 1;
    walk.ref.path = plugInFolder();
    FSIterateContainerLevel(&walk);
    EXPECT_EQ(walk.result, noErr) << "a folder that may not be read ends its walk as an empty one";
    EXPECT_EQ(walk.list, nullptr);
    EXPECT_EQ(EnumPlixPlugins(m_list), nullptr);
  }
  QFile::setPermissions(plugInFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
