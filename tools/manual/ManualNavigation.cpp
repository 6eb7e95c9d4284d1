#include "ManualNavigation.h"

#include "ManualContents.h"
#include "ManualLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace NS_ManualLayout {

namespace {

// Where a block's first line stands.
TPagePlace placeOf(const QTextDocument& doc, const QTextBlock& block)
{
  qreal y = doc.documentLayout()->blockBoundingRect(block).top();
  const QTextLayout* layout = block.layout();
  if (layout && layout->lineCount() > 0)
    y += layout->lineAt(0).y();
  const int page = pageAtY(y);
  return {page, y - page * kPageHeight};
}

// A heading's text as a bookmark shows it: the spaces that never break are plain spaces there.
QString titleOf(const QTextBlock& block)
{
  QString text = block.text();
  text.replace(QChar::Nbsp, QLatin1Char(' '));
  return text.simplified();
}

}  // namespace

TNavigation navigationOf(const QTextDocument& doc)
{
  TNavigation navigation;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level > 0 && !titleOf(block).isEmpty())
      navigation.bookmarks.append({level, titleOf(block), placeOf(doc, block)});
  }
  for (const TContentsItem& item : contentsItems(doc)) {
    const TPagePlace place = placeOf(doc, item.item);
    QRectF area = doc.documentLayout()->blockBoundingRect(item.item);
    area.moveTop(place.y);
    if (const QTextLayout* layout = item.item.layout(); layout && layout->lineCount() > 0)
      area.setHeight(layout->lineAt(0).height());
    // The whole line, from the item's number at its left to the page number at its right.
    area.setLeft(kMargin);
    area.setRight(kPageWidth - kMargin);
    navigation.links.append({place.page, area, placeOf(doc, item.chapter)});
  }
  return navigation;
}

}  // namespace NS_ManualLayout
