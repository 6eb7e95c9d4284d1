// Bundles named with bytes that are no UTF-8 text (as a folder copied from another system holds
// them): each is listed, its bundle kept under its own bytes, a nameless entry named by its path
// with U+FFFD for each such byte.
#include "PlixFolderFixture.h"

#include "platform/files/NativeName.h"

#include <QUuid>

#include <sys/stat.h>

namespace {

QByteArray native(const QString& path)
{
  return QFile::encodeName(path);
}

bool putBytes(const QByteArray& path, const QByteArray& bytes)
{
  FILE* out = std::fopen(path.constData(), "wb");
  if (!out)
    return false;
  const bool whole = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out) == size_t(bytes.size());
  return std::fclose(out) == 0 && whole;
}

}  // namespace

TEST_F(PlixFolderTest, BundlesNamedWithBytesThatAreNoTextAreListedUnderTheirBytes)
{
  const struct {
    QByteArray folder;  // the bundle's name in the plug-in folder, as bytes
    QString name;  // the entry's name; empty: nameless
    QString shown;  // the description's name of a nameless entry, after the plug-in folder
  } cases[] = {
      {"caf\xe9.bundle", QString(), QStringLiteral("caf\uFFFD")},
      {"Kompressor \xfc\xfe.bundle", QStringLiteral("Kompressor"), QString()},
      {"half \xc3.bundle", QString(), QStringLiteral("half \uFFFD")},
      {"caf\xc3\xa9.bundle", QString(), QStringLiteral("caf\u00e9")},
  };
  makePlugInFolder();
  QList<QUuid> ids;
  for (const auto& c : cases) {
    const QUuid id = QUuid::createUuid();
    ids << id;
    const QByteArray bundle = native(plugInFolder()) + '/' + c.folder;
    ASSERT_EQ(::mkdir(bundle.constData(), 0755), 0);
    ASSERT_EQ(::mkdir((bundle + "/Contents").constData(), 0755), 0);
    ASSERT_TRUE(putBytes(bundle + "/Contents/Info.plist", modulelessPlist(id, c.name.isEmpty() ? QString() : c.name)));
  }
  ASSERT_NE(EnumPlixPlugins(m_list), nullptr);
  ASSERT_EQ(m_list->size(), std::size(cases)) << "every bundle is listed";
  const QByteArray folder = native(QDir(plugInFolder()).canonicalPath());
  for (const TPlugDescription* d : *m_list) {
    const qsizetype row = ids.indexOf(d->classId());
    ASSERT_GE(row, 0);
    const auto& c = cases[row];
    SCOPED_TRACE(c.folder.toStdString());
    EXPECT_EQ(nativeName(CFBundleGetBundlePath(d->component())), folder + '/' + c.folder) << "the bundle's own bytes";
    EXPECT_EQ(d->name(), c.name.isEmpty() ? plugInFolder() + QLatin1Char('/') + c.shown : c.name);
    EXPECT_EQ(d->type(), 2);
  }
}
