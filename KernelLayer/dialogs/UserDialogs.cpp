#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/dialogs/EmbeddedPageDialogs.h"
#include "KernelLayer/support/PanelLook.h"

#include <QAtomicPointer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace NS_Utilities {
namespace {

// Runs a message box over its parent; over an editor page in a host's window as a window of its own.
int runBox(QMessageBox& box)
{
  detachFromEmbeddedFrame(&box);
  NS_PanelLook::applyToDialog(&box);
  return box.exec();
}

class TToolkitDialogs final : public TUserDialogs {
public:
  QString saveFileName(const QString& start, const QString& filter, const QString& caption,
                       QString* selectedFilter) override
  {
    placeFileDialogSettings();
    return QFileDialog::getSaveFileName(nullptr, caption, start, filter, selectedFilter,
                                        QFileDialog::DontConfirmOverwrite);
  }

  QString openFileName(const QString& start, const QString& filter, const QString& caption,
                       QString* selectedFilter) override
  {
    placeFileDialogSettings();
    return QFileDialog::getOpenFileName(nullptr, caption, start, filter, selectedFilter);
  }

  Button question(QWidget* parent, const QString& caption, const QString& text, bool withCancel,
                  Button escapeButton) override
  {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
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
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    runBox(box);
  }

  void warning(QWidget* parent, const QString& caption, const QString& text) override
  {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    runBox(box);
  }
};

TToolkitDialogs s_toolkitDialogs;
QAtomicPointer<TUserDialogs> s_dialogs;

}  // namespace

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

TUserDialogs::Button TUserDialogs::confirmChange(QWidget* parent, const QString& caption, const QString& text)
{
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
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
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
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
