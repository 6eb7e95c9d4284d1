// The manual's table of menus and keys (doc/manual/10-menus.md) names every entry of the menus the
// page builds in a host window, with its keys, and no entry that the menus do not have.
#include "PageFixtures.h"
#include "support/PageRect.h"

#include <QFile>
#include <QKeySequence>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString plain(QString text)
{
  return text.remove(QLatin1Char('&'));
}

// "Menu | Entry | Key" for each row of the chapter's table.
QStringList tableRows(const QString& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {QStringLiteral("cannot read ") + path};
  QStringList rows;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    const QStringList cells = line.split(QLatin1Char('|'));
    if (!line.startsWith(QLatin1Char('|')) || cells.size() < 5)
      continue;
    const QString menu = cells[1].trimmed();
    if (menu == QStringLiteral("Menu") || menu.startsWith(QLatin1Char('-')))
      continue;
    rows << menu + QStringLiteral(" | ") + cells[2].trimmed() + QStringLiteral(" | ") + cells[3].trimmed();
  }
  return rows;
}

// An entry's keys as the table names them: "Ctrl+Y or Ctrl+Shift+Z".
QString keysOf(const QAction* entry)
{
  QStringList keys;
  for (const QKeySequence& key : entry->shortcuts())
    keys << key.toString(QKeySequence::PortableText);
  return keys.join(QStringLiteral(" or "));
}

QStringList builtRows(QMenuBar* bar)
{
  QStringList rows;
  for (QAction* menu : bar->actions()) {
    if (!menu->menu())
      continue;
    for (QAction* entry : menu->menu()->actions())
      if (!entry->isSeparator())
        rows << plain(menu->text()) + QStringLiteral(" | ") + plain(entry->text()) + QStringLiteral(" | ") +
                    keysOf(entry);
  }
  return rows;
}

QStringList without(QStringList rows, const QStringList& others)
{
  rows.removeIf([&](const QString& row) { return others.contains(row); });
  return rows;
}

}  // namespace

TEST(ManualMenuTable, NamesEveryEntryOfTheMenusWithItsKey)
{
  ConnectedPage c;
  NativeHostWindow window;
  ASSERT_EQ(c.page->Activate(window.handle(), &kPageRect, false), S_OK);
  const QStringList built = builtRows(c.page->mainWindow()->menuBar());
  const QStringList table =
      tableRows(qEnvironmentVariable("TOVRA_SOURCE_DIR") + QStringLiteral("/doc/manual/10-menus.md"));
  ASSERT_FALSE(built.isEmpty());
  EXPECT_EQ(without(built, table), QStringList()) << "entries the manual's table leaves out";
  EXPECT_EQ(without(table, built), QStringList()) << "rows of the table that no menu has";
}
