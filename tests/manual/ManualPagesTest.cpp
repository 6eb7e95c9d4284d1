// The manual's pages: a heading never stands alone at a page's foot, a picture stands on its
// heading's page, and no page but a chapter's last is more than half empty — on small chapters
// that break each rule when laid out without it, and on the manual itself.
#include "ManualLayout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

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
    return NS_ManualLayout::loadManual(doc, m_dir.path(), QDir(m_dir.path()).filePath(QStringLiteral("pictures")), errors);
  }

private:
  QTemporaryDir m_dir;
};

QString picture(int index)
{
  return QStringLiteral("![picture %1](pictures/p%1.png)\n\n").arg(index);
}

const QString kParagraph = QStringLiteral(
    "A paragraph of a few lines that says what the window does, how it opens, which controls it has "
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
  *pages = NS_ManualLayout::pageCount(doc);
  return NS_ManualLayout::layoutFaults(doc);
}

TCase headingAtFoot(int height)
{
  return {"a heading at the page's foot",
          QStringLiteral("# Chapter\n\n") + picture(0) + QStringLiteral("## Foot heading\n\n") + kParagraph + kParagraph,
          {height},
          "alone at the page's foot"};
}

// The picture's height sets where the heading after it falls: the fixture takes the first height
// at which the layout without the rules leaves the heading alone at the page's foot.
TEST(ManualPages, AHeadingIsKeptWithItsText)
{
  // Somewhere between these heights the heading still fits at the foot and its text does not.
  int found = 0;
  for (int height = 960; height >= 840 && !found; height -= 2) {
    QStringList errors;
    const QList<TLayoutFault> faults = faultsWithoutRules(headingAtFoot(height), &errors);
    ASSERT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    if (hasFault(faults, QStringLiteral("alone at the page's foot")))
      found = height;
  }
  ASSERT_GT(found, 0) << "no height leaves the heading alone";
  int pages = 0;
  const QList<TLayoutFault> faults = faultsWithRules(headingAtFoot(found), &pages);
  EXPECT_TRUE(faults.isEmpty()) << qPrintable(describe(faults));
  EXPECT_EQ(pages, 2);
}

TEST(ManualPages, PicturesStayWithTheirHeadingsAndPagesFill)
{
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

TEST(ManualPages, TheManualKeepsTheLayoutRules)
{
  const QString source = qEnvironmentVariable("TOVRA_SOURCE_DIR") + QStringLiteral("/doc/manual");
  const QString pictures = qEnvironmentVariable("TOVRA_BUILD_DIR") + QStringLiteral("/manual/pictures");
  QTextDocument doc;
  QStringList errors;
  ASSERT_TRUE(NS_ManualLayout::loadManual(doc, source, pictures, &errors)) << qPrintable(errors.join(QLatin1Char('\n')));
  NS_ManualLayout::paginate(doc);
  const QList<TLayoutFault> faults = NS_ManualLayout::layoutFaults(doc);
  EXPECT_TRUE(faults.isEmpty()) << NS_ManualLayout::pageCount(doc) << " pages:\n" << qPrintable(describe(faults));
}

}  // namespace
