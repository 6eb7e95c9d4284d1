// A framed panel of the Library window holding one library list: it draws the column headings,
// the title strip below the list and the recessed frames of its small buttons, forwards the list's
// focus, selection, protect and colour changes, and answers whether the device compares and
// whether an effect may be recalled.
#pragma once

#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QWidget>

class CLibraryList;
class CLibraryPanel;
class TMemAPIBasic;

// Follows the parent's resize while the panel is anchored; never consumes an event.
class TLibPnlEater : public QObject {
public:
  explicit TLibPnlEater(CLibraryPanel* panel) : m_panel(panel) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  CLibraryPanel* m_panel;
};

class CLibraryPanel : public TPaintedWidget<QWidget> {
  Q_OBJECT

public:
  // The first preset, first classic preset and first user entry of the effect library.
  static constexpr int kPresetRow = 0;
  static constexpr int kClassicRow = 97;
  static constexpr int kUserRow = 122;

  explicit CLibraryPanel(QWidget* parent, const char* name = nullptr);
  ~CLibraryPanel() override;

  CLibraryList* libList() const { return m_list; }

  virtual void setFileInfoShow(bool show);
  virtual void setProtectShow(bool show);
  virtual void setPatchLinkShow(bool show);
  virtual void setListY(int y);
  virtual void setLibTitleHeight(int height);
  virtual void setLibTitleString(QString title);
  virtual void setAnchor(bool anchor);
  virtual void setAnchorMarginRight(int margin);
  virtual void setAnchorMarginBottom(int margin);
  virtual void setRowNumber(int rows);
  virtual void setIndexWidth(int width);
  virtual void setTriMarkImg(const QPixmap& picture);
  virtual void setCrossMarkImg(const QPixmap& picture);
  virtual void setIndexOrigin(int origin);
  bool fileInfoShow() const { return m_fileInfoShow; }
  bool protectShow() const { return m_protectShow; }
  bool patchLinkShow() const { return m_patchLinkShow; }
  int listY() const { return m_listY; }
  int libTitleHeight() const { return m_titleHeight; }
  QString libTitleString() const { return m_title; }
  // The question asked before the current row is recalled: its number and the panel's title.
  QString recallQuestion() const;
  bool anchor() const { return m_anchor; }
  int rowNumber() const;
  int indexOrigin() const;

  void assignServer(TMemAPIBasic* server);
  TMemAPIBasic* memAPI() const { return m_server; }
  void resizeToAncher();
  // True, after the warning, while the device compares.
  bool checkNowComparing();
  // False when the user refuses to give up another unit's effect for the entry's.
  bool showEffSacrificeConfirmation(unsigned short row);
  void emitUpdateProtectControl(bool on) { emit updateProtectControl(on); }
  void emitUpdateLcdBackColorControl(int colour);

  // The heading rectangles (for the given list top).
  struct THeading {
    const char* text;
    QRect rect;
  };
  QList<THeading> headings() const;

  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void getFocusProxy(bool gained);
  void newItemSelect();
  void clickedProtect();
  void setItemClear() {}
  void btnOpenClick();
  void btnCloseClick();
  void btnSaveClick();
  void btnSaveAsClick();
  void btnStoreClick();
  void btnRecallClick();
  void btnClearClick();
  void btnUndoClick();
  void changeFileNamae(QString name);
  void fixTitle();
  void changeTab(int) {}
  void reloadProtectStatus();
  void reloadLcdBackColorStatus();
  void btnPresetClick() { scrollToRow(kPresetRow); }
  void btnClassicClick() { scrollToRow(kClassicRow); }
  void btnUserClick() { scrollToRow(kUserRow); }
  void libPanel_CompareModeChanged(int value);

signals:
  void getFocus(bool gained);
  void titleChange(QString& name);
  void updateProtectControl(bool on);
  void updateLcdBackColorControl(int colour);
  void panelBtnClick(int button);
  void mousePressed();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  void scrollToRow(int row);
  void redraw() { updateErasePixmap(nullptr); }
  bool hasListFocus() const;
  void wakeTask();

  bool m_anchor = false;
  CLibraryList* m_list = nullptr;
  bool m_fileInfoShow = false;
  bool m_protectShow = false;
  bool m_patchLinkShow = false;
  int m_listY = 80;
  int m_titleHeight = 24;
  QString m_title = QStringLiteral("FILE");
  int m_marginRight = 10;
  int m_marginBottom = 10;
  TLibPnlEater* m_eater = nullptr;
  TMemAPIBasic* m_server = nullptr;
  QPixmap m_buttonFrame;
};
