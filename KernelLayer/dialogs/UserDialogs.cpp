#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/dialogs/BoxPlacement.h"
#include "KernelLayer/dialogs/EmbeddedPageDialogs.h"
#include "KernelLayer/support/PanelLook.h"

#include <QApplication>
#include <QAtomicPointer>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

namespace NS_Utilities {
namespace {

// The file dialog's width at least: the name column keeps room beside the size, type and date.
constexpr int kFileDialogWidth = 760;

// Hands the keyboard back, once a box or file dialog has closed, to the window that had it (or the
// box's parent's window) and to its focused widget. Without a window manager nobody else does: the
// display's focus would stay where the closed window was, and the next key would be lost.
class TFocusReturn {
public:
  explicit TFocusReturn(QWidget* parent)
      : m_window(parent ? parent->window() : QApplication::activeWindow()), m_focus(QApplication::focusWidget())
  {
  }
  ~TFocusReturn()
  {
    if (!m_window || !m_window->isVisible() || QApplication::activeModalWidget())
      return;
    // The toolkit never activates a page embedded in a host's window: the page is given the keys,
    // and is the active window from now on, before the display's word of the focus comes back, so
    // that a key typed at once finds its shortcuts.
    if (focusEmbeddedPage(m_window))
      QApplication::setActiveWindow(m_window);
    else
      m_window->activateWindow();
    if (m_focus && m_focus->window() == m_window)
      m_focus->setFocus(Qt::OtherFocusReason);
  }
  TFocusReturn(const TFocusReturn&) = delete;
  TFocusReturn& operator=(const TFocusReturn&) = delete;

private:
  QPointer<QWidget> m_window;
  QPointer<QWidget> m_focus;
};

// The title bar's buttons (close, maximise, minimise, a menu) and its edges, beside the caption.
constexpr int kTitleBarFurniture = 132;

// A message box of the toolkit that is never narrower than its caption needs: the toolkit sizes a
// box to its text and buttons (when it shows and again at each new layout, which it also builds
// anew when the box takes its look), and a window manager elides a caption wider than that.
class TCaptionedBox : public QMessageBox {
public:
  using QMessageBox::QMessageBox;

  bool event(QEvent* event) override
  {
    const bool done = QMessageBox::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest ||
        event->type() == QEvent::WindowTitleChange)
      widenToCaption();
    return done;
  }

protected:
  void showEvent(QShowEvent* event) override
  {
    QMessageBox::showEvent(event);
    widenToCaption();
  }

private:
  void widenToCaption()
  {
    const int room = captionRoom(windowTitle());
    if (width() < room)
      setFixedSize(room, height());
  }
};

// The window a box or file dialog opens over: that of its parent (or of the nearest of the
// parent's owners) that is on screen; without one, the window the user acts in (a modal dialog, the
// active window, the one with the keyboard focus), else an editor page on screen, else the first
// window on screen. Null when none is.
QWidget* windowActedIn(QWidget* parent)
{
  for (QWidget* widget = parent; widget; widget = widget->parentWidget())
    if (widget->window()->isVisible())
      return widget->window();
  for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow(),
                          QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr})
    if (window && window->isVisible() && !(window->windowFlags() & Qt::Popup))
      return window;
  const QWidgetList tops = QApplication::topLevelWidgets();
  for (QWidget* top : tops)
    if (top->isVisible() && embeddingHostWindow(top))
      return top;
  for (QWidget* top : tops)
    if (top->isVisible() && top->windowType() == Qt::Window)
      return top;
  return nullptr;
}

// Gives a box or file dialog that the toolkit has not created yet the window it opens over as its
// parent, where its own parent's window is not on screen or it has none: the toolkit then makes it
// that window's child on the display and centres it there (the embedded page's dialogs as
// described in EmbeddedPageDialogs.h).
void openOverWindowActedIn(QDialog& dialog)
{
  QWidget* parent = dialog.parentWidget();
  if (parent && parent->window()->isVisible())
    return;
  if (QWidget* over = windowActedIn(parent); over && over != &dialog)
    dialog.setParent(over, dialog.windowFlags());
}

// Runs a message box over its parent; over an editor page in a host's window as a window of its own.
int runBox(QMessageBox& box)
{
  openOverWindowActedIn(box);
  const TFocusReturn focus(box.parentWidget());
  detachFromEmbeddedFrame(&box);
  centreOverParent(&box);
  NS_PanelLook::applyToDialog(&box);
  keepKeysWhileOpen(&box);
  return box.exec();
}

// The toolkit's own file dialog (the same on every desktop), its list wide enough for each column:
// the size, the type and the date of a file show whole, the name takes the rest.
QString runFileDialog(QFileDialog::AcceptMode mode, const QString& caption, const QString& start, const QString& filter,
                      QString* selectedFilter, QFileDialog::Options options)
{
  // Made over its window from the start: moved to another parent, it would keep a place of its own.
  QWidget* over = windowActedIn(nullptr);
  const TFocusReturn focus(over);
  QFileDialog dialog(over, caption, start, filter);
  dialog.setOptions(options | QFileDialog::DontUseNativeDialog);
  // The panel's look, as every dialog of the editor has it (the toolkit's own file dialog takes a
  // style sheet; a desktop's native one would not).
  NS_PanelLook::applyToDialog(&dialog);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (selectedFilter && !selectedFilter->isEmpty())
    dialog.selectNameFilter(*selectedFilter);
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    dialog.resize(qMax(dialog.width(), kFileDialogWidth), dialog.height());
  }
  detachFromEmbeddedFrame(&dialog);
  centreOverParent(&dialog);
  if (dialog.exec() != QDialog::Accepted)
    return {};
  if (selectedFilter)
    *selectedFilter = dialog.selectedNameFilter();
  return dialog.selectedFiles().value(0);
}

class TToolkitDialogs final : public TUserDialogs {
public:
  QString saveFileName(const QString& start, const QString& filter, const QString& caption,
                       QString* selectedFilter) override
  {
    placeFileDialogSettings();
    return runFileDialog(QFileDialog::AcceptSave, caption, start, filter, selectedFilter,
                         QFileDialog::DontConfirmOverwrite);
  }

  QString openFileName(const QString& start, const QString& filter, const QString& caption,
                       QString* selectedFilter) override
  {
    placeFileDialogSettings();
    return runFileDialog(QFileDialog::AcceptOpen, caption, start, filter, selectedFilter, {});
  }

  Button question(QWidget* parent, const QString& caption, const QString& text, bool withCancel,
                  Button escapeButton) override
  {
    TCaptionedBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QMessageBox::tr("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QMessageBox::tr("&No"), QMessageBox::NoRole);
    QPushButton* cancel = withCancel ? box.addButton(QMessageBox::tr("Cancel"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(yes);
    box.setEscapeButton(escapeButton == Cancel && cancel ? cancel : (escapeButton == Yes ? yes : no));
    runBox(box);
    if (box.clickedButton() == yes)
      return Yes;
    if (cancel && box.clickedButton() == cancel)
      return Cancel;
    return No;
  }

  void critical(QWidget* parent, const QString& caption, const QString& text) override
  {
    TCaptionedBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    runBox(box);
  }

  void warning(QWidget* parent, const QString& caption, const QString& text) override
  {
    TCaptionedBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    runBox(box);
  }

  void warningBeside(QWidget* parent, const QString& caption, const QString& text, const QString& detail,
                     QWidget* beside) override
  {
    TCaptionedBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    if (!detail.isEmpty())
      box.setInformativeText(detail);
    NS_BoxPlacement::placeClearOf(box, beside);
    runBox(box);
  }
};

TToolkitDialogs s_toolkitDialogs;
QAtomicPointer<TUserDialogs> s_dialogs;

}  // namespace

int captionRoom(const QString& caption)
{
  QFont font = QApplication::font();
  font.setBold(true);
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() + 1);
  return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarFurniture;
}

QString placeFileDialogSettings()
{
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const QFileInfo folder(config);
  const QDir parent = folder.dir();
  QString place = config;
  if (config.isEmpty() || (!folder.isDir() && (!parent.exists() || parent.isRoot()))) {
    static const QTemporaryDir run(QDir::temp().filePath(QStringLiteral("tovra4k-settings-XXXXXX")));
    // Should no temporary folder be made either, the settings file names a folder that cannot be
    // made, and the toolkit keeps nothing.
    place = run.isValid() ? run.path() : QStringLiteral("/dev/null");
  }
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, place);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, place);
  return place;
}

void TUserDialogs::warningBeside(QWidget* parent, const QString& caption, const QString& text, const QString&, QWidget*)
{
  warning(parent, caption, text);
}

TUserDialogs::Button TUserDialogs::confirmChange(QWidget* parent, const QString& caption, const QString& text)
{
  TCaptionedBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
  QPushButton* yes = box.addButton(QMessageBox::tr("&Yes"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QMessageBox::tr("&No"), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  runBox(box);
  return box.clickedButton() == yes ? Yes : No;
}

TUserDialogs::Button TUserDialogs::ask(QWidget* parent, const QString& caption, const QString& text,
                                       Button defaultButton, Button escapeButton)
{
  TCaptionedBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
  QPushButton* yes = box.addButton(QMessageBox::tr("&Yes"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QMessageBox::tr("&No"), QMessageBox::NoRole);
  box.setDefaultButton(defaultButton == Yes ? yes : no);
  box.setEscapeButton(escapeButton == Yes ? yes : no);
  runBox(box);
  return box.clickedButton() == yes ? Yes : No;
}

TUserDialogs& userDialogs()
{
  TUserDialogs* dialogs = s_dialogs.loadAcquire();
  return dialogs ? *dialogs : s_toolkitDialogs;
}

void setUserDialogs(TUserDialogs* dialogs)
{
  s_dialogs.storeRelease(dialogs);
}

}  // namespace NS_Utilities
