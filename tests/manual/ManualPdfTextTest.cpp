// The built manual as a reader of the PDF document meets it: the text that a viewer's search and
// a copy see (as poppler-utils' pdftotext extracts it) holds every sentence of every chapter as
// the Markdown writes it, with plain spaces and no joined letters; the outline (pdftohtml's XML)
// lists every heading in the order and nesting of the chapters; each item of the contents links
// to the page its chapter starts on.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QString manualPdf()
{
  return qEnvironmentVariable("TOVRA_MANUAL_PDF");
}

// The standard output of a poppler-utils tool run on the manual; empty with a failure when the
// tool is missing or fails.
QString runTool(const QString& tool, const QStringList& arguments)
{
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) {
    ADD_FAILURE() << qPrintable(tool) << " is missing (Debian's poppler-utils; tools/install-deps.sh installs it)";
    return {};
  }
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << qPrintable(tool) << " failed: " << process.readAllStandardError().constData();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Text as a search compares it: every run of spaces and line ends one space, a space that never
// breaks a plain one.
QString searchable(QString text)
{
  text.replace(QChar::Nbsp, QLatin1Char(' '));
  return text.simplified();
}

// The text layer of the manual in the order it is drawn (pdftotext -raw: it keeps a hyphen at a
// line's end, which its other modes take out with the line break), the pages' numbers and the page
// breaks left out, so that a sentence that goes on on the next page reads on.
QString pdfText()
{
  const QString text =
      runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                            manualPdf(), QStringLiteral("-")});
  QStringList lines;
  for (QString line : text.split(QLatin1Char('\n'))) {
    line.remove(QLatin1Char('\f'));
    if (!QRegularExpression(QStringLiteral("^\\s*\\d+\\s*$")).match(line).hasMatch())
      lines << line;
  }
  // A line broken after a word's hyphen goes on in that word ("tape-" and "type" read "tape-type").
  return searchable(
      lines.join(QLatin1Char('\n')).replace(QRegularExpression(QStringLiteral("(?<=\\w-)\\n")), QString()));
}

struct TChapter {
  QString file;
  QStringList headings;  // as the page shows them
  QList<int> levels;  // 1 for "# ", 2 for "## ", ...
  QStringList sentences;  // of its paragraphs, list items and headings, as a reader reads them
};

const QRegularExpression kListMark(QStringLiteral("^\\s*(- |\\d+\\. )"));

// A Markdown line as the page shows it: without the marks of bold text and code.
QString shown(QString line)
{
  line.remove(QStringLiteral("**"));
  line.remove(QLatin1Char('`'));
  return line;
}

QStringList sentencesOf(const QString& paragraph)
{
  QStringList sentences;
  for (const QString& part :
       searchable(paragraph).split(QRegularExpression(QStringLiteral("(?<=[.!?:;])\\s+(?=[A-Z\"(])"))))
    if (!part.trimmed().isEmpty())
      sentences << part.trimmed();
  return sentences;
}

// The chapters of doc/manual/ in their order; tables and pictures are left out (a table's cells
// stand side by side on the page, and a reader's search does not cross them).
QList<TChapter> chapters()
{
  QList<TChapter> result;
  const QDir folder(qEnvironmentVariable("TOVRA_SOURCE_DIR") + QStringLiteral("/doc/manual"));
  for (const QString& name : folder.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
      continue;
    TChapter chapter;
    chapter.file = name;
    QString paragraph;
    auto endParagraph = [&] {
      chapter.sentences << sentencesOf(paragraph);
      paragraph.clear();
    };
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
      const QRegularExpressionMatch heading = QRegularExpression(QStringLiteral("^(#+) (.*)$")).match(line);
      if (heading.hasMatch()) {
        endParagraph();
        chapter.levels << int(heading.captured(1).size());
        chapter.headings << shown(heading.captured(2)).trimmed();
        chapter.sentences << searchable(chapter.headings.last());
      } else if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('|')) || line.startsWith(QLatin1Char('!'))) {
        endParagraph();
      } else {
        // A list item is a paragraph of its own.
        if (kListMark.match(line).hasMatch())
          endParagraph();
        paragraph += QLatin1Char(' ') + shown(line).remove(kListMark);
      }
    }
    endParagraph();
    result << chapter;
  }
  return result;
}

TEST(ManualPdf, ItsTextHoldsEverySentenceOfEveryChapterAsWritten)
{
  const QString text = pdfText();
  ASSERT_FALSE(text.isEmpty()) << "no text in " << qPrintable(manualPdf());
  // Letters joined into one sign ("ff", "fi", "fl", ...) are not the letters a search looks for.
  static const QRegularExpression joined(QStringLiteral("[\\x{FB00}-\\x{FB06}]"));
  const QRegularExpressionMatch ligature = joined.match(text);
  EXPECT_FALSE(ligature.hasMatch()) << "joined letters: ..." << qPrintable(text.mid(ligature.capturedStart() - 30, 60))
                                    << "...";
  EXPECT_FALSE(text.contains(QLatin1Char('\t'))) << "a tab in place of a space";
  const QList<TChapter> all = chapters();
  ASSERT_FALSE(all.isEmpty());
  for (const TChapter& chapter : all) {
    SCOPED_TRACE(qPrintable(chapter.file));
    EXPECT_GE(chapter.sentences.size(), 3);
    for (const QString& sentence : chapter.sentences)
      EXPECT_TRUE(text.contains(sentence)) << "not found: \"" << qPrintable(sentence) << "\"";
  }
}

struct TOutlineItem {
  int level = 0;
  int page = 0;
  QString title;
};

QString unescaped(QString text)
{
  text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
  text.replace(QStringLiteral("&#34;"), QStringLiteral("\""));
  text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
  text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return text;
}

// pdftohtml's XML gives the outline as nested lists of items, each with the page it leads to.
QList<TOutlineItem> outline(const QString& xml)
{
  QList<TOutlineItem> items;
  int depth = 0;
  static const QRegularExpression token(QStringLiteral("<outline>|</outline>|<item page=\"(\\d+)\">(.*?)</item>"),
                                        QRegularExpression::DotMatchesEverythingOption);
  for (const QRegularExpressionMatch& match : token.globalMatch(xml)) {
    if (match.captured(0) == QLatin1String("<outline>"))
      ++depth;
    else if (match.captured(0) == QLatin1String("</outline>"))
      --depth;
    else
      items.append({depth, match.captured(1).toInt(), searchable(unescaped(match.captured(2)))});
  }
  return items;
}

TEST(ManualPdf, ItsOutlineListsEveryHeadingAndTheContentsLinkToTheChapters)
{
  const QString xml =
      runTool(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-q"),
                                            QStringLiteral("-stdout"), manualPdf()});
  ASSERT_FALSE(xml.isEmpty());
  const QList<TOutlineItem> items = outline(xml);
  QList<TOutlineItem> headings;
  for (const TChapter& chapter : chapters())
    for (qsizetype i = 0; i < chapter.headings.size(); ++i)
      headings.append({chapter.levels[i], 0, searchable(chapter.headings[i])});
  ASSERT_EQ(items.size(), headings.size()) << "an outline item for each heading";
  QMap<QString, int> chapterPages;
  for (qsizetype i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].title.toStdString(), headings[i].title.toStdString());
    EXPECT_EQ(items[i].level, headings[i].level) << qPrintable(items[i].title) << " nested as its heading";
    EXPECT_TRUE(i == 0 || items[i].page >= items[i - 1].page) << qPrintable(items[i].title) << " leads back";
    if (items[i].level == 1)
      chapterPages.insert(items[i].title, items[i].page);
  }
  // The first page's links: each contents item, its page number too, leads to its chapter's page.
  const qsizetype secondPage = xml.indexOf(QStringLiteral("<page number=\"2\""));
  static const QRegularExpression link(QStringLiteral("<a href=\"[^\"]*#(\\d+)\">([^<]*)</a>"));
  QMap<QString, int> linked;
  for (const QRegularExpressionMatch& match : link.globalMatch(xml.left(secondPage)))
    if (!match.captured(2).trimmed().toInt())
      linked.insert(searchable(unescaped(match.captured(2))), match.captured(1).toInt());
  for (auto it = chapterPages.cbegin(); it != chapterPages.cend(); ++it) {
    if (QRegularExpression(QStringLiteral("^\\d+\\. ")).match(it.key()).hasMatch()) {  // not the manual's title
      EXPECT_EQ(linked.value(it.key()), it.value()) << "the contents' item " << qPrintable(it.key());
    }
  }
}

}  // namespace
