// The one builder of designer forms: creates every child of a form's table in creation order with
// its parent, object name, geometry, pictures, colours and fonts; sets the texts, image lists, path
// prefixes and named addresses through the toolkit's translation in the form's class context; and
// makes the form's fixed connections.
#pragma once

#include "forms/FormTable.h"

#include <QHash>
#include <QString>

class QButtonGroup;
class QObject;
class QWidget;

namespace NS_FormBuilder {

using TChildren = QHash<QString, QWidget*>;

// Creates the children of the rows below the window; the created children by object name.
TChildren build(QWidget* window, const NS_FormTable::TFormChild* rows, int count);
// The texts, lists, prefixes and addresses of the rows; context is the form's class name.
void languageChange(const TChildren& children, const NS_FormTable::TFormChild* rows, int count, const char* context);
// Sets the properties of the rows on the built children; false when a child or property is missing.
bool applyProperties(const TChildren& children, const NS_FormTable::TFormProperty* rows, int count);
// Makes the connections; false when one of them could not be made (reported by the toolkit).
bool connectAll(QWidget* window, const TChildren& children, const NS_FormTable::TFormConnection* rows, int count);

// The button group of a button-group frame, null for any other widget.
QButtonGroup* buttonGroup(const QWidget* frame);
// Selects the button of the group with the identifier (the others go off); false without one.
bool selectButton(QButtonGroup* group, int id);

}  // namespace NS_FormBuilder
