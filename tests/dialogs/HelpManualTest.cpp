// The user's manual that Help > Manual opens: the plug-in bundle holds it in its resources as a PDF
// document of several pages, and the help command hands that very file to the desktop's viewer,
// or, without a viewer, says where the file is.
#include "DialogFixtures.h"

#include "KernelLayer/Utilities.h"
#include "platform/cf/CFBundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

TEST(HelpManual, WithoutAViewerTheMessageSaysWhereTheManualIs)
{
  HelpFixture f;
  f.viewer = false;
  f.s().doHelp();
  ASSERT_EQ(f.opened.size(), 1);
  ASSERT_EQ(f.boxes.warnings.size(), 1);
  const QString url = QUrl::fromLocalFile(QFileInfo(manualPath()).canonicalFilePath()).toString();
  EXPECT_EQ(f.boxes.warnings[0],
            QStringLiteral("Failed to load \"%1\" help document.\n\nPlease try re-installing the package.\n").arg(url));
  EXPECT_EQ(f.boxes.captions.last(), QStringLiteral("Corvane Mixorra"));
}

}  // namespace
