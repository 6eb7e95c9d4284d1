// The image generator, run by the build.
//   tovra-imagegen table <manifest> <output.cpp>         draws every picture and writes the table
//   tovra-imagegen check <manifest> <file-list> <stamp>   checks the picture names the code asks for
//   tovra-imagegen preview <manifest> <folder>           writes every picture as a PNG file to look at
//   tovra-imagegen glyphs <output.txt>                   writes the pixel font's glyphs for the panel
//                                                        fonts (tools/fontgen)
#include "TGifWriter.h"
#include "TImagePainter.h"
#include "TManifest.h"
#include "TNameCheck.h"
#include "TPixelFont.h"
#include "TTableWriter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cstdio>

namespace {

// Returns 1 so that a caller can report and leave in one statement, `return fail(...)`; main
// passes that value on as the exit code.
int fail(const QString& message)
{
  std::fprintf(stderr, "%s\n", qPrintable(message));
  return 1;
}

// Writes only when the contents change, so that an unchanged table is not compiled again.
bool writeIfChanged(const QString& path, const QByteArray& contents)
{
  QFile existing(path);
  // A missing file fails to open and is written as new. Equal contents leave the file and its
  // modification time alone and still count as success.
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == contents)
    return true;
  existing.close();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile out(path);
  return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(contents) == contents.size();
}

// The output is touched after the loop, once every picture has been drawn, so the first failure
// returns with the earlier table still in place.
int writeTable(const TManifest& manifest, const QString& manifestPath, const QString& output)
{
  TTableWriter writer;
  for (const TImageSpec& spec : manifest.images()) {
    QString error;
    if (TImagePainter::isSequence(spec)) {
      int delay = 0;
      const QList<QImage> frames = TImagePainter::paintFrames(spec, &delay, &error);
      const QByteArray gif = TGifWriter::write(frames, delay);
      // An empty GIF is the sign of failure here, and `error` then holds whatever paintFrames put
      // there. The name and the error go in with one two-argument arg(), so a "%4" inside a name
      // is not taken for the place of the error.
      if (gif.isEmpty())
        return fail(QStringLiteral("%1:%2: error: %3: %4").arg(manifestPath).arg(spec.line).arg(spec.name, error));
      writer.addSequence(spec, int(frames.size()), gif);
      continue;
    }
    const QImage image = TImagePainter::paint(spec, &error);
    if (image.isNull())
      return fail(QStringLiteral("%1:%2: error: %3: %4").arg(manifestPath).arg(spec.line).arg(spec.name, error));
    writer.add(spec, image);
  }
  if (!writeIfChanged(output, writer.source()))
    return fail(output + ": error: cannot be written");
  return 0;
}

int writePreviews(const TManifest& manifest, const QString& folder)
{
  QDir().mkpath(folder);
  // One counter runs over stills and sequences alike, unlike the table, which numbers them apart:
  // a still, a sequence and a still become 0000, 0001 and 0002 here, but images 0 and 1 and
  // sequence 0 there. The prefix also keeps pictures with the same name from overwriting each
  // other.
  int index = 0;
  for (const TImageSpec& spec : manifest.images()) {
    QString error;
    if (TImagePainter::isSequence(spec)) {
      int delay = 0;
      const QByteArray gif = TGifWriter::write(TImagePainter::paintFrames(spec, &delay, &error), delay);
      const QString file = QStringLiteral("%1/%2-%3").arg(folder).arg(index++, 4, 10, QChar('0')).arg(spec.name) +
                           (spec.name.endsWith(".gif") ? "" : ".gif");
      QFile out(file);
      // The empty test comes first, so a failed sequence leaves no empty file behind.
      if (gif.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(gif) != gif.size())
        return fail(file + ": error: " + (gif.isEmpty() ? error : QStringLiteral("cannot be written")));
      continue;
    }
    QImage image = TImagePainter::paint(spec, &error);
    if (image.isNull())
      return fail(spec.name + ": " + error);
    // Takes the same reduction to 256 colours as the table, so that the preview shows the colours
    // the table will hold.
    if (spec.depth == 8)
      image = TTableWriter::toIndexed(image);
    const QString file = QStringLiteral("%1/%2-%3").arg(folder).arg(index++, 4, 10, QChar('0')).arg(spec.name);
    // The format is given outright, so the name's own extension does not decide it.
    if (!image.save(file, "PNG"))
      return fail(file + ": error: cannot be written");
  }
  return 0;
}

int checkNames(const TManifest& manifest, const QString& listPath, const QString& stamp)
{
  QFile list(listPath);
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
    return fail(listPath + ": error: cannot be read");
  QStringList files;
  // Trimming and skipping blanks also drops the empty piece that split() yields after a final
  // newline.
  for (const QByteArray& line : list.readAll().split('\n')) {
    const QString path = QString::fromUtf8(line).trimmed();
    if (!path.isEmpty())
      files << path;
  }
  const QStringList errors = TNameCheck::check(manifest, files);
  for (const QString& e : errors)
    std::fprintf(stderr, "%s\n", qPrintable(e));
  // All errors are printed before leaving, and the stamp stays unwritten, so a failed check does
  // not look finished to the build.
  if (!errors.isEmpty())
    return 1;
  // Written even when the text is the same as before, unlike the table: the stamp's new time is
  // what marks the check as done.
  QFile out(stamp);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return fail(stamp + ": error: cannot be written");
  out.write(QByteArray::number(files.size()) + " files checked\n");
  return 0;
}

// One line a glyph: the character's code, then its rows from the top, '#' lit and '.' dark.
int writeGlyphs(const QString& output)
{
  QByteArray text;
  for (const TPixelFont::Glyph* g = TPixelFont::kGlyphs; g->ch; ++g) {
    // The cast to unsigned char keeps a code above 127 from turning negative where char is signed;
    // 'A' gives 65.
    text += QByteArray::number(int(static_cast<unsigned char>(g->ch)));
    for (const char* row : g->rows)
      text += ' ' + QByteArray(row);
    text += '\n';
  }
  // The signs follow in the same form, a decimal code and seven rows, so a reader needs no second
  // format.
  for (const TPixelFont::SignGlyph* g = TPixelFont::kSignGlyphs; g->code; ++g) {
    text += QByteArray::number(int(g->code));
    for (const char* row : g->rows)
      text += ' ' + QByteArray(row);
    text += '\n';
  }
  return writeIfChanged(output, text) ? 0 : fail(output + ": error: cannot be written");
}

}  // namespace

int main(int argc, char** argv)
{
  // Handled before the other modes because it takes one argument fewer and needs no manifest.
  if (argc == 3 && QString::fromLocal8Bit(argv[1]) == "glyphs")
    return writeGlyphs(QString::fromLocal8Bit(argv[2]));
  if (argc < 4)
    return fail("usage: tovra-imagegen table <manifest> <output.cpp> | check <manifest> <file-list> <stamp>");
  const QString mode = QString::fromLocal8Bit(argv[1]);
  TManifest manifest;
  QString error;
  // The manifest is loaded before the mode is looked at, so a manifest that fails to load is
  // reported first, even for an unknown mode.
  if (!manifest.load(QString::fromLocal8Bit(argv[2]), &error))
    return fail("error: " + error);
  if (mode == "table")
    return writeTable(manifest, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  if (mode == "preview")
    return writePreviews(manifest, QString::fromLocal8Bit(argv[3]));
  if (mode == "check" && argc >= 5)
    return checkNames(manifest, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
  return fail("unknown mode " + mode);
}
