/*
 * Sets up the hidden, frameless title field in fixed black on white, and reports Tab presses
 * before the name editor handles the event.
 */
#include "Widgets/CLibraryList/CLibTitleEdit.h"

#include "KernelLayer/support/Utilities.h"

#include <QEvent>
#include <QKeyEvent>

CLibTitleEdit::CLibTitleEdit(QWidget* parent, const char* name) : CNameEditor(parent, name)
{
  hide();
  setFrame(false);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
  setMaxLength(kTitleLength);
}

bool CLibTitleEdit::event(QEvent* event)
{
  // The toolkit takes Tab for the focus chain before the key handler sees it.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift+Tab usually arrives as Backtab, so both keys are tested; the event still goes on to
    // the base class.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
      emit tabPressed(NS_Utilities::modifierStateFrom(key->modifiers(), Qt::NoButton) == NS_Utilities::kShiftState);
  }
  return CNameEditor::event(event);
}
