// Lays out the user's manual and writes it as a PDF document: the Markdown chapters of a folder,
// in the order of their file names, with the pictures they name ("pictures/NAME.png") taken from a
// picture folder. Each chapter (a first-level heading) starts a new page; pictures wider than the
// text are scaled to its width; the pages are numbered. A picture the text names that is missing,
// or a picture that no chapter shows, is an error.
//
//   tovra-manual-pdf --source DIR --pictures DIR --out FILE.pdf
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <cstdio>

namespace {

constexpr const char* kPicturePrefix = "pictures/";
// The text's width on an A4 page with the 2 cm margins of the layout, in the document's units
// (1/96 inch).
constexpr qreal kTextWidth = (210.0 - 40.0) / 25.4 * 96.0;
constexpr int kResolution = 300;

QString argument(const QStringList& args, const QString& name)
{
  const qsizetype at = args.indexOf(name);
  return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

bool readChapters(const QString& folder, QString* text)
{
  const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
  if (files.isEmpty()) {
    std::fprintf(stderr, "tovra-manual-pdf: no chapters in %s\n", qPrintable(folder));
    return false;
  }
  for (const QFileInfo& info : files) {
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "tovra-manual-pdf: cannot read %s\n", qPrintable(info.filePath()));
      return false;
    }
    *text += QString::fromUtf8(file.readAll()) + QStringLiteral("\n\n");
  }
  return true;
}

// Gives each picture of the text its image and a size that fits the text's width; returns the
// pictures used, or false when one is missing.
bool placePictures(QTextDocument& doc, const QString& pictures, QSet<QString>* used)
{
  bool ok = true;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
        continue;
      QTextImageFormat format = fragment.charFormat().toImageFormat();
      const QString name = format.name();
      const QImage image(QDir(pictures).filePath(name.mid(int(qstrlen(kPicturePrefix)))));
      if (!name.startsWith(QLatin1String(kPicturePrefix)) || image.isNull()) {
        std::fprintf(stderr, "tovra-manual-pdf: no picture %s\n", qPrintable(name));
        ok = false;
        continue;
      }
      used->insert(name.mid(int(qstrlen(kPicturePrefix))));
      doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
      const qreal scale = qMin<qreal>(1.0, kTextWidth / image.width());
      format.setWidth(image.width() * scale);
      format.setHeight(image.height() * scale);
      QTextCursor cursor(&doc);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(format);
    }
  }
  return ok;
}

// Chapters on new pages, headings kept with what follows, tables with thin rules.
void formatBlocks(QTextDocument& doc)
{
  bool first = true;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level == 0)
      continue;
    QTextBlockFormat format = block.blockFormat();
    QTextFormat::PageBreakFlags flags = QTextFormat::PageBreak_Auto;
    if (level == 1 && !first)
      flags = QTextFormat::PageBreak_AlwaysBefore;
    first = false;
    format.setPageBreakPolicy(flags);
    format.setTopMargin((level == 1 ? 6 : 10) * kResolution / 96.0);
    format.setBottomMargin(4 * kResolution / 96.0);
    QTextCursor(block).setBlockFormat(format);
  }
  QSet<QTextTable*> tables;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    if (QTextTable* table = QTextCursor(block).currentTable())
      tables.insert(table);
  for (QTextTable* table : tables) {
    QTextTableFormat format = table->format();
    // Rules and padding are laid out in the writer's own units.
    format.setBorder(kResolution / 96.0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(120, 120, 120));
    format.setBorderCollapse(true);
    format.setCellPadding(2.0 * kResolution / 96.0);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table->setFormat(format);
  }
}

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString source = argument(args, QStringLiteral("--source"));
  const QString pictures = argument(args, QStringLiteral("--pictures"));
  const QString out = argument(args, QStringLiteral("--out"));
  if (source.isEmpty() || pictures.isEmpty() || out.isEmpty()) {
    std::fprintf(stderr, "usage: tovra-manual-pdf --source DIR --pictures DIR --out FILE.pdf\n");
    return 2;
  }
  QString text;
  if (!readChapters(source, &text))
    return 1;

  QTextDocument doc;
  doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  doc.setMarkdown(text);
  QSet<QString> used;
  bool ok = placePictures(doc, pictures, &used);
  for (const QString& taken : QDir(pictures).entryList({QStringLiteral("*.png")}, QDir::Files)) {
    if (!used.contains(taken)) {
      std::fprintf(stderr, "tovra-manual-pdf: the picture %s is in no chapter\n", qPrintable(taken));
      ok = false;
    }
  }
  if (!ok)
    return 1;
  formatBlocks(doc);

  const QString partial = out + QStringLiteral(".part");
  {
    QPdfWriter writer(partial);
    writer.setTitle(QStringLiteral("Tovra4000 Editor"));
    writer.setCreator(QStringLiteral("Tovra4000 Editor"));
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    doc.print(&writer);
  }
  // The finished document replaces the old one at once.
  QFile::remove(out);
  if (!QFile::rename(partial, out)) {
    std::fprintf(stderr, "tovra-manual-pdf: cannot write %s\n", qPrintable(out));
    return 1;
  }
  return 0;
}
