#include "ManualLayout.h"

#include "ManualContents.h"
#include "ManualLines.h"
#include "ManualTableParts.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace NS_ManualLayout {

namespace {

constexpr const char* kPicturePrefix = "pictures/";
// A picture's size at the text's width, kept in its format beside the size it is shown at.
constexpr int kFittedWidth = QTextFormat::UserProperty + 1;
constexpr int kFittedHeight = QTextFormat::UserProperty + 2;
// Pictures are first made smaller only this far to stay after the text above them on a page;
// further only where a page would otherwise be left more than half empty.
constexpr qreal kComfortableScale = 0.7;
// The rounds of laying out and mending; each mends one place, and a place that cannot be mended
// is left as it is.
constexpr int kRounds = 400;
constexpr const char* kFont = "DejaVu Sans";
constexpr int kFontPoints = 10;

// The manual's font. Its text is drawn letter by letter, without the joined letters ("ff", "fi")
// that shaping would draw: the PDF document's text then holds the words as written, and a search
// for them finds them.
QFont manualFont()
{
  QFont font(QLatin1String(kFont), kFontPoints);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// A table row: where its cells start (their text may start lower, on the next page) and the bottom
// of their text.
struct TRow {
  qreal top = 0;
  qreal bottom = 0;
  QList<QPair<qreal, qreal>> lines;  // its cells' lines
  bool valid() const { return bottom > top; }
};

// One element of the text's flow: a paragraph, a list item, a heading, a paragraph that is a
// picture, or a table.
struct TElement {
  enum EKind { Text, Heading, Picture, Table };
  EKind kind = Text;
  int level = 0;
  bool listItem = false;
  QTextBlock block;  // the element's block (a table's: the block of its first cell)
  QTextTable* table = nullptr;
  QList<QPair<qreal, qreal>> lines;  // each line's (a table's: each cell line's) top and bottom
  QList<TRow> rows;  // a table's rows
  qreal top = 0;
  qreal bottom = 0;
  qreal firstBottom = 0;  // the bottom of the first line (a table's: of its first row)
};

int pageAt(qreal y)
{
  return int(std::floor((y + 0.5) / kPageHeight));
}

qreal pageFoot(int page)
{
  return (page + 1) * kPageHeight - kMargin;
}

qreal pageHead(int page)
{
  return page * kPageHeight + kMargin;
}

void addLines(const QTextDocument& doc, const QTextBlock& block, QList<QPair<qreal, qreal>>* lines)
{
  const QTextLayout* layout = block.layout();
  // The block's rectangle starts at its layout's place; its lines lie below that, a line moved to
  // the next page far below.
  const qreal origin = doc.documentLayout()->blockBoundingRect(block).top();
  for (int i = 0; i < layout->lineCount(); ++i) {
    const QTextLine line = layout->lineAt(i);
    lines->append({origin + line.y(), origin + line.y() + line.height()});
  }
}

bool isPicture(const QTextBlock& block)
{
  bool image = false;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (fragment.charFormat().isImageFormat())
      image = true;
    else if (!fragment.text().trimmed().isEmpty())
      return false;
  }
  return image;
}

QTextImageFormat pictureFormat(const QTextBlock& block, int* position = nullptr)
{
  for (auto it = block.begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().isImageFormat()) {
      if (position)
        *position = it.fragment().position();
      return it.fragment().charFormat().toImageFormat();
    }
  return QTextImageFormat();
}

QList<TElement> elementsOf(const QTextDocument& doc)
{
  QList<TElement> elements;
  for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
    TElement element;
    if (QTextFrame* frame = it.currentFrame()) {
      auto* table = qobject_cast<QTextTable*>(frame);
      if (!table)
        continue;
      element.kind = TElement::Table;
      element.table = table;
      element.block = doc.findBlock(table->firstPosition());
      element.rows.resize(table->rows());
      for (QTextBlock block = element.block; block.isValid() && block.position() <= table->lastPosition();
           block = block.next()) {
        const qsizetype before = element.lines.size();
        addLines(doc, block, &element.lines);
        const int row = table->cellAt(block.position()).row();
        if (row < 0 || row >= element.rows.size() || before == element.lines.size())
          continue;
        TRow& extent = element.rows[row];
        const qreal start = doc.documentLayout()->blockBoundingRect(block).top();
        for (qsizetype i = before; i < element.lines.size(); ++i) {
          const qreal top = std::min(start, element.lines[i].first);
          const qreal bottom = element.lines[i].second;
          extent.top = extent.valid() ? std::min(extent.top, top) : top;
          extent.bottom = std::max(extent.bottom, bottom);
          extent.lines.append(element.lines[i]);
        }
      }
      element.firstBottom = element.rows.isEmpty() ? 0 : element.rows.first().bottom;
    } else {
      element.block = it.currentBlock();
      element.level = element.block.blockFormat().headingLevel();
      element.listItem = element.block.textList() != nullptr;
      element.kind =
          element.level > 0 ? TElement::Heading : (isPicture(element.block) ? TElement::Picture : TElement::Text);
      addLines(doc, element.block, &element.lines);
      if (!element.lines.isEmpty())
        element.firstBottom = element.lines.first().second;
    }
    if (element.lines.isEmpty())
      continue;
    element.top = element.lines.first().first;
    element.bottom = element.lines.first().second;
    for (const auto& line : element.lines) {
      element.top = std::min(element.top, line.first);
      element.bottom = std::max(element.bottom, line.second);
    }
    elements.append(element);
  }
  return elements;
}

// The height lines take without the page breaks between them.
qreal heightOf(const QList<QPair<qreal, qreal>>& lines)
{
  QMap<int, QPair<qreal, qreal>> pages;
  for (const auto& line : lines) {
    const int page = pageAt(line.first);
    auto found = pages.find(page);
    if (found == pages.end())
      pages.insert(page, line);
    else
      *found = {std::min(found->first, line.first), std::max(found->second, line.second)};
  }
  qreal height = 0;
  for (const auto& extent : pages)
    height += extent.second - extent.first;
  return height;
}

// The height an element takes without the page breaks inside it.
qreal heightOf(const TElement& element)
{
  return heightOf(element.lines);
}

qreal gapBefore(const TElement& element)
{
  return element.block.blockFormat().topMargin();
}

// The height of the elements first..last stacked on one page.
qreal stackedHeight(const QList<TElement>& elements, qsizetype first, qsizetype last)
{
  qreal height = heightOf(elements[first]);
  for (qsizetype i = first + 1; i <= last; ++i) {
    const TElement& before = elements[i - 1];
    const TElement& element = elements[i];
    const bool samePage = pageAt(element.top) == pageAt(before.bottom - 1);
    height += (samePage ? element.top - before.bottom
                        : std::max(before.block.blockFormat().bottomMargin(), gapBefore(element))) +
              heightOf(element);
  }
  return height;
}

qreal pictureScale(const QTextBlock& block)
{
  const QTextImageFormat format = pictureFormat(block);
  const qreal fitted = format.doubleProperty(kFittedHeight);
  return fitted > 0 ? format.height() / fitted : 1.0;
}

void setPictureScale(QTextDocument& doc, const QTextBlock& block, qreal scale)
{
  int position = 0;
  QTextImageFormat format = pictureFormat(block, &position);
  format.setWidth(format.doubleProperty(kFittedWidth) * scale);
  format.setHeight(format.doubleProperty(kFittedHeight) * scale);
  QTextCursor cursor(&doc);
  cursor.setPosition(position);
  cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
  cursor.setCharFormat(format);
}

bool breaksBefore(const QTextBlock& block)
{
  return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

void setBreakBefore(const QTextBlock& block, bool on)
{
  QTextBlockFormat format = block.blockFormat();
  format.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
  QTextCursor(block).setBlockFormat(format);
}

// An element's page break: a table's is its frame's, the others' their block's.
bool breaksBefore(const TElement& element)
{
  if (element.table)
    return element.table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
  return breaksBefore(element.block);
}

void setBreakBefore(const TElement& element, bool on)
{
  if (!element.table) {
    setBreakBefore(element.block, on);
    return;
  }
  QTextTableFormat format = element.table->format();
  format.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
  element.table->setFormat(format);
}

qsizetype headingOf(const QList<TElement>& elements, qsizetype index)
{
  for (qsizetype i = index - 1; i >= 0; --i)
    if (elements[i].kind == TElement::Heading)
      return i;
  return -1;
}

// A heading whose next element starts on a later page.
bool aloneAtFoot(const QList<TElement>& elements, qsizetype index)
{
  return elements[index].kind == TElement::Heading && index + 1 < elements.size() &&
         pageAt(elements[index + 1].firstBottom - 1) > pageAt(elements[index].bottom - 1);
}

// The heading a picture is parted from (on another page), else -1.
qsizetype partedHeading(const QList<TElement>& elements, qsizetype index)
{
  if (elements[index].kind != TElement::Picture)
    return -1;
  const qsizetype heading = headingOf(elements, index);
  return heading >= 0 && pageAt(elements[heading].top) != pageAt(elements[index].top) ? heading : -1;
}

// A paragraph that leads into the list after it ("Contents:").
bool isLeadIn(const QList<TElement>& elements, qsizetype index)
{
  const TElement& element = elements[index];
  return element.kind == TElement::Text && !element.listItem &&
         element.block.text().trimmed().endsWith(QLatin1Char(':')) && index + 1 < elements.size() &&
         elements[index + 1].listItem;
}

// The last item of the list after a lead-in.
qsizetype listEnd(const QList<TElement>& elements, qsizetype leadIn)
{
  qsizetype last = leadIn + 1;
  while (last + 1 < elements.size() && elements[last + 1].listItem)
    ++last;
  return last;
}

// The item of a lead-in's list that stands on another page than the lead-in, else -1. The first
// item is always on the lead-in's page; a list short enough to be taken in at once (the contents)
// is there whole.
qsizetype partedListItem(const QList<TElement>& elements, qsizetype index)
{
  if (!isLeadIn(elements, index))
    return -1;
  const qsizetype end = listEnd(elements, index);
  const qsizetype last = stackedHeight(elements, index, end) <= kBodyHeight / 2 ? end : index + 1;
  const int page = pageAt(elements[index].top);
  for (qsizetype i = index + 1; i <= last; ++i)
    if (pageAt(elements[i].bottom - 1) != page)
      return i;
  return -1;
}

// A table row cut at a page's foot: `row`, and the first row that must go to the next page.
struct TCut {
  int row = -1;
  int moves = -1;
};

// The first row of a table cut at a page's foot: its text, or the room and rule below it, goes on
// past the foot; or the table goes on on the next page, and the toolkit stretches the row down to
// the foot, where its rule falls away.
TCut cutRow(const TElement& element)
{
  const QTextTableFormat format = element.table->format();
  const qreal below = format.cellPadding() + format.border();
  for (int r = 0; r < element.rows.size(); ++r) {
    const TRow& row = element.rows[r];
    if (!row.valid())
      continue;
    if (row.bottom + below > pageFoot(pageAt(row.top)) + 0.5)
      return {r, r};
    if (r + 1 < element.rows.size() && element.rows[r + 1].valid() && pageAt(element.rows[r + 1].top) > pageAt(row.top))
      return {r, r + 1};
  }
  return {};
}

// A table that goes on from the one right before it on a later page, without that one's header
// row at its top.
bool headlessPart(const QList<TElement>& elements, qsizetype index)
{
  if (index == 0 || !elements[index].table || !elements[index - 1].table)
    return false;
  const QTextTable* part = elements[index].table;
  const QTextTable* before = elements[index - 1].table;
  if (pageAt(elements[index].top) <= pageAt(elements[index - 1].top) || part->columns() != before->columns())
    return false;
  for (int c = 0; c < part->columns(); ++c)
    if (part->cellAt(0, c).firstCursorPosition().block().text() !=
        before->cellAt(0, c).firstCursorPosition().block().text())
      return true;
  return false;
}

// The first page a table goes on without its header row above the rows there, else -1.
int headlessPage(const TElement& element)
{
  if (element.rows.size() < 2 || !element.rows.first().valid())
    return -1;
  const qreal header = element.rows.first().bottom - element.rows.first().top;
  int page = pageAt(element.rows.first().top);
  for (const TRow& row : element.rows) {
    if (!row.valid() || pageAt(row.top) <= page)
      continue;
    page = pageAt(row.top);
    if (row.top - pageHead(page) < header)
      return page;
  }
  return -1;
}

QString rowText(const TElement& element, int row)
{
  return element.table->cellAt(row, 0).firstCursorPosition().block().text().trimmed();
}

// The pages that start a chapter.
QSet<int> chapterPages(const QList<TElement>& elements)
{
  QSet<int> pages;
  for (const TElement& element : elements)
    if (element.kind == TElement::Heading && element.level == 1)
      pages.insert(pageAt(element.top));
  return pages;
}

// How far down each page is filled.
QMap<int, qreal> pageBottoms(const QList<TElement>& elements)
{
  QMap<int, qreal> bottoms;
  for (const TElement& element : elements)
    for (const auto& line : element.lines) {
      const int page = pageAt(line.first);
      bottoms[page] = std::max(bottoms.value(page, pageHead(page)), line.second);
    }
  return bottoms;
}

bool halfEmpty(const QMap<int, qreal>& bottoms, int page)
{
  return bottoms.value(page, pageHead(page)) - pageHead(page) < kBodyHeight / 2;
}

// A page more than half empty that is not the last of its chapter (nor of the document).
bool needlesslyEmpty(const QSet<int>& chapters, const QMap<int, qreal>& bottoms, int pages, int page)
{
  return page + 1 < pages && !chapters.contains(page + 1) && halfEmpty(bottoms, page);
}

// The mending of one round: the first place that breaks a rule and can be mended.
class TMender {
public:
  explicit TMender(QTextDocument& doc) : m_doc(doc) {}

  bool mendOnce()
  {
    m_elements = elementsOf(m_doc);
    m_bottoms = pageBottoms(m_elements);
    for (qsizetype i = 0; i < m_elements.size(); ++i) {
      if (aloneAtFoot(m_elements, i) && mendHeading(i))
        return true;
      const qsizetype heading = partedHeading(m_elements, i);
      if (heading >= 0 && keepTogether(heading, i))
        return true;
      if (partedListItem(m_elements, i) >= 0 && moveToNextPage(leadOf(i), listEnd(m_elements, i)))
        return true;
      if (m_elements[i].table && mendTable(i))
        return true;
    }
    return fillPage();
  }

private:
  // A heading alone at a page's foot: its section's first picture comes up to it, or the heading
  // goes to the next page (with the headings right above it).
  bool mendHeading(qsizetype heading)
  {
    if (m_elements[heading + 1].kind == TElement::Picture && keepTogether(heading, heading + 1))
      return true;
    return moveToNextPage(leadOf(heading), heading + 1);
  }

  // The first of the headings and lead-ins right above an element on its page (the element itself
  // when there are none).
  qsizetype leadOf(qsizetype index) const
  {
    qsizetype first = index;
    while (first > 0 && (m_elements[first - 1].kind == TElement::Heading || isLeadIn(m_elements, first - 1)) &&
           pageAt(m_elements[first - 1].top) == pageAt(m_elements[index].top))
      --first;
    return first;
  }

  // The elements first..last go to the next page together: a break before the first and none
  // inside them but a chapter's. False when the first breaks already.
  bool moveToNextPage(qsizetype first, qsizetype last)
  {
    if (breaksBefore(m_elements[first]))
      return false;
    setBreakBefore(m_elements[first], true);
    for (qsizetype i = first + 1; i <= last && i < m_elements.size(); ++i)
      if (m_elements[i].level != 1 && breaksBefore(m_elements[i]))
        setBreakBefore(m_elements[i], false);
    return true;
  }

  // A table row cut at a page's foot goes whole to the next page: the rows from there on become a
  // table of their own that starts the next page with a copy of the header row. A cut header row,
  // or the first row under it, takes the whole table (with its heading) to the next page. A row
  // taller than half a page stays cut.
  bool mendTable(qsizetype index)
  {
    const TElement& element = m_elements[index];
    const TCut cut = cutRow(element);
    if (cut.row < 0)
      return false;
    if (cut.moves <= element.table->format().headerRowCount())
      return moveToNextPage(leadOf(index), index);
    if (heightOf(element.rows[cut.moves].lines) > kBodyHeight / 2)
      return false;
    partTable(element.table, cut.moves);
    return true;
  }

  // Makes the pictures of a heading's section, down to the one at `last`, small enough to stand
  // on the heading's page: where the heading is, or else with the heading at the top of the next
  // page. False when nothing was changed.
  bool keepTogether(qsizetype heading, qsizetype last)
  {
    const int key = m_elements[last].block.blockNumber();
    if (m_settled.contains(key))
      return false;
    QList<qsizetype> pictures;
    qreal pictureHeight = 0;
    for (qsizetype i = heading; i <= last; ++i)
      if (m_elements[i].kind == TElement::Picture) {
        pictures.append(i);
        pictureHeight += heightOf(m_elements[i]);
      }
    const qreal other = stackedHeight(m_elements, heading, last) - pictureHeight;
    const TElement& head = m_elements[heading];
    const int page = pageAt(head.top);
    const bool atTop = head.top - gapBefore(head) - pageHead(page) < 1 || breaksBefore(head.block);
    const qreal here = (pageFoot(page) - head.top - other) / pictureHeight;
    const qreal own = (kBodyHeight - gapBefore(head) - other) / pictureHeight;
    auto smallest = [&](qreal factor) {
      qreal scale = 1;
      for (qsizetype i : pictures)
        scale = std::min(scale, pictureScale(m_elements[i].block) * factor);
      return scale;
    };
    // The heading goes to the next page unless that leaves its page more than half empty or the
    // pictures stay large enough where it is.
    const bool leavesHalfEmpty = head.top - gapBefore(head) - pageHead(page) < kBodyHeight / 2;
    qreal factor = here;
    bool changed = false;
    if (!atTop && smallest(here) < kComfortableScale && (!leavesHalfEmpty || smallest(here) < kSmallestPictureScale)) {
      setBreakBefore(head.block, true);
      factor = own;
      if (factor >= 1)
        return true;
      changed = true;
    } else if (factor >= 1) {
      factor = 0.97;  // the estimate fell short: a little smaller each round
    }
    for (qsizetype i : pictures) {
      const qreal scale = pictureScale(m_elements[i].block);
      const qreal smaller = std::max(kSmallestPictureScale, scale * factor * 0.995);
      if (smaller < scale - 0.001) {
        setPictureScale(m_doc, m_elements[i].block, smaller);
        changed = true;
      }
    }
    if (!changed)
      m_settled.insert(key);
    return changed;
  }

  // A page more than half empty, not a chapter's last: the picture that opens the next page comes
  // up, made small enough to fit.
  bool fillPage()
  {
    const QSet<int> chapters = chapterPages(m_elements);
    const int pages = m_doc.pageCount();
    for (int page = 0; page + 1 < pages; ++page) {
      if (!needlesslyEmpty(chapters, m_bottoms, pages, page) || m_settledPages.contains(page))
        continue;
      qsizetype opening = -1;
      for (qsizetype i = 0; i < m_elements.size() && opening < 0; ++i)
        if (pageAt(m_elements[i].top) == page + 1)
          opening = i;
      if (opening > 0 && m_elements[opening].kind == TElement::Picture) {
        const TElement& picture = m_elements[opening];
        const qreal room = pageFoot(page) - m_bottoms.value(page, pageHead(page)) - gapBefore(picture) - 4;
        const qreal scale = pictureScale(picture.block) * room / heightOf(picture);
        if (scale >= kSmallestPictureScale) {
          setPictureScale(m_doc, picture.block, scale * 0.995);
          return true;
        }
      }
      m_settledPages.insert(page);
    }
    return false;
  }

  QTextDocument& m_doc;
  QList<TElement> m_elements;
  QMap<int, qreal> m_bottoms;
  QSet<int> m_settled;
  QSet<int> m_settledPages;
};

QString headingText(const TElement& element)
{
  return element.block.text().trimmed();
}

QString pictureName(const TElement& element)
{
  return pictureFormat(element.block).name().mid(int(qstrlen(kPicturePrefix)));
}

// Chapters on new pages, spacing round the headings, tables with thin rules.
void formatBlocks(QTextDocument& doc)
{
  bool first = true;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level == 0)
      continue;
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(level == 1 && !first ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
    first = false;
    format.setTopMargin(level == 1 ? 6 : 10);
    format.setBottomMargin(4);
    QTextCursor(block).setBlockFormat(format);
  }
  QSet<QTextTable*> tables;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    if (QTextTable* table = QTextCursor(block).currentTable())
      tables.insert(table);
  for (QTextTable* table : tables) {
    QTextTableFormat format = table->format();
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(120, 120, 120));
    format.setBorderCollapse(true);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table->setFormat(format);
  }
}

bool readChapters(const QString& folder, QString* text, QStringList* errors)
{
  const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
  if (files.isEmpty())
    errors->append(QStringLiteral("no chapters in %1").arg(folder));
  for (const QFileInfo& info : files) {
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
      errors->append(QStringLiteral("cannot read %1").arg(info.filePath()));
      continue;
    }
    *text += QString::fromUtf8(file.readAll()) + QStringLiteral("\n\n");
  }
  return errors->isEmpty();
}

// Gives each picture of the text its image and a size that fits the text's width; notes the
// pictures used.
void placePictures(QTextDocument& doc, const QString& pictures, QSet<QString>* used, QStringList* errors)
{
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
        continue;
      QTextImageFormat format = fragment.charFormat().toImageFormat();
      const QString name = format.name();
      const QImage image(QDir(pictures).filePath(name.mid(int(qstrlen(kPicturePrefix)))));
      if (!name.startsWith(QLatin1String(kPicturePrefix)) || image.isNull()) {
        errors->append(QStringLiteral("no picture %1").arg(name));
        continue;
      }
      used->insert(name.mid(int(qstrlen(kPicturePrefix))));
      doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
      const qreal scale = qMin<qreal>(1.0, kTextWidth / image.width());
      format.setProperty(kFittedWidth, image.width() * scale);
      format.setProperty(kFittedHeight, image.height() * scale);
      format.setWidth(image.width() * scale);
      format.setHeight(image.height() * scale);
      QTextCursor cursor(&doc);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(format);
    }
  }
}

}  // namespace

bool loadManual(QTextDocument& doc, const QString& chapters, const QString& pictures, QStringList* errors)
{
  QString text;
  if (!readChapters(chapters, &text, errors))
    return false;
  doc.setDefaultFont(manualFont());
  doc.setUseDesignMetrics(true);
  doc.setMarkdown(gluePunctuation(text));
  QSet<QString> used;
  placePictures(doc, pictures, &used, errors);
  for (const QString& taken : QDir(pictures).entryList({QStringLiteral("*.png")}, QDir::Files))
    if (!used.contains(taken))
      errors->append(QStringLiteral("the picture %1 is in no chapter").arg(taken));
  formatBlocks(doc);
  return errors->isEmpty();
}

void setPages(QTextDocument& doc)
{
  doc.setPageSize(QSizeF(kPageWidth, kPageHeight));
  QTextFrameFormat root = doc.rootFrame()->frameFormat();
  root.setMargin(kMargin);
  doc.rootFrame()->setFrameFormat(root);
}

void paginate(QTextDocument& doc)
{
  setPages(doc);
  // A table continued on a next page repeats its header row there.
  for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()); table && table->rows() > 1) {
      QTextTableFormat format = table->format();
      format.setHeaderRowCount(1);
      table->setFormat(format);
    }
  // The contents' page numbers, once the pages are laid out; numbers that move a page break are
  // mended and written again.
  for (int pass = 0; pass < 2; ++pass) {
    TMender mender(doc);
    for (int round = 0; round < kRounds && mender.mendOnce(); ++round) {
    }
    numberContents(doc);
  }
}

int pageAtY(qreal y)
{
  return pageAt(y);
}

int pageCount(const QTextDocument& doc)
{
  return doc.pageCount();
}

QList<TLayoutFault> layoutFaults(const QTextDocument& doc)
{
  QList<TLayoutFault> faults;
  const QList<TElement> elements = elementsOf(doc);
  for (qsizetype i = 0; i < elements.size(); ++i) {
    const TElement& element = elements[i];
    const int page = pageAt(element.top);
    if (aloneAtFoot(elements, i))
      faults.append(
          {page + 1, QStringLiteral("the heading \"%1\" stands alone at the page's foot").arg(headingText(element))});
    if (const qsizetype heading = partedHeading(elements, i); heading >= 0)
      faults.append({page + 1, QStringLiteral("the picture %1 is parted from its heading \"%2\" on page %3")
                                   .arg(pictureName(element), headingText(elements[heading]))
                                   .arg(pageAt(elements[heading].top) + 1)});
    if (const qsizetype item = partedListItem(elements, i); item >= 0)
      faults.append(
          {page + 1, QStringLiteral("the list after \"%1\" is parted from it: its item \"%2\" stands on page %3")
                         .arg(headingText(element), headingText(elements[item]))
                         .arg(pageAt(elements[item].bottom - 1) + 1)});
    if (!element.table)
      continue;
    const qsizetype heading = headingOf(elements, i);
    const QString under = heading >= 0 ? headingText(elements[heading]) : QString();
    if (const TCut cut = cutRow(element); cut.row >= 0)
      faults.append({pageAt(element.rows[cut.row].top) + 1,
                     QStringLiteral("a row of the table under \"%1\" is cut at the foot of page %2: \"%3\"")
                         .arg(under)
                         .arg(pageAt(element.rows[cut.row].top) + 1)
                         .arg(rowText(element, cut.row))});
    if (const int headless = headlessPage(element); headless >= 0)
      faults.append({headless + 1, QStringLiteral("the table under \"%1\" goes on without its header row").arg(under)});
    if (headlessPart(elements, i))
      faults.append({page + 1, QStringLiteral("the table under \"%1\" goes on without its header row").arg(under)});
  }
  const QSet<int> chapters = chapterPages(elements);
  const QMap<int, qreal> bottoms = pageBottoms(elements);
  const int pages = doc.pageCount();
  for (int page = 0; page + 1 < pages; ++page)
    if (needlesslyEmpty(chapters, bottoms, pages, page))
      faults.append({page + 1, QStringLiteral("the page is more than half empty, and not a chapter's last")});
  faults += lineFaults(doc);
  faults += contentsFaults(doc);
  std::stable_sort(faults.begin(), faults.end(),
                   [](const TLayoutFault& a, const TLayoutFault& b) { return a.page < b.page; });
  return faults;
}

bool printPages(const QTextDocument& doc, QPagedPaintDevice& device)
{
  QPainter painter;
  if (!painter.begin(&device))
    return false;
  const qreal scaleX = device.width() / kPageWidth;
  const qreal scaleY = device.height() / kPageHeight;
  const QFont numberFont = manualFont();
  const int pages = doc.pageCount();
  for (int page = 0; page < pages; ++page) {
    if (page > 0)
      device.newPage();
    const QRectF area(0, page * kPageHeight, kPageWidth, kPageHeight);
    painter.save();
    painter.scale(scaleX, scaleY);
    painter.translate(0, -area.top());
    painter.setClipRect(area);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = area;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
    // The number at the right of the foot margin, in the device's own units.
    painter.setFont(numberFont);
    const QRectF number(kMargin * scaleX, (kPageHeight - kMargin + 6) * scaleY, kTextWidth * scaleX, kMargin * scaleY);
    painter.drawText(number, Qt::AlignRight | Qt::AlignTop, QString::number(page + 1));
  }
  return painter.end();
}

}  // namespace NS_ManualLayout
