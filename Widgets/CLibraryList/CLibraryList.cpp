/*
 * Runs the commands, drops and document handling of one library list. A row number goes through
 * the operator's convertID to become an entry number, and the operator then reads or changes that
 * entry. setLibTitles builds the operator for a kind, so the mode, the server and the file data
 * have to be set before it is called. The store, recall, clear, protect, undo and colour commands
 * share the m_busy guard, and operator result codes reach the user through translateErrCode and
 * showLibErrMessage. In file mode the current disk of m_fileData is the document, and the document
 * base calls back into the check, load and save methods here.
 */
#include "Widgets/CLibraryList/CLibraryList.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/support/LoggingCategories.h"
#include "KernelLayer/support/PanelLook.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CLibraryList/CLibListItem.h"
#include "Widgets/CLibraryList/CLibOperatorFileGen.h"
#include "Widgets/CLibraryList/CLibOperatorFileScene.h"
#include "Widgets/CLibraryList/CLibOperatorIntGen.h"
#include "Widgets/CLibraryList/CLibOperatorIntScene.h"
#include "Widgets/CLibraryList/CLibTitleEdit.h"
#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/CLibraryPanel.h"
#include "Widgets/CLibraryList/TSemaphoreHelper.h"
#include "Widgets/CPopup.h"
#include "memAPI2/library/LibraryKinds.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>

bool CLibraryList::dragging = false;
const char* const CLibraryList::kDragMimeType = "application/x-tovra4000-library-rows";

// showLibErrMessage indexes this table directly with a libErrorType, so a new text needs its enum
// value at the same position, before kNumErrors.
const char* const CLibraryList::libErrMessage[kNumErrors] = {
    "Read only.",
    "Selected Library is empty.",
    "Protected.",
    "Read only  or  Protected.",
    "Selected Library is empty or Read only.",
    "Different kinds of data.",
    "This channel has no Gate data.",
    "Effect is unavailable.",
    "Unsupported Operation : multiple selection swap.",
    "Unsupported Operation : Separated rows cannot be inserted.",
    "Insufficient memory capacity.",
    "No Data to be stored.",
};

namespace {

// Patch link k is choice k: "-" for none, then the links 0 to 32.
const char* const kPatchLabels =
    "-;0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30;31;32";
constexpr int kPatchColumns = 6;
constexpr int kPatchLabelWidth = 44;
constexpr int kPatchLabelHeight = 15;
constexpr int kPatchPopupWidth = 30;

}  // namespace

CLibraryList::CLibraryList(QWidget* parent, const char* name) : QListWidget(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  RegisterExtension(QStringLiteral(".B9W"), QStringLiteral("Lib File"));
  for (int k : {0, 1, 2, 3, 4, 5, 7, 8})
    m_extensions.insert(k, QString());
  m_extensions.insert(kLibEffect, QStringLiteral("VKQ"));
  // Light titles on a well, the chosen rows lit in the accent, the one-pixel frame in the edge
  // colour; the same whether the list has the focus or not.
  const NS_PanelLook::TPanelColours& look = NS_PanelLook::colours();
  QPalette p = NS_PanelLook::palette();
  p.setColor(QPalette::WindowText, QColor::fromRgb(look.edge));
  for (QPalette::ColorGroup g : {QPalette::Disabled, QPalette::Inactive})
    for (int r = 0; r < QPalette::NColorRoles; ++r)
      p.setColor(g, QPalette::ColorRole(r), p.color(QPalette::Active, QPalette::ColorRole(r)));
  setPalette(p);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  NS_PanelLook::applyToScrollBars(this);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setUniformItemSizes(true);
  setItemDelegate(new CLibListItemDelegate(this));
  // An item built with the list as its parent appends itself and belongs to the list, which is why
  // no pointer is kept. The rows have to exist before the popup below is sized from the first of
  // them.
  for (int i = 0; i < m_rowNumber; ++i)
    new CLibListItem(this);
  // The editor lives on the viewport, where the rows are.
  m_titleEditor = new CLibTitleEdit(viewport(), "titleEdit");
  resizeTitleEdit();

  m_patchPopup = new CPopup(viewport(), "patchPopup");
  m_patchPopup->hide();
  m_patchPopup->setFlat(true);
  QPalette pp = m_patchPopup->palette();
  pp.setColor(QPalette::Window, QColor::fromRgb(look.accent));
  pp.setColor(QPalette::Button, QColor::fromRgb(look.accent));
  pp.setColor(QPalette::WindowText, QColor::fromRgb(look.onAccent));
  pp.setColor(QPalette::ButtonText, QColor::fromRgb(look.onAccent));
  m_patchPopup->setPalette(pp);
  m_patchPopup->setButtonTextColor(QColor::fromRgb(look.onAccent));
  m_patchPopup->setLabels(QString::fromLatin1(kPatchLabels));
  m_patchPopup->setColumnsCount(kPatchColumns);
  m_patchPopup->setLabelSize(QSize(kPatchLabelWidth, kPatchLabelHeight));
  // The popup takes its height and place from row 0. With no rows the rectangle is null, which
  // gives a height of 0 and a top of 0.
  const QRect first = count() > 0 ? visualItemRect(item(0)) : QRect();
  m_patchPopup->resize(kPatchPopupWidth, first.height());
  m_patchPopup->move(kLinkInLeft + 1, first.top() + 2);

  m_trackingTimer.start(kTrackingPeriodMs, this);

  connect(m_titleEditor, &CNameEditor::acceptEdit, this, &CLibraryList::editCREnter);
  connect(m_titleEditor, &CNameEditor::abortEdit, this, &CLibraryList::editFocusOut);
  connect(m_patchPopup, qOverload<int>(&CPopup::selectionChanged), this, &CLibraryList::patchSelected);
  connect(m_patchPopup, &CPopup::closePopup, this, &CLibraryList::closedPatchPopup);
  connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, &CLibraryList::editFocusOut);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CLibraryList::editFocusOut);
  connect(this, &QListWidget::currentRowChanged, this, &CLibraryList::editFocusOut);
  setFocusPolicy(Qt::ClickFocus);
  connect(this, &QListWidget::itemSelectionChanged, this, &CLibraryList::selectionChangedSignal);
}

// The popup and the editor are children of the viewport. Deleting them here takes them out of
// their parent, so Qt does not delete them a second time.
CLibraryList::~CLibraryList()
{
  m_trackingTimer.stop();
  delete m_patchPopup;
  delete m_titleEditor;
  delete m_operator;
}

// Rebuilds the rows from scratch and makes row 0 current and selected. An unchanged count returns
// early and so keeps the selection, and a count of 0 leaves m_currentItem null.
void CLibraryList::setRowNumber(int rows)
{
  if (rows == m_rowNumber)
    return;
  editFocusOut();
  m_rowNumber = rows;
  // clear() deletes the items, so the two pointers to them are dropped first.
  m_currentItem = nullptr;
  m_lastClickedSelected = nullptr;
  clear();
  for (int i = 0; i < rows; ++i)
    new CLibListItem(this);
  if (rows > 0) {
    m_currentItem = static_cast<CLibListItem*>(item(0));
    setCurrentRow(0);
    item(0)->setSelected(true);
  }
}

void CLibraryList::setIndexWidth(int width)
{
  m_indexWidth = width;
  repaintRows();
}

void CLibraryList::setTriMarkImg(const QPixmap& picture)
{
  m_triMark = picture;
  // The heuristic mask takes the picture's corner colour as background and makes it transparent. A
  // null picture has nothing to mask and is kept as it is.
  if (!m_triMark.isNull())
    m_triMark.setMask(m_triMark.createHeuristicMask());
}

void CLibraryList::setCrossMarkImg(const QPixmap& picture)
{
  m_crossMark = picture;
  if (!m_crossMark.isNull())
    m_crossMark.setMask(m_crossMark.createHeuristicMask());
}

void CLibraryList::setIndexOrigin(int origin)
{
  m_indexOrigin = origin;
  repaintRows();
}

CLibOperatorBasic* CLibraryList::partnerOperator() const
{
  return m_partner ? m_partner->libOperator() : nullptr;
}

// Appends to out without clearing it. The walk goes from row 0 upward, so the rows come out
// ascending whatever order they were clicked in; isContinuouslySelected and the callers that take
// first() as the topmost row depend on this.
void CLibraryList::selectedIndices(CLibraryList* list, QList<int>& out) const
{
  if (!list)
    return;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected())
      out << i;
}

// Call this before setLibTitles, which hands the pointer to the operator it creates. The unique
// connection keeps a second call with the same data from marking the document dirty twice per
// change.
void CLibraryList::setFileData(LibraryDiskData* data)
{
  m_fileData = data;
  if (data)
    connect(data, &LibraryDiskData::dataChanged, this, &CLibraryList::dirtyDocument, Qt::UniqueConnection);
}

// Replaces the operator for the new kind. The mode is read at this moment, so a later
// setInternalMode takes effect in the operator with the next call here.
void CLibraryList::setLibTitles(int kind)
{
  m_kind = kind;
  delete m_operator;
  // Cleared at once because an unknown kind creates no operator; the row methods then find null
  // and answer false, 0 or an empty text.
  m_operator = nullptr;
  // The two operator classes of each choice differ, so one branch is cast to the base class to
  // give the conditional a common type.
  if (kind == kLibScene)
    m_operator = m_internalMode ? static_cast<CLibOperatorBasic*>(new CLibOperatorIntScene(this, kind))
                                : new CLibOperatorFileScene(this, kind);
  else if (kind >= kLibChannel && kind <= kLibOutPatch)
    m_operator = m_internalMode ? static_cast<CLibOperatorBasic*>(new CLibOperatorIntGen(this, kind))
                                : new CLibOperatorFileGen(this, kind);
  else
    qWarning("assertion failed: false");
  if (m_operator) {
    m_operator->assignServer(m_server);
    m_operator->setFileData(m_fileData);
    connect(m_operator, &CLibOperatorBasic::libraryChanged, this, &CLibraryList::redrawLibrary);
    connect(m_operator, &CLibOperatorBasic::libraryMoved, this, &CLibraryList::updateSelection);
  }
  tabChanged();
  repaintRows();
}

void CLibraryList::tabChanged()
{
  editFocusOut();
  if (!m_internalMode && m_fileData) {
    // The disk is switched first because the display name and file name read below belong to the
    // current disk. Each kind thus brings back its own file name when it is shown again.
    m_fileData->setCurrentDisk(m_kind);
    ReplaceExtension(0, QLatin1Char('.') + m_extensions.value(m_kind));
    // The console's form is the second file type, registered once however often the kind changes.
    if (!m_consoleTypeRegistered) {
      RegisterExtension(QStringLiteral(".B9J"), QStringLiteral("Lib File [Digital Mixer]"));
      m_consoleTypeRegistered = true;
    }
    newSession();
    emit titleChange(m_fileData->getCurrentDisplayName());
    setFileName(m_fileData->getCurrentFilename());
  }
  emit protectChanged();
}

// ---- Rows ----

QString CLibraryList::lib_GetEffectIndexStr(unsigned short row, unsigned short origin) const
{
  // Rows 0 to 96 are P, 97 to 121 are C, and the rest are U, each group counting from the origin.
  // With origin 1, row 0 is P1, row 96 is P97, row 97 is C1 (97 + 1 - 97), row 121 is C25 and row
  // 122 is U1.
  if (row <= 96)
    return QStringLiteral("P%1").arg(row + origin);
  if (row <= 121)
    return QStringLiteral("C%1").arg(row + origin - 97);
  return QStringLiteral("U%1").arg(row + origin - 122);
}

QString CLibraryList::numberText(int row) const
{
  return m_internalMode ? lib_GetEffectIndexStr(quint16(row), quint16(m_indexOrigin))
                        : QString::number(row + m_indexOrigin);
}

QString CLibraryList::linkText(int value)
{
  // The value is also the position in kPatchLabels: 1 shows "0" and 33 shows "32".
  return value == 0 ? QStringLiteral("-") : QString::number(value - 1);
}

bool CLibraryList::lib_HasValidData(int row)
{
  return m_operator && m_operator->hasValidData(m_operator->convertID(quint16(row)));
}

bool CLibraryList::lib_IsReadOnly(int row)
{
  return m_operator && m_operator->isReadOnly(m_operator->convertID(quint16(row)));
}

bool CLibraryList::lib_GetProtect(int row)
{
  return m_operator && m_operator->getProtect(m_operator->convertID(quint16(row)));
}

QString CLibraryList::lib_GetTitle(int row)
{
  return m_operator ? m_operator->getTitle(m_operator->convertID(quint16(row))) : QString();
}

QString CLibraryList::entryTitle(const QString& title)
{
  // The last argument is what cuts: without it a title longer than sixteen characters would pass
  // through whole. "Kick" gets twelve spaces.
  return title.leftJustified(16, QLatin1Char(' '), true);
}

void CLibraryList::lib_SetTitle(int row, QString title)
{
  if (!m_operator)
    return;
  m_operator->setTitle(m_operator->convertID(quint16(row)), entryTitle(title));
}

// Clears one row with neither the busy guard nor an undo macro; lib_Clear() without arguments
// supplies both around its loop.
void CLibraryList::lib_Clear(int row)
{
  if (m_operator)
    m_operator->clearLibrary(m_operator->convertID(quint16(row)), false);
}

void CLibraryList::lib_SetProtect(int row, unsigned char on)
{
  if (m_operator)
    m_operator->setProtect(m_operator->convertID(quint16(row)), on != 0);
}

// The order of the tests decides: an entry without data is empty whatever its flags, and one that
// is both read only and protected counts as read only. Callers looking for kRowProtected therefore
// do not see the latter.
int CLibraryList::getItemType(int row)
{
  if (!lib_HasValidData(row))
    return kRowEmpty;
  if (lib_IsReadOnly(row))
    return kRowReadOnly;
  if (lib_GetProtect(row))
    return kRowProtected;
  return kRowNormal;
}

unsigned char CLibraryList::getPatchLinkIn(int row)
{
  return m_operator ? m_operator->getPatchLinkIn(m_operator->convertID(quint16(row))) : 0;
}

unsigned char CLibraryList::getPatchLinkOut(int row)
{
  return m_operator ? m_operator->getPatchLinkOut(m_operator->convertID(quint16(row))) : 0;
}

void CLibraryList::setPatchLinkIn(int row, int value)
{
  if (m_operator)
    m_operator->setPatchLinkIn(m_operator->convertID(quint16(row)), quint8(value));
}

void CLibraryList::setPatchLinkOut(int row, int value)
{
  if (m_operator)
    m_operator->setPatchLinkOut(m_operator->convertID(quint16(row)), quint8(value));
}

// Shows a message on every refusal, so it suits a moment when the user has just tried to change
// the row. To ask silently, use getItemType.
bool CLibraryList::isEnableChange(int row)
{
  switch (getItemType(row)) {
  case kRowNormal:
    return true;
  case kRowEmpty:
    showLibErrMessage(kEmpty);
    return false;
  case kRowProtected:
    showLibErrMessage(kProtected);
    return false;
  default:
    showLibErrMessage(kReadOnly);
    return false;
  }
}

// ---- Selection checks ----

int CLibraryList::numSelected() const
{
  return selectedRows().size();
}

bool CLibraryList::isContinuouslySelected() const
{
  const QList<int> rows = selectedRows();
  // Works because the rows are ascending and distinct. Rows 3, 4, 5 give 5 - 3 + 1 = 3, their
  // number; rows 3 and 5 give 3 against 2 rows. An empty selection is not continuous.
  return !rows.isEmpty() && rows.last() - rows.first() + 1 == rows.size();
}

bool CLibraryList::ensureSingleSelect()
{
  // An empty selection passes this test, so callers have to handle it themselves.
  if (numSelected() > 1) {
    NS_Utilities::userDialogs().critical(this, messageCaption(),
                                         QStringLiteral("This operation requires single selection."));
    return false;
  }
  return true;
}

// One selected row with data is enough. An empty selection ends in the same message as a selection
// of empty rows.
bool CLibraryList::containsReadableLibrary()
{
  for (int r : selectedRows())
    if (lib_HasValidData(r))
      return true;
  showLibErrMessage(kEmpty);
  return false;
}

bool CLibraryList::containsRowOfType(RowType type, int message)
{
  for (int r : selectedRows())
    if (getItemType(r) == type) {
      showLibErrMessage(message);
      return true;
    }
  return false;
}

bool CLibraryList::containsReadOnlyLibrary()
{
  return containsRowOfType(kRowReadOnly, kReadOnly);
}

bool CLibraryList::containsProtectedLibrary()
{
  return containsRowOfType(kRowProtected, kProtected);
}

bool CLibraryList::allOverwritableLibrary()
{
  // The second test is skipped once the first has found a row, so at most one message appears.
  // Empty rows do not stand in the way, and an empty selection answers true.
  return !containsReadOnlyLibrary() && !containsProtectedLibrary();
}

// The first selected row that holds data speaks for the whole selection; empty rows above it are
// passed over. A read-only row answers false.
bool CLibraryList::getProtectState()
{
  for (int r : selectedRows())
    if (lib_HasValidData(r))
      return getItemType(r) == kRowProtected;
  return false;
}

bool CLibraryList::getLcdBackColor(int* colour)
{
  const QList<int> rows = selectedRows();
  // With nothing selected the last row lends its colour, and in an empty list the row becomes -1
  // and colour stays untouched. The return value tells whether a row is selected, not whether
  // colour was written.
  const int row = rows.isEmpty() ? count() - 1 : rows.first();
  if (m_operator && row >= 0 && colour)
    *colour = m_operator->getLCDBackColor(m_operator->convertID(quint16(row)));
  return !rows.isEmpty();
}

// ---- Commands ----

void CLibraryList::lib_Store(unsigned long)
{
  editFocusOut();
  const QList<int> rows = selectedRows();
  if (!m_operator || rows.isEmpty())
    return;
  // A command that starts while another one still runs finds m_busy taken and leaves without doing
  // anything.
  TSemaphoreHelper guard(m_busy);
  if (guard.isBusy())
    return;
  QList<int> numbers = rows;
  m_operator->convertID(numbers);
  m_operator->startUndoMacroForReplaceRawData(nullptr);
  // The data is stored once, in the first selected entry, and then duplicated from there to the
  // whole selection. With rows 4, 5 and 6 selected, the entry of row 4 is stored and is the source
  // for the list of all three. A failed store skips the duplication.
  qint16 r = m_operator->storeLibrary(quint16(numbers.first()));
  if (r == 0 && numbers.size() > 1)
    r = m_operator->duplicateLibrary(m_operator, numbers.first(), numbers);
  // The macro is ended before the result is looked at, so a failed store does not leave it open.
  m_operator->endUndoMacroForReplaceRawData(nullptr);
  if (r != 0)
    showLibErrMessage(translateErrCode(r, true));
}

void CLibraryList::lib_Recall(unsigned short row, unsigned long flags)
{
  editFocusOut();
  if (!m_operator)
    return;
  TSemaphoreHelper guard(m_busy);
  if (guard.isBusy())
    return;
  // A gate library is recalled only while the target's module is 0; otherwise the user gets a
  // message and the operator is not asked to recall.
  if (m_kind == kLibGate && m_operator->targetModule().module != 0) {
    showLibErrMessage(kNoGateData);
    return;
  }
  const qint16 r = m_operator->recallLibrary(m_operator->convertID(row), flags);
  if (r != 0)
    showLibErrMessage(translateErrCode(r, false));
  // Announced after a failed recall as well, since the result does not end the method.
  if (m_kind == kLibEffect && m_server)
    serverValues(m_server)->emitLCDBackColorChanged();
}

void CLibraryList::lib_Clear()
{
  editFocusOut();
  if (!m_operator)
    return;
  TSemaphoreHelper guard(m_busy);
  if (guard.isBusy())
    return;
  m_operator->startUndoMacroForReplaceRawData(nullptr);
  // selectedRows() makes its list once, before the first pass, so a selection that changes during
  // the clearing does not alter which rows are cleared. The row types are not looked at here; a
  // caller that wants to spare read-only or protected rows asks allOverwritableLibrary first.
  for (int r : selectedRows())
    lib_Clear(r);
  m_operator->endUndoMacroForReplaceRawData(nullptr);
}

// The undo macro belongs to the file data here, not to the operator as in lib_Clear, so without
// file data nothing is done in either mode.
void CLibraryList::lib_SetProtect(bool on)
{
  editFocusOut();
  TSemaphoreHelper guard(m_busy);
  if (guard.isBusy() || !m_fileData)
    return;
  m_fileData->startUndoMacro();
  for (int r : selectedRows())
    lib_SetProtect(r, on);
  m_fileData->endUndoMacro();
}

void CLibraryList::lib_Undo()
{
  editFocusOut();
  if (!m_fileData || !m_fileData->hasUndo())
    return;
  {
    // The inner block ends the guard before the colour change is announced, so that a receiver of
    // the signal can start a command of its own.
    TSemaphoreHelper guard(m_busy);
    if (guard.isBusy())
      return;
    m_fileData->UndoCurrentDisk();
  }
  if (m_kind == kLibEffect && m_server)
    serverValues(m_server)->emitLCDBackColorChanged();
}

bool CLibraryList::setLcdBackColor(int colour)
{
  editFocusOut();
  // Only the list that has the focus takes the colour; the other one answers false and shows no
  // message.
  if (!hasFocus())
    return false;
  const QList<int> rows = selectedRows();
  // All selected rows are checked before any is changed, so one read-only or protected row refuses
  // the whole command and no row is left half done. Empty rows pass here and are skipped when the
  // colour is set.
  for (int r : rows) {
    const int type = getItemType(r);
    if (type == kRowReadOnly || type == kRowProtected) {
      showLibErrMessage(kReadOnlyOrProtected);
      return false;
    }
  }
  if (!containsReadableLibrary())
    return false;
  TSemaphoreHelper guard(m_busy);
  // A busy list changes nothing: answering false keeps the window from showing and announcing a
  // colour it did not set.
  if (guard.isBusy() || !m_operator)
    return false;
  if (m_fileData)
    m_fileData->startUndoMacro();
  for (int r : rows)
    if (lib_HasValidData(r))
      m_operator->setLCDBackColor(m_operator->convertID(quint16(r)), quint8(colour));
  if (m_fileData)
    m_fileData->endUndoMacro();
  return true;
}

// ---- Drops ----

void CLibraryList::dropInsert(CLibraryList* source, int target)
{
  // Inserting moves rows within one list; a drag from another list is ignored.
  if (source != this || !m_operator)
    return;
  if (!isContinuouslySelected()) {
    showLibErrMessage(kSeparatedInsert);
    return;
  }
  const QList<int> rows = selectedRows();
  const int first = rows.first();
  const int n = rows.size();
  // These targets would leave the order as it is. With rows 3 to 5 selected, first is 3 and n is
  // 3, so 3, 4, 5 and also 6, the gap right after the block, do nothing.
  if (first <= target && target <= first + n)
    return;
  const int from = m_operator->convertID(quint16(first));
  const int to = m_operator->convertID(quint16(target));
  if (m_operator->checkInsertLibrary(from, to, n) != 0)
    showLibErrMessage(kReadOnly);
  else
    m_operator->insertLibrary(from, to, n);
}

void CLibraryList::dropSwapCopy(CLibraryList* source, int target, bool swap)
{
  // Any source other than this list stands for the partner, whose operator then supplies the data.
  CLibraryList* src = source == this ? this : m_partner;
  if (!src || !src->libOperator() || !m_operator || target < 0 || target >= count())
    return;
  const bool fromSelf = src == this;
  const int targetNo = m_operator->convertID(quint16(target));
  QList<int> rows;
  selectedIndices(src, rows);
  // rows keeps the row numbers for the comparison with target, while numbers becomes the entry
  // numbers in the source operator's terms. The target is converted by this list's own operator.
  QList<int> numbers = rows;
  src->libOperator()->convertID(numbers);
  qint16 r;
  if (swap) {
    // A swap exchanges exactly one entry with the target, so an empty selection is refused with
    // the same message as a multiple one.
    if (rows.size() != 1) {
      showLibErrMessage(kMultipleSwap);
      return;
    }
    if (fromSelf && rows.first() == target)
      return;
    r = m_operator->checkSwapLibrary(src->libOperator(), numbers.first(), targetNo);
  } else {
    if (rows.isEmpty() || (fromSelf && rows.first() == target))
      return;
    r = m_operator->checkCopyLibrary(numbers, targetNo);
  }
  // 0 lets the drop go on, -1 means more rows than fit and is put to the user, and any other code
  // ends it. Only a copy asks for confirmation, and only when the preference is on.
  if (r == 0) {
    if (!swap && m_server && serverValues(m_server)->prefs().getProperty(kPref_ConfirmLibraryStore).toInt() != 0 &&
        !askYes(QStringLiteral("Storing - Are you sure ?")))
      return;
  } else if (r == -1) {
    if (!askYes(QStringLiteral("Too many rows are selected. - Storing anyway ?")))
      return;
    // The check gives back a single code, so after -1 the target rows are tested separately for
    // read-only and protected entries before the list is shortened to what fits.
    const qint16 c = m_operator->checkROnlyOrPro(numbers, targetNo);
    if (c == -5 || c == -11) {
      showLibErrMessage(kReadOnlyOrProtected);
      return;
    }
    m_operator->limitNumCopyLibrary(numbers, targetNo);
  } else {
    // Other codes end the drop without a message.
    if (r == -5 || r == -11 || r == -15)
      showLibErrMessage(translateErrCode(r, false));
    return;
  }
  // Shortening may leave nothing to copy, and first() below needs at least one number.
  if (numbers.isEmpty())
    return;
  const qint16 result = swap ? m_operator->swapLibrary(src->libOperator(), numbers.first(), targetNo)
                             : m_operator->copyLibrary(src->libOperator(), numbers, targetNo);
  if (result != 0)
    showLibErrMessage(translateErrCode(result, false));
}

// ---- Messages ----

int CLibraryList::translateErrCode(short code, bool storing)
{
  // The result is an index into libErrMessage, or -1 where no message is due: for success, and for
  // unknown codes, which are just logged. Code -17 depends on the direction: it reports no data to
  // be stored when storing, and an empty library otherwise.
  switch (code) {
  case 0:
    return -1;
  case -5:
    return kReadOnly;
  case -7:
    return kDifferentKinds;
  case -11:
    return kProtected;
  case -12:
  case -13:
    return kEffectUnavailable;
  case -15:
    return kInsufficientMemory;
  case -17:
    return storing ? kNoDataToStore : kEmpty;
  default:
    qCDebug(lcTovraLibraryList, "An error occurred by this library operation");
    return -1;
  }
}

QString CLibraryList::messageCaption() const
{
  if (m_server)
    return serverValues(m_server)->componentName();
  return window()->windowTitle();
}

void CLibraryList::showLibErrMessage(int type)
{
  // Takes the -1 of translateErrCode as nothing to show and keeps the index inside the table.
  if (type < 0 || type >= kNumErrors)
    return;
  NS_Utilities::userDialogs().critical(this, messageCaption(), QString::fromLatin1(libErrMessage[type]));
}

bool CLibraryList::askYes(const QString& text)
{
  using NS_Utilities::TUserDialogs;
  return NS_Utilities::userDialogs().ask(this, messageCaption(), text, TUserDialogs::Yes, TUserDialogs::No) ==
         TUserDialogs::Yes;
}

// ---- Operator reports ----

void CLibraryList::redrawLibrary(int row)
{
  // A repaint is enough because the rows are painted from the operator's live data. The signals
  // are sent only for the current row.
  repaintRows();
  if (row == currentRow()) {
    emit protectChanged();
    emit colorChanged();
    if (m_server)
      serverValues(m_server)->emitLCDBackColorChanged();
  }
}

void CLibraryList::updateSelection(int row, int n)
{
  // The partner's selection goes too, so that the moved rows are the ones selected in the pair of
  // lists.
  if (m_partner)
    m_partner->clearSelection();
  clearSelection();
  // NoUpdate moves the current row without touching the selection, which the loop then builds by
  // itself. The loop stops at the end of the list: row 18 with n = 5 in a list of 20 selects 18
  // and 19.
  setCurrentRow(row, QItemSelectionModel::NoUpdate);
  for (int i = row; i < row + n && i < count(); ++i)
    item(i)->setSelected(true);
  setFocus();
}

// ---- Keys and focus ----

void CLibraryList::keyPressEvent(QKeyEvent* event)
{
  switch (event->key()) {
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
  case Qt::Key_Left:
  case Qt::Key_Right:
    // The lists sit side by side, so these keys change the list instead of reaching the view.
    // Space is swallowed as well, since the view would use it to change the selection.
    if (m_partner)
      m_partner->setFocus();
    return;
  case Qt::Key_Space:
    return;
  default:
    QListWidget::keyPressEvent(event);
  }
}

// Qt asks here on Tab before it sends the key to keyPressEvent. Answering true keeps the focus
// from wandering on to other widgets, even when there is no partner.
bool CLibraryList::focusNextPrevChild(bool)
{
  if (m_partner)
    m_partner->setFocus();
  return true;
}

void CLibraryList::focusInEvent(QFocusEvent* event)
{
  emit getFocus(true);
  QListWidget::focusInEvent(event);
  viewport()->update();
}

void CLibraryList::focusOutEvent(QFocusEvent* event)
{
  emit getFocus(false);
  QListWidget::focusOutEvent(event);
  viewport()->update();
}

// ---- Documents ----

void CLibraryList::openBtnClick()
{
  load(this, m_kind + 2);
  repaintRows();
}

HRESULT CLibraryList::loadFile(const QString& path)
{
  // The ending chooses the mode in any letter case: "desk.b9j" gives 1, the console's form, and
  // any other ending gives 0. checkDocument and loadViaStream test for the same 1.
  const HRESULT result =
      loadDocumentFile(this, m_kind + 2, path, path.endsWith(QStringLiteral(".B9J"), Qt::CaseInsensitive) ? 1 : 0);
  repaintRows();
  return result;
}

HRESULT CLibraryList::checkDocument(const QByteArray& contents, int mode, QString* problem)
{
  if (!m_fileData)
    return S_OK;
  // The console's form has the server assigned before the data is handled, here as in
  // saveViaStream and loadViaStream.
  if (mode == 1)
    m_fileData->assignServer(m_server);
  const LibraryDiskData::FileCheck check = m_fileData->checkCurrentDisk(contents, mode == 1);
  if (problem)
    *problem = check.problem();
  // Set before the result is judged, so the count is passed on for a refused file too.
  setBytesAfterEnd(check.bytesAfter);
  if (check.result != LibraryDiskData::kFileOk)
    return E_FAIL;
  // S_FALSE is still a success code: the file can be loaded, but some entries were skipped. A
  // caller that compares with S_OK alone would take it for a failure.
  return check.skipped > 0 ? S_FALSE : S_OK;
}

void CLibraryList::saveBtnClick()
{
  save(this, m_kind + 2);
}

void CLibraryList::saveasBtnClick()
{
  saveAs(this, m_kind + 2);
}

void CLibraryList::closeBtnClick()
{
  // A true answer means the document has to stay, so it is erased only on false.
  if (!checkForFileAbort(false)) {
    eraseCurrentDocument();
    emit protectChanged();
  }
}

bool CLibraryList::checkForFileAbort(bool mustResolve)
{
  // The internal library is no file document, so there is nothing to ask about.
  if (m_internalMode)
    return false;
  // A list that has no file yet is asked about under the name its save proposes, as a new session
  // is under its own; the name goes again unless a save gave the list its file.
  const QString proposed = fileName().isEmpty() ? QStringLiteral("Untitled") + defaultExt() : QString();
  if (!proposed.isEmpty())
    setFileName(proposed);
  const HRESULT result = discardCurrentDocument(this, m_kind + 2, mustResolve);
  // The proposed name is taken back only if it is still in place and no save happened; a save
  // under another name, or under this very one, keeps its file name.
  if (!proposed.isEmpty() && fileName() == proposed && !documentSaved())
    setFileName(QString());
  // Any result but 0 holds the caller back, S_FALSE as much as a failure.
  return result != 0;
}

void CLibraryList::eraseCurrentDocument()
{
  if (!m_fileData)
    return;
  m_fileData->eraseCurrentDisk();
  // Cleared after the erasing, because a dataChanged from the file data marks the document dirty
  // through dirtyDocument.
  setDocumentDirty(false);
  setDocumentSaved(false);
  setFileName(QString());
  m_fileData->setCurrentFilename(QString());
  emit titleChange(m_fileData->getCurrentDisplayName());
  repaintRows();
}

void CLibraryList::updateDocumentStatus(QString& name)
{
  setFileName(name);
  if (m_fileData) {
    // The name is kept twice, in the document base and with the current disk; tabChanged restores
    // the first from the second. It is set before the display name is read for the title.
    m_fileData->setCurrentFilename(name);
    emit titleChange(m_fileData->getCurrentDisplayName());
  }
  setDocumentSaved(true);
  setDocumentDirty(false);
}

bool CLibraryList::documentSaved() const
{
  // The base's flag alone is not enough: the current disk must have a file name too.
  // eraseCurrentDocument stores a null string there, which is what isNull looks for.
  return TDocuSaveLoad::documentSaved() && m_fileData && !m_fileData->getCurrentFilename().isNull();
}

HRESULT CLibraryList::saveViaStream(QDataStream& stream, int mode)
{
  if (!m_fileData)
    return 0;
  if (mode == 1)
    m_fileData->assignServer(m_server);
  // A disk that cannot be written whole is not saved: the old file and the dirty state stay.
  const int written = m_fileData->WriteCurrentDisk(stream, mode == 1);
  if (written == LibraryDiskData::kFileOk)
    return S_OK;
  // The text is left with the document base before the failure is returned, so that the reason can
  // go with it.
  setSaveProblem(writeFailureText(written));
  return E_FAIL;
}

QString CLibraryList::writeFailureText(int result)
{
  const QString reason = LibraryDiskData::resultText(result);
  const int entry = m_fileData ? m_fileData->failedEntry() : -1;
  // Only a conversion failure with a known entry gets the long text; other results keep the plain
  // reason.
  if (result != LibraryDiskData::kFileConversion || entry < 0)
    return reason;
  const QString title = lib_GetTitle(entry).trimmed();
  const QString named = title.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(title);
  // The three texts are filled in together, so a percent sign with a digit in a title is not taken
  // for a place to fill. Entry 4 with index origin 1 reads as No. 5 in file mode, and a blank
  // title drops the part in brackets.
  return QStringLiteral("%1: No. %2%3 of the FILE list has no form in a Lib File [Digital Mixer]; saved as a Lib "
                        "File, the library keeps every entry")
      .arg(reason, numberText(entry), named);
}

HRESULT CLibraryList::loadViaStream(QDataStream& stream, int mode)
{
  if (!m_fileData)
    return 0;
  if (mode == 1)
    m_fileData->assignServer(m_server);
  const int read = m_fileData->ReadCurrentDisk(stream, mode == 1);
  // Repainted and announced whatever the result, since a read that fails may already have changed
  // entries.
  repaintRows();
  emit protectChanged();
  // The file was checked whole before (checkDocument); one that still fails here is not taken for
  // the document: it stays unsaved, so that a save asks for a name instead of writing over it.
  return read == LibraryDiskData::kFileOk ? S_OK : E_FAIL;
}
