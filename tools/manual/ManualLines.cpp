/*
 * Binds closing marks to the word before them and finds the places where laid-out text still
 * breaks badly. gluePunctuation rewrites Markdown text, while lineFaults only reads the lines of a
 * document that already has its layout, passing over blocks without lines. The two share no state.
 */
#include "ManualLines.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace NS_ManualLayout {

namespace {

constexpr QChar kNoBreakSpace = QChar(0x00A0);

int pageOfLine(const QTextDocument& doc, const QTextBlock& block, const QTextLine& line)
{
  // A line's y counts from its block, so the block's top is added; pageAtY counts from 0 and
  // faults from 1.
  return pageAtY(doc.documentLayout()->blockBoundingRect(block).top() + line.y()) + 1;
}

// False for an empty or blank line: at least one visible mark is needed.
bool onlyMarks(const QString& text)
{
  bool any = false;
  for (const QChar c : text) {
    if (c.isSpace() || c == kNoBreakSpace)
      continue;
    if (!c.isPunct() && !c.isSymbol())
      return false;
    any = true;
  }
  return any;
}

}  // namespace

QString gluePunctuation(const QString& markdown)
{
  // A mark after a word and a space, itself followed by a space, a closing quote or bracket or
  // the end of the line.
  static const QRegularExpression spaceBeforeMark(QStringLiteral("(?<=\\S) (?=(\\.\\.\\.|[?!:;])+([\\s\"')\\]*]|$))"),
                                                  QRegularExpression::MultilineOption);
  QString text = markdown;
  // "sure ?" is glued, but "a :b" is not, as a letter follows the mark. Of two spaces in a row
  // neither matches.
  text.replace(spaceBeforeMark, QString(kNoBreakSpace));
  return text;
}

QList<TLayoutFault> lineFaults(const QTextDocument& doc)
{
  QList<TLayoutFault> faults;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
      continue;
    const QString text = block.text();
    if (block.blockFormat().headingLevel() > 0 && layout->lineCount() > 1)
      faults.append(
          {pageOfLine(doc, block, layout->lineAt(0)), QStringLiteral("the heading \"%1\" is broken across %2 lines")
                                                          .arg(text.trimmed())
                                                          .arg(layout->lineCount())});
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const QString shown = text.mid(line.textStart(), line.textLength());
      // A block of one line, such as a lone "...", was not broken and is no fault.
      if (layout->lineCount() > 1 && onlyMarks(shown))
        faults.append(
            {pageOfLine(doc, block, line), QStringLiteral("a line holds only \"%1\", broken from \"%2\"")
                                               .arg(shown.trimmed(), text.left(line.textStart()).trimmed().right(30))});
    }
  }
  return faults;
}

}  // namespace NS_ManualLayout
