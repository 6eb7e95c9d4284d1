// Writes the user's manual as a PDF document: the Markdown chapters of a folder, in the order of
// their file names, with the pictures they name ("pictures/NAME.png") taken from a picture folder,
// laid out on numbered A4 pages by the manual's rules (ManualLayout.h), with a bookmark for every
// heading and the contents linked to their chapters (ManualNavigation.h). A picture the text names
// that is missing, or a picture that no chapter shows, is an error.
//
//   tovra-manual-pdf --source DIR --pictures DIR --out FILE.pdf
#include "ManualLayout.h"
#include "ManualNavigation.h"
#include "ManualPdfUpdate.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

constexpr int kResolution = 300;

QString argument(const QStringList& args, const QString& name)
{
  const qsizetype at = args.indexOf(name);
  return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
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
  QTextDocument doc;
  QStringList errors;
  if (!NS_ManualLayout::loadManual(doc, source, pictures, &errors)) {
    for (const QString& error : errors)
      std::fprintf(stderr, "tovra-manual-pdf: %s\n", qPrintable(error));
    return 1;
  }
  NS_ManualLayout::paginate(doc);

  const QString partial = out + QStringLiteral(".part");
  bool written = false;
  {
    QPdfWriter writer(partial);
    writer.setTitle(QStringLiteral("Tovra4000 Editor"));
    writer.setCreator(QStringLiteral("Tovra4000 Editor"));
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    written = NS_ManualLayout::printPages(doc, writer);
  }
  QString error;
  if (written && !NS_ManualLayout::addNavigation(partial, NS_ManualLayout::navigationOf(doc), &error)) {
    std::fprintf(stderr, "tovra-manual-pdf: %s\n", qPrintable(error));
    written = false;
  }
  // The finished document replaces the old one at once.
  QFile::remove(out);
  if (!written || !QFile::rename(partial, out)) {
    QFile::remove(partial);
    std::fprintf(stderr, "tovra-manual-pdf: cannot write %s\n", qPrintable(out));
    return 1;
  }
  return 0;
}
