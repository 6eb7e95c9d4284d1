// The list view of the Library window: one row per entry of one library kind, painted from the
// library operator's live data at every paint. The left list of the window shows a library file
// (file mode, and it is the window's document), the right one the device's internal library.
#pragma once

#include "DocuSaveLoad.h"
#include "LibraryListRows.h"

#include <QList>
#include <QListWidget>
#include <QMap>
#include <QPixmap>
#include <QSemaphore>

class CLibOperatorBasic;
class CLibListItem;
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
    kReadOnly, kEmpty, kProtected, kReadOnlyOrProtected, kEmptyOrReadOnly, kDifferentKinds, kNoGateData,
    kEffectUnavailable, kMultipleSwap, kSeparatedInsert, kInsufficientMemory, kNoDataToStore, kNumErrors
  };
  // The row types: derived from the operator at every use.
  enum RowType { kRowEmpty = 0, kRowNormal = 1, kRowProtected = 2, kRowReadOnly = 3 };

  static const char* const libErrMessage[kNumErrors];
  static bool dragging;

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
  // Opens the library file at the path without asking (its ending chooses the form).
  HRESULT loadFile(const QString& path);
  void saveBtnClick();
  void saveasBtnClick();
  void closeBtnClick();
  void thisWindowClose() { checkForFileAbort(true); }
  bool checkForFileAbort(bool mustResolve);

  // Drops between the lists of one window; callable without the toolkit's drag events.
  void dropInsert(CLibraryList* source, int targetRow);
  void dropSwapCopy(CLibraryList* source, int targetRow, bool swap);
  // The busy guard of the commands (a command that finds it taken does nothing).
  QSemaphore& busyGuard() { return m_busy; }

  static int translateErrCode(short code, bool storing);
  void showLibErrMessage(int type);
  QString messageCaption() const;

public slots:
  void editCREnter() {}
  void editFocusOut() {}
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
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void tabChanged();
  bool askYes(const QString& text);
  QList<int> selectedRows() const { QList<int> r; selectedIndices(const_cast<CLibraryList*>(this), r); return r; }
  void repaintRows() { viewport()->update(); }

  int m_indexWidth = 25;
  QPixmap m_triMark;
  QPixmap m_crossMark;
  CLibraryList* m_partner = nullptr;
  bool m_patchLinkShow = false;
  bool m_internalMode = true;
  int m_rowNumber = 20;
  int m_indexOrigin = 1;
  int m_kind = 0;
  QMap<int, QString> m_extensions;
  LibraryDiskData* m_fileData = nullptr;
  TMemAPIBasic* m_server = nullptr;
  CLibOperatorBasic* m_operator = nullptr;
  QSemaphore m_busy{1};
};

// The list that holds the library window of a widget's server: the device server of the Library
// window the widget lies in, or null outside one.
TMemAPIBasic* memAPI(QWidget* widget);
