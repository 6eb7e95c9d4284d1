// The graphic-EQ editor window: its children as designed, the module switch by the user and by
// the device, the link buttons' visibility and lock, the limit-type display, flat with its undo
// entry, the link buttons' undo reset, a second binding, and the device's own model, whose
// graphic-EQ element has no channels.
#include "GEQFixture.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CFader.h"
#include "Widgets/CGEQCurve/CGEQCurve.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/CPopup.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/CToggleControl.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "forms/GEQCurve.h"

#include <QBuffer>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

using namespace GEQFixture;

// One designed child: its object name, the class it must inherit, its parent and its geometry
// there. An empty parent means the panel, which is how each entry of designedPanelChildren leaves
// it.
struct TDesigned {
  QString name;
  const char* className;
  QString parent;  // empty: the panel
  QRect geometry;
};

// clang-format off
const char* const kLabelNames[kBands] = {
    "textLabel1",    "textLabel1_17",           "textLabel1_2",            "textLabel1_17_2",
    "textLabel1_3",  "textLabel1_17_3",         "textLabel1_4",            "textLabel1_17_4",
    "textLabel1_5",  "textLabel1_17_4_2",       "textLabel1_6",            "textLabel1_17_4_3",
    "textLabel1_7",  "textLabel1_17_4_3_2",     "textLabel1_8",            "textLabel1_17_4_3_3",
    "textLabel1_9",  "textLabel1_17_4_3_3_2",   "textLabel1_10",           "textLabel1_17_4_3_3_3",
    "textLabel1_11", "textLabel1_17_4_3_3_3_2", "textLabel1_12",           "textLabel1_17_4_3_3_3_3",
    "textLabel1_13", "textLabel1_17_4_3_3_3_4", "textLabel1_14",           "textLabel1_17_4_3_3_3_5",
    "textLabel1_15", "textLabel1_17_4_3_3_3_5_2", "textLabel1_16"};
// clang-format on

QRect labelGeometry(int band)
{
  // Labels are 33 pixels wide but the faders stand 19 apart, so neighbours share the space in two
  // rows. Odd bands sit at y 280 and even bands at y 296, each row stepping 38 pixels: band 1 is
  // at x 32, band 3 at x 70, band 2 at x 48 and band 4 at x 86.
  if (band % 2 == 1)
    return QRect(32 + 38 * ((band - 1) / 2), 280, 33, 16);
  return QRect(48 + 38 * (band / 2 - 1), 296, 33, 16);
}

// The panel's children in creation order, with their class and geometry.
QList<TDesigned> designedPanelChildren()
{
  // The order of these entries is part of the test, because the names are compared as one ordered
  // list. Sibling widgets also paint in this order unless restacked, so moving an entry can change
  // what covers what.
  QList<TDesigned> d;
  const int linkX[kModules] = {206, 223, 243, 261, 280, 297};
  // Pads the number to two digits, giving link_01 to link_06. The x positions come from a table
  // because their spacing is uneven.
  for (int k = 0; k < kModules; ++k)
    d.append({QStringLiteral("link_%1").arg(k + 1, 2, 10, QLatin1Char('0')), "COnOffButton", {}, {linkX[k], 34, 9, 9}});
  // The backgrounds start at x 41 and step 19 pixels per band, so band 31 ends the row at 41 + 19
  // * 30 = 611.
  for (int n = 1; n <= kBands; ++n)
    d.append({QStringLiteral("fader%1BG").arg(n), "CPixmapSwitcher", {}, {41 + 19 * (n - 1), 198, 14, 80}});
  d.append({"leftFaderScales", "CPixmapSwitcher", {}, {26, 200, 14, 76}});
  d.append({"rightGraphScale", "QLabel", {}, {619, 65, 25, 90}});
  d.append({"leftGraphScale", "QLabel", {}, {19, 65, 25, 90}});
  d.append({"cPopup1_2", "CPopup", {}, {94, 33, 81, 12}});
  d.append({"rightFaderScales", "CPixmapSwitcher", {}, {629, 200, 14, 76}});
  d.append({"link_01_2", "CToggleControl", {}, {649, 297, 29, 13}});
  d.append({"on", "COnOffButton", {}, {650, 34, 27, 9}});
  d.append({"Limit_Group", "QFrame", {}, {649, 203, 31, 72}});
  d.append({"GEQCurveWidget", "CGEQCurve", {}, {47, 70, 571, 81}});
  d.append({"geq_libraryButton", "COnOffButton", {}, {576, 31, 38, 14}});
  // Bands 12 and 14 are left out here because their labels are created after the module popup.
  // They are appended below it from kLabelNames[11] and kLabelNames[13], the table being indexed
  // from 0 while bands count from 1.
  for (int n = 1; n <= kBands; ++n)
    if (n != 12 && n != 14)
      d.append({kLabelNames[n - 1], "QLabel", {}, labelGeometry(n)});
  d.append({"module_popup", "CPopup", {}, {23, 33, 43, 12}});
  d.append({kLabelNames[11], "QLabel", {}, labelGeometry(12)});
  d.append({kLabelNames[13], "QLabel", {}, labelGeometry(14)});
  // The note of a device without modules, over the response graph (hidden where there are modules).
  d.append({"noModuleNote", "QLabel", {}, {162, 79, 340, 19}});
  return d;
}

// Loads the picture under a local copy of the name, so the caller's string stays untouched. A null
// pixmap measures 0x0, so a picture that comes back empty fails the size comparisons.
QSize pictureSize(const QString& name)
{
  QString n = name;
  return NS_Utilities::loadPixmap(n).size();
}

TEST(GEQWindowForm, ChildrenAreAsDesigned)
{
  // The form is built on its own, without a server. What follows therefore checks the state the
  // constructor leaves, before any binding: memapi is null and the insertion popup has no
  // confirmation yet.
  GEQCurve w;
  EXPECT_EQ(w.objectName(), "GEQCurve");
  EXPECT_EQ(w.windowTitle(), "GEQ Editor");
  EXPECT_EQ(w.size(), QSize(699, 344));
  // Minimum and maximum both equal the size, which makes the window fixed. The designed geometry
  // relies on this, since the children have absolute positions.
  EXPECT_EQ(w.minimumSize(), QSize(699, 344));
  EXPECT_EQ(w.maximumSize(), QSize(699, 344));
  EXPECT_EQ(w.font().family(), "Mixorra Dot Font 1");
  EXPECT_EQ(w.memapi(), nullptr);

  // The panel is the form's only direct child.
  QList<QWidget*> direct = w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(direct.size(), 1);
  QWidget* panel = direct.first();
  EXPECT_EQ(panel->objectName(), "frame3");
  EXPECT_EQ(panel->geometry(), QRect(0, 0, 699, 344));
  EXPECT_EQ(pictureSize("13300_GE_0.png"), QSize(699, 344));
  EXPECT_FALSE(CWidgetPaintBase::backgroundPicture(panel).isNull());

  const QList<TDesigned> designed = designedPanelChildren();
  QStringList created;
  // QObject lists children in the order they were added, so this gives the creation order. Objects
  // that are not widgets are filtered out, as the designed list holds widgets alone.
  for (QObject* o : panel->children())
    if (o->isWidgetType())
      created << o->objectName();
  QStringList expected;
  for (const TDesigned& c : designed)
    expected << c.name;
  EXPECT_EQ(created, expected) << "the panel's children in creation order";
  for (const TDesigned& c : designed) {
    QWidget* child = panel->findChild<QWidget*>(c.name, Qt::FindDirectChildrenOnly);
    // A missing child ends the test here, because the checks below dereference the pointer.
    ASSERT_NE(child, nullptr) << c.name.toStdString();
    EXPECT_TRUE(child->inherits(c.className)) << c.name.toStdString();
    EXPECT_EQ(child->geometry(), c.geometry) << c.name.toStdString();
  }

  // Faders inside their backgrounds, limit buttons inside their group.
  for (int n = 1; n <= kBands; ++n) {
    // The form's accessors count bands, limit buttons and link buttons from 1, while modules and
    // stored values count from 0.
    CFader* f = w.fader(n);
    ASSERT_NE(f, nullptr) << n;
    EXPECT_EQ(f->parentWidget(), w.faderBackground(n));
    // The fader is placed relative to its background: 11 by 78 pixels at (1, 1) inside a picture
    // of 14 by 80.
    EXPECT_EQ(f->geometry(), QRect(1, 1, 11, 78));
    EXPECT_EQ(f->namedAddress(), QStringLiteral("FEkGEQ/kGEQGain%1").arg(n));
    EXPECT_TRUE(f->flipValues());
    EXPECT_EQ(f->tableId(), -9);
    EXPECT_TRUE(f->isUndoEnable());
    EXPECT_EQ(f->thumbImage().size(), pictureSize("6890_GEgeq_2-9.png"));
    CPixmapSwitcher* bg = w.faderBackground(n);
    EXPECT_EQ(bg->imageList(), "13314_GEgeq_2-5.png;13315_GEgeq_2-6.png");
    EXPECT_EQ(bg->pathPrefix(), "images/");
    EXPECT_TRUE(bg->usesPalleteBitmap());
    EXPECT_EQ(bg->maximumSize(), QSize(32767, 80));
    QLabel* label = w.valueLabel(n);
    ASSERT_NE(label, nullptr) << n;
    // This is the text the form starts with. Binding replaces it with the band's own value, or
    // clears it when there is no module to bind.
    EXPECT_EQ(label->text(), "24.0dB");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(165, 207, 211));
  }
  for (int k = 1; k <= 4; ++k) {
    CRadioButton* b = w.limitButton(k);
    ASSERT_NE(b, nullptr) << k;
    EXPECT_EQ(b->parentWidget()->objectName(), "Limit_Group");
    EXPECT_EQ(b->geometry(), QRect(0, 1 + 18 * (k - 1), 29, 13));
    // Limit button k stands for the stored value k - 1, so button 4 selects limit type 3. The four
    // share one address and differ just in this value.
    EXPECT_EQ(b->onValue(), k - 1);
    EXPECT_EQ(b->namedAddress(), "FEkGEQ/kGEQLimitType");
    // The button records no undo of its own. The window takes the snapshot instead, which
    // ALimitButtonRecordsTheModuleFirst checks.
    EXPECT_FALSE(b->isUndoEnable());
    EXPECT_EQ(b->onState().size(), QSize(29, 13));
  }
  for (int k = 1; k <= kModules; ++k) {
    COnOffButton* b = w.linkButton(k);
    EXPECT_EQ(b->namedAddress(), "FEkGEQ/kGEQLinkType");
    // All six link buttons write to the same parameter, each to its own bit: button 1 has mask
    // 0x01, button 3 has 0x04 and button 6 has 0x20.
    EXPECT_EQ(b->bitMask(), 1 << (k - 1));
    EXPECT_FALSE(b->isUndoEnable());
    EXPECT_EQ(b->offState().size(), QSize(9, 9));
    EXPECT_TRUE(b->text().isEmpty());
  }
  EXPECT_EQ(w.onButton()->namedAddress(), "FEkGEQ/kGEQOn");
  EXPECT_TRUE(w.onButton()->isUndoEnable());
  EXPECT_EQ(w.onButton()->onState().size(), QSize(27, 9));
  EXPECT_FALSE(w.libraryButton()->isCheckable());
  EXPECT_TRUE(w.libraryButton()->namedAddress().isEmpty());
  EXPECT_EQ(w.libraryButton()->offState().size(), QSize(38, 14));
  EXPECT_EQ(w.flatButton()->operation(), CToggleControl::Push);
  EXPECT_EQ(w.flatButton()->imageList(), "6950_GEgeq_8-1.png;6951_GEgeq_8-2.png;6951_GEgeq_8-2.png");
  // Flat has no address and no undo of its own, because one press changes many parameters. The
  // window writes them and pushes a single entry for all of them.
  EXPECT_FALSE(w.flatButton()->isUndoEnable());
  EXPECT_TRUE(w.flatButton()->namedAddress().isEmpty());

  CGEQCurve* curve = w.curveWidget();
  EXPECT_EQ(curve->namedAddress(), "FEkGEQ/kGEQGain1");
  EXPECT_EQ(curve->palette().color(QPalette::WindowText), QColor(149, 187, 244));
  EXPECT_EQ(CWidgetPaintBase::backgroundPicture(curve).size(), QSize(571, 81));
  EXPECT_FALSE(curve->isUndoEnable());

  CPopup* module = w.modulePopup();
  EXPECT_EQ(module->namedAddress(), "00kBackupKeySelect/kKeySelectGEQUnit");
  EXPECT_EQ(module->labels(), "GEQ1;GEQ2;GEQ3;GEQ4;GEQ5;GEQ6");
  EXPECT_EQ(module->columnsCount(), 3);
  EXPECT_EQ(module->labelSize(), QSize(37, 15));
  EXPECT_EQ(module->text(), "GEQ1");
  EXPECT_TRUE(module->isUndoEnable());
  CPopup* insertion = w.insertionPopup();
  EXPECT_EQ(insertion->namedAddress(), "FEkGEQInsertion/kGEQInsert");
  EXPECT_EQ(insertion->count(), 31);
  EXPECT_EQ(insertion->labelList().first(), "NONE");
  EXPECT_EQ(insertion->labelList().last(), "STEREO-R");
  EXPECT_EQ(insertion->columnsCount(), 9);
  EXPECT_EQ(insertion->labelSize(), QSize(59, 15));
  EXPECT_EQ(insertion->text(), "NONE");
  EXPECT_FALSE(insertion->isUndoEnable());
  EXPECT_EQ(insertion->ConfirmId(), 0u) << "set when bound";
  for (CPopup* p : {module, insertion}) {
    EXPECT_EQ(p->cellMargin(), 2);
    EXPECT_EQ(p->cellSpacing(), 1);
    EXPECT_TRUE(p->isFlat());
    EXPECT_EQ(p->minimumHeight(), 9);
    EXPECT_EQ(p->buttonTextColor(), QColor(165, 207, 211));
    EXPECT_EQ(p->palette().color(QPalette::Button), QColor(49, 50, 119));
  }

  // Every picture the window names is in the image library, at the size of its control.
  const QStringList scales = {"13310_GEgeq_2-1.png",  "13311_GEgeq_2-2.png",  "13312_GEgeq_2-3.png",
                              "13313_GEgeq_2-4.png",  "13316_GEgeq_2-10.png", "13317_GEgeq_2-11.png",
                              "13318_GEgeq_2-12.png", "13319_GEgeq_2-13.png"};
  for (const QString& s : scales)
    EXPECT_EQ(pictureSize(s), QSize(14, 76)) << s.toStdString();
  // The first four pictures belong to the left scale and the last four to the right one. The
  // position in the list is the image id, and it matches the limit type from 0 to 3, so reordering
  // the list would show the wrong scale.
  EXPECT_EQ(w.faderScale(false)->imageList(), scales.mid(0, 4).join(';'));
  EXPECT_EQ(w.faderScale(true)->imageList(), scales.mid(4, 4).join(';'));
  for (const char* s : {"13314_GEgeq_2-5.png", "13315_GEgeq_2-6.png"})
    EXPECT_EQ(pictureSize(s), QSize(14, 80)) << s;
  for (const char* s : {"13307_GEgeq_1-4.png", "13308_GEgeq_1-5.png"})
    EXPECT_EQ(pictureSize(s), QSize(25, 90)) << s;
  EXPECT_EQ(w.graphScale(false)->pixmap().size(), QSize(25, 90));
  EXPECT_FALSE(w.graphScale(false)->hasScaledContents());
  for (const char* s : {"6950_GEgeq_8-1.png", "6951_GEgeq_8-2.png"})
    EXPECT_EQ(pictureSize(s), QSize(29, 13)) << s;
}

// Tests of a window bound to a model that has modules. A typical test writes as the device, opens
// the window, acts on it, settles and then compares the widgets with the stored values.
class GEQWindow : public GEQHarnessTest {
protected:
  // Opens the editor through the harness and lets it settle. The result may be null, so each test
  // asserts it before use.
  GEQCurve* open()
  {
    auto* w = harness.openEditor<GEQCurve>(TMemAPIBasic::kEditorGEQ);
    if (w)
      settle();
    return w;
  }
  // Brings pending writes to the screen and then runs the queued Qt events; checks made before
  // this may still see the old state. It must return void, since ASSERT_TRUE leaves the function
  // by a plain return. A failure here does not stop the calling test by itself.
  void settle()
  {
    ASSERT_TRUE(harness.showWritten());
    QCoreApplication::processEvents();
  }
  // Every control that follows the module on screen, bound to it.
  static bool showsModule(GEQCurve* w, int module)
  {
    QList<TMemProxy*> controls = {w->curveWidget(), w->onButton(), w->insertionPopup()};
    for (int n = 1; n <= kBands; ++n)
      controls << w->fader(n);
    for (int k = 1; k <= kModules; ++k)
      controls << w->linkButton(k);
    for (int k = 1; k <= 4; ++k)
      controls << w->limitButton(k);
    for (TMemProxy* c : controls)
      if (!c || c->mem_channel() != module)
        return false;
    return true;
  }
  // Entry k - 1 belongs to link button k, so the index in the list is the module number.
  // isVisibleTo asks whether the button would show if the window did, so the answer does not
  // depend on the window being on screen.
  static QList<bool> linksShown(GEQCurve* w)
  {
    QList<bool> shown;
    for (int k = 1; k <= kModules; ++k)
      shown << w->linkButton(k)->isVisibleTo(w);
    return shown;
  }
  static QList<bool> linksDisabled(GEQCurve* w)
  {
    QList<bool> disabled;
    for (int k = 1; k <= kModules; ++k)
      disabled << w->linkButton(k)->disabledUI();
    return disabled;
  }
  // Bands count from 1 and modules from 0: band 5 is parameter kFirstGain + 4.
  long gain(int module, int band) { return harness.value(kGEQ, kFirstGain + band - 1, module); }
};

TEST_F(GEQWindow, OpensOnTheDevicesSelectedModule)
{
  // The device selects module 2 before the window exists, so the window has to read the selection
  // when it is bound rather than wait for a change.
  ASSERT_TRUE(harness.writeAsDevice(kKeySelect, kKeySelectGEQUnit, 0, 2));
  GEQCurve* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->memapi(), &harness.s());
  EXPECT_TRUE(w->hasModules());
  EXPECT_FALSE(w->noModuleNote()->isVisibleTo(w)) << "a device with modules needs no note";
  for (QWidget* c : std::initializer_list<QWidget*>{w->curveWidget(), w->fader(1), w->onButton(), w->limitButton(1)}) {
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(c->graphicsEffect(), nullptr) << c->objectName().toStdString();
  }
  EXPECT_TRUE(showsModule(w, 2));
  EXPECT_EQ(w->modulePopup()->mem_channel(), 0) << "the selection lives on channel 0";
  EXPECT_EQ(w->modulePopup()->currentSelection(), 2);
  EXPECT_EQ(w->insertionPopup()->ConfirmId(), GEQCurve::kPatchConfirmation);
  // The shown module's own link button is locked, which is index 2 here. The lock moves with the
  // selection, as the later tests show for modules 3 and 4.
  EXPECT_EQ(linksDisabled(w), QList<bool>({false, false, true, false, false, false}));
  // The limit notifier follows the module; one link notifier per module, each on its own.
  QList<int> linkChannels;
  // Starts at a value that is no channel, so a missing limit notifier fails the comparison below.
  int limitChannel = -1;
  // The search is limited to the window's direct children, which leaves out notifiers that belong
  // to its controls.
  for (CSimpleNotifier* n : w->findChildren<CSimpleNotifier*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (n->namedAddress() == "FEkGEQ/kGEQLimitType")
      limitChannel = n->mem_channel();
    else if (n->namedAddress().endsWith("kGEQ/kGEQLinkType"))
      linkChannels << n->mem_channel();
  }
  EXPECT_EQ(limitChannel, 2);
  EXPECT_EQ(linkChannels, QList<int>({0, 1, 2, 3, 4, 5}));
  // Asking for the same editor id again returns the existing window instead of building a second
  // one.
  EXPECT_EQ(harness.open(TMemAPIBasic::kEditorGEQ), w) << "found again";
}

TEST_F(GEQWindow, SelectingGEQ4ShowsModule3)
{
  // Module 3 gets limit type 2 while module 0 keeps its default, so the scale pictures checked
  // below can only have come from module 3.
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kLimitType, 3, 2));
  GEQCurve* w = open();
  ASSERT_NE(w, nullptr);
  w->modulePopup()->setSelection(3);
  settle();
  EXPECT_EQ(harness.value(kKeySelect, kKeySelectGEQUnit, 0), 3) << "the selection is written";
  EXPECT_TRUE(showsModule(w, 3));
  EXPECT_EQ(w->faderScale(false)->getCurrentImageID(), 2) << "module 3's limit type";
  EXPECT_EQ(w->faderScale(true)->getCurrentImageID(), 2);
  // The fader backgrounds have two pictures for four limit types: type 0 uses the first, and types
  // 2 and 3 use the second.
  EXPECT_EQ(w->faderBackground(1)->getCurrentImageID(), 1);
  EXPECT_FALSE(w->graphScale(false)->isVisibleTo(w));
  EXPECT_EQ(linksDisabled(w), QList<bool>({false, false, false, true, false, false}));
  // The faders now move module 3's gains.
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kFirstGain + 4, 3, -30));
  // Gains are stored in tenths of a decibel, so -30 reads as -3.0. kFirstGain + 4 is band 5, hence
  // valueLabel(5).
  ASSERT_TRUE(ConsoleHarness::showsWhen([&] { return w->valueLabel(5)->text() == "-3.0"; }));
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kFirstGain + 4, 0, 20));
  EXPECT_EQ(w->valueLabel(5)->text(), "-3.0") << "module 0 is no longer shown";
}

TEST_F(GEQWindow, TheDeviceSelectingAModuleSwitchesTheWindow)
{
  GEQCurve* w = open();
  ASSERT_NE(w, nullptr);
  // Makes sure the window starts on module 0, so that the switch to module 4 is a real change and
  // not its opening state.
  ASSERT_TRUE(showsModule(w, 0));
  ASSERT_TRUE(harness.writeAsDevice(kKeySelect, kKeySelectGEQUnit, 0, 4));
  ASSERT_TRUE(ConsoleHarness::showsWhen([&] { return showsModule(w, 4); }));
  EXPECT_EQ(w->modulePopup()->currentSelection(), 4);
  EXPECT_EQ(linksDisabled(w), QList<bool>({false, false, false, false, true, false}));
}

TEST_F(GEQWindow, LinkButtonsOfModulesLinkedElsewhereAreHidden)
{
  // 0x06 sets bits 1 and 2, linking modules 1 and 2. A button hides when its bit is set in another
  // module's link type but not in that of the shown module.
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kLinkType, 0, 0x06));
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kLinkType, 1, 0x06));
  GEQCurve* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(linksShown(w), QList<bool>(6, true)) << "module 0 links them itself";
  w->modulePopup()->setSelection(3);
  settle();
  // Module 3 has no links of its own, so buttons 2 and 3 hide because the masks of modules 0 and 1
  // claim them. They are entries 1 and 2 of the list.
  EXPECT_EQ(linksShown(w), QList<bool>({true, false, false, true, true, true}));
  // A link change of any module reaches the window through its notifier.
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kLinkType, 5, 0x30));
  ASSERT_TRUE(ConsoleHarness::showsWhen([&] { return !w->linkButton(5)->isVisibleTo(w); }));
  EXPECT_EQ(linksShown(w), QList<bool>({true, false, false, true, false, false}));
  w->modulePopup()->setSelection(0);
  settle();
  // Back on module 0, its own 0x06 shows buttons 2 and 3 again, while bits 4 and 5 are claimed by
  // module 5 alone and stay hidden.
  EXPECT_EQ(linksShown(w), QList<bool>({true, true, true, true, false, false}));
}

TEST_F(GEQWindow, LimitTypeThreeAndBack)
{
  GEQCurve* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->graphScale(false)->isVisibleTo(w));
  EXPECT_EQ(w->faderBackground(7)->getCurrentImageID(), 0);
  EXPECT_EQ(w->faderScale(false)->getCurrentImageID(), 0);
  // Keeps the fader range of limit type 0. The test checks that type 3 brings a different one,
  // without fixing the numbers of either.
  const QPair<int, int> range(w->fader(1)->minValue(), w->fader(1)->maxValue());
  QTest::mouseClick(w->limitButton(4), Qt::LeftButton);
  settle();
  ASSERT_EQ(harness.value(kGEQ, kLimitType, 0), 3);
  ASSERT_TRUE(ConsoleHarness::showsWhen([&] { return w->graphScale(true)->isVisibleTo(w); }));
  EXPECT_TRUE(w->graphScale(false)->isVisibleTo(w));
  for (int n = 1; n <= kBands; ++n)
    EXPECT_EQ(w->faderBackground(n)->getCurrentImageID(), 1) << n;
  EXPECT_EQ(w->faderScale(false)->getCurrentImageID(), 3);
  EXPECT_EQ(w->faderScale(true)->getCurrentImageID(), 3);
  EXPECT_NE((QPair<int, int>(w->fader(1)->minValue(), w->fader(1)->maxValue())), range) << "the faders reloaded";
  // -240 tenths is -24.0 dB. The label showing it in full proves that the fader took the new range
  // and did not clip the value to the old one.
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kFirstGain, 0, -240));
  ASSERT_TRUE(ConsoleHarness::showsWhen([&] { return w->valueLabel(1)->text() == "-24.0"; })) << "the new range";
  // A cut hangs from the top of the curve.
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kFirstGain + 15, 0, -240));
  // Band 16 is read at index 269 - 15 * 9 = 134 of the curve. Waiting for a negative value makes
  // sure the cut has reached the curve before the picture is taken.
  ASSERT_TRUE(ConsoleHarness::showsWhen([&] { return w->curveWidget()->curve()[269 - 15 * 9] < 0; }));
  const QImage shown = w->curveWidget()->grab().toImage();
  // Band 16 is the middle one of 31, and column 284 lies next to the centre of the 571 pixel wide
  // graph. Its top row must carry the curve's own colour, which holds if the bar is drawn
  // downwards from the top edge.
  EXPECT_EQ(QColor(shown.pixel(284, 0)), QColor(149, 187, 244));

  QTest::mouseClick(w->limitButton(1), Qt::LeftButton);
  settle();
  ASSERT_TRUE(ConsoleHarness::showsWhen([&] { return !w->graphScale(true)->isVisibleTo(w); }));
  EXPECT_FALSE(w->graphScale(false)->isVisibleTo(w));
  EXPECT_EQ(w->faderBackground(7)->getCurrentImageID(), 0);
  EXPECT_EQ(w->faderScale(false)->getCurrentImageID(), 0);
}

TEST_F(GEQWindow, FlatPushesOneUndoEntryThatUndoRestores)
{
  GEQCurve* w = open();
  ASSERT_NE(w, nullptr);
  // The three bands get 47, 62 and 75, all different, so the undo check below would notice values
  // restored to the wrong band.
  for (int band : {2, 17, 30})
    ASSERT_TRUE(harness.writeAsDevice(kGEQ, kFirstGain + band - 1, 0, 45 + band));
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kLimitType, 0, 1));
  // Clears the history after the device writes, so that the entry counted later can only come from
  // the flat button.
  harness.s().killUndo();
  settle();
  ASSERT_TRUE(harness.s().undoData().isEmpty());
  QTest::mouseClick(w->flatButton(), Qt::LeftButton);
  settle();
  ASSERT_EQ(harness.s().undoData().size(), 1);
  // One record for the limit type and one per gain make 32 records of kStreamSize bytes. The size
  // shows that the whole module is in a single entry, so one undo step brings everything back.
  EXPECT_EQ(harness.s().undoData().first()->size(), (1 + int(kBands)) * int(TParamInfo::kStreamSize))
      << "the limit type and the 31 gains";
  for (int band = 1; band <= kBands; ++band)
    EXPECT_EQ(gain(0, band), 0) << band;
  // Flat resets the gains and leaves the limit type alone, although the undo entry holds it too.
  EXPECT_EQ(harness.value(kGEQ, kLimitType, 0), 1);
  harness.s().doUndo();
  settle();
  EXPECT_EQ(gain(0, 2), 47);
  EXPECT_EQ(gain(0, 17), 62);
  EXPECT_EQ(gain(0, 30), 75);
  EXPECT_EQ(gain(0, 1), 0);
  EXPECT_EQ(harness.s().redoData().size(), 1);
}

TEST_F(GEQWindow, ALimitButtonRecordsTheModuleFirst)
{
  GEQCurve* w = open();
  ASSERT_NE(w, nullptr);
  harness.s().killUndo();
  settle();
  QTest::mouseClick(w->limitButton(3), Qt::LeftButton);
  settle();
  ASSERT_EQ(harness.value(kGEQ, kLimitType, 0), 2);
  ASSERT_EQ(harness.s().undoData().size(), 1);
  harness.s().doUndo();
  settle();
  // Undo returns type 0, so the snapshot was taken before the button wrote its 2. Taken after the
  // write, it would have restored 2.
  EXPECT_EQ(harness.value(kGEQ, kLimitType, 0), 0);
}

// Answers the link question with Yes and counts the questions.
class LinkAnswers : public NS_Utilities::TUserDialogs {
public:
  // Installs itself as the application's dialogs for as long as it lives. The destructor sets them
  // back to null rather than to an earlier object, so two instances must not be nested.
  LinkAnswers() { NS_Utilities::setUserDialogs(this); }
  ~LinkAnswers() override { NS_Utilities::setUserDialogs(nullptr); }
  QString saveFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  Button question(QWidget*, const QString&, const QString&, bool, Button) override { return No; }
  // The link question comes through confirmChange, so this is the one answer that says Yes. The
  // text is kept, which lets the test check both the wording and that it was asked once.
  Button confirmChange(QWidget*, const QString&, const QString& text) override
  {
    questions << text;
    return Yes;
  }
  void critical(QWidget*, const QString&, const QString&) override {}
  void warning(QWidget*, const QString&, const QString&) override {}
  QStringList questions;
};

TEST_F(GEQWindow, ALinkClickEmptiesUndoAndRedo)
{
  LinkAnswers answers;
  GEQCurve* w = open();
  ASSERT_NE(w, nullptr);
  // Two snapshots around a change, then one undo, leave an entry on each side. Both lists must
  // hold something first, or finding them empty after the click would prove nothing.
  w->pushUndo();
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kFirstGain, 0, 30));
  w->pushUndo();
  harness.s().doUndo();
  settle();
  ASSERT_FALSE(harness.s().undoData().isEmpty());
  ASSERT_FALSE(harness.s().redoData().isEmpty());
  QTest::mouseClick(w->linkButton(2), Qt::LeftButton);
  settle();
  EXPECT_EQ(answers.questions, QStringList({"Link GEQ?"}));
  // Button 2 contributes 0x02 and the shown module 0 contributes 0x01, which together give 0x03.
  EXPECT_EQ(harness.value(kGEQ, kLinkType, 0), 0x03) << "the button's bit, with the module's own";
  EXPECT_TRUE(harness.s().undoData().isEmpty());
  EXPECT_TRUE(harness.s().redoData().isEmpty());
}

TEST_F(GEQWindow, ASecondBindingKeepsTheFirstServer)
{
  GEQCurve* w = open();
  ASSERT_NE(w, nullptr);
  const int notifiers = int(w->findChildren<CSimpleNotifier*>().size());
  // This second server lives just as long as the test body. A window that rebound to it would be
  // left pointing at a destroyed server, so postInitialize has to ignore the second call.
  ConsoleHarness other;
  w->postInitialize(other.s());
  EXPECT_EQ(w->memapi(), &harness.s());
  EXPECT_EQ(int(w->findChildren<CSimpleNotifier*>().size()), notifiers);
  EXPECT_EQ(w->insertionPopup()->ConfirmId(), GEQCurve::kPatchConfirmation);
}

TEST_F(GEQWindow, TheLibraryButtonOpensTheLibraryWindow)
{
  GEQCurve* w = open();
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w->libraryButton(), Qt::LeftButton);
  ConsoleHarness::deliver();
  EXPECT_NE(harness.find(TMemAPIBasic::kEditorGEQLibrary), nullptr);
}

TEST(GEQWindowUnbound, SlotsNeedAServer)
{
  GEQCurve w;
  // None of these calls has a server to work on, and each has to return without touching one.
  // Reaching the end of the test is most of the proof.
  w.changeModule(3);
  w.showHideGEQLinkButton(3);
  w.pushUndo();
  w.doLibrary();
  w.reloadGEQLinkState();
  // -1 stands for no module and locks nothing. Module 5, counted from 0, locks button 6, counted
  // from 1, and this needs no server because it changes the widgets alone.
  w.lockLinkMyself(-1);
  for (int k = 1; k <= kModules; ++k)
    EXPECT_FALSE(w.linkButton(k)->disabledUI());
  w.lockLinkMyself(5);
  EXPECT_TRUE(w.linkButton(6)->disabledUI());
  w.doFlat();
  EXPECT_FALSE(w.fader(1)->memAPIReady()) << "nothing bound";
}

// The device's own model: the graphic-EQ element has no channels. The window opens; the controls
// of a module find no channel to bind and stay hidden, nothing reads or writes outside the model,
// and every write to a module is refused.
TEST_F(DeviceGEQTest, TheWindowIsSafeWithoutModules)
{
  // States the condition the whole test rests on: should the model gain channels, the checks below
  // would no longer describe a device without modules.
  ASSERT_EQ(harness.s().getNumChannels(kGEQ), 0u);
  auto* w = harness.openEditor<GEQCurve>(TMemAPIBasic::kEditorGEQ);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(harness.showWritten());
  int linkNotifiers = 0;
  for (CSimpleNotifier* n : w->findChildren<CSimpleNotifier*>(QString(), Qt::FindDirectChildrenOnly))
    linkNotifiers += n->namedAddress().endsWith("kGEQ/kGEQLinkType") ? 1 : 0;
  EXPECT_EQ(linkNotifiers, 0) << "no module to follow";
  // The popup is bound to another element, on channel 0, so its choice is still written and kept
  // although no module exists to follow it.
  w->modulePopup()->setSelection(3);
  ASSERT_TRUE(harness.showWritten());
  EXPECT_EQ(harness.value(kKeySelect, kKeySelectGEQUnit, 0), 3) << "the selection itself lives elsewhere";
  EXPECT_EQ(w->modulePopup()->currentSelection(), 3);
  EXPECT_TRUE(w->modulePopup()->isVisibleTo(w));
  // Nothing is bound, and nothing can be used: the controls stand disabled.
  for (QWidget* c : std::initializer_list<QWidget*>{w->curveWidget(), w->fader(1), w->onButton(), w->limitButton(1),
                                                    w->insertionPopup()}) {
    // The controls remain visible and are disabled instead of being hidden.
    EXPECT_TRUE(c->isVisibleTo(w)) << c->objectName().toStdString();
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  }
  // The link buttons' visibility is the window's own rule; unbound, they write nothing.
  EXPECT_FALSE(w->linkButton(1)->memAPIReady());
  EXPECT_FALSE(w->curveWidget()->memAPIReady());
  for (int band = 1; band <= GEQCurve::kBands; ++band)
    EXPECT_TRUE(w->valueLabel(band)->text().isEmpty()) << "a band that is not bound shows no value: " << band;
  EXPECT_EQ(w->faderScale(false)->getCurrentImageID(), 0) << "the default limit type";

  // Flat, an undo snapshot, copy and paste, undo: nothing is written, nothing breaks.
  w->doFlat();
  w->pushUndo();
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream stream(&buffer);
  // With no channel to read, copying writes no bytes at all. The paste below then reads from an
  // empty stream and must neither fail nor store anything.
  w->curveWidget()->copyParameters(stream, 0);
  EXPECT_EQ(buffer.size(), 0);
  buffer.seek(0);
  w->curveWidget()->pasteParameters(stream, 0);
  harness.s().doUndo();
  // Writes straight to the server, past the window, on a channel the element does not have. The
  // write is refused, so reading it back gives the parameter's default and not 50.
  harness.s().setIndParam(kGEQ, kFirstGain, 3, 50, TServerValues::dirtyAllFlags(), kPostNone);
  harness.s().setIndParam(kGEQ, kLimitType, 3, 3, TServerValues::dirtyAllFlags(), kPostNone);
  ASSERT_TRUE(harness.showWritten());
  EXPECT_EQ(harness.value(kGEQ, kFirstGain, 3), harness.s().getIndParamDefault(kGEQ, kFirstGain, 3));
  EXPECT_EQ(harness.value(kGEQ, kLimitType, 3), 0);
  w->showHideGEQLinkButton(3);
  // The limit type display is a matter of the widgets alone, so a direct call still shows the
  // graph scale although the model refused type 3.
  w->changeLimitType(3);
  EXPECT_TRUE(w->graphScale(false)->isVisibleTo(w));
}

// On this device the window says at once, over its graph, that there is no graphic-EQ module, and
// shows the module's controls disabled and dimmed, the faders' caps in the middle of their travel
// (0 dB, where a flat module's stand); choosing another module changes none of it.
TEST_F(DeviceGEQTest, TheWindowSaysTheDeviceHasNoModuleAndShowsItsControlsDisabled)
{
  auto* w = harness.openEditor<GEQCurve>(TMemAPIBasic::kEditorGEQ);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(harness.showWritten());
  EXPECT_FALSE(w->hasModules());
  // The first pass checks the window as opened. The selection at the end of the loop body prepares
  // the second pass, which repeats every check with another module chosen.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "as opened" : "after another module is chosen");
    QLabel* note = w->noModuleNote();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(w));
    EXPECT_EQ(note->text(), QStringLiteral("This device has no graphic EQ module."));
    // Over the response graph, whole inside the window, above the graph.
    const QRect graph(w->curveWidget()->mapTo(w, QPoint(0, 0)), w->curveWidget()->size());
    // Both rectangles are mapped to window coordinates, because they are compared with each other,
    // with the window's own area and with the grabbed picture.
    const QRect at(note->mapTo(w, QPoint(0, 0)), note->size());
    EXPECT_TRUE(graph.contains(at.center())) << "the note stands over the graph";
    EXPECT_TRUE(w->rect().contains(at));
    EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->width()) << "the sentence fits";
    const QList<QWidget*> siblings =
        note->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Siblings paint in list order, so the note must come later than the curve or the graph would
    // cover it.
    EXPECT_GT(siblings.indexOf(note), siblings.indexOf(w->curveWidget())) << "drawn after the graph";
    // The window as drawn shows the sentence's ink there.
    const QImage shot = w->grab().toImage();
    // Counts just the pixels that have exactly the text colour. Blended edge pixels of the letters
    // do not count, so the threshold is far below the sentence's full area.
    int ink = 0;
    for (int y = at.top(); y <= at.bottom(); ++y)
      for (int x = at.left(); x <= at.right(); ++x)
        ink += shot.pixelColor(x, y) == QColor(165, 207, 211) ? 1 : 0;
    EXPECT_GT(ink, 30) << "the sentence is drawn";

    QList<QWidget*> controls = {w->curveWidget(), w->onButton(), w->insertionPopup(), w->flatButton()};
    for (int k = 1; k <= 4; ++k)
      controls.append(w->limitButton(k));
    for (int k = 1; k <= kModules; ++k)
      controls.append(w->linkButton(k));
    for (int band = 1; band <= kBands; ++band)
      controls.append(w->fader(band));
    for (QWidget* c : controls) {
      ASSERT_NE(c, nullptr);
      EXPECT_TRUE(c->isVisibleTo(w)) << c->objectName().toStdString();
      EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
      // Drawn dimmed: by an opacity of its own or of the picture it stands on.
      bool dimmed = false;
      // A graphics effect on a parent also applies to its children, so the walk goes up from the
      // control and stops before the window. A fader, for example, may be dimmed through its
      // background.
      for (QWidget* up = c; up && up != w; up = up->parentWidget())
        dimmed = dimmed || up->graphicsEffect() != nullptr;
      EXPECT_TRUE(dimmed) << c->objectName().toStdString();
    }
    for (int band = 1; band <= kBands; ++band) {
      CFader* f = w->fader(band);
      // The middle of the range is 0 when the range is symmetric, which is where a flat gain
      // stands. The cap's position may differ by one pixel because the halves are rounded to whole
      // numbers.
      EXPECT_EQ(f->value(), (f->minValue() + f->maxValue()) / 2) << band;
      EXPECT_NEAR(f->sliderStart(), f->available() / 2, 1) << "the cap in the middle: " << band;
    }
    EXPECT_TRUE(w->libraryButton()->isEnabled()) << "the library of graphic-EQ entries stays at hand";
    // Dimmed over the panel, never over what lies beneath the window: drawn over black and over
    // white, the window is the same.
    const auto drawnOver = [&](const QColor& ground) {
      // A translucent pixel mixes with whatever is already in the image, so it comes out different
      // over black and over white. An opaque one hides the ground and is equal in both.
      QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
      image.fill(ground);
      w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
      return image;
    };
    const QImage overBlack = drawnOver(Qt::black), overWhite = drawnOver(Qt::white);
    // Starts as an empty rectangle and grows around each differing pixel, so a failure reports one
    // box that encloses all the places where the ground shows through.
    QRect through;
    for (int y = 0; y < overBlack.height(); ++y)
      for (int x = 0; x < overBlack.width(); ++x)
        if (overBlack.pixel(x, y) != overWhite.pixel(x, y))
          through |= QRect(x, y, 1, 1);
    EXPECT_TRUE(through.isEmpty()) << "a dimmed control lets the ground through at " << through.x() << ","
                                   << through.y() << " " << through.width() << "x" << through.height();
    w->modulePopup()->setSelection(2);
    ASSERT_TRUE(harness.showWritten());
  }
}

}  // namespace
