/*
 * Adds bookmarks and links to a finished PDF by appending an incremental update, leaving the bytes
 * already there as they are. addNavigation reads the file, and readCrossReference must fill the
 * object offsets before readPages can look up the catalogue and the pages. New objects take
 * numbers from the old size upwards, while the catalogue and the annotation lists that gain links
 * are written again under their old numbers. The new cross-reference table points back to the old
 * one for everything else.
 */
#include "ManualPdfUpdate.h"

#include "ManualLayout.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <functional>

namespace NS_ManualLayout {

namespace {

// A point of PDF space is 1/72 inch, the document's unit 1/96 inch.
constexpr qreal kPointsPerUnit = 72.0 / 96.0;

struct TPage {
  int object = 0;
  int annotations = 0;  // the object of its annotation list
  QByteArray annotationEntries;  // what the list holds already
  qreal height = 0;  // in points
};

// The parts of the written document the update builds on.
struct TDocument {
  QByteArray bytes;
  // Filled from the one table the last startxref names; earlier tables are not followed. A second
  // addNavigation on the same file therefore ends with "no pages", since the update's own table
  // does not list the page tree.
  QMap<int, qsizetype> offsets;  // object number -> where it starts
  qsizetype xref = 0;
  int size = 0;
  int root = 0;
  int info = 0;
  QByteArray catalogue;  // the catalogue's entries, without its brackets
  QList<TPage> pages;
};

// The number in an entry such as "/Root 12 0 R", here 12. 0 means the entry is absent, which works
// because object 0 heads the free list and is never a real object. Only generation 0 is matched.
int reference(const QByteArray& text, const char* key)
{
  const QRegularExpression pattern(
      QStringLiteral("%1\\s+(\\d+)\\s+0\\s+R").arg(QRegularExpression::escape(QLatin1String(key))));
  const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The text between "obj" and "endobj", or nothing for a number the table does not list, so callers
// can pass on a 0 from reference() unchecked.
QByteArray objectText(const TDocument& doc, int number)
{
  const qsizetype start = doc.offsets.value(number, -1);
  if (start < 0)
    return {};
  const qsizetype open = doc.bytes.indexOf("obj", start);
  const qsizetype end = doc.bytes.indexOf("endobj", start);
  if (open < 0 || end < open)
    return {};
  return doc.bytes.mid(open + 3, end - open - 3).trimmed();
}

// Between the first opening bracket and the last closing one.
QByteArray inner(const QByteArray& text, const char* open, const char* close)
{
  const qsizetype from = text.indexOf(open);
  const qsizetype to = text.lastIndexOf(close);
  if (from < 0 || to < from)
    return {};
  return text.mid(from + qstrlen(open), to - from - qstrlen(open)).trimmed();
}

bool readCrossReference(TDocument& doc, QString* error)
{
  const qsizetype start = doc.bytes.lastIndexOf("startxref");
  if (start < 0) {
    *error = QStringLiteral("no startxref");
    return false;
  }
  // Skips the nine letters of "startxref" and takes the first line after them as the table's
  // offset from the file's start.
  doc.xref = doc.bytes.mid(start + 9, 32).trimmed().split('\n').value(0).trimmed().toLongLong();
  if (!doc.bytes.mid(doc.xref, 4).startsWith("xref")) {
    *error = QStringLiteral("no cross-reference table at %1").arg(doc.xref);
    return false;
  }
  const qsizetype trailer = doc.bytes.indexOf("trailer", doc.xref);
  if (trailer < 0) {
    *error = QStringLiteral("no trailer");
    return false;
  }
  const QList<QByteArray> lines = doc.bytes.mid(doc.xref + 4, trailer - doc.xref - 4).split('\n');
  int number = 0;
  for (const QByteArray& raw : lines) {
    // Two fields open a subsection and set its first object number; three are an entry. After "5
    // 2" the next two entries belong to objects 5 and 6. Free entries are not stored but still
    // advance the number.
    const QList<QByteArray> fields = raw.simplified().split(' ');
    if (fields.size() == 2)
      number = fields[0].toInt();
    else if (fields.size() == 3) {
      if (fields[2] == "n")
        doc.offsets.insert(number, fields[0].toLongLong());
      ++number;
    }
  }
  const QByteArray trailerText = doc.bytes.mid(trailer, start - trailer);
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(QString::fromLatin1(trailerText));
  doc.size = size.hasMatch() ? size.captured(1).toInt() : 0;
  doc.root = reference(trailerText, "/Root");
  doc.info = reference(trailerText, "/Info");
  if (doc.size <= 0 || doc.root <= 0) {
    *error = QStringLiteral("the trailer names no size or no catalogue");
    return false;
  }
  return true;
}

bool readPages(TDocument& doc, QString* error)
{
  const QByteArray catalogue = objectText(doc, doc.root);
  doc.catalogue = inner(catalogue, "<<", ">>");
  const QByteArray pages = objectText(doc, reference(catalogue, "/Pages"));
  static const QRegularExpression kid(QStringLiteral("(\\d+)\\s+0\\s+R"));
  // The page tree must be flat, with every kid a page that has its own size and a separate
  // annotation list; anything else is refused below.
  for (const QRegularExpressionMatch& match : kid.globalMatch(QString::fromLatin1(inner(pages, "[", "]")))) {
    TPage page;
    page.object = match.captured(1).toInt();
    const QByteArray text = objectText(doc, page.object);
    page.annotations = reference(text, "/Annots");
    page.annotationEntries = inner(objectText(doc, page.annotations), "[", "]");
    const QList<QByteArray> box = inner(text.mid(text.indexOf("/MediaBox")), "[", "]").simplified().split(' ');
    // The fourth number is the box's upper edge, which equals the height for a box starting at 0:
    // [0 0 595 842] gives 842.
    page.height = box.size() == 4 ? box[3].toDouble() : 0;
    if (!page.annotations || page.height <= 0) {
      *error = QStringLiteral("the page object %1 has no annotation list or no size").arg(page.object);
      return false;
    }
    doc.pages.append(page);
  }
  if (doc.pages.isEmpty()) {
    *error = QStringLiteral("no pages");
    return false;
  }
  return true;
}

QByteArray number(qreal value)
{
  // Fixed notation, because PDF numbers may not have an exponent.
  return QByteArray::number(value, 'f', 2);
}

// A text string of the document: UTF-16 with its byte order mark, written in hexadecimal.
QByteArray textString(const QString& text)
{
  // Hexadecimal needs no escaping of brackets or backslashes in a title: "A" becomes <FEFF0041>.
  QByteArray units("\xFE\xFF", 2);
  for (const QChar c : text) {
    units.append(char(c.unicode() >> 8));
    units.append(char(c.unicode() & 0xFF));
  }
  return '<' + units.toHex().toUpper() + '>';
}

// Leads to a place: the page shown with the place at the window's top, the zoom kept.
QByteArray destination(const TDocument& doc, const TPagePlace& place)
{
  // A page out of range is moved to the nearest one; readPages guarantees at least one page.
  const TPage& page = doc.pages.at(qBound(0, place.page, int(doc.pages.size()) - 1));
  // PDF measures upwards from the page's bottom, the document downwards from its top. Four units
  // of air stay above the place: on a page 842 points high, y = 100 gives 842 - 96 * 0.75 = 770.
  const qreal top = page.height - qMax<qreal>(0, place.y - 4) * kPointsPerUnit;
  return "[" + QByteArray::number(page.object) + " 0 R /XYZ 0 " + number(top) + " null]";
}

// The outline's own node, the root of the bookmarks' tree.
constexpr int kOutline = 0;

// The bookmarks as a tree: each bookmark's children are the bookmarks of a deeper level after it.
struct TNode {
  int bookmark = -1;
  QList<int> children;  // indices of nodes
  int object = 0;
};

// Keeps a stack of the open ancestors and drops those of the same or a deeper level before hanging
// in the next bookmark. Levels 1, 2, 3, 2, 1 become nodes 1 to 5: the outline holds 1 and 5, node
// 1 holds 2 and 4, node 2 holds 3. A level 3 straight after a level 1 becomes its child. The
// outline is never dropped, so every bookmark finds a parent.
QList<TNode> treeOf(const QList<TBookmark>& bookmarks)
{
  QList<TNode> nodes{TNode{}};  // the outline itself
  QList<QPair<int, int>> open{{0, kOutline}};  // (level, node) from the outline down
  for (qsizetype i = 0; i < bookmarks.size(); ++i) {
    while (open.size() > 1 && open.last().first >= bookmarks[i].level)
      open.removeLast();
    nodes.append(TNode{int(i), {}, 0});
    const int node = int(nodes.size()) - 1;
    nodes[open.last().second].children.append(node);
    open.append({bookmarks[i].level, node});
  }
  return nodes;
}

}  // namespace

// The error pointer must not be null. Nothing is written until the whole update has been built in
// memory, so a document that cannot be read is left untouched.
bool addNavigation(const QString& pdf, const TNavigation& navigation, QString* error)
{
  QFile file(pdf);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read %1").arg(pdf);
    return false;
  }
  TDocument doc;
  doc.bytes = file.readAll();
  file.close();
  if (!readCrossReference(doc, error) || !readPages(doc, error)) {
    *error = QStringLiteral("%1: %2").arg(pdf, *error);
    return false;
  }

  QMap<int, QByteArray> objects;  // the update's objects, new and replaced
  int next = doc.size;
  // The links, each added to its page's list.
  QMap<int, QByteArray> entries;  // page index -> the list's entries
  for (const TPageLink& link : navigation.links) {
    if (link.page < 0 || link.page >= doc.pages.size())
      continue;
    const TPage& page = doc.pages.at(link.page);
    const int object = next++;
    // The rectangle runs from its lower left to its upper right corner, so the area's bottom comes
    // first: from 100 to 120 units down an 842 point page it spans 752 to 767.
    objects.insert(object, "<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + number(link.area.left() * kPointsPerUnit) +
                               ' ' + number(page.height - link.area.bottom() * kPointsPerUnit) + ' ' +
                               number(link.area.right() * kPointsPerUnit) + ' ' +
                               number(page.height - link.area.top() * kPointsPerUnit) + "]\n/Border [0 0 0]\n/Dest " +
                               destination(doc, link.target) + "\n>>");
    entries[link.page] += ' ' + QByteArray::number(object) + " 0 R";
  }
  for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
    const TPage& page = doc.pages.at(it.key());
    // Replaces the whole list under its old number, so the entries it had are written again before
    // the new ones.
    objects.insert(page.annotations, "[ " + page.annotationEntries + it.value() + " ]");
  }
  // The outline: every bookmark closed, so that it shows its chapters first.
  QList<TNode> nodes = treeOf(navigation.bookmarks);
  // All numbers are given out before any node is written, because a node names its parent,
  // neighbours and children, some of which are written later.
  for (TNode& node : nodes)
    node.object = next++;
  const std::function<void(int, int)> write = [&](int index, int parent) {
    const TNode& node = nodes.at(index);
    QByteArray text = "<<\n";
    if (index == kOutline) {
      text += "/Type /Outlines\n";
    } else {
      const TBookmark& bookmark = navigation.bookmarks.at(node.bookmark);
      text += "/Title " + textString(bookmark.title) + "\n/Parent " + QByteArray::number(nodes.at(parent).object) +
              " 0 R\n/Dest " + destination(doc, bookmark.place) + '\n';
      const QList<int>& siblings = nodes.at(parent).children;
      const qsizetype at = siblings.indexOf(index);
      if (at > 0)
        text += "/Prev " + QByteArray::number(nodes.at(siblings.at(at - 1)).object) + " 0 R\n";
      if (at + 1 < siblings.size())
        text += "/Next " + QByteArray::number(nodes.at(siblings.at(at + 1)).object) + " 0 R\n";
    }
    if (!node.children.isEmpty())
      text += "/First " + QByteArray::number(nodes.at(node.children.first()).object) + " 0 R\n/Last " +
              QByteArray::number(nodes.at(node.children.last()).object) + " 0 R\n/Count " +
              QByteArray::number(index == kOutline ? node.children.size() : -node.children.size()) + '\n';
    objects.insert(node.object, text + ">>");
    for (const int child : node.children)
      write(child, index);
  };
  write(kOutline, kOutline);
  // The catalogue keeps its number and its old entries, and gains the outline.
  objects.insert(doc.root, "<<\n" + doc.catalogue + "\n/Outlines " + QByteArray::number(nodes.first().object) +
                               " 0 R\n/PageMode /UseOutlines\n>>");

  QByteArray update = doc.bytes.endsWith('\n') ? QByteArray() : QByteArray("\n");
  // Offsets count from the start of the file, so they begin where the old bytes, with a line end
  // added if needed, stop.
  qsizetype at = doc.bytes.size() + update.size();
  QMap<int, qsizetype> written;
  for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
    const QByteArray text = QByteArray::number(it.key()) + " 0 obj\n" + it.value() + "\nendobj\n";
    written.insert(it.key(), at);
    update += text;
    at += text.size();
  }
  const qsizetype xref = at;
  update += "xref\n0 1\n0000000000 65535 f \n";
  // Each object gets a subsection of its own, since the numbers have gaps. An entry must be
  // exactly 20 bytes, which the space before the line end makes up.
  for (auto it = written.cbegin(); it != written.cend(); ++it)
    update +=
        QByteArray::number(it.key()) + " 1\n" + QByteArray::number(it.value()).rightJustified(10, '0') + " 00000 n \n";
  // After the last new object, next is one more than the highest number in use, as /Size requires.
  update += "trailer\n<<\n/Size " + QByteArray::number(next) + "\n/Root " + QByteArray::number(doc.root) + " 0 R\n";
  if (doc.info)
    update += "/Info " + QByteArray::number(doc.info) + " 0 R\n";
  // /Prev leads readers to the old table for the objects not replaced here.
  update += "/Prev " + QByteArray::number(doc.xref) + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";

  // Append mode keeps the old bytes in place, on which all the offsets above depend; a short write
  // or a failed flush counts as an error.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(update) != update.size() || !file.flush()) {
    *error = QStringLiteral("cannot write %1").arg(pdf);
    return false;
  }
  return true;
}

}  // namespace NS_ManualLayout
