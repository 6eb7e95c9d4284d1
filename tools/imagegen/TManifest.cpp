/*
 * Reads the manifest line by line into a list of picture records and stops at the first fault.
 * Each line is cut at '#', split into words, checked field by field and then against the names
 * listed so far, before its record is appended. Records read before a fault stay in the list, so
 * it counts only when load returns true. Whether a kind or an option key is known is not checked
 * here.
 */
#include "TManifest.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

namespace {

// Splits a line into words; a value may be quoted to hold blanks.
bool splitWords(const QString& line, QStringList* words)
{
  QString current;
  bool inQuotes = false;
  bool any = false;
  for (QChar c : line) {
    if (c == '"') {
      inQuotes = !inQuotes;
      // Quotes begin a word even with nothing between them, so "" gives an empty word. The quotes
      // themselves are dropped: label="A B" becomes the one word label=A B.
      any = true;
    } else if (c.isSpace() && !inQuotes) {
      if (any)
        words->append(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any)
    words->append(current);
  return !inQuotes;
}

// Still pictures end in .png; picture sequences in .gif or .mng (they are drawn as GIF files, which
// the movie player recognises by their contents).
bool validName(const QString& name, bool sequence)
{
  const bool ending = sequence ? (name.endsWith(".gif") || name.endsWith(".mng")) : name.endsWith(".png");
  // The size test refuses a bare ending: ".png" has 4 characters and no name before it.
  if (!ending || name.size() <= 4)
    return false;
  for (QChar c : name) {
    if (!(c.isLetterOrNumber() || c == '_' || c == '-' || c == '.' || c == '+'))
      return false;
  }
  return true;
}

}  // namespace

bool TManifest::load(const QString& path, QString* error)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *error = path + ": cannot be read";
    return false;
  }
  QTextStream in(&file);
  QSet<QString> seen;
  int lineNumber = 0;
  while (!in.atEnd()) {
    QString line = in.readLine();
    ++lineNumber;
    const auto fail = [&](const QString& why) {
      *error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(why);
      return false;
    };
    const qsizetype hash = line.indexOf('#');
    // The cut comes before the quotes are read, so a value cannot hold '#', even a quoted one.
    if (hash >= 0)
      line.truncate(hash);
    QStringList words;
    if (!splitWords(line, &words))
      return fail("unbalanced quotes");
    if (words.isEmpty())
      continue;
    if (words.size() < 5)
      return fail("expected: name width height depth kind [options]");

    TImageSpec spec;
    spec.line = lineNumber;
    spec.name = words[0];
    bool okW = false, okH = false, okD = false;
    spec.width = words[1].toInt(&okW);
    spec.height = words[2].toInt(&okH);
    spec.depth = words[3].toInt(&okD);
    spec.kind = words[4];
    const bool sequence = spec.kind == "sequence";
    if (!validName(spec.name, sequence))
      return fail(
          "\"" + spec.name +
          (sequence ? "\" is not a sequence name ending in .gif or .mng" : "\" is not a picture name ending in .png"));
    if (!okW || !okH || spec.width < 1 || spec.height < 1 || spec.width > 4096 || spec.height > 4096)
      return fail("width and height must be 1..4096");
    if (!okD || (spec.depth != 32 && spec.depth != 8))
      return fail("depth must be 32 or 8");
    for (qsizetype i = 5; i < words.size(); ++i) {
      const QString& w = words[i];
      const qsizetype eq = w.indexOf('=');
      if (eq < 0) {
        if (w == "alpha")
          spec.alpha = true;
        else if (w == "duplicate")
          spec.duplicate = true;
        else
          return fail("unknown flag \"" + w + "\"");
      } else {
        // Only the first '=' splits, so label="A=B" gives the value A=B. A key given twice keeps
        // its last value.
        spec.options.insert(w.left(eq), w.mid(eq + 1));
      }
    }
    if (spec.alpha && spec.depth != 32)
      return fail("only 32-bit pictures carry an alpha channel");
    // Together with the next test this ties the flag to real repeats: the first record of a name
    // must go without it, each later one must carry it.
    if (seen.contains(spec.name) && !spec.duplicate)
      return fail("\"" + spec.name + "\" is listed twice; mark the second record 'duplicate' if meant");
    if (!seen.contains(spec.name) && spec.duplicate)
      return fail("\"" + spec.name + "\" is marked duplicate but not listed before");
    seen.insert(spec.name);
    m_images.append(spec);
  }
  // A file of nothing but blank lines and comments fails too.
  if (m_images.isEmpty()) {
    *error = path + ": lists no pictures";
    return false;
  }
  return true;
}

bool TManifest::contains(const QString& name) const
{
  for (const TImageSpec& spec : m_images) {
    if (spec.name == name)
      return true;
  }
  return false;
}
