/*
 * Decodes each argument to a QString and encodes it back; the first whose bytes do not return
 * unchanged ends the check and is named in the sentence.
 */
#include "ArgumentText.h"

#include <QByteArray>
#include <QFile>

namespace ArgumentText {

bool readable(int argc, char** argv, QString* sentence)
{
  for (int i = 1; i < argc; ++i) {
    const QByteArray given(argv[i]);
    const QString read = QFile::decodeName(given);
    // An invalid byte decodes to U+FFFD, which encodes as three other bytes, so the comparison
    // fails.
    if (QFile::encodeName(read) == given)
      continue;
    *sentence =
        QStringLiteral("Argument %2 of the command line (%1) holds bytes that are not UTF-8 text, in which the host "
                       "reads every name it is given, and a file of that name would be loaded and saved under "
                       "another one (\uFFFD stands for each such byte). Give the name in UTF-8 (rename the "
                       "file) and start the host again.")
            .arg(read)
            .arg(i);
    return false;
  }
  return true;
}

}  // namespace ArgumentText
