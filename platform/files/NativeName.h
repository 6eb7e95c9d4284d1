// File names as the system holds them: bytes, most often UTF-8 text, but any byte but '/' and NUL
// may be in a name. The toolkit reads a name as UTF-8 and puts U+FFFD for each byte that is no part
// of such text, so that the name it gives back names another file. A name read here keeps those
// bytes each as a character of its own (U+DC80 + the byte, a code that UTF-8 text never holds), and
// gives the same bytes back to the system.
#pragma once

#include <QByteArray>
#include <QString>

// The name of the system's bytes: UTF-8 text as it is, each other byte as U+DC80 + the byte.
QString nameFromNative(const QByteArray& bytes);
// The system's bytes of a name: the inverse of nameFromNative; other text as UTF-8.
QByteArray nativeName(const QString& name);
// The name as a sentence shows it: each byte that is no UTF-8 text as U+FFFD, as the toolkit shows it.
QString nameShown(const QString& name);
