// The manual's pages: the Markdown chapters of a folder made into one text document with the
// pictures they name, broken into A4 pages by the manual's rules, checked against those rules and
// written page by page with the page numbers.
//
// The rules: each chapter (a first-level heading) starts a page; a heading stands on the page of
// the text that follows it, never alone at a page's foot; a picture stands on the page of its
// heading (the nearest heading above it); a lead-in (a paragraph ending in a colon, "Contents:")
// stands on the page of its list's first item, and of the whole list when that takes at most half
// a page; a table row is never split across pages, and a table continued on the next page
// repeats its header row there; no page but a chapter's last is more than half empty; a heading
// stands on one line and no line holds only a punctuation mark (ManualLines.h); the contents give
// each chapter's page (ManualContents.h).
// Pictures are shown at their own size, narrowed to the text's width, and made smaller (down to
// half of that) where that keeps them with their heading or fills a page.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QTextDocument;

namespace NS_ManualLayout {

// The page in the document's units (1/96 inch): A4 with margins of 2 cm, the page number in the
// foot margin.
constexpr qreal kPageWidth = 210.0 / 25.4 * 96.0;
constexpr qreal kPageHeight = 297.0 / 25.4 * 96.0;
constexpr qreal kMargin = 20.0 / 25.4 * 96.0;
constexpr qreal kTextWidth = kPageWidth - 2 * kMargin;
constexpr qreal kBodyHeight = kPageHeight - 2 * kMargin;
// The smallest share of its width-fitted size a picture is made smaller to.
constexpr qreal kSmallestPictureScale = 0.5;

// Reads the chapters (the folder's *.md files in the order of their names) into the document and
// gives each picture the text names ("pictures/NAME.png") its image from the picture folder. False,
// with the reasons in *errors, when there is no chapter, a chapter cannot be read, a picture is
// missing or a picture of the folder is in no chapter.
bool loadManual(QTextDocument& doc, const QString& chapters, const QString& pictures, QStringList* errors);

// Lays the document out on pages, with chapters on new pages but without the other rules.
void setPages(QTextDocument& doc);
// Lays the document out on pages by the rules above.
void paginate(QTextDocument& doc);

int pageCount(const QTextDocument& doc);
// The page (from 0) a place of the laid-out document lies on.
int pageAtY(qreal y);

// A place where the laid-out document breaks a rule; pages count from 1.
struct TLayoutFault {
  int page;
  QString what;
};
QList<TLayoutFault> layoutFaults(const QTextDocument& doc);

// Draws the pages on the device (a PDF writer), each with its number.
bool printPages(const QTextDocument& doc, QPagedPaintDevice& device);

}  // namespace NS_ManualLayout
