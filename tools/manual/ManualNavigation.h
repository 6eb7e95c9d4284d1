// The ways about the manual's PDF document: a bookmark for every heading, nested as the headings
// are (a chapter, its sections and their parts), leading to the heading's place, and a link on
// each item of the contents leading to its chapter's first page. Places are given as pages and
// positions of the laid-out text document; ManualPdfUpdate.h writes them into the document.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QTextDocument;

namespace NS_ManualLayout {

// A place on a page: the page (from 0) and the distance from its top, in the document's units.
struct TPagePlace {
  int page = 0;
  qreal y = 0;
};

struct TBookmark {
  int level = 1;  // 1 for a chapter, 2 for its sections, 3 for their parts
  QString title;
  TPagePlace place;
};

// A link: a rectangle of a page (in the document's units, from the page's top left corner) that
// leads to a place.
struct TPageLink {
  int page = 0;
  QRectF area;
  TPagePlace target;
};

struct TNavigation {
  QList<TBookmark> bookmarks;  // in the order of the text
  QList<TPageLink> links;
};

// The bookmarks and the contents' links of a document laid out on pages (paginate).
TNavigation navigationOf(const QTextDocument& doc);

}  // namespace NS_ManualLayout
