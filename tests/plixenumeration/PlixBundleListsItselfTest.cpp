// The built bundle in a plug-in folder, as a host-side tool meets it: the tool loads the bundle,
// takes EnumPlixPlugins, DisposeEnumPlixPlugins and LoadPlixComponent by name, and the bundle lists
// itself with what its description holds; the component it makes connects as the host connects it
// and gives its session. A bundle beside it without its module is listed and makes no component.
#include "PlixFolderFixture.h"

#include "platform/cf/PropertyList.h"

#include <QProcess>
#include <QUuid>

TEST_F(PlixFolderTest, TheBuiltBundleListsItselfAndItsComponentConnects)
{
  const QString bundle = QDir(qEnvironmentVariable("TOVRA_BUNDLE_DIR")).canonicalPath();
  ASSERT_FALSE(bundle.isEmpty());
  makePlugInFolder();
  ASSERT_TRUE(QFile::link(bundle, inFolder(QStringLiteral("Tovra4000.bundle"))));
  const QUuid moduleless = QUuid::createUuid();
  makeBundle(QStringLiteral("Moduleless.bundle"), modulelessPlist(moduleless, "Moduleless"));

  // One line per entry of the description's array: class identifier, name, type, icon address.
  const QVariantList keys =
      readPropertyList(bundle + QStringLiteral("/Contents/Info.plist")).toMap().value("MIXORRA2_KEYS").toList();
  ASSERT_FALSE(keys.isEmpty());
  QStringList expected;
  QStringList names;
  for (const QVariant& key : keys) {
    QStringList fields = key.toString().split(QLatin1Char(';'));
    while (fields.size() < 4)
      fields.append(QString());
    expected << QStringList{QUuid::fromString(fields[0]).toString(), fields[1],
                            QString::number(fields[2].toUInt(nullptr, 16), 16), fields[3], bundle}
                    .join(QLatin1Char('|'));
    names << fields[1];
  }
  expected << QStringList{moduleless.toString(), "Moduleless", "2", "",
                          QDir(inFolder(QStringLiteral("Moduleless.bundle"))).canonicalPath()}
                  .join(QLatin1Char('|'));

  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), qEnvironmentVariable("XDG_DATA_HOME"));
  tool.setProcessEnvironment(environment);
  tool.start(QStringLiteral(TOVRA_PLIX_LISTER), {bundle});
  ASSERT_TRUE(tool.waitForFinished(180000)) << "the tool did not end";
  const QString err = QString::fromLocal8Bit(tool.readAllStandardError());
  const QStringList lines =
      QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit) << qPrintable(err);
  EXPECT_EQ(tool.exitCode(), 0) << qPrintable(lines.join('\n')) << qPrintable(err);
  ASSERT_GE(lines.size(), expected.size()) << qPrintable(lines.join('\n')) << qPrintable(err);
  // The folder's items in name order: Moduleless before Tovra4000.
  QStringList listed = lines.mid(0, expected.size());
  std::rotate(expected.begin(), expected.end() - 1, expected.end());
  EXPECT_EQ(listed, expected);
  QStringList made;
  made << QStringLiteral("load Moduleless: the editor could not do it");
  for (const QString& name : names)
    made << QStringLiteral("connect %1: connected").arg(name) << QStringLiteral("session %1: ").arg(name);
  made << QStringLiteral("disposed");
  const QStringList rest = lines.mid(expected.size());
  ASSERT_EQ(rest.size(), made.size()) << qPrintable(lines.join('\n')) << qPrintable(err);
  for (qsizetype i = 0; i < made.size(); ++i)
    EXPECT_TRUE(rest[i].startsWith(made[i])) << qPrintable(rest[i]) << " / " << qPrintable(made[i]);
}
