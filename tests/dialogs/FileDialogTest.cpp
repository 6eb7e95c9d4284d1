// The toolkit's file dialog as the editor opens it: every column of its list shows whole (the date
// of a file is not cut), the name column takes what is left, and the answer is the file picked.
#include "KernelLayer/dialogs/UserDialogs.h"
#include "support/RunUntil.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

struct ColumnLook {
  bool seen = false;
  bool rowsShown = false;
  QList<int> cut;  // the columns narrower than their contents or running past the list
};

// Looks at the file dialog once it is up and its folder's row is listed, then answers it.
void lookAtNextFileDialog(ColumnLook& look, const QString& pick)
{
  QTimer::singleShot(0, [&look, pick] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog)
      return;
    look.seen = true;
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (list) {
      look.rowsShown = runUntil([&] { return list->model() && list->model()->rowCount(list->rootIndex()) > 0; });
      QHeaderView* header = list->header();
      // What a cell needs beside its text: the style's text margin on both sides.
      const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
      const auto cutColumns = [&] {
        QList<int> cut;
        const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
        for (int column = 0; column < header->count(); ++column) {
          if (header->isSectionHidden(column))
            continue;
          const QString text = first.siblingAtColumn(column).data().toString();
          const int needed = list->fontMetrics().horizontalAdvance(text) + margins;
          const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
          if (header->sectionSize(column) < needed || right > list->viewport()->width())
            cut << column;
        }
        return cut;
      };
      // The file's size and date arrive from the toolkit's file information thread, and the list
      // fits its columns to them in its next layout: the look waits for both.
      runUntil([&] { return cutColumns().isEmpty(); });
      look.cut = cutColumns();
    }
    if (pick.isEmpty())
      dialog->reject();
    else {
      if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(pick).fileName());
      static_cast<QDialog*>(dialog)->accept();
    }
  });
}

}  // namespace

TEST(FileDialog, EveryColumnOfTheListShowsWholeAndThePickedFileIsTheAnswer)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("studio-session-of-the-evening.Tovra"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  NS_Utilities::TUserDialogs& dialogs = NS_Utilities::userDialogs();
  const QString filter = QStringLiteral("Editor File( *.Tovra)");
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "save" : "open");
    ColumnLook look;
    lookAtNextFileDialog(look, file);
    QString selected = filter;
    const QString answer = save ? dialogs.saveFileName(dir.path(), filter, QStringLiteral("Save"), &selected)
                                : dialogs.openFileName(dir.path(), filter, QStringLiteral("Open"), &selected);
    ASSERT_TRUE(look.seen);
    EXPECT_TRUE(look.rowsShown);
    EXPECT_TRUE(look.cut.isEmpty()) << "cut columns: " << look.cut.size() << ", the first " << look.cut.value(0);
    EXPECT_EQ(answer, file);
    EXPECT_EQ(selected, filter);
  }
  // Cancelled: an empty answer.
  ColumnLook look;
  lookAtNextFileDialog(look, QString());
  QString selected;
  EXPECT_TRUE(dialogs.openFileName(dir.path(), filter, QStringLiteral("Open"), &selected).isEmpty());
  EXPECT_TRUE(look.seen);
}
