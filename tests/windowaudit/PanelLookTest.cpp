// The editor's one look on the windows built of the toolkit's own widgets: the Library window's
// face and scroll bars in the panel colours, the pairing dialog's text at the dialogs' size, and
// the synchronisation's progress dialog on the panel's face.
#include "TOnlineEditor.h"
#include "support/SettleEvents.h"

#include "KernelLayer/support/PanelLook.h"
#include "KernelLayer/sync/PrivateIMPClientProgressHandler.h"
#include "Widgets/CLibraryList/CLibraryList.h"
#include "forms/Library.h"
#include "forms/SelectedEffectUnit.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// The pixels of the picture brighter than the panel's text in every channel: the toolkit's white
// and light grey, which no part of the panel look shows in a large field.
int lightPixels(const QImage& picture)
{
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const QRgb text = NS_PanelLook::colours().text;
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (qRed(c) > qRed(text) && qGreen(c) > qGreen(text) && qBlue(c) > qBlue(text))
        ++count;
    }
  return count;
}

}  // namespace

// The Library window as the editor opens it, online.
TEST(PanelLook, TheLibraryWindowHasThePanelFaceAndFlatDarkScrollBars)
{
  NS_WindowAudit::OnlineEditor& editor = NS_WindowAudit::OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  TMemAPI& server = *editor.server();
  QPointer<QWidget> opened = server.open_any_editor(TMemAPIBasic::kEditorEffectLibrary, nullptr, 0);
  ASSERT_TRUE(opened);
  settleEvents();
  Library* found = qobject_cast<Library*>(opened.data());
  if (!found)
    found = opened->findChild<Library*>();
  ASSERT_TRUE(found);
  Library& library = *found;
  EXPECT_EQ(library.palette().color(QPalette::Window).rgb() & 0xFFFFFF, NS_PanelLook::colours().panel);
  const QImage window = library.grab().toImage();
  EXPECT_EQ(lightPixels(window), 0);
  const QList<CLibraryList*> lists = library.findChildren<CLibraryList*>();
  ASSERT_EQ(lists.size(), 2) << "the file list and the list of the internal data";
  for (CLibraryList* list : lists) {
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(lightPixels(bar->grab().toImage()), 0);
    // The groove is the panel's face.
    const QImage groove = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(groove.pixel(groove.width() / 2, groove.height() - 3) & 0xFFFFFF, NS_PanelLook::colours().panel);
  }
  server.window_closeAll(0);
  EditorWorkspace::flushDeletes();
}

// The pairing dialog in the dialogs' font and size, its group and buttons on the panel's face: no
// toolkit white or light grey anywhere in it.
TEST(PanelLook, ThePairingDialogWritesInTheDialogsFontOnThePanelFace)
{
  SelectedEffectUnit dialog(nullptr, nullptr, false, 0);
  EXPECT_EQ(dialog.font().family(), QApplication::font().family());
  EXPECT_EQ(dialog.font().pointSize(), QApplication::font().pointSize());
  EXPECT_EQ(dialog.left2right_button->font().pointSize(), QApplication::font().pointSize());
  dialog.show();
  settleEvents();
  EXPECT_EQ(lightPixels(dialog.grab().toImage()), 0);
  // The face of a button: the raised colour as the toolkit shades it, a little lighter at most.
  const QImage button = dialog.cancel_button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb face = button.pixel(4, button.height() / 2);
  const QRgb raised = NS_PanelLook::colours().raised;
  constexpr int kShade = 0x20;
  for (const int shift : {16, 8, 0})
    EXPECT_LE(qAbs(int((face >> shift) & 0xFF) - int((raised >> shift) & 0xFF)), kShade) << std::hex << face;
}

// The progress dialog of a synchronisation half way, and at its end with its button reading "Done":
// its face, bar and button in the panel colours, no toolkit white or light grey anywhere in it.
TEST(PanelLook, TheProgressDialogOfASynchronisationIsOnThePanelFace)
{
  NS_WindowAudit::OnlineEditor& editor = NS_WindowAudit::OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  PrivateIMPClientProgressHandler dialog(editor.server(), nullptr);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setModal(false);
  for (const int value : {5, 10}) {
    SCOPED_TRACE(value);
    dialog.MPProgress(nullptr, value, 10, nullptr);
    dialog.show();
    settleEvents();
    EXPECT_EQ(dialog.palette().color(QPalette::Window).rgb() & 0xFFFFFF, NS_PanelLook::colours().panel);
    const QImage face = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(face.pixel(2, 2) & 0xFFFFFF, NS_PanelLook::colours().panel);
    EXPECT_EQ(lightPixels(face), 0);
  }
  dialog.hide();
}
