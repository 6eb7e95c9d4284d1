// The help documents of the plug-in: a document handed to the desktop's viewer, and the manual
// opened from the bundle's resources, a box telling the user when it cannot be shown.
#pragma once

#include "platform/cf/CoreServices.h"

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace NS_Utilities {

// Opens each document with the desktop's viewer: fnfErr for a document that is not there,
// kLSApplicationNotFoundErr when no viewer takes it.
OSErr FinderLaunch(long count, FSRef* refs);
// What opens a document for FinderLaunch: by default the desktop's viewer (QDesktopServices, the
// desktop's opener such as xdg-open); true when the document was handed over. An empty opener
// restores the default (tests put their own).
using TDocumentOpener = std::function<bool(const QUrl&)>;
void setDocumentOpener(TDocumentOpener opener);
bool LaunchHelpSystem(const QString& url, QWidget* parent);
void ShowHelpDocumentation(QWidget* parent, const QString& document, QString* bundleId);

}  // namespace NS_Utilities
