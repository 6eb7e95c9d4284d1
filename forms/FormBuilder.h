// The one builder of designer forms: creates every child of a form's table in creation order with
// its parent, object name, geometry, pictures, colours and fonts; sets the texts, image lists, path
// prefixes and named addresses through the toolkit's translation in the form's class context; and
// makes the form's fixed connections.
#pragma once

#include "forms/FormBuildResult.h"
#include "forms/FormTable.h"

#include <QHash>
#include <QRect>
#include <QString>

class QButtonGroup;
class QObject;
class QWidget;

namespace NS_FormBuilder {

using TChildren = QHash<QString, QWidget*>;

// Reports a result that is not whole as the program's own mistake, naming the form and each faulty
// row; the result's ok().
bool checkBuilt(const char* form, const TFormResult& result);

// Creates the children of the rows below the window; the created children by object name. A row
// whose parent is not built is not built either, and goes into the result.
TChildren build(QWidget* window, const NS_FormTable::TFormChild* rows, int count, TFormResult& result);
// The row's pictures as one ';'-list, the image list a toggle, state display or slider takes.
QString pictureList(const NS_FormTable::TFormChild& row);
// The texts, lists, prefixes and addresses of the rows; context is the form's class name. An address
// that does not parse whole (the row's object or the bound objects it makes of it) is a fault.
TFormResult languageChange(const TChildren& children, const NS_FormTable::TFormChild* rows, int count,
                           const char* context);
// Sets the properties of the rows on the built children.
TFormResult applyProperties(const TChildren& children, const NS_FormTable::TFormProperty* rows, int count);
// Makes the connections; a row whose objects, signal or slot are missing is not made.
TFormResult connectAll(QWidget* window, const TChildren& children, const NS_FormTable::TFormConnection* rows,
                       int count);

// The place and size the form's table gives a child it built, in its parent; null for a widget no
// table built. A widget may take another size of its own (a knob or meter fixes its size to its
// picture's cells), or be moved by its window.
QRect formGeometry(const QWidget* child);

// The button group of a button-group frame, null for any other widget.
QButtonGroup* buttonGroup(const QWidget* frame);
// Selects the button of the group with the identifier (the others go off); false without one.
bool selectButton(QButtonGroup* group, int id);

}  // namespace NS_FormBuilder
