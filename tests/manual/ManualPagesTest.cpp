// The manual's pages: a heading never stands alone at a page's foot, a picture stands on its
// heading's page, a lead-in ("Contents:") stands with its list, a table row is never split across
// pages, a table continued on a next page repeats its header row, no page but a chapter's last
// is more than half empty, a heading stands on one line, no line holds only a punctuation mark and
// the contents give each chapter's page — on small chapters that break each rule when laid out
// without it, and on the manual itself.
#include "ManualLayout.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <functional>

namespace {

using NS_ManualLayout::TLayoutFault;

QString describe(const QList<TLayoutFault>& faults)
{
  QStringList lines;
  for (const TLayoutFault& fault : faults)
    lines << QStringLiteral("page %1: %2").arg(fault.page).arg(fault.what);
  return lines.join(QLatin1Char('\n'));
}

bool hasFault(const QList<TLayoutFault>& faults, const QString& part)
{
  for (const TLayoutFault& fault : faults)
    if (fault.what.contains(part))
      return true;
  return false;
}

// A manual of one chapter file and its pictures (narrow grey pictures of the given heights,
// "pictures/pN.png" for the height at index N).
class Fixture {
public:
  Fixture(const QString& text, const QList<int>& heights)
  {
    QDir dir(m_dir.path());
    dir.mkdir(QStringLiteral("pictures"));
    for (qsizetype i = 0; i < heights.size(); ++i) {
      QImage image(300, heights[i], QImage::Format_RGB32);
      image.fill(Qt::gray);
      image.save(dir.filePath(QStringLiteral("pictures/p%1.png").arg(i)));
    }
    QFile chapter(dir.filePath(QStringLiteral("01.md")));
    if (chapter.open(QIODevice::WriteOnly))
      chapter.write(text.toUtf8());
  }
  bool load(QTextDocument& doc, QStringList* errors) const
  {
    return NS_ManualLayout::loadManual(doc, m_dir.path(), QDir(m_dir.path()).filePath(QStringLiteral("pictures")),
                                       errors);
  }

private:
  QTemporaryDir m_dir;
};

QString picture(int index)
{
  return QStringLiteral("![picture %1](pictures/p%1.png)\n\n").arg(index);
}

const QString kParagraph =
    QStringLiteral("A paragraph of a few lines that says what the window does, how it opens, which controls it has "
                   "and what each of them changes on the device, so that it takes more than one line on the page.\n\n");

struct TCase {
  const char* name;
  QString text;
  QList<int> heights;
  const char* fault;  // what the layout without the rules shows
};

// The faults of the fixture laid out on pages without the rules.
QList<TLayoutFault> faultsWithoutRules(const TCase& c, QStringList* errors)
{
  Fixture fixture(c.text, c.heights);
  QTextDocument doc;
  if (!fixture.load(doc, errors))
    return {};
  NS_ManualLayout::setPages(doc);
  return NS_ManualLayout::layoutFaults(doc);
}

QList<TLayoutFault> faultsWithRules(const TCase& c, int* pages)
{
  Fixture fixture(c.text, c.heights);
  QTextDocument doc;
  QStringList errors;
  if (!fixture.load(doc, &errors))
    return {{0, errors.join(QLatin1Char(' '))}};
  NS_ManualLayout::paginate(doc);
  if (pages)
    *pages = NS_ManualLayout::pageCount(doc);
  return NS_ManualLayout::layoutFaults(doc);
}

// A table as the chapters write it: a header row and rows whose second cell says `what` (by
// default some lines of it).
QString table(int rows, const QString& what = kParagraph.trimmed())
{
  QString text = QStringLiteral("| Message | What it means, what to do |\n|---|---|\n");
  for (int r = 0; r < rows; ++r)
    text += QStringLiteral("| \"Message %1\" | %2 |\n").arg(r).arg(what);
  return text + QStringLiteral("\n");
}

// A list of the chapters after its lead-in, as the introduction has it.
QString contents(int items)
{
  QString text = QStringLiteral("Contents:\n\n");
  for (int i = 1; i <= items; ++i)
    text += QStringLiteral("%1. Chapter %1\n").arg(i);
  return text + QStringLiteral("\n");
}

// A chapter that breaks one rule when laid out without it, at some height of the picture that
// opens it (the picture's height sets where the text after it falls).
struct TPlacedCase {
  const char* name;
  std::function<QString()> text;  // what follows the opening picture
  int from, to;  // the picture heights searched, from the tallest down
  const char* fault;
  int pages;  // the pages with the rules, 0 when not fixed
};

TEST(ManualPages, EachRuleMendsTheLayoutThatBreaksIt)
{
  // clang-format off
  const TPlacedCase cases[] = {
      // Somewhere between the heights the heading still fits at the foot and its text does not.
      {"a heading at the page's foot",
       [] { return QStringLiteral("## Foot heading\n\n") + kParagraph + kParagraph; }, 960, 840,
       "alone at the page's foot", 2},
      // The first row under the header: the table goes with its heading to the next page.
      {"the first table row at the page's foot",
       [] { return QStringLiteral("## Messages\n\n") + table(5) + kParagraph; }, 900, 600, "is cut at the foot", 0},
      // A later row goes whole to the next page, the row above it down to the foot.
      {"a later table row at the page's foot",
       [] { return QStringLiteral("## Messages\n\n") + table(5) + kParagraph; }, 900, 500, "\"Message 3\"", 0},
      // Rows of one line: the line fits above the foot, the room and the rule below it do not.
      {"a one-line table row at the page's foot",
       [] { return QStringLiteral("## Messages\n\n") + table(8, QStringLiteral("select one row.")) + kParagraph; },
       900, 700, "is cut at the foot", 0},
      {"a table longer than a page", [] { return QStringLiteral("## Messages\n\n") + table(16); }, 300, 100,
       "without its header row", 0},
      // The lead-in and the first items fit at the foot, the rest of the list does not.
      {"the contents split at the page's foot",
       [] { return kParagraph + contents(11) + QStringLiteral("## After\n\n") + kParagraph; }, 960, 600,
       "its item \"Chapter 6\"", 2},
      {"the contents' lead-in alone at the page's foot",
       [] { return kParagraph + contents(11) + QStringLiteral("## After\n\n") + kParagraph; }, 960, 600,
       "its item \"Chapter 1\"", 2},
  };
  // clang-format on
  for (const TPlacedCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto at = [&](int height) {
      return TCase{c.name, QStringLiteral("# Chapter\n\n") + picture(0) + c.text(), {height}, c.fault};
    };
    int found = 0;
    for (int height = c.from; height >= c.to && !found; height -= 2) {
      QStringList errors;
      const QList<TLayoutFault> faults = faultsWithoutRules(at(height), &errors);
      ASSERT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
      if (hasFault(faults, QLatin1String(c.fault)))
        found = height;
    }
    ASSERT_GT(found, 0) << "no height of the picture shows the fault";
    int pages = 0;
    const QList<TLayoutFault> faults = faultsWithRules(at(found), &pages);
    EXPECT_TRUE(faults.isEmpty()) << "picture height " << found << ":\n" << qPrintable(describe(faults));
    if (c.pages) {
      EXPECT_EQ(pages, c.pages) << "picture height " << found;
    }
  }
}

TEST(ManualPages, PicturesStayWithTheirHeadingsAndPagesFill)
{
  // clang-format off
  const TCase cases[] = {
      // The second section's picture does not fit below its heading: the heading goes with it to
      // the next page, leaving the first page well filled.
      {"a picture below the fold",
       QStringLiteral("# Chapter\n\n") + picture(0) + QStringLiteral("## Second\n\n") + kParagraph + picture(1),
       {600, 500},
       "parted from its heading"},
      // Moving the heading would leave the first page more than half empty: the picture is made
      // smaller to stand below it.
      {"a tall picture after a short page",
       QStringLiteral("# Chapter\n\n") + kParagraph + picture(0) + QStringLiteral("## Second\n\n") + kParagraph + picture(1) +
           kParagraph,
       {250, 880},
       "more than half empty"},
      // Three pictures of one section: all made smaller alike to stand on its heading's page.
      {"three pictures of one section",
       QStringLiteral("# Chapter\n\n## Three\n\n") + kParagraph + picture(0) + picture(1) + picture(2),
       {420, 420, 420},
       "parted from its heading"},
      // A chapter's last page may be short.
      {"two short chapters", QStringLiteral("# One\n\n") + kParagraph + QStringLiteral("# Two\n\n") + kParagraph, {}, nullptr},
  };
  // clang-format on
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList errors;
    const QList<TLayoutFault> before = faultsWithoutRules(c, &errors);
    ASSERT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    if (c.fault)
      EXPECT_TRUE(hasFault(before, QLatin1String(c.fault))) << qPrintable(describe(before));
    else
      EXPECT_TRUE(before.isEmpty()) << qPrintable(describe(before));
    int pages = 0;
    const QList<TLayoutFault> after = faultsWithRules(c, &pages);
    EXPECT_TRUE(after.isEmpty()) << qPrintable(describe(after));
  }
}

// A heading too long for one line is a fault of the text, which no layout mends: it is reported
// with the rules as without them; a short one is not.
TEST(ManualPages, AHeadingBrokenAcrossLinesIsReported)
{
  // clang-format off
  const TCase cases[] = {
      {"a long heading",
       QStringLiteral("# Chapter\n\n## File > New Session, Open Session..., Save Session, Save Session As...\n\n") + kParagraph,
       {},
       "is broken across"},
      {"a short heading", QStringLiteral("# Chapter\n\n## Session files\n\n") + kParagraph, {}, nullptr},
  };
  // clang-format on
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList errors;
    const QList<TLayoutFault> before = faultsWithoutRules(c, &errors);
    ASSERT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    int pages = 0;
    const QList<TLayoutFault> after = faultsWithRules(c, &pages);
    if (c.fault) {
      EXPECT_TRUE(hasFault(before, QLatin1String(c.fault))) << qPrintable(describe(before));
      EXPECT_TRUE(hasFault(after, QLatin1String(c.fault))) << qPrintable(describe(after));
    } else {
      EXPECT_TRUE(before.isEmpty()) << qPrintable(describe(before));
      EXPECT_TRUE(after.isEmpty()) << qPrintable(describe(after));
    }
  }
}

// The editor's own "Storing anyway ?" has a space before its mark: laid out as it stands in a
// table's cell, some width of the words before it leaves the mark alone on a line; the manual
// keeps the mark with its word.
TEST(ManualPages, AMarkNeverStandsAloneOnALine)
{
  int found = 0;
  QString text;
  for (int filler = 1; filler < 120 && !found; ++filler) {
    text = QStringLiteral(
               "# Chapter\n\n| Message | What it means |\n|---|---|\n| \"%1 - Storing anyway ?\" | Yes stores. |\n")
               .arg(QString(filler, QLatin1Char('m')));
    QTextDocument raw;
    raw.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    raw.setUseDesignMetrics(true);
    raw.setMarkdown(text);
    NS_ManualLayout::setPages(raw);
    if (hasFault(NS_ManualLayout::layoutFaults(raw), QStringLiteral("a line holds only \"?")))
      found = filler;
  }
  ASSERT_GT(found, 0) << "no width of the words leaves the mark alone";
  int pages = 0;
  const QList<TLayoutFault> faults = faultsWithRules(TCase{"the mark", text, {}, nullptr}, &pages);
  EXPECT_TRUE(faults.isEmpty()) << "filler " << found << ":\n" << qPrintable(describe(faults));
}

// The contents give the page each chapter starts on: without the rules they give none; with them
// each item ends with its chapter's page; an item that names no chapter is reported.
TEST(ManualPages, TheContentsGiveEachChaptersPage)
{
  const QString chapters = QStringLiteral("# Manual\n\nContents:\n\n1. One\n2. Two\n3. Three\n\n# 1. One\n\n") +
                           picture(0) + kParagraph + QStringLiteral("# 2. Two\n\n") + kParagraph +
                           QStringLiteral("# 3. Three\n\n") + kParagraph;
  const TCase numbered{"the contents", chapters, {700}, "gives no page number"};
  QStringList errors;
  const QList<TLayoutFault> before = faultsWithoutRules(numbered, &errors);
  ASSERT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
  EXPECT_TRUE(hasFault(before, QLatin1String(numbered.fault))) << qPrintable(describe(before));

  Fixture fixture(numbered.text, numbered.heights);
  QTextDocument doc;
  ASSERT_TRUE(fixture.load(doc, &errors)) << qPrintable(errors.join(QLatin1Char('\n')));
  NS_ManualLayout::paginate(doc);
  const QList<TLayoutFault> after = NS_ManualLayout::layoutFaults(doc);
  EXPECT_TRUE(after.isEmpty()) << qPrintable(describe(after));
  // The chapters start on pages 2, 3 and 4; the items say so at their right ends.
  QStringList given;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    if (block.textList())
      given << block.text().section(QLatin1Char('\t'), 1);
  EXPECT_EQ(given, (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));

  const TCase stray{"an item that names no chapter",
                    QStringLiteral("# Manual\n\nContents:\n\n1. One\n2. Elsewhere\n\n# 1. One\n\n") + kParagraph,
                    {},
                    "\"Elsewhere\" names no chapter"};
  const QList<TLayoutFault> strayFaults = faultsWithRules(stray, nullptr);
  EXPECT_TRUE(hasFault(strayFaults, QLatin1String(stray.fault))) << qPrintable(describe(strayFaults));
}

TEST(ManualPages, TheManualKeepsTheLayoutRules)
{
  const QString source = qEnvironmentVariable("TOVRA_SOURCE_DIR") + QStringLiteral("/doc/manual");
  const QString pictures = qEnvironmentVariable("TOVRA_BUILD_DIR") + QStringLiteral("/manual/pictures");
  QTextDocument doc;
  QStringList errors;
  ASSERT_TRUE(NS_ManualLayout::loadManual(doc, source, pictures, &errors))
      << qPrintable(errors.join(QLatin1Char('\n')));
  NS_ManualLayout::paginate(doc);
  const QList<TLayoutFault> faults = NS_ManualLayout::layoutFaults(doc);
  EXPECT_TRUE(faults.isEmpty()) << NS_ManualLayout::pageCount(doc) << " pages:\n" << qPrintable(describe(faults));
}

}  // namespace
