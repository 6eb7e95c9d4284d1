/*
 * Finds the contents list in a laid-out document, pairs its items with the chapter headings, and
 * writes or checks the page numbers they give. All three public functions start from items(),
 * which reads the list afresh from the text, so nothing is kept between calls. Pages come from the
 * current layout through pageOf(), so the page size and breaks must be settled before numbers are
 * written or compared. Writing numbers can itself move lines, which is why a caller may need to
 * lay out and number again.
 */
#include "ManualContents.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

namespace NS_ManualLayout {

namespace {

constexpr const char* kLeadIn = "Contents:";
constexpr QChar kTab = QLatin1Char('\t');

struct TItem {
  QTextBlock block;
  QString title;  // the item's text without its page number
  QString given;  // the page number it gives, empty for none
  QTextBlock chapter;  // the chapter's heading, invalid for none
};

// The page a block's first line stands on, from 1.
int pageOf(const QTextDocument& doc, const QTextBlock& block)
{
  const QTextLayout* layout = block.layout();
  // The block's rectangle can begin at the foot of one page while its first line has moved to the
  // next, so the line's own offset is added. pageAtY counts from 0.
  qreal y = doc.documentLayout()->blockBoundingRect(block).top();
  if (layout && layout->lineCount() > 0)
    y += layout->lineAt(0).y();
  return pageAtY(y) + 1;
}

QList<TItem> items(const QTextDocument& doc)
{
  QList<TItem> result;
  QTextBlock block = doc.begin();
  while (block.isValid() && !(block.textList() == nullptr && block.text().trimmed() == QLatin1String(kLeadIn)))
    block = block.next();
  if (!block.isValid())
    return result;
  for (block = block.next(); block.isValid() && block.textList(); block = block.next()) {
    TItem item;
    item.block = block;
    const QString text = block.text();
    // "Connecting the device", a tab and "7" give that title and the number "7"; without a tab the
    // whole text is the title.
    const qsizetype tab = text.indexOf(kTab);
    item.title = (tab < 0 ? text : text.left(tab)).trimmed();
    item.given = tab < 0 ? QString() : text.mid(tab + 1).trimmed();
    // itemNumber counts from 0, so the first item looks for "1. " and its title. The heading must
    // match exactly, number included, so moving an item in the list unlinks it from its chapter.
    const QString heading = QStringLiteral("%1. %2").arg(block.textList()->itemNumber(block) + 1).arg(item.title);
    for (QTextBlock h = doc.begin(); h.isValid(); h = h.next())
      if (h.blockFormat().headingLevel() == 1 && h.text().trimmed() == heading) {
        item.chapter = h;
        break;
      }
    result.append(item);
  }
  // A list that names no chapter at all is some other list.
  for (const TItem& item : result)
    if (item.chapter.isValid())
      return result;
  return {};
}

}  // namespace

void numberContents(QTextDocument& doc)
{
  for (const TItem& item : items(doc)) {
    if (!item.chapter.isValid())
      continue;
    const QString number = QString::number(pageOf(doc, item.chapter));
    // Leaving a correct item untouched makes a repeated call change nothing.
    if (item.given == number)
      continue;
    QTextCursor cursor(item.block);
    const QString text = item.block.text();
    const qsizetype tab = text.indexOf(kTab);
    // Selects from the tab to the end, so the old number is replaced: with the tab at 21 and a
    // length of 23, two characters go. Without a tab both ends meet and the insertion only
    // appends.
    cursor.setPosition(item.block.position() + int(tab < 0 ? text.size() : tab));
    cursor.setPosition(item.block.position() + int(text.size()), QTextCursor::KeepAnchor);
    cursor.insertText(QString(kTab) + number);
    // The number at the right edge of the text, whatever the item's indent.
    QTextBlockFormat format = item.block.blockFormat();
    // Tab positions count from the item's own left edge, so its indent is taken off: indent 1, an
    // indent width of 40 and no margin put the stop at kTextWidth - 42.
    const qreal indent = item.block.textList()->format().indent() * doc.indentWidth() + format.leftMargin();
    format.setTabPositions({QTextOption::Tab(kTextWidth - indent - 2, QTextOption::RightTab)});
    QTextCursor(item.block).setBlockFormat(format);
  }
}

QList<TLayoutFault> contentsFaults(const QTextDocument& doc)
{
  QList<TLayoutFault> faults;
  for (const TItem& item : items(doc)) {
    // The fault is filed under the item's own page, where the wrong number is seen, not under the
    // chapter's.
    const int page = pageOf(doc, item.block);
    if (!item.chapter.isValid()) {
      faults.append({page, QStringLiteral("the contents' item \"%1\" names no chapter").arg(item.title)});
      continue;
    }
    const int chapter = pageOf(doc, item.chapter);
    // Numbers are compared as text, so "07" does not pass for page 7.
    if (item.given.isEmpty())
      faults.append(
          {page, QStringLiteral("the contents' item \"%1\" gives no page number (its chapter starts on page %2)")
                     .arg(item.title)
                     .arg(chapter)});
    else if (item.given != QString::number(chapter))
      faults.append({page, QStringLiteral("the contents' item \"%1\" gives page %2, its chapter starts on page %3")
                               .arg(item.title, item.given)
                               .arg(chapter)});
  }
  return faults;
}

QList<TContentsItem> contentsItems(const QTextDocument& doc)
{
  QList<TContentsItem> result;
  for (const TItem& item : items(doc))
    if (item.chapter.isValid())
      result.append({item.block, item.chapter});
  return result;
}

}  // namespace NS_ManualLayout
