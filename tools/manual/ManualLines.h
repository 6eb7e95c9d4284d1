// Lines of the manual that must not break: a heading stands on one line, and no line holds only a
// punctuation mark (the editor's own "Are you sure ?" keeps its mark with the word before it).
#pragma once

#include "ManualLayout.h"

class QTextDocument;

namespace NS_ManualLayout {

// The chapters' text with every space before a closing mark ("?", "!", ":", ";", "...") made a
// space that never breaks.
QString gluePunctuation(const QString& markdown);
// Headings broken across lines and lines that hold only punctuation marks.
QList<TLayoutFault> lineFaults(const QTextDocument& doc);

}  // namespace NS_ManualLayout
