// The user's manual that Help > Manual opens: the plug-in bundle holds it in its resources as a PDF
// document of several pages, and the help command hands that very file to the desktop's viewer,
// or, without a viewer, says where the file is.
#include "DialogFixtures.h"

#include "KernelLayer/dialogs/DesktopViewer.h"
#include "KernelLayer/dialogs/HelpDocuments.h"
#include "KernelLayer/support/Utilities.h"
#include "platform/cf/CFBundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString manualPath()
{
  return qEnvironmentVariable("TOVRA_BUNDLE_DIR") + QStringLiteral("/Contents/Resources/Karv_Tovra4000.pdf");
}

// The number of page objects of a PDF document (its page dictionaries, not the page tree).
int pageCount(const QByteArray& pdf)
{
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
  int count = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
    ++count;
  return count;
}

// The bundle made known as the plug-in's own bundle, as the host's loading does, and an opener
// in place of the desktop's viewer that records what it is asked to open.
struct HelpFixture : DialogFixture {
  HelpFixture() : bundle(CFBundleCreate(kCFAllocatorDefault, qEnvironmentVariable("TOVRA_BUNDLE_DIR")))
  {
    NS_Utilities::setDocumentOpener([this](const QUrl& url) {
      opened.append(url);
      return viewer;
    });
  }
  ~HelpFixture()
  {
    NS_Utilities::setDocumentOpener(nullptr);
    if (bundle)
      CFRelease(bundle);
  }
  CFBundleRef bundle;
  QList<QUrl> opened;
  bool viewer = true;
};

TEST(HelpManual, TheBundleHoldsAManualOfSeveralPages)
{
  QFile file(manualPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(manualPath());
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF-1.")) << pdf.left(16).constData();
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  EXPECT_GT(pageCount(pdf), 1);
  // The pictures of the windows are in it.
  EXPECT_GT(pdf.count("/Subtype /Image"), 10);
}

TEST(HelpManual, PageCountCountsPagesNotThePageTree)
{
  EXPECT_EQ(pageCount("<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >> << /Type /Page >> << /Type/Page\n>>"), 2);
  EXPECT_EQ(pageCount("<< /Type /Pages /Count 0 >>"), 0);
}

TEST(HelpManual, HelpOpensTheBundlesManualInTheViewer)
{
  HelpFixture f;
  ASSERT_NE(f.bundle, nullptr);
  f.s().doHelp();
  ASSERT_EQ(f.opened.size(), 1);
  EXPECT_TRUE(f.opened[0].isLocalFile());
  EXPECT_EQ(QFileInfo(f.opened[0].toLocalFile()).canonicalFilePath(), QFileInfo(manualPath()).canonicalFilePath());
  EXPECT_TRUE(f.boxes.warnings.isEmpty()) << qPrintable(f.boxes.warnings.join(QLatin1Char('\n')));
}

// A manual that is there but that no program can show, and a manual that is missing: the box says
// where the file is and that no program was found, or that the package needs installing again.
TEST(HelpManual, TheBoxTellsAMissingManualFromOneNoProgramCanShow)
{
  const QString there = QFileInfo(manualPath()).canonicalFilePath();
  ASSERT_FALSE(there.isEmpty()) << qPrintable(manualPath());
  const QString missing = QFileInfo(there).dir().filePath(QStringLiteral("Karv_Missing.pdf"));
  struct {
    const char* name;
    QString document;
    bool viewer;
    int opened;
    QString box;
  } const cases[] = {
      {"no program for PDF files", QStringLiteral("Karv_Tovra4000.pdf"), false, 1,
       QStringLiteral("No program to show PDF files was found.\n\nThe manual is the file \"%1\": open it with a PDF "
                      "viewer, or install one.\n")
           .arg(there)},
      {"a missing manual", QStringLiteral("Karv_Missing.pdf"), true, 0,
       QStringLiteral("Failed to load \"%1\" help document.\n\nPlease try re-installing the package.\n")
           .arg(QUrl::fromLocalFile(missing).toString())},
      {"a manual a program shows", QStringLiteral("Karv_Tovra4000.pdf"), true, 1, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HelpFixture f;
    f.viewer = c.viewer;
    QString id = QString::fromLatin1(NS_Utilities::kPluginBundleIdentifier);
    NS_Utilities::ShowHelpDocumentation(nullptr, c.document, &id);
    EXPECT_EQ(f.opened.size(), c.opened);
    if (c.box.isEmpty()) {
      EXPECT_TRUE(f.boxes.warnings.isEmpty()) << qPrintable(f.boxes.warnings.join(QLatin1Char('\n')));
      continue;
    }
    ASSERT_EQ(f.boxes.warnings.size(), 1);
    EXPECT_EQ(f.boxes.warnings[0], c.box);
    EXPECT_EQ(f.boxes.captions.last(), QStringLiteral("Corvane Mixorra"));
  }
}

// The help command itself, without a program for PDF files, says where the manual is.
TEST(HelpManual, WithoutAViewerTheMessageSaysWhereTheManualIs)
{
  HelpFixture f;
  f.viewer = false;
  f.s().doHelp();
  ASSERT_EQ(f.opened.size(), 1);
  ASSERT_EQ(f.boxes.warnings.size(), 1);
  EXPECT_TRUE(f.boxes.warnings[0].startsWith(QStringLiteral("No program to show PDF files was found.")));
  EXPECT_TRUE(f.boxes.warnings[0].contains(QFileInfo(manualPath()).canonicalFilePath()))
      << qPrintable(f.boxes.warnings[0]);
}

// The desktop's viewer: without the desktop's opener, or when the desktop's type registry names
// no program for PDF files, nothing is started and the answer is no.
TEST(HelpManual, TheDesktopViewerNeedsAnOpenerAndAProgramForTheType)
{
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  auto script = [&](const QString& name, const QByteArray& body) {
    QFile file(QDir(bin.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  };
  const QString started = QDir(bin.path()).filePath(QStringLiteral("started"));
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.path().toLocal8Bit() + ":/bin");
  const QUrl manual = QUrl::fromLocalFile(manualPath());
  EXPECT_FALSE(NS_DesktopViewer::openDocument(manual)) << "no opener";
  script(QStringLiteral("xdg-open"), "touch '" + started.toLocal8Bit() + "'");
  script(QStringLiteral("xdg-mime"), "exit 0");
  EXPECT_FALSE(NS_DesktopViewer::openDocument(manual)) << "no program for the type";
  qputenv("PATH", path);
  EXPECT_FALSE(QFile::exists(started)) << "the opener was not started";
}

}  // namespace
