// A host plug-in folder in a temporary folder: the Application Support folder (the XDG data
// folder) is pointed there while the fixture lives, and bundles, files and folders are made in it.
#pragma once

#include "PlixPluginWrapper/PlixEnumeration.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

class PlixFolderTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_root.isValid());
    m_hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    m_data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("data"))));
  }
  void TearDown() override
  {
    DisposeEnumPlixPlugins(m_list);
    if (m_hadData)
      qputenv("XDG_DATA_HOME", m_data);
    else
      qunsetenv("XDG_DATA_HOME");
  }

  QString root() const { return m_root.path(); }
  // Where the host keeps its plug-ins: Corvane/MIXORRA2/Plugins in the Application Support folder.
  QString plugInFolder() const { return m_root.filePath(QStringLiteral("data/Corvane/MIXORRA2/Plugins")); }
  QString inFolder(const QString& name) const { return plugInFolder() + QLatin1Char('/') + name; }
  void makePlugInFolder() { ASSERT_TRUE(QDir().mkpath(plugInFolder())); }
  void makePlugInFile()
  {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(plugInFolder()).path()));
    writeFile(plugInFolder(), "no folder");
  }
  // Bundles whose entries have none of the listed type bits, or no keys at all.
  void makeUnlistedBundles()
  {
    makePlugInFolder();
    makeBundle(QStringLiteral("Eight.bundle"),
               plist(keysArray({QStringLiteral("{00000000-0000-0000-0000-000000000008};Eight;8;")})));
    makeBundle(QStringLiteral("Keyless.bundle"), plist(keyString("CFBundleName", QStringLiteral("Keyless"))));
  }

  static QByteArray plist(const QByteArray& body)
  {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
           "</dict>\n</plist>\n";
  }
  static QByteArray keyString(const char* key, const QString& value)
  {
    return "<key>" + QByteArray(key) + "</key><string>" + value.toUtf8() + "</string>\n";
  }
  static QByteArray keysArray(const QStringList& entries)
  {
    QByteArray text = "<key>MIXORRA2_KEYS</key>\n<array>\n";
    for (const QString& entry : entries)
      text += "<string>" + entry.toUtf8() + "</string>\n";
    return text + "</array>\n";
  }
  // The description of a bundle whose factory's module is not there: one entry of type 2, the
  // factory's identifier its class identifier.
  static QByteArray modulelessPlist(const QUuid& factory, const QString& name)
  {
    return plist("<key>CFBundleExecutable</key><string>absent</string>\n<key>CFPlugInFactories</key><dict><key>" +
                 factory.toString(QUuid::WithoutBraces).toLatin1() + "</key><string>Factory</string></dict>\n" +
                 keysArray({factory.toString() + QLatin1Char(';') + name + QStringLiteral(";2;")}));
  }
  // A bundle folder (under the plug-in folder) with the given Info.plist text.
  void makeBundle(const QString& name, const QByteArray& info)
  {
    ASSERT_TRUE(QDir().mkpath(inFolder(name) + QStringLiteral("/Contents")));
    writeFile(inFolder(name) + QStringLiteral("/Contents/Info.plist"), info);
  }
  static void writeFile(const QString& path, const QByteArray& bytes)
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  std::list<TPlugDescription*>* m_list = nullptr;

private:
  QTemporaryDir m_root;
  bool m_hadData = false;
  QByteArray m_data;
};
