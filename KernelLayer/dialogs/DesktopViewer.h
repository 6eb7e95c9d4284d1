// The desktop's viewer for a document: the program the desktop has for the document's type,
// started through the desktop's opener (xdg-open, from Debian's xdg-utils).
#pragma once

class QUrl;

namespace NS_DesktopViewer {

// Hands the local document to the desktop's viewer; false, without a word printed, when the
// desktop has no opener or no program for the document's type (as the desktop's own type
// registry, xdg-mime, says).
bool openDocument(const QUrl& url);

}  // namespace NS_DesktopViewer
