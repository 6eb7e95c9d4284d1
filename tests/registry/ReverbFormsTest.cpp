// The hall, room and plate reverb editors: their children as designed, the add-on family rule
// (usable, greyed, closed; event 1500 from another thread; a hidden form), the meter switch, the
// room-size reload, the zoom buttons and the opening zoom, windows per unit, the saved menu status
// with label and button in step, and the open/close bar that acts as the panel's key.
#include "RegistryFixtures.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CAnimMenu.h"
#include "Widgets/CFader.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPixmapMeter.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/CPullDownMenu.h"
#include "Widgets/CReverbGraph/CReverbGraph.h"
#include "Widgets/CReverbGraph/ReverbKnob.h"
#include "Widgets/CTextSlider.h"
#include "Widgets/CToggleControl.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "online/OnlineFixtures.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace AddOnValues;

// Index used with getIndParam and setIndParam. It is a different numbering from the 6 that kFields
// gives RoomSize, which only builds the name kEffectParam6 and the table id -106.
constexpr int kRoomSizeParam = 21;
// Index within Elem::kBackupEffect, written at channel 0 whichever unit the form shows. The tests
// expect 0 to select the input meters and both 1 and 2 to select the output meters.
constexpr int kMeterPosParam = 10;

// One row holds whatever differs between the three editors, so that one test body can run against
// each of them. A new editor needs a row in kKinds and a larger upper bound in the Range at
// INSTANTIATE_TEST_SUITE_P.
struct TReverbKind {
  const char* className;
  int type;
  const char* caption;
  const char* prefix;
  const char* meterPrefix;
  // Replaces '$' in picture names and also serves as the suffix of the test name, so it must stay
  // alphanumeric and unique among the rows.
  const char* word;
  QColor valueColour;
  // Zero-based index into the zoom menu's list, which starts 500ms;1s;2s;3s;4s. The hall's 4 is
  // therefore 4s, the room's 1 is 1s and the plate's 3 is 3s.
  int defaultZoom;
  int graphType;
  // Object name of the zoom-in button without its prefix. The room form spells it differently from
  // the other two, so kDesign cannot hold it as fixed text and uses the <in> placeholder instead.
  const char* zoomIn;
  // The two frames that alternate through the key's fourteen-entry picture list: even positions
  // use the first, odd positions the second.
  const char* dials[2];
  // Suffixes in the order the form creates its fields, which is also their order in the panel's
  // child list. The hall differs from the other two.
  const char* fieldOrder[10];
  // Opens the editor through the server API, bound to a unit. The result is null when the helper
  // returns something that is not a CReverbForm, hence the null checks after each call.
  std::function<CReverbForm*(TMemAPIBasic&, int unit)> open;
  // Builds a bare form with no server and no unit behind it. The caller owns the result; the tests
  // here put it in a unique_ptr.
  std::function<CReverbForm*()> make;
};

// clang-format off
const TReverbKind kKinds[] = {
    {"reverbEffect", 52, "ZOLAN Hall", "largeHall", "ZolnHall", "Hall", QColor(220, 221, 215), 4, 0, "DecZoomTgl",
     {"ReverbDial4.png", "ReverbDial5.png"},
     {"Decay", "RoomSize", "HPF", "LPF", "HiRatio", "LowRatio", "LowFreq", "InitialDelay", "ReverbTime", "Diffusion"},
     [](TMemAPIBasic& s, int unit) { return dynamic_cast<CReverbForm*>(s.editor_reverb_hall_helper(-1, unit)); },
     [] { return new reverbEffect; }},
    {"reverbRoomEffect", 53, "ZOLAN Room", "warmRoom", "ZolnRoom", "Room", QColor(0, 204, 255), 1, 2, "DecZomTgl",
     {"ReverbDial2.png", "ReverbDial3.png"},
     {"InitialDelay", "Diffusion", "HPF", "LPF", "HiRatio", "LowRatio", "LowFreq", "ReverbTime", "Decay", "RoomSize"},
     [](TMemAPIBasic& s, int unit) { return dynamic_cast<CReverbForm*>(s.editor_reverb_room_helper(-1, unit)); },
     [] { return new reverbRoomEffect; }},
    {"reverbPlateEffect", 54, "ZOLAN Plate", "plate1", "ZolnPlate", "Plate", QColor(0xFF, 0x73, 0x66), 3, 4, "DecZoomTgl",
     {"ReverbDial1.png", "ReverbDial6.png"},
     {"InitialDelay", "Diffusion", "HPF", "LPF", "HiRatio", "LowRatio", "LowFreq", "ReverbTime", "Decay", "RoomSize"},
     [](TMemAPIBasic& s, int unit) { return dynamic_cast<CReverbForm*>(s.editor_reverb_plate_helper(-1, unit)); },
     [] { return new reverbPlateEffect; }},
};
// clang-format on

// The designed children of the hall form; '@' stands for the child prefix, '#' for the meter
// prefix, '$' for the picture word.
struct TChild {
  const char* name;
  const char* className;
  const char* parent;  // null: the form
  // Relative to the parent, not to the form. The zoom-in button at x 67, y 14 inside the group at
  // 434, 373 therefore lies at 501, 387 on the background.
  QRect geometry;
};
const TChild kDesign[] = {
    {"@Page", "QWidget", nullptr, {0, 0, 530, 450}},
    {"@BG", "QFrame", "@Page", {0, 0, 530, 450}},
    {"@Graph", "CPixmapSwitcher", "@BG", {13, 30, 504, 372}},
    {"@ReverbGraph", "CReverbGraph", "@Graph", {0, 0, 504, 372}},
    {"@ZoomCtrlGroup", "QFrame", "@BG", {434, 373, 84, 29}},
    {"@ZoomPDMenu", "CPullDownMenu", "@ZoomCtrlGroup", {0, 14, 50, 15}},
    {"@<in>", "CToggleControl", "@ZoomCtrlGroup", {67, 14, 17, 15}},
    {"@IncZoomTgl", "CToggleControl", "@ZoomCtrlGroup", {50, 14, 17, 15}},
    {"@AutoZoomButton", "COnOffButton", "@ZoomCtrlGroup", {0, 0, 84, 14}},
    {"@AnimMenu", "CAnimMenu", "@BG", {215, 24, 298, 92}},
    {"@OpenCloseLabel", "CPixmapSwitcher", "@BG", {215, 2, 296, 23}},
    {"@MixFader", "CFader", "@BG", {351, 425, 140, 20}},
    {"@AnimDial", "CToggleControl", "@BG", {513, 2, 15, 23}},
    {"@Params", "QFrame", "@Page", {215, 25, 298, 92}},
    {"#Meter_L", "CPixmapMeter", "@Page", {102, 430, 156, 5}},
    {"#Meter_R", "CPixmapMeter", "@Page", {102, 435, 156, 5}},
    {"#Input", "QLabel", "@Page", {2, 420, 77, 22}},
};

struct TField {
  const char* suffix;
  QPoint at;
  // Gives both the address and the table id: 7 stands for FEkEffect/kEffectParam7 and for table id
  // -107.
  int param;
  // True for the fields that must carry the "%3.0f" format, an empty value label and a range
  // divisor of 1. For the others these settings are not checked.
  bool format;
};
const TField kFields[] = {
    {"ReverbTime", {100, 7}, 1, false}, {"InitialDelay", {100, 22}, 2, false}, {"Decay", {100, 37}, 7, true},
    {"RoomSize", {100, 52}, 6, true},   {"Diffusion", {100, 67}, 5, true},     {"HPF", {237, 7}, 9, false},
    {"LPF", {237, 22}, 10, false},      {"HiRatio", {237, 37}, 3, false},      {"LowRatio", {237, 52}, 4, false},
    {"LowFreq", {237, 67}, 8, false},
};

// The test parameter is an index into kKinds. GoogleTest builds a new fixture object for each
// test, so every test starts with its own RegistryFixture.
class ReverbForms : public ::testing::TestWithParam<int> {
protected:
  RegistryFixture f;
  const TReverbKind& kind() const { return kKinds[GetParam()]; }
  // Turns a pattern from the tables into this kind's object name. For the room form "@<in>"
  // becomes "@DecZomTgl" and then "warmRoomDecZomTgl"; "#Meter_L" becomes "ZolnRoomMeter_L".
  QString name(const char* pattern) const
  {
    QString n = QString::fromLatin1(pattern);
    n.replace(QLatin1String("<in>"), QLatin1String(kind().zoomIn));
    n.replace(QLatin1Char('@'), QLatin1String(kind().prefix));
    n.replace(QLatin1Char('#'), QLatin1String(kind().meterPrefix));
    return n;
  }
  // Picture names use the word rather than the child prefix: for the hall "Reverb$ZoomText.png"
  // becomes "ReverbHallZoomText.png".
  QString picture(const char* pattern) const
  {
    return QString::fromLatin1(pattern).replace(QLatin1Char('$'), QLatin1String(kind().word));
  }
  long value(int e, int p, int c) { return f.s().getIndParam(e, p, c); }
  // Writes one server value. The tests do not count on the form having reacted when this returns;
  // they poll for the effect with runUntil.
  void set(int e, int p, int c, long v) { f.s().setIndParam(e, p, c, v, TServerValues::dirtyAllFlags(), kPostNone); }
  // Puts the unit into the state in which its editor is usable: add-on enabled, matching type, and
  // a utility value other than 0. A test that wants a greyed form calls this first and then sets
  // the utility back to 0.
  void prepare(int unit)
  {
    set(kAddOnEnable, 0, kind().type, 1);
    set(kEffect, kType, unit, kind().type);
    set(kEffect, kUtility, unit, 1);
  }
  // Passes on whatever the server helper returned, possibly null. The tests do not delete the
  // form, and in some of them it closes by itself.
  CReverbForm* open(int unit)
  {
    prepare(unit);
    return kind().open(f.s(), unit);
  }
  // Searches the whole tree below w by expanded name and by type. A child with the right name but
  // another class gives null, just as a missing one does.
  template <class T>
  T* part(QWidget* w, const char* pattern) const
  {
    return w->findChild<T*>(name(pattern));
  }
  // Null until the form has been greyed for the first time. After that the cover stays in the tree
  // and is merely hidden when the form becomes usable, so callers test both the pointer and
  // isVisible.
  static QWidget* cover(QWidget* w) { return w->findChild<QWidget*>(QLatin1String(NS_Utilities::kDisabledCoverName)); }
};

TEST_P(ReverbForms, ChildrenAreAsDesigned)
{
  std::unique_ptr<CReverbForm> w(kind().make());
  EXPECT_STREQ(w->metaObject()->className(), kind().className);
  EXPECT_EQ(w->objectName(), QLatin1String(kind().className)) << "the class name when none is given";
  EXPECT_EQ(w->windowTitle(), QLatin1String(kind().caption));
  EXPECT_EQ(w->size(), QSize(530, 450));
  EXPECT_EQ(w->minimumSize(), QSize(530, 450));
  EXPECT_EQ(w->font().family(), "Mixorra Dot Font 1");
  EXPECT_EQ(w->font().pointSize(), 10);
  for (const TChild& c : kDesign) {
    // findChild searches all levels, so finding a child does not prove its place in the tree. The
    // parent is compared separately below.
    QWidget* child = w->findChild<QWidget*>(name(c.name));
    ASSERT_NE(child, nullptr) << c.name;
    EXPECT_TRUE(child->inherits(c.className)) << c.name;
    EXPECT_EQ(child->geometry(), c.geometry) << c.name;
    QWidget* parent = c.parent ? w->findChild<QWidget*>(name(c.parent)) : w.get();
    EXPECT_EQ(child->parentWidget(), parent) << c.name;
  }
  // Siblings in the designed order: later ones lie above. The panel above the whole background.
  auto order = [&](const char* a, const char* b) {
    QWidget* x = w->findChild<QWidget*>(name(a));
    QWidget* y = w->findChild<QWidget*>(name(b));
    // Qt paints sibling widgets in child-list order, so a higher index means nearer the viewer.
    // Both names must share a parent: a widget that is not in this list gets index -1 and the
    // comparison loses its meaning.
    const QObjectList siblings = x->parentWidget()->children();
    return siblings.indexOf(x) < siblings.indexOf(y);
  };
  EXPECT_TRUE(order("@BG", "@Params"));
  EXPECT_TRUE(order("@Graph", "@ZoomCtrlGroup"));
  EXPECT_TRUE(order("@AnimMenu", "@OpenCloseLabel"));
  EXPECT_TRUE(order("@Params", "#Meter_L"));

  // The value fields: place, address, table id, colours, format, and this form's creation order.
  auto* panel = part<QWidget>(w.get(), "@Params");
  // Only direct children of the panel are collected, in creation order. The exact count of ten
  // makes the indexed loop that follows valid and also catches an extra field.
  QList<CTextSlider*> created;
  for (QObject* o : panel->children())
    if (auto* s = qobject_cast<CTextSlider*>(o))
      created << s;
  ASSERT_EQ(created.size(), 10);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(created[i]->objectName(), name("@Param") + QLatin1String(kind().fieldOrder[i])) << i;
  for (const TField& field : kFields) {
    auto* s = panel->findChild<CTextSlider*>(name("@Param") + QLatin1String(field.suffix));
    ASSERT_NE(s, nullptr) << field.suffix;
    EXPECT_EQ(s->geometry(), QRect(field.at, QSize(42, 9))) << field.suffix;
    EXPECT_EQ(s->namedAddress(), QStringLiteral("FEkEffect/kEffectParam%1").arg(field.param)) << field.suffix;
    EXPECT_EQ(s->tableId(), -(100 + field.param)) << field.suffix;
    EXPECT_TRUE(s->useTableId());
    EXPECT_EQ(s->pageStep(), 10);
    EXPECT_EQ(s->palette().color(QPalette::WindowText), kind().valueColour) << field.suffix;
    EXPECT_EQ(s->palette().color(QPalette::Window), QColor(Qt::black)) << field.suffix;
    if (field.format) {
      EXPECT_EQ(s->formatLabel(), "%3.0f") << field.suffix;
      EXPECT_TRUE(s->valueLabel().isEmpty());
      EXPECT_EQ(s->rangeDiv(), 1);
    }
  }

  // Settings of the controls.
  auto* grid = part<CPixmapSwitcher>(w.get(), "@Graph");
  // One grid picture for each of the nine zoom entries, so the menu index can be used directly as
  // the image id.
  EXPECT_EQ(grid->imageCount(), 9);
  EXPECT_EQ(grid->nSubImages(), 1);
  EXPECT_TRUE(grid->usesPalleteBitmap());
  EXPECT_EQ(grid->pathPrefix(), "images/");
  auto* graph = part<CReverbGraph>(w.get(), "@ReverbGraph");
  EXPECT_EQ(graph->namedAddress(), "FEkEffect/");
  EXPECT_EQ(int(graph->reverbType()), kind().graphType);
  EXPECT_EQ(graph->focusPolicy(), Qt::ClickFocus);
  auto* menu = part<CPullDownMenu>(w.get(), "@ZoomPDMenu");
  EXPECT_EQ(menu->menuItemList(), "500ms;1s;2s;3s;4s;5s;10s;25s;50s");
  EXPECT_EQ(menu->imageList(), picture("Reverb$ZoomText.png"));
  // The menu's single picture is a strip with one part for each of the nine entries of the item
  // list; the two counts must change together.
  EXPECT_EQ(menu->nSubImages(), 9);
  EXPECT_TRUE(menu->namedAddress().isEmpty());
  auto* zoomIn = part<CToggleControl>(w.get(), "@<in>");
  auto* zoomOut = part<CToggleControl>(w.get(), "@IncZoomTgl");
  EXPECT_EQ(zoomIn->imageList(), picture("Reverb$ZoomPlusOn.png;Reverb$ZoomPlusOff.png"));
  EXPECT_EQ(zoomOut->imageList(), picture("Reverb$ZoomMinusOn.png;Reverb$ZoomMinusOff.png"));
  for (CToggleControl* t : {zoomIn, zoomOut}) {
    EXPECT_EQ(t->operation(), CToggleControl::Push);
    EXPECT_EQ(t->frameDelay(), 250);
  }
  auto* dial = part<CToggleControl>(w.get(), "@AnimDial");
  EXPECT_EQ(dial->operation(), CToggleControl::Simple);
  EXPECT_EQ(dial->frameDelay(), 80);
  const QStringList dials = dial->imageList().split(';');
  ASSERT_EQ(dials.size(), 14);
  for (int i = 0; i < 14; ++i)
    EXPECT_EQ(dials[i], QLatin1String(kind().dials[i % 2])) << i;
  auto* label = part<CPixmapSwitcher>(w.get(), "@OpenCloseLabel");
  // The picture index is the sliding menu's status as an integer, which is why there are four
  // entries for two pictures. Status 2, the open menu, picks a close label; only index 0 shows the
  // open label.
  EXPECT_EQ(label->imageList(),
            picture("Reverb$OpenLabel.png;Reverb$CloseLabel.png;Reverb$CloseLabel.png;Reverb$CloseLabel.png"));
  auto* mix = part<CFader>(w.get(), "@MixFader");
  EXPECT_EQ(mix->namedAddress(), "FEkEffect/kEffectMix");
  EXPECT_EQ(mix->orientation(), Qt::Horizontal);
  EXPECT_FALSE(mix->thumbImage().isNull());
  auto* autoZoom = part<COnOffButton>(w.get(), "@AutoZoomButton");
  EXPECT_TRUE(autoZoom->isCheckable());
  EXPECT_TRUE(autoZoom->text().isEmpty());
  for (const char* side : {"#Meter_L", "#Meter_R"}) {
    auto* m = part<CPixmapMeter>(w.get(), side);
    EXPECT_EQ(m->imageList(), "ZolnMeter.png");
    EXPECT_EQ(m->nSubImages(), 51);
    EXPECT_EQ(m->meterTableId(), 1140);
    EXPECT_TRUE(m->boundList().isEmpty());
  }
  EXPECT_EQ(part<CPixmapMeter>(w.get(), "#Meter_L")->namedAddress(), "FEkMeterEffectRaw/kMeterOut1");
  EXPECT_EQ(part<CPixmapMeter>(w.get(), "#Meter_R")->namedAddress(), "FEkMeterEffectRaw/kMeterOut2");
  EXPECT_TRUE(part<QLabel>(w.get(), "#Input")->hasScaledContents());

  // Every picture the form names is in the image library.
  QStringList names = {
      picture("ReverbBack_$.png"),      picture("Reverb$ParamsOpen.png"), picture("Reverb$ParamsClose.png"),
      picture("ReverbParamsMove$.png"), picture("ReverbSlider$.png"),     picture("Reverb$AZOff.png"),
      picture("Reverb$AZOn.png"),       picture("Zoln$_MeterInput.png"),  "ZolnMeter.png"};
  // Taking the lists from the widgets themselves means that a picture added to one of them is
  // checked here without further work.
  names << grid->imageList().split(';') << menu->imageList() << zoomIn->imageList().split(';')
        << zoomOut->imageList().split(';') << dials << label->imageList().split(';');
  for (QString n : names)
    EXPECT_FALSE(NS_Utilities::loadPixmap(n).isNull()) << n.toStdString();
  // The first name is the form's background, which has to cover the fixed 530 by 450 window
  // exactly.
  EXPECT_EQ(NS_Utilities::loadPixmap(names[0]).size(), QSize(530, 450));
}

TEST_P(ReverbForms, ANewFormShowsItsZoomAndOpenPanelUntilTheOpeningZoom)
{
  // No server is involved, so what is checked here comes from the constructor alone, before any
  // unit's values can move the zoom.
  std::unique_ptr<CReverbForm> w(kind().make());
  EXPECT_EQ(w->zoomMenu()->currentIndex(), kind().defaultZoom);
  EXPECT_EQ(w->gridPicture()->getCurrentImageID(), kind().defaultZoom) << "the grid before the graph";
  EXPECT_EQ(w->graph()->getZoom(), kind().defaultZoom);
  EXPECT_EQ(w->menuStatus(), 1);
  EXPECT_EQ(w->slidingMenu()->status(), CAnimMenu::AnimOpen);
  EXPECT_EQ(w->openCloseLabel()->getCurrentImageID(), 2) << "the label in step with the open menu";
  EXPECT_TRUE(w->panelButton()->getState());
  EXPECT_TRUE(w->parameterPanel()->isVisibleTo(w.get()));
  EXPECT_FALSE(w->property("effectUnitId").isValid()) << "no unit before binding";
  // Unbound, the family rule does nothing.
  w->effectChanged();
  EXPECT_EQ(cover(w.get()), nullptr);
}

TEST_P(ReverbForms, ZoomButtonsStopAtTheEnds)
{
  std::unique_ptr<CReverbForm> w(kind().make());
  w->show();
  // Starting one step from the end makes the first click a real move from 1 to 0 and the second
  // the one that must stay put. The start at 7 does the same for the upper end, 8.
  w->zoomMenu()->indexChanged(1);
  QTest::mouseClick(w->zoomInButton(), Qt::LeftButton);
  EXPECT_EQ(w->zoomMenu()->currentIndex(), 0);
  EXPECT_EQ(w->graph()->getZoom(), 0);
  QTest::mouseClick(w->zoomInButton(), Qt::LeftButton);
  EXPECT_EQ(w->zoomMenu()->currentIndex(), 0) << "500ms is the first entry";
  w->zoomMenu()->indexChanged(7);
  QTest::mouseClick(w->zoomOutButton(), Qt::LeftButton);
  EXPECT_EQ(w->zoomMenu()->currentIndex(), 8);
  QTest::mouseClick(w->zoomOutButton(), Qt::LeftButton);
  EXPECT_EQ(w->zoomMenu()->currentIndex(), 8) << "50s is the last entry";
  EXPECT_EQ(w->gridPicture()->getCurrentImageID(), 8);
  EXPECT_EQ(w->graph()->getZoom(), 8);
  // The graph's own zoom moves the menu and the grid.
  w->graph()->setZoom(2);
  EXPECT_EQ(w->zoomMenu()->currentIndex(), 2);
  EXPECT_EQ(w->gridPicture()->getCurrentImageID(), 2);
}

TEST_P(ReverbForms, FamilyRuleKeepsGreysAndCloses)
{
  // A QPointer, because the form is destroyed in the course of the test. It turns null at that
  // moment, and that is what the last wait looks for.
  QPointer<CReverbForm> w = open(1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->property("effectUnitId"), QVariant(1));
  EXPECT_EQ(w->memapi(), &f.s());
  EXPECT_EQ(cover(w), nullptr) << "usable at once";
  // The zoom chosen at opening depends on the unit's values, so only the agreement of menu and
  // graph is checked, not a fixed index.
  EXPECT_EQ(w->zoomMenu()->currentIndex(), w->graph()->getZoom()) << "the opening auto zoom";
  EXPECT_EQ(w->findChildren<CSimpleNotifier*>(QString(), Qt::FindDirectChildrenOnly).size(), 5);

  // Utility 0 greys it; told again, the cover stays as it is; back, restored with the panel open.
  set(kEffect, kUtility, 1, 0);
  // The cover does not exist before the first greying, so the predicate tests the pointer before
  // asking for its visibility.
  ASSERT_TRUE(runUntil([&] { return cover(w) && cover(w)->isVisible(); }, 10));
  // Kept so that the repeated effectChanged can be shown to reuse this very widget instead of
  // laying a second one over it.
  QWidget* first = cover(w);
  EXPECT_FALSE(w->findChild<QWidget*>(name("@Page"))->isVisibleTo(w));
  w->effectChanged();
  EXPECT_EQ(cover(w), first);
  EXPECT_TRUE(first->isVisible());
  set(kEffect, kUtility, 1, 3);
  // The cover is hidden, not deleted, so it can be dereferenced here. Utility 3 counts as usable
  // just as 1 did when the form was opened.
  ASSERT_TRUE(runUntil([&] { return !cover(w)->isVisible(); }, 10));
  EXPECT_TRUE(w->findChild<QWidget*>(name("@Page"))->isVisibleTo(w));
  EXPECT_TRUE(w->parameterPanel()->isVisibleTo(w));

  // Off the GUI thread each call posts one event 1500.
  ASSERT_TRUE(RegistryFixture::rebuildsFromAnotherThread(w, 3));

  // Hidden, the form ignores a change of type; shown and told, it closes.
  ASSERT_TRUE(RegistryFixture::keptWhileHidden(w, [&] {
    set(kEffect, kType, 1, kind().type == FxType::kZolanHall ? FxType::kZolanRoom : FxType::kZolanHall);
  })) << "a hidden form does nothing";
  // The type was changed while the form was hidden and went unheeded, so the shown form has to be
  // told to look again. postEvent takes ownership of the event, which must therefore come from the
  // heap.
  QCoreApplication::postEvent(w, new QEvent(CAddOnForm::kRebuildEvent));
  ASSERT_TRUE(runUntil(
      [&] {
        RegistryFixture::flush();
        return w.isNull();
      },
      10))
      << "another type closes the form";
}

TEST_P(ReverbForms, ADisabledAddOnOrAnotherTypeClosesAtOpening)
{
  set(kAddOnEnable, 0, kind().type, 0);
  set(kEffect, kType, 2, kind().type);
  // prepare is not used, since it would enable the add-on. The helper still returns a form, which
  // closes itself only afterwards, so the test first sees a valid pointer and then waits for it to
  // turn null.
  QPointer<CReverbForm> w = kind().open(f.s(), 2);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(runUntil(
      [&] {
        RegistryFixture::flush();
        return w.isNull();
      },
      10));
  // Enables the add-on again and sets utility to 1; the line after it takes only the utility back
  // to 0. What remains is an enabled add-on of the right type that opens greyed instead of
  // closing.
  prepare(2);
  set(kEffect, kUtility, 2, 0);
  QPointer<CReverbForm> greyed = kind().open(f.s(), 2);
  ASSERT_NE(greyed, nullptr);
  ASSERT_TRUE(runUntil([&] { return cover(greyed) && cover(greyed)->isVisible(); }, 10)) << "opens greyed out";
}

TEST_P(ReverbForms, MeterPositionSwitchesInputAndOutput)
{
  set(Elem::kBackupEffect, kMeterPosParam, 0, 1);
  // The meter position was written before this call, so the output addresses checked next are the
  // state at opening and not the result of a later change.
  CReverbForm* w = open(2);
  ASSERT_NE(w, nullptr);
  CPixmapMeter* left = w->meter(false);
  CPixmapMeter* right = w->meter(true);
  EXPECT_EQ(left->namedAddress(), "FEkMeterEffectRaw/kMeterOut1");
  EXPECT_EQ(right->namedAddress(), "FEkMeterEffectRaw/kMeterOut2");
  EXPECT_EQ(left->mem_channel(), 2);
  EXPECT_FALSE(w->inputMarker()->isVisibleTo(w));
  set(Elem::kBackupEffect, kMeterPosParam, 0, 0);
  // The wait watches the left meter alone; the right meter, the channels and the marker must have
  // changed by the time it ends. The channel is read again because a new address must not lose the
  // unit.
  ASSERT_TRUE(runUntil([&] { return left->namedAddress() == "FEkMeterEffectRaw/kMeterIn1"; }, 10));
  EXPECT_EQ(right->namedAddress(), "FEkMeterEffectRaw/kMeterIn2");
  EXPECT_EQ(left->mem_channel(), 2);
  EXPECT_EQ(right->mem_channel(), 2);
  EXPECT_TRUE(w->inputMarker()->isVisibleTo(w));
  set(Elem::kBackupEffect, kMeterPosParam, 0, 2);
  // Position 2 leads back to the output meters, so it behaves like 1 and only 0 has shown the
  // input.
  ASSERT_TRUE(runUntil([&] { return left->namedAddress() == "FEkMeterEffectRaw/kMeterOut1"; }, 10));
  EXPECT_EQ(right->namedAddress(), "FEkMeterEffectRaw/kMeterOut2");
  EXPECT_FALSE(w->inputMarker()->isVisibleTo(w));
}

TEST_P(ReverbForms, RoomSizeReloadsTheReverbTimeFieldButNotOnItsFirstReport)
{
  CReverbForm* w = open(0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->reverbTimeReloads(), 0) << "the report at binding reaches no slot";
  // The current size is read first so that the write is a real change: a stored 5 becomes 6 and
  // anything else becomes 5.
  const long size = value(kEffect, kRoomSizeParam, 0);
  set(kEffect, kRoomSizeParam, 0, size == 5 ? 6 : 5);
  ASSERT_TRUE(runUntil([&] { return w->reverbTimeReloads() == 1; }, 10));
}

TEST_P(ReverbForms, WindowsOfTwoUnitsAreFoundByTheirUnit)
{
  CReverbForm* one = open(1);
  CReverbForm* three = open(3);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(three, nullptr);
  EXPECT_NE(one, three);
  EXPECT_EQ(one->property("effectUnitId"), QVariant(1));
  EXPECT_EQ(three->property("effectUnitId"), QVariant(3));
  // Asking for a unit that already has a window returns that same window and does not build
  // another. Unit 1 is asked for last to show that the more recently opened window does not stand
  // in for it.
  EXPECT_EQ(kind().open(f.s(), 3), three);
  EXPECT_EQ(kind().open(f.s(), 1), one);
  EXPECT_EQ(three->meter(false)->mem_channel(), 3);
}

TEST_P(ReverbForms, TheGraphAndItsTenKnobsShowTheUnit)
{
  CReverbForm* w = open(2);
  ASSERT_NE(w, nullptr);
  // The graph's own address names no parameter: binding it leaves it shown.
  EXPECT_TRUE(w->graph()->isVisibleTo(w));
  QList<ReverbKnob*> knobs;
  for (QObject* o : w->graph()->children())
    if (auto* k = qobject_cast<ReverbKnob*>(o))
      knobs << k;
  // The knobs are direct children of the graph, and their child order matches the parameter
  // numbers: index 0 is kEffectParam1 and index 9 is kEffectParam10.
  ASSERT_EQ(knobs.size(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(knobs[i]->namedAddress(), QStringLiteral("FEkEffect/kEffectParam%1").arg(i + 1));
    EXPECT_EQ(knobs[i]->mem_channel(), 2) << i;
  }
}

TEST_P(ReverbForms, MenuStatusIsSavedAndRestoredWithLabelAndButtonInStep)
{
  CReverbForm* w = open(0);
  ASSERT_NE(w, nullptr);
  // Saving and loading are reached through the persistence interface, which the form implements
  // beside its widget base; hence the cast.
  auto* persist = dynamic_cast<IPersistPrivateData*>(w);
  ASSERT_NE(persist, nullptr);
  QVariant saved;
  EXPECT_EQ(persist->ppd_save(saved), 0);
  EXPECT_EQ(saved, QVariant(1));
  // The form starts open, so each of the three loads is a real change. The results are read with
  // no wait between, so ppd_load must bring menu, label, button and panel to their final state
  // before it returns.
  for (int status : {0, 1, 0}) {
    EXPECT_EQ(persist->ppd_load(QVariant(status)), 0);
    EXPECT_EQ(w->menuStatus(), status);
    EXPECT_EQ(w->openCloseLabel()->getCurrentImageID(), int(w->slidingMenu()->status())) << status;
    EXPECT_EQ(w->panelButton()->getState(), status == 1) << status;
    EXPECT_EQ(w->parameterPanel()->isVisibleTo(w), status == 1) << status;
  }
  persist->ppd_save(saved);
  EXPECT_EQ(saved, QVariant(0));
}

TEST_P(ReverbForms, MixFaderShowsTheEffectsMixText)
{
  CReverbForm* w = open(0);
  ASSERT_NE(w, nullptr);
  auto* mix = part<CFader>(w, "@MixFader");
  QString shown;
  QObject::connect(mix, &CFader::textualValueChange, [&shown](const QString& t) { shown = t; });
  // Writes a value that differs from the stored one, 41 for a stored 40 and 40 otherwise, so that
  // the fader has a new text to report.
  const long before = value(kEffect, 48, 0);
  set(kEffect, 48, 0, before == 40 ? 41 : 40);
  ASSERT_TRUE(runUntil([&] { return !shown.isEmpty(); }, 10));
  QString expected;
  QPixmap picture;
  // The expected text comes from the server's own formatting of the value now stored, so the test
  // does not fix the wording or the unit of the mix display.
  f.server->getDisplayStringForEffectValue(kEffect, 48, 0, expected, picture, int(value(kEffect, 48, 0)));
  EXPECT_EQ(shown, expected);
  // Guards against an empty success: if the server had no text for the parameter, both sides could
  // read "None" and still be equal.
  EXPECT_NE(shown, QStringLiteral("None"));
}

// Range excludes its upper bound, giving 0, 1 and 2, one for each row of kKinds. The word names
// the instance, as in Reverbs/ReverbForms.ZoomButtonsStopAtTheEnds/Hall.
INSTANTIATE_TEST_SUITE_P(Reverbs, ReverbForms, ::testing::Range(0, 3), [](const ::testing::TestParamInfo<int>& info) {
  return std::string(kKinds[info.param].word);
});

}  // namespace

namespace {

// The pixels of the rectangle of the form's picture.
QImage shownAt(QWidget* form, const QRect& r)
{
  // grab renders the form together with its children. Converting to one format without alpha lets
  // two results be compared pixel by pixel. The rectangle is in form coordinates, which match
  // image pixels at a device pixel ratio of 1.
  return form->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(r);
}

}  // namespace

// With its parameters closed the window shows its graph whole where the panel was, and the key
// that opens the panel again stands out from the panel round it.
TEST_P(ReverbForms, ClosedParametersLeaveTheGraphWholeAndTheirKeyInSight)
{
  CReverbForm* w = open(0);
  ASSERT_NE(w, nullptr);
  w->show();
  auto* persist = dynamic_cast<IPersistPrivateData*>(w);
  ASSERT_NE(persist, nullptr);
  ASSERT_EQ(persist->ppd_load(QVariant(0)), 0);
  ASSERT_EQ(w->menuStatus(), 0);
  QCoreApplication::processEvents();
  QWidget* menu = w->slidingMenu();
  // The menu sits inside the background, so its corner is mapped to the form before it can be used
  // to cut from the form's picture.
  const QRect where(menu->mapTo(w, QPoint(0, 0)), menu->size());
  const QImage closed = shownAt(w, where);
  // The graph as it shows with nothing over it.
  const bool shown = menu->isVisibleTo(w);
  // Hiding the menu yields the reference picture of the same area. Its earlier visibility is put
  // back afterwards, so the reopening below starts from the state the form itself had set.
  menu->hide();
  const QImage graph = shownAt(w, where);
  menu->setVisible(shown);
  EXPECT_EQ(closed, graph) << "the closed panel leaves nothing of its own over the graph";

  // Opened again it slides out over the graph as before.
  ASSERT_EQ(persist->ppd_load(QVariant(1)), 0);
  EXPECT_TRUE(menu->isVisibleTo(w));
  EXPECT_TRUE(w->parameterPanel()->isVisibleTo(w));

  // The panel's key, closed: its legend stands out from the panel face round it.
  ASSERT_EQ(persist->ppd_load(QVariant(0)), 0);
  QWidget* key = w->panelButton();
  ASSERT_TRUE(key->isVisibleTo(w));
  const QImage face = key->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int brightest = 0;
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x)
      brightest = qMax(brightest, qGray(face.pixel(x, y)));
  // qGray runs from 0 to 255, so at least one pixel of the key has to reach the brighter half. An
  // evenly dark key fails.
  EXPECT_GE(brightest, 128) << "the closed panel's key shows a legend to find it by";
}

// The bar above the parameters (OPEN PARAMETERS, CLOSE PARAMETERS) is drawn as their key and acts
// as it: a click anywhere on it closes the open panel and opens the closed one, as a click on the
// small key at its right end does, with the bar's legend and the key in step.
TEST_P(ReverbForms, AClickOnTheOpenCloseBarOpensAndClosesTheParametersAsTheirKeyDoes)
{
  CReverbForm* w = open(0);
  ASSERT_NE(w, nullptr);
  w->show();
  QCoreApplication::processEvents();
  ASSERT_EQ(w->menuStatus(), 1);
  CPixmapSwitcher* bar = w->openCloseLabel();
  // Near the left end, in the middle, and 4 pixels short of the right end; 11 is the middle row of
  // the 23 pixel high bar. Each click toggles, so the panel goes from open to closed, to open and
  // to closed again.
  for (const QPoint at : {QPoint(20, 11), bar->rect().center(), QPoint(bar->width() - 4, 11)}) {
    const int before = w->menuStatus();
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    // The panel slides and the key turns: both come to rest.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          // While the panel slides its status is neither open nor closed. Waiting for a resting
          // status, a changed menu status and a matching key keeps the next click from landing in
          // the middle of a movement.
          const CAnimMenu::AnimWindowStatus status = w->slidingMenu()->status();
          return w->menuStatus() != before && (status == CAnimMenu::AnimOpen || status == CAnimMenu::AnimClosed) &&
                 w->panelButton()->getState() == (w->menuStatus() == 1);
        },
        30000))
        << at.x();
    EXPECT_EQ(w->parameterPanel()->isVisibleTo(w), w->menuStatus() == 1) << at.x();
    EXPECT_EQ(bar->getCurrentImageID(), int(w->slidingMenu()->status())) << at.x();
  }
  // Another button's click on the bar does nothing.
  const int before = w->menuStatus();
  QTest::mouseClick(bar, Qt::RightButton, {}, bar->rect().center());
  QCoreApplication::processEvents();
  // The expected status is derived from the value read before the click, so the check does not
  // depend on how many clicks the loop above made.
  EXPECT_EQ(w->slidingMenu()->status(), before == 1 ? CAnimMenu::AnimOpen : CAnimMenu::AnimClosed);
}
