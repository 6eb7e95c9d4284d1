// The audit of the rows of a list (an item view) as a user reads them: every text and picture a
// row draws lies whole in the row's cell, where the next row cannot paint over it, and no outline
// the row's pen draws after a text (a frame round the chosen row) runs through the text's pixels.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

// Empty for a child that is no item view's viewport.
QStringList auditItemRows(const QWidget* child, const QString& where);

}  // namespace NS_WindowAudit
