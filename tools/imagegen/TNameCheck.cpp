/*
 * Finds the picture names in source and form files by regular expression and reports those the
 * manifest lacks. For each file, check has namesIn collect the names with their lines, then looks
 * each one up, so the manifest must be loaded first. A missing name used twice is reported twice.
 */
#include "TNameCheck.h"

#include "TManifest.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

namespace {
int lineOf(const QString& text, qsizetype offset)
{
  return int(text.left(offset).count('\n')) + 1;
}

QChar neighbour(const QString& text, qsizetype from, int step)
{
  // Line breaks are skipped as blanks, so a '+' on the next line is still found. Past either end
  // of the text the result is a null character, which never equals '+'.
  for (qsizetype i = from; i >= 0 && i < text.size(); i += step) {
    if (!text[i].isSpace())
      return text[i];
  }
  return QChar();
}
}  // namespace

QList<TNameCheck::Use> TNameCheck::namesIn(const QString& text, bool formFile)
{
  QList<Use> uses;
  // A backslash is taken together with the character after it, so \" does not end the literal.
  static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
  static const QRegularExpression wholeName(QStringLiteral(R"(^[A-Za-z0-9][A-Za-z0-9_+.\-]*\.(png|gif|mng)$)"));
  static const QRegularExpression formPixmap(QStringLiteral(R"(<pixmap>([^<>/]+\.png)</pixmap>)"));
  if (formFile) {
    for (auto it = formPixmap.globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      uses.append({m.captured(1).trimmed(), lineOf(text, m.capturedStart())});
    }
    return uses;
  }
  for (auto it = literal.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    // A list of pictures ("A.png;B.png", a widget's image list) names each of them.
    const QStringList names = m.captured(1).split(';', Qt::SkipEmptyParts);
    // Empty parts are already dropped, so "A.png;" counts as a single name and still gets the '+'
    // test.
    const bool list = names.size() > 1;
    // Part of a name put together at run time.
    if (!list && (neighbour(text, m.capturedStart() - 1, -1) == '+' || neighbour(text, m.capturedEnd(), 1) == '+'))
      continue;
    for (const QString& name : names)
      if (wholeName.match(name).hasMatch())
        uses.append({name, lineOf(text, m.capturedStart())});
  }
  return uses;
}

QStringList TNameCheck::check(const TManifest& manifest, const QStringList& files)
{
  QStringList errors;
  for (const QString& path : files) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      // An unreadable file counts as an error, but the remaining files are still checked.
      errors << path + ": error: cannot be read";
      continue;
    }
    const QString text = QString::fromUtf8(file.readAll());
    for (const Use& use : namesIn(text, path.endsWith(".ui"))) {
      if (!manifest.contains(use.name))
        errors << QStringLiteral("%1:%2: error: picture \"%3\" is not in the image manifest")
                      .arg(path)
                      .arg(use.line)
                      .arg(use.name);
    }
  }
  return errors;
}
