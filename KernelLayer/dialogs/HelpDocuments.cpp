#include "KernelLayer/dialogs/HelpDocuments.h"

#include "KernelLayer/dialogs/DesktopViewer.h"
#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/Utilities.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QFileInfo>
#include <QUrl>

namespace NS_Utilities {
namespace {

TDocumentOpener& documentOpener()
{
  static TDocumentOpener opener;
  return opener;
}

}  // namespace

OSErr FinderLaunch(long count, FSRef* refs)
{
  if (count == 0 || !refs)
    return paramErr;
  for (long i = 0; i < count; ++i) {
    // The desktop's viewer for the document's type; no viewer, no open.
    const QFileInfo file(refs[i].path);
    if (refs[i].path.isEmpty() || !file.exists())
      return fnfErr;
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    const TDocumentOpener& opener = documentOpener();
    if (!(opener ? opener(url) : NS_DesktopViewer::openDocument(url)))
      return OSErr(kLSApplicationNotFoundErr);
  }
  return noErr;
}

void setDocumentOpener(TDocumentOpener opener)
{
  documentOpener() = std::move(opener);
}

namespace {

// Opens the help document at the URL: noErr when it was handed to a viewer, or when the URL was
// refused and the box said so; fnfErr when the document is not there; kLSApplicationNotFoundErr
// when no program takes it.
OSErr openHelpDocument(const QString& text)
{
  const QUrl url(text);
  bool usable = SYS_ASSERT_IN(NS_AssertSources::kUtilities, url.isValid() && !text.isEmpty(), "sysUrl");
  if (usable && !isPanther() && text.contains(QLatin1Char(' ')))
    usable = false;
  if (!usable) {
    userDialogs().critical(
        nullptr, QStringLiteral("Tovra4000"),
        QStringLiteral("Due to some technical difficulties, your help file can not be opened at this time."));
    return noErr;
  }
  OSErr status = fnfErr;
  if (url.isLocalFile()) {
    FSRef ref{url.toLocalFile()};
    status = FinderLaunch(1, &ref);
  }
  return status;
}

}  // namespace

bool LaunchHelpSystem(const QString& text, QWidget*)
{
  return openHelpDocument(text) == noErr;
}

void ShowHelpDocumentation(QWidget* parent, const QString& document, QString* bundleId)
{
  QString resources = moduleLocation(isPanther() ? bundleId : nullptr);
  // The resources location names a folder: the document is a file in it.
  if (!resources.isEmpty() && !resources.endsWith(QLatin1Char('/')))
    resources += QLatin1Char('/');
  const QString url = QUrl::fromLocalFile(resources + document).toString();
  const OSErr status = openHelpDocument(url);
  if (status == noErr)
    return;
  // The document is there but nothing can show it: the box says where it is.
  if (status == OSErr(kLSApplicationNotFoundErr))
    userDialogs().warning(parent, QStringLiteral("Corvane Mixorra"),
                          QStringLiteral("No program to show PDF files was found.\n\nThe manual is the file \"%1\": "
                                         "open it with a PDF viewer, or install one.\n")
                              .arg(QUrl(url).toLocalFile()));
  else
    userDialogs().warning(
        parent, QStringLiteral("Corvane Mixorra"),
        QStringLiteral("Failed to load \"%1\" help document.\n\nPlease try re-installing the package.\n").arg(url));
}

}  // namespace NS_Utilities
