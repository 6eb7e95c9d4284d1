// The list view of the Library window: one row per entry of one library kind, painted from the
// library operator's live data at every paint. The left list of the window shows a library file
// (file mode, and it is the window's document), the right one the device's internal library.
#pragma once

#include "KernelLayer/document/DocuSaveLoad.h"
#include "Widgets/CLibraryList/LibraryListRows.h"

#include <QBasicTimer>
#include <QList>
#include <QListWidget>
#include <QMap>
#include <QPixmap>
#include <QSemaphore>

class CLibOperatorBasic;
class CLibListItem;
class CLibTitleEdit;
class CPopup;
class QMimeData;
class LibraryDiskData;
class TMemAPIBasic;

class CLibraryList : public QListWidget, public NS_Utilities::TDocuSaveLoad, public TLibraryListRows {
  Q_OBJECT
  Q_PROPERTY(int rowNumber READ rowNumber WRITE setRowNumber)
  Q_PROPERTY(int indexWidth READ indexWidth WRITE setIndexWidth)
  Q_PROPERTY(int indexOrigin READ indexOrigin WRITE setIndexOrigin)

public:
  // The library messages, in the order of their texts.
  enum libErrorType {
    kReadOnly,
    kEmpty,
    kProtected,
    kReadOnlyOrProtected,
    kEmptyOrReadOnly,
    kDifferentKinds,
    kNoGateData,
    kEffectUnavailable,
    kMultipleSwap,
    kSeparatedInsert,
    kInsufficientMemory,
    kNoDataToStore,
    kNumErrors
  };
  // The row types: derived from the operator at every use.
  enum RowType { kRowEmpty = 0, kRowNormal = 1, kRowProtected = 2, kRowReadOnly = 3 };

  static const char* const libErrMessage[kNumErrors];
  // True while a drag that entered a list runs (shared by every list).
  static bool dragging;
  // The rows' drag: empty text under this private type as well.
  static const char* const kDragMimeType;
  // A drag starts once the pointer is this far from the press, either way.
  static constexpr int kDragStartDistance = 3;
  // The drag tracking timer's period.
  static constexpr int kTrackingPeriodMs = 50;
  // The link columns: the input link from x 198 to 237, the output link beyond.
  static constexpr int kLinkInLeft = 198;
  static constexpr int kLinkOutLeft = 238;

  explicit CLibraryList(QWidget* parent, const char* name = nullptr);
  ~CLibraryList() override;

  virtual void setRowNumber(int rows);
  virtual void setIndexWidth(int width);
  virtual void setTriMarkImg(const QPixmap& picture);
  virtual void setCrossMarkImg(const QPixmap& picture);
  virtual void setIndexOrigin(int origin);
  int rowNumber() const { return m_rowNumber; }
  int indexWidth() const { return m_indexWidth; }
  int indexOrigin() const { return m_indexOrigin; }
  const QPixmap& triMarkImg() const { return m_triMark; }
  const QPixmap& crossMarkImg() const { return m_crossMark; }

  // The document base.
  QString moduleName() const override { return QStringLiteral("Tovra4000"); }
  const char* hostAppName() const override { return "Corvane Mixorra"; }
  HRESULT saveViaStream(QDataStream& stream, int mode) override;
  HRESULT loadViaStream(QDataStream& stream, int mode) override;
  // A library file is read whole and checked before the list changes (see LibraryDiskData).
  HRESULT checkDocument(const QByteArray& contents, int mode, QString* problem) override;
  void updateDocumentStatus(QString& fileName) override;
  bool documentSaved() const override;

  // The rows, as the operator sees them.
  int numRows() const override { return count(); }
  CLibOperatorBasic* partnerOperator() const override;

  void selectedIndices(CLibraryList* list, QList<int>& out) const;

  // Binding.
  void assignServer(TMemAPIBasic* server) { m_server = server; }
  TMemAPIBasic* memAPI() const { return m_server; }
  void setFileData(LibraryDiskData* data);
  void setLibTitles(int kind);
  int CurrentLibKind() const { return m_kind; }
  CLibOperatorBasic* libOperator() const { return m_operator; }
  bool internalMode() const { return m_internalMode; }
  bool patchLinkShow() const { return m_patchLinkShow; }
  void setPartner(CLibraryList* partner) { m_partner = partner; }
  CLibraryList* partner() const { return m_partner; }

  // Commands on the selected rows.
  void lib_Store(unsigned long flags);
  void lib_Recall(unsigned short row, unsigned long flags);
  void lib_Clear();
  void lib_SetProtect(bool on);
  void lib_Undo();
  bool setLcdBackColor(int colour);
  bool getLcdBackColor(int* colour);
  bool getProtectState();
  bool ensureSingleSelect();
  bool containsReadableLibrary();
  bool containsReadOnlyLibrary();
  bool containsProtectedLibrary();
  bool allOverwritableLibrary();
  int numSelected() const;
  bool isContinuouslySelected() const;

  // Row access by row.
  bool lib_HasValidData(int row);
  bool lib_IsReadOnly(int row);
  bool lib_GetProtect(int row);
  QString lib_GetTitle(int row);
  void lib_SetTitle(int row, QString title);
  // A title as an entry holds it: sixteen characters, cut or filled with spaces.
  static QString entryTitle(const QString& title);
  void lib_Clear(int row);
  void lib_SetProtect(int row, unsigned char on);
  QString lib_GetEffectIndexStr(unsigned short row, unsigned short origin) const;
  // The number text of a row as the list shows it.
  QString numberText(int row) const;
  int getItemType(int row);
  unsigned char getPatchLinkIn(int row);
  unsigned char getPatchLinkOut(int row);
  void setPatchLinkIn(int row, int value);
  void setPatchLinkOut(int row, int value);
  bool isEnableChange(int row);
  bool isTitleEdited(int row) { return getItemType(row) == kRowNormal; }
  // The link text: "-" for 0, else the value less one.
  static QString linkText(int value);

  // Documents.
  void openBtnClick();
  // Opens the library file at the path without asking (its ending chooses the form); a file that
  // cannot be read is reported and changes nothing.
  HRESULT loadFile(const QString& path);
  void saveBtnClick();
  void saveasBtnClick();
  void closeBtnClick();
  void thisWindowClose() { checkForFileAbort(true); }
  bool checkForFileAbort(bool mustResolve);

  // Drops between the lists of one window; callable without the toolkit's drag events.
  void dropInsert(CLibraryList* source, int targetRow);
  void dropSwapCopy(CLibraryList* source, int targetRow, bool swap);
  // A drop from source on the row under the drop position (-1 none): refused in compare mode or
  // while busy; inserts at the tracked drop row in insert mode, else copies (swaps in swap mode).
  void performDrop(CLibraryList* source, int rowAtDrop);
  // Whether a drag from source, carrying data, may end at pos (the list's contents).
  bool acceptsDrag(QObject* source, const QPoint& pos, const QMimeData* data) const;
  // The data of a rows drag.
  static QMimeData* createDragData();
  // One tick of the drag tracking, with the pointer at that global position.
  void trackingTick(const QPoint& globalPointer);
  // The drop mark.
  bool markShown() const { return m_markShown; }
  bool insertMode() const { return m_insertMode; }
  int dropRow() const { return m_dropRow; }
  bool isSwapMode() const { return m_swapMode; }
  bool dragFromSelf() const { return m_dragFromSelf; }
  void setDragState(bool fromSelf, bool swap)
  {
    m_dragFromSelf = fromSelf;
    m_swapMode = swap;
  }
  bool mousePressed() const { return m_mousePressed; }
  bool trackingTimerActive() const { return m_trackingTimer.isActive(); }

  // Title editing: opened on a second single click on the one selected normal row.
  CLibTitleEdit* titleEditor() const { return m_titleEditor; }
  CLibListItem* currentLibItem() const { return m_currentItem; }
  void enterTitleEdit(CLibListItem* item);
  void resizeTitleEdit();
  // The choice of a row's patch link.
  CPopup* patchPopup() const { return m_patchPopup; }
  bool patchEditIn() const { return m_patchEditIn; }
  // The busy guard of the commands (a command that finds it taken does nothing).
  QSemaphore& busyGuard() { return m_busy; }

  static int translateErrCode(short code, bool storing);
  void showLibErrMessage(int type);
  QString messageCaption() const;

public slots:
  // Writes an open title edit (Return, Enter, the editor losing the focus).
  void editCREnter();
  // Closes an open title edit without writing it (Escape, scrolling, another highlighted row,
  // the start of a command).
  void editFocusOut();
  void patchSelected(int choice);
  void closedPatchPopup();
  void setPatchLinkShow(bool show) { m_patchLinkShow = show; }
  void setInternalMode(bool internal) { m_internalMode = internal; }
  void redrawLibrary(int row);
  void updateSelection(int row, int count);
  void newSession() override {}
  void eraseCurrentDocument() override;
  void dirtyDocument(int) { setDocumentDirty(true); }

signals:
  void getFocus(bool gained);
  void titleChange(QString name);
  void protectChanged();
  void colorChanged();
  void selectionChangedSignal();

protected:
  void timerEvent(QTimerEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  // Whether a selected row is of the row type; the first such row shows the message of kind message.
  bool containsRowOfType(RowType type, int message);
  void tabChanged();
  // The common end of a title edit: writes the editor's text to item when there is one.
  void focusOut(CLibListItem* item);
  // Opens the patch popup on a row's input or output link.
  void openPatchPopup(CLibListItem* item, bool input);
  CLibListItem* libItemAt(const QPoint& viewportPos) const;
  // Takes a shown drop mark away.
  void eraseMark();
  // Takes the drop mark away and repaints every row.
  void eraseInsMark();
  void repaintMarkRows(bool insert, int row);
  bool askYes(const QString& text);
  // Why the library could not be written (a reader's result of LibraryDiskData), naming the entry
  // the console's form cannot take.
  QString writeFailureText(int result);
  QList<int> selectedRows() const
  {
    QList<int> r;
    selectedIndices(const_cast<CLibraryList*>(this), r);
    return r;
  }
  void repaintRows() { viewport()->update(); }

  int m_indexWidth = 25;
  bool m_mousePressed = false;
  QPixmap m_triMark;
  QPixmap m_crossMark;
  bool m_insertMode = false;
  int m_dropRow = 0;
  bool m_swapMode = false;
  bool m_markShown = false;
  CPopup* m_patchPopup = nullptr;
  CLibraryList* m_partner = nullptr;
  bool m_patchLinkShow = false;
  bool m_internalMode = true;
  CLibListItem* m_currentItem = nullptr;
  int m_rowNumber = 20;
  CLibTitleEdit* m_titleEditor = nullptr;
  QPoint m_pressPos;
  int m_indexOrigin = 1;
  bool m_patchEditIn = true;
  int m_kind = 0;
  bool m_dragFromSelf = false;
  bool m_prevInsertMode = false;
  int m_prevMarkRow = -1;
  CLibListItem* m_lastClickedSelected = nullptr;
  bool m_closingEdit = false;
  bool m_consoleTypeRegistered = false;
  QBasicTimer m_trackingTimer;
  QMap<int, QString> m_extensions;
  LibraryDiskData* m_fileData = nullptr;
  TMemAPIBasic* m_server = nullptr;
  CLibOperatorBasic* m_operator = nullptr;
  QSemaphore m_busy{1};
};
