// The Library window: the device's internal effect library and one library file on disk side by
// side in two list panels on a tab widget, over a decoration panel with the command buttons and
// the LCD back colour box. The window decides which list a command acts on, asks the user, checks
// compare mode and wakes the device server after every change; the lists carry the commands out.
#pragma once

#include "forms/EditorWindowFlags.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class CColComboBox;
class CDecorationPanel;
class CKarvTabWidget;
class CLibraryList;
class CLibraryPanel;
class COnOffButton;
class CSimpleNotifier;
class LibraryDiskData;
class QLabel;
class TMemAPIBasic;

class Library : public QWidget {
  Q_OBJECT

public:
  Library(QWidget* parent, const char* name, WFlags flags);
  ~Library() override;

  void postInitialize(TMemAPIBasic& server);
  // The form's own size (534 x 624, or its minimum when larger): the workspace frame opens at it.
  QSize sizeHint() const override;
  virtual TMemAPIBasic* memAPI() const { return m_memapi; }
  int currentTab() const { return m_currentTab; }

  virtual void dispProtectButton(bool on, int kind);
  virtual void dispUndoButton(bool, int) {}
  virtual void dispStoreRecallButton(bool on, int kind, bool online);
  virtual void showStoreRecallButton();
  virtual void hideStoreRecallButton();
  virtual void showUndoButton();
  virtual void hideUndoButton();
  // True when the file list vetoes (the user cancelled saving its modified library file).
  virtual bool checkForFileAbort(bool mustResolve);
  virtual bool isHasFocusSelect(CLibraryPanel** panel, CLibraryList** list);
  // Opens a library file into the file list without asking; 0 when it was read.
  long openLibraryFile(const QString& path);
  CColComboBox* colorCombo() const { return m_colourBox; }
  LibraryDiskData* diskData() const { return m_diskData; }

  CDecorationPanel* cDecorationPanel1 = nullptr;
  CKarvTabWidget* cKarvTabWidget2 = nullptr;
  CLibraryPanel* librarypanel_left = nullptr;
  COnOffButton* cOnOffButton21 = nullptr;
  COnOffButton* cOnOffButton22 = nullptr;
  COnOffButton* cOnOffButton23 = nullptr;
  COnOffButton* cOnOffButton24 = nullptr;
  QLabel* textLabel1_7 = nullptr;
  CLibraryPanel* librarypanel_right = nullptr;
  COnOffButton* cOnOffButtonPreset = nullptr;
  COnOffButton* cOnOffButtonClassic = nullptr;
  COnOffButton* cOnOffButtonUser = nullptr;
  COnOffButton* store_button = nullptr;
  COnOffButton* recall_button = nullptr;
  COnOffButton* clear_button = nullptr;
  COnOffButton* undo_button = nullptr;
  COnOffButton* protect_button = nullptr;

public slots:
  void changeFileName(QString& name);
  virtual void changeTab(int tab);
  virtual void performRecall() {}
  void listFocusProxy(bool gained);
  void listSelChangedProxy();
  virtual void onlineChanged(bool) {}
  virtual void effectLibEditChanged(int) {}
  virtual void mousePressed_bridge() { emit mousePressedOnLibWindow(); }
  virtual void lcdBackColorChanged(int colour);
  virtual void setColorComboColor(int colour);
  virtual void setColorComboEnable(bool enable);
  virtual void panelBtnClicked(int button);
  virtual void btnStoreClick();
  virtual void btnRecallClick();
  virtual void btnClearClick();
  virtual void btnUndoClick();
  virtual void btnProtectClick();

signals:
  void tabChanged(int tab);
  void mousePressedOnLibWindow();

protected slots:
  virtual void languageChange();

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void init();
  // Keeps the keyboard focus in the list the user gave it to when a click lands on a part of the
  // window that takes no keys.
  void keepKeysOnClicks();
  void buildForm();
  void connectForm();
  void notSelected();
  bool valid() const;
  void wakeTask();
  bool askStore(CLibraryList* list);
  bool askRecall(CLibraryList* list);
  // The list a command acts on, its title edit closed; none when no list has the focus and a
  // selection (the user is told).
  CLibraryList* targetList(CLibraryPanel** panel);
  // The target of store and recall; none also when the file list is in compare mode (its panel
  // tells the user) or the server is not valid.
  CLibraryList* storeRecallTarget();
  CLibraryList* fileList() const;
  CLibraryList* internalList() const;

  TMemAPIBasic* m_memapi = nullptr;
  int m_currentTab = -1;
  CSimpleNotifier* m_editFlagNotifier = nullptr;
  int m_panelBtnCount = 0;
  CColComboBox* m_colourBox = nullptr;
  LibraryDiskData* m_diskData = nullptr;
  // The widget the window lies in (its workspace frame), watched for the keys it takes itself.
  QPointer<QWidget> m_frame;
};
