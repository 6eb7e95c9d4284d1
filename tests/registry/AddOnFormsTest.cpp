// The add-on editor forms: their children against their tables, the shared frame (binding, the
// visibility rule, grey cover and restore, event 1500 from other threads, effectUnitId), the
// compressors' meter modes, knee and link controls.
#include "RegistryFixtures.h"

#include "KernelLayer/EffectDisp/fx_adrcnv.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CDial.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPixmapMeter.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/CToggleControl.h"
#include "Widgets/StateDisplayWidget.h"
#include "forms/FormBuilder.h"
#include "forms/data/CompressorForms.h"
#include "forms/data/ReelvaneForm.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "online/OnlineFixtures.h"

#include <QButtonGroup>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using namespace AddOnValues;
using namespace NS_FormTable;

// One row describes a form's expected look and how to open it. The suite's parameter is an index
// into kForms and kFormCount follows from the array's size, so a new row runs through the whole
// suite at once; DialTextsReachTheirLabels then also needs a case of its own, as its default takes
// the tape deck's connections.
struct TFormKind {
  const char* className;
  // Serves twice in prepare(): as the value written to a unit's kType and as the channel of
  // kAddOnEnable. The tests also compare it by size with the FxType constants, so the numeric
  // order of the types matters.
  int type;
  QSize size;
  const TFormChild* rows;
  int count;
  // Takes the server and the unit the form is to edit; the unit must be prepared first, which the
  // fixture's open() does.
  std::function<QWidget*(TMemAPIBasic&, int unit)> open;
};

// clang-format off
const TFormKind kForms[] = {
    {"SSComp", 80, {530, 400}, NS_CompressorForms::kSSCompChildren, NS_CompressorForms::kSSCompChildCount,
     [](TMemAPIBasic& s, int unit) { return s.editor_sscomp_helper(-1, unit); }},
    {"SSCompSingle", 81, {530, 200}, NS_CompressorForms::kSSCompSingleChildren, NS_CompressorForms::kSSCompSingleChildCount,
     [](TMemAPIBasic& s, int unit) { return s.editor_sscomps_helper(-1, unit); }},
    {"Tolk60", 82, {530, 120}, NS_CompressorForms::kTolk60Children, NS_CompressorForms::kTolk60ChildCount,
     [](TMemAPIBasic& s, int unit) { return s.editor_tolk60_helper(-1, unit); }},
    {"Tolk60s", 83, {530, 60}, NS_CompressorForms::kTolk60sChildren, NS_CompressorForms::kTolk60sChildCount,
     [](TMemAPIBasic& s, int unit) { return s.editor_tolk60s_helper(-1, unit); }},
    {"Reelvane", 85, {533, 270}, NS_ReelvaneForm::kChildren, NS_ReelvaneForm::kChildCount,
     [](TMemAPIBasic& s, int unit) { return s.editor_reel_vane_helper(-1, unit); }},
};
// clang-format on
constexpr int kFormCount = int(sizeof(kForms) / sizeof(kForms[0]));

// The toolkit's warnings while it lives (the assertion reports among them).
class WarningCatcher {
public:
  // The previous handler is kept for the destructor, and the shared list is emptied so that an
  // earlier catcher's messages don't count. While this object lives, messages are only recorded
  // and not passed on. Two catchers alive together would share one list.
  WarningCatcher() : m_previous(qInstallMessageHandler(&WarningCatcher::handler)) { messages().clear(); }
  ~WarningCatcher() { qInstallMessageHandler(m_previous); }
  int count(const char* part) const
  {
    int n = 0;
    // A message counts once however often the text occurs in it.
    for (const QString& m : messages())
      n += m.contains(QLatin1String(part)) ? 1 : 0;
    return n;
  }

private:
  // The toolkit takes a plain function as its handler, with no object to go with it, so the list
  // has to be reachable from a static function. A local static is created at its first use.
  static QStringList& messages()
  {
    static QStringList list;
    return list;
  }
  // The severity is ignored, so debug and critical messages are recorded beside the warnings.
  static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { messages() << message; }
  QtMessageHandler m_previous;
};

// The suite of tests run once per row of kForms. open() prepares the unit and then calls the row's
// helper; a test then changes the server through set() and watches the form, mostly by polling,
// since the form may follow a change later than the call that made it.
class AddOnForms : public ::testing::TestWithParam<int> {
protected:
  // The test framework builds a new fixture object for each test, so settings written to this
  // server don't reach the next test.
  RegistryFixture f;
  const TFormKind& kind() const { return kForms[GetParam()]; }
  // The arguments are element, parameter and channel. For kEffect the channel is the effect unit,
  // while for kAddOnEnable it is the effect type number.
  long value(int e, int p, int c) { return f.s().getIndParam(e, p, c); }
  void set(int e, int p, int c, long v) { f.s().setIndParam(e, p, c, v, TServerValues::dirtyAllFlags(), kPostNone); }
  // The unit holding the form's type with its add-on enabled and its utility on.
  void prepare(int unit, int type)
  {
    set(kAddOnEnable, 0, type, 1);
    set(kEffect, kType, unit, type);
    set(kEffect, kUtility, unit, 1);
    // Reading the type back shows that the server accepted it. A fatal assertion leaves only this
    // helper and not the test, so open() goes on after a failure and the tests check its result
    // themselves.
    ASSERT_EQ(value(kEffect, kType, unit), type);
  }
  CAddOnForm* open(int unit)
  {
    prepare(unit, kind().type);
    // The cast gives null when the helper returned nothing or a widget of another class, hence the
    // null check at the start of the tests.
    return qobject_cast<CAddOnForm*>(kind().open(f.s(), unit));
  }
  // Null until the form has been greyed for the first time. After a restore the cover is expected
  // to remain as a hidden child, so its visibility tells the state from then on, not its
  // existence.
  static QWidget* cover(QWidget* w) { return w->findChild<QWidget*>(QLatin1String(NS_Utilities::kDisabledCoverName)); }
};

// Finds the widget of each table row by its object name and then lets the casts pick the checks
// that fit its class. A widget may pass through several of the blocks, for example the binding
// check and the dial check.
TEST_P(AddOnForms, ChildrenFollowTheirTable)
{
  CAddOnForm* w = open(0);
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(w->metaObject()->className(), kind().className);
  EXPECT_EQ(w->size(), kind().size);
  EXPECT_EQ(w->minimumSize(), kind().size);
  for (int i = 0; i < kind().count; ++i) {
    const TFormChild& row = kind().rows[i];
    QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(row.name));
    // Fatal, because the checks below use the widget.
    ASSERT_NE(c, nullptr) << row.name;
    // A widget's geometry is relative to its parent, so a row that names a parent gives its
    // position inside that parent and not inside the form.
    EXPECT_EQ(c->geometry(), QRect(row.geometry.x, row.geometry.y, row.geometry.width, row.geometry.height))
        << row.name;
    // VU meter rows are left out because their address isn't fixed by the table: it is empty in a
    // new form and set when a VU mode is chosen, as the meter tests below show.
    if (auto* proxy = dynamic_cast<TMemProxy*>(c);
        proxy && row.address && !QByteArray(row.address).startsWith("FEkMeterEffectRaw/kMeterVU")) {
      // The tape deck's VU type and VU adjustment stay unbound where the model lacks them.
      const bool missing = QByteArray(row.address).startsWith("FEkBackupEffect/") && !Reelvane::hasVUParameters(f.s());
      EXPECT_EQ(proxy->namedAddress(), missing ? QString() : QString::fromLatin1(row.address)) << row.name;
    }
    const bool tapeDeck = kind().type == FxType::kReelvane;
    if (auto* dial = qobject_cast<CDial*>(c)) {
      EXPECT_TRUE(dial->imageLookup()) << row.name;
      // The type comparison picks the branded compressors, 80 and 81. A ratio dial there has 5
      // pictures, while one on type 82 falls through to 51 like the other dials.
      EXPECT_EQ(dial->nSubImages(), QByteArray(row.name).contains("ratio") && kind().type <= FxType::kDynra84S ? 5 : 51)
          << row.name;
      EXPECT_EQ(dial->nImageCategories(), tapeDeck ? 4 : 1) << row.name;
      EXPECT_EQ(dial->pathPrefix(), "images/");
      // For a dial the row's extra column is its table id;
      // EveryTableIdNamesTheDisplayPositionOfItsDial decodes these ids.
      EXPECT_EQ(dial->tableId(), row.extra) << row.name;
    }
    if (auto* toggle = qobject_cast<CToggleControl*>(c)) {
      // The knee switches step through three out states; the side and auto switches slide
      // vertically; the tape deck's VU-adjust switch is a push switch, its other switches slide
      // horizontally.
      const QByteArray name(row.name);
      const bool knee = name.contains("Knee");
      // The name is tested before the form's type, because the knee switches and the VU-adjust
      // switch are push switches whatever the form. Only the remaining switches take their
      // direction from the type.
      const auto operation = knee || name == "vuAdjustToggle"   ? CToggleControl::Push
                             : kind().type <= FxType::kDynra84S ? CToggleControl::VerticalSwitch
                                                                : CToggleControl::HorizontalSwitch;
      EXPECT_EQ(toggle->operation(), operation) << row.name;
      // A knee parameter runs through 0, 1 and 2, so it is linked to the switch's out state; the
      // other switches are linked by their button state.
      EXPECT_EQ(toggle->memLinkMode(), knee ? CToggleControl::OutState : CToggleControl::ButtonState) << row.name;
      if (knee) {
        EXPECT_EQ(toggle->outStateNum(), 3) << row.name;
      }
      // The VU-adjust switch has a pair of pictures for each mode: lit while the dial adjusts.
      EXPECT_EQ(toggle->nImageCategories(), name == "MakeUpToggle" ? 4 : name == "vuAdjustToggle" ? 2 : 1) << row.name;
      // The expected list comes from the builder's own function, so this shows that the switch
      // holds the row's pictures, not that the row names the right ones.
      EXPECT_EQ(toggle->imageList(), NS_FormBuilder::pictureList(row)) << row.name;
    }
    if (auto* display = qobject_cast<StateDisplayWidget*>(c)) {
      EXPECT_EQ(display->imageList(), NS_FormBuilder::pictureList(row)) << row.name;
      EXPECT_EQ(display->lineWidth(), 0) << row.name;
    }
    if (auto* label = qobject_cast<CLabelDisplay*>(c)) {
      // The licensed compressor's labels sit on its dark plate, centred at the top; the others are
      // white on black (the tape deck's text colour follows the tape types, tested with them).
      const bool plate = kind().type == FxType::kDynra77 || kind().type == FxType::kDynra77S;
      if (!tapeDeck) {
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 255)) << row.name;
      }
      EXPECT_EQ(label->palette().color(QPalette::Window), plate ? QColor(44, 43, 40) : QColor(0, 0, 0)) << row.name;
      if (plate) {
        EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignTop) << row.name;
        // The whole value text shows in the label, also after the window's fonts were enlarged.
        const QFontMetrics metrics(label->font());
        // Top-aligned text has its baseline one ascent below the upper edge, and the tight
        // rectangle is measured from the baseline. With an ascent of 11 and a rectangle bottom of
        // -1, for instance, the lowest pixel is at 10, which must not exceed the label's height.
        EXPECT_LE(metrics.ascent() + metrics.tightBoundingRect("-54.8").bottom(), label->height()) << row.name;
        EXPECT_LE(metrics.horizontalAdvance("-54.8"), label->width()) << row.name;
      }
    }
    if (auto* meter = qobject_cast<CPixmapMeter*>(c)) {
      EXPECT_TRUE(meter->boundList().isEmpty());
      EXPECT_EQ(meter->imageList(), QString::fromLatin1(row.pictures[0]));
      const QString name = QString::fromLatin1(row.name);
      // The tape deck has to be tested first: its type 85 is also at least kDynra77 and would
      // otherwise be given 20 cells. The name decides only for the branded compressors, where a
      // meter with neither GR nor VU in its name is the Off meter with its single picture.
      const int cells = tapeDeck                          ? (name.startsWith("Vu") ? 60 : 18)
                        : kind().type >= FxType::kDynra77 ? 20
                        : name.contains("GR")             ? 41
                        : name.contains("VU")             ? 52
                                                          : 1;
      // The same cases in the same order as for the cells, so a new kind of meter needs an entry
      // in both. The Off meter has no table and gives 0.
      const int table = tapeDeck                          ? (name.startsWith("Vu") ? 1121 : 1120)
                        : kind().type >= FxType::kDynra77 ? 1110
                        : name.contains("GR")             ? 1100
                        : name.contains("VU")             ? 1101
                                                          : 0;
      if (tapeDeck) {
        EXPECT_EQ(meter->stripCount(), 4) << row.name << ": one strip per tape type";
      }
      EXPECT_EQ(meter->nSubImages(), cells) << row.name;
      EXPECT_EQ(meter->meterTableId(), table) << row.name;
    }
  }
  // Later siblings lie above: the creation order of the table.
  const QObjectList order = w->children();
  // Starting at -1 makes a missing widget fail too: indexOf then gives -1, which isn't greater
  // than the last position. Other children may lie between the rows, so positions 0, 3, 4 pass,
  // while 0, 4, 3 fail at the third row.
  int last = -1;
  for (int i = 0; i < kind().count; ++i) {
    // A row with a parent isn't a direct child of the form, so it has no place in this list.
    if (kind().rows[i].parent)
      continue;
    const int at = int(order.indexOf(w->findChild<QWidget*>(QString::fromLatin1(kind().rows[i].name))));
    EXPECT_GT(at, last) << kind().rows[i].name;
    last = at;
  }
}

// Checks the disabled pictures in two ways: the picture exists in the dial's own size, and
// painting a disabled dial raises no report about a missing one.
TEST_P(AddOnForms, EveryDialHasADisabledPictureOfItsSize)
{
  CAddOnForm* w = open(0);
  ASSERT_NE(w, nullptr);
  const QList<CDial*> dials = w->findChildren<CDial*>();
  ASSERT_FALSE(dials.isEmpty());
  // Created after the form is open, so messages from building the form aren't caught.
  WarningCatcher warnings;
  for (CDial* d : dials) {
    EXPECT_FALSE(d->disabledState().isNull()) << kind().className << ": " << d->objectName().toStdString();
    EXPECT_EQ(d->disabledState().size(), d->size()) << kind().className << ": " << d->objectName().toStdString();
    const bool enabled = d->isEnabled();
    d->setEnabled(false);
    // Rendering into a pixmap runs the dial's paint code at once, without waiting for the event
    // loop; the report counted below would come from there.
    d->grab();
    d->setEnabled(enabled);
  }
  EXPECT_EQ(warnings.count("!m_disabledState.isNull()"), 0) << "a disabled dial draws its picture";
}

// Takes one form through its states in order: shown, greyed, restored, rebuilt from another
// thread, hidden, shown with a changed type, closed. Each step starts from the state the one
// before left.
TEST_P(AddOnForms, TheFrameFollowsTypeUtilityAndAddOn)
{
  // A guarded pointer, which turns null when the form is destroyed; the last check depends on
  // that.
  QPointer<CAddOnForm> w = open(1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->property("effectUnitId"), QVariant(1));
  EXPECT_EQ(w->memapi(), &f.s());
  EXPECT_EQ(w->ownEffectType(), kind().type);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(cover(w), nullptr);

  // Utility 0: the cover over the whole form, every other child hidden; back: restored.
  set(kEffect, kUtility, 1, 0);
  // The cover doesn't exist before the first greying, so the condition tests for it before asking
  // whether it is visible.
  ASSERT_TRUE(runUntil([&] { return cover(w) && cover(w)->isVisible(); }, 10));
  EXPECT_EQ(cover(w)->geometry(), QRect(0, 0, w->width(), w->height()));
  for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (c != cover(w)) {
      // isVisibleTo() asks whether the child would show if the form did, so the result doesn't
      // depend on the state of the window around it.
      EXPECT_FALSE(c->isVisibleTo(w)) << c->objectName().toStdString();
    }
  set(kEffect, kUtility, 1, 2);
  // The utility returns as 2 and not as the former 1: the form must restore for this non-zero
  // value as well.
  ASSERT_TRUE(runUntil([&] { return !cover(w)->isVisible(); }, 10));
  EXPECT_TRUE(w->findChild<QWidget*>(QString::fromLatin1(kind().rows[0].name))->isVisibleTo(w));

  // Off the GUI thread: one event 1500 per call.
  ASSERT_TRUE(RegistryFixture::rebuildsFromAnotherThread(w, 3));

  // A hidden form ignores every change; shown again, the next change closes it.
  ASSERT_TRUE(RegistryFixture::keptWhileHidden(w, [&] { set(kEffect, kType, 1, 0); })) << "a hidden form does nothing";
  // The type already went to 0 while the form was hidden, and nothing is written here. The call
  // alone has to make the form compare its type again and close.
  w->effectChanged();
  RegistryFixture::flush();
  EXPECT_TRUE(w.isNull()) << "another type closes the form";
}

TEST_P(AddOnForms, ADisabledAddOnClosesTheForm)
{
  QPointer<CAddOnForm> w = open(0);
  ASSERT_NE(w, nullptr);
  // Unit 0 must be answered as a valid value holding 0, which differs from the invalid value an
  // unbound form gives.
  EXPECT_EQ(w->property("effectUnitId"), QVariant(0));
  set(kAddOnEnable, 0, kind().type, 0);
  // The flush belongs inside the condition, so that pending events are handled on each poll before
  // the pointer is read.
  ASSERT_TRUE(runUntil(
      [&] {
        RegistryFixture::flush();
        return w.isNull();
      },
      10));
}

// Binds an open form again and checks that nothing doubles: neither the notifier children nor the
// connection to the server's signal.
TEST_P(AddOnForms, ASecondBindingMakesNoSecondNotifiers)
{
  CAddOnForm* w = open(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->property("effectUnitId"), QVariant(3));
  const auto before = w->findChildren<CSimpleNotifier*>(QString(), Qt::FindDirectChildrenOnly).size();
  // Pins the number itself, since a form without notifiers would also pass the comparison of
  // before and after.
  EXPECT_EQ(before, 3);
  {
    // The inner block limits the catcher to the second binding and puts the previous message
    // handler back before the thread test.
    WarningCatcher warnings;
    w->postInitialize(f.s());
    // The licensed compressors and the tape deck report the second binding; the branded ones do not.
    const bool reports =
        kind().type == FxType::kDynra77 || kind().type == FxType::kDynra77S || kind().type == FxType::kReelvane;
    // The quotation marks are part of the searched text, as the report prints the failed condition
    // in quotes.
    EXPECT_EQ(warnings.count("\"m_memapi == NULL\""), reports ? 1 : 0);
  }
  EXPECT_EQ(w->findChildren<CSimpleNotifier*>(QString(), Qt::FindDirectChildrenOnly).size(), before);
  EXPECT_EQ(w->property("effectUnitId"), QVariant(3));

  // One connection to the server's effect-loaded signal: one event 1500 per signal off the GUI thread.
  QAtomicInt seen = 0;
  RebuildCounter counter(seen);
  w->installEventFilter(&counter);
  // Emitted from a worker so that the form posts an event instead of acting at once; posted events
  // can be counted. The join makes sure the signal has been fully delivered before counting
  // starts.
  std::thread worker([this] { emit f.s().effectLoaded(); });
  worker.join();
  ASSERT_TRUE(runUntil([&] { return seen.loadAcquire() >= 1; }, 10));
  // Waiting for the first event isn't enough, because an event from a doubled connection could
  // still be queued. This delivers what is left for the form, so a second one would make the count
  // 2.
  QCoreApplication::sendPostedEvents(w, CAddOnForm::kRebuildEvent);
  EXPECT_EQ(seen.loadAcquire(), 1);
  // The counter and its number are locals of this test, so the filter is taken off while both
  // still exist.
  w->removeEventFilter(&counter);
}

TEST_P(AddOnForms, AFormInAHiddenWindowStillFollowsItsUnit)
{
  QPointer<CAddOnForm> w = open(2);
  ASSERT_NE(w, nullptr);
  // The host hides its window (the page goes away): the form itself is still shown.
  f.workspace.main->hide();
  set(kEffect, kType, 2, 0);
  // Hiding the window makes the form invisible without hiding the form itself. The form must
  // therefore go by its own hidden state: with a plain isVisible() it would ignore the change
  // here, as it rightly does when it is hidden itself.
  ASSERT_TRUE(runUntil(
      [&] {
        RegistryFixture::flush();
        return w.isNull();
      },
      10))
      << "another type closes the form";
}

// Every dial's value text reaches the label beside it: with its unit for the ratio dials of the
// licensed compressor and the tape deck's bias and VU-adjust dials, without it for all others; the
// branded compressor's ratio dials have no label.
TEST_P(AddOnForms, DialTextsReachTheirLabels)
{
  CAddOnForm* w = open(0);
  ASSERT_NE(w, nullptr);
  const TFormConnection* connections = nullptr;
  int connectionCount = 0;
  // Picks the connection table that belongs to the row's form; the default stands for the tape
  // deck.
  switch (kind().type) {
  case 80:
    connections = NS_CompressorForms::kSSCompConnections, connectionCount = NS_CompressorForms::kSSCompConnectionCount;
    break;
  case 81:
    connections = NS_CompressorForms::kSSCompSingleConnections,
    connectionCount = NS_CompressorForms::kSSCompSingleConnectionCount;
    break;
  case 82:
    connections = NS_CompressorForms::kTolk60Connections, connectionCount = NS_CompressorForms::kTolk60ConnectionCount;
    break;
  case 83:
    connections = NS_CompressorForms::kTolk60sConnections,
    connectionCount = NS_CompressorForms::kTolk60sConnectionCount;
    break;
  default:
    connections = NS_ReelvaneForm::kConnections, connectionCount = NS_ReelvaneForm::kConnectionCount;
  }
  int dials = 0;
  for (int i = 0; i < kind().count; ++i) {
    const TFormChild& row = kind().rows[i];
    if (row.kind != kDial)
      continue;
    const QByteArray name(row.name);
    const char* labelName = nullptr;
    // Searches for the connection from this dial's text signal to its label. The loop runs to the
    // end, so with several matches the last one would count.
    for (int k = 0; k < connectionCount; ++k)
      if (connections[k].sender && name == connections[k].sender &&
          QByteArray(connections[k].signal).startsWith("textualValueChange"))
        labelName = connections[k].receiver;
    // For types 80 and 81 the missing label is the expected result, and the dial isn't counted.
    if (kind().type <= FxType::kDynra84S && name.contains("ratio")) {
      EXPECT_EQ(labelName, nullptr) << name.constData() << " has no label";
      continue;
    }
    ASSERT_NE(labelName, nullptr) << name.constData();
    auto* label = w->findChild<CLabelDisplay*>(QString::fromLatin1(labelName));
    ASSERT_NE(label, nullptr) << labelName;
    auto* dial = w->findChild<CDial*>(QString::fromLatin1(row.name));
    // The branded ratio dials have already been skipped, so a ratio name here belongs to a
    // licensed compressor.
    const bool withUnit = name.contains("ratio") || name == "bottomLeftDial" || name == "vuAdjustDial";
    // Emitting the signal directly tests the connection alone: neither the dial's value nor the
    // server changes, and the same text serves for dials of every kind.
    emit dial->textualValueChange(QStringLiteral("-12.5dB"));
    EXPECT_EQ(label->text(), withUnit ? QStringLiteral("-12.5dB") : QStringLiteral("-12.5")) << name.constData();
    ++dials;
  }
  // Without this, a form in which no dial was checked would pass unnoticed.
  EXPECT_GT(dials, 0);
}

// What a dial's object name says it sets, and the start of the effect table's name of that
// parameter; a dual-mono channel's dial (name ending _1 or _2) names that channel's parameter.
struct TDialMeaning {
  // The word may stand anywhere in the object name, while the parameter's name must begin with the
  // other text. For example, tolk_ratioDial contains ratio, so its parameter must begin with
  // RATIO.
  const char* word;
  const char* parameterName;
};
// clang-format off
const TDialMeaning kMeanings[] = {
    {"input", "INPUT"},      {"output", "OUTPUT"},      {"attack", "ATTACK"},       {"release", "RELEASE"},
    {"ratio", "RATIO"},      {"threshold", "THRE."},    {"farLeftDial", "REC LVL"}, {"leftTopDial", "REC HI"},
    {"bottomLeftDial", "REC BIAS"}, {"farRightDial", "REPR LVL"}, {"rightTopDial", "REPR HI"}, {"lowDial", "REPR LO"},
};
// clang-format on

TEST_P(AddOnForms, EveryTableIdNamesTheDisplayPositionOfItsDial)
{
  int named = 0;
  for (int i = 0; i < kind().count; ++i) {
    const TFormChild& row = kind().rows[i];
    // Only ids from -100 downwards are read as display positions; dials with other ids are left
    // out.
    if (row.kind != kDial || row.extra > -100)
      continue;
    const QByteArray name(row.name);
    const QByteArray address(row.address);
    ASSERT_TRUE(address.startsWith("FEkEffect/kEffectParam")) << name.constData();
    // The address counts parameters from 1 and the effect table from 0: kEffectParam3 gives offset
    // 2.
    const int offset = address.mid(int(qstrlen("FEkEffect/kEffectParam"))).toInt() - 1;
    // Id -101 stands for position 0 and -105 for position 4.
    const quint8 position = quint8(-row.extra - 101);
    FX_MEMAPI_ADR shown{0, 0};
    int mark = 0;
    // Fatal unless the conversion reports 1, because the checks below read the address it fills
    // in.
    ASSERT_EQ(cnvFxDispToAdrOfs(quint8(kind().type), position, &shown, &mark), 1)
        << name.constData() << " " << row.extra;
    // The label beside the dial shows the text of the dial's own parameter.
    EXPECT_EQ(shown.element, 87u) << name.constData();
    // The first effect parameter has number 16, so offset 2 must lead to parameter 18. That agrees
    // with the 15 plus a number counted from 1 used by the LicensedCompressor tests.
    EXPECT_EQ(int(shown.param), 16 + offset) << name.constData() << " position " << int(position);
    // The entry is an index into fx_prmCtl, so the marker for no record has to be ruled out before
    // the name is looked up.
    const quint16 record = FxTables::entry(kind().type, offset);
    ASSERT_NE(record, kFxNoRecord) << name.constData();
    // Trimmed so that the last character is the channel digit and not a blank; the comparison for
    // the dual-mono dials needs that.
    const QByteArray parameterName = QByteArray(fx_prmCtl[record].name).trimmed();
    const TDialMeaning* meaning = nullptr;
    for (const TDialMeaning& m : kMeanings)
      if (name.contains(m.word))
        meaning = &m;
    ASSERT_NE(meaning, nullptr) << name.constData();
    EXPECT_TRUE(parameterName.startsWith(meaning->parameterName))
        << name.constData() << " shows " << parameterName.constData();
    if (name.endsWith("_1") || name.endsWith("_2")) {
      EXPECT_EQ(parameterName.back(), name.back()) << name.constData() << " shows " << parameterName.constData();
    }
    ++named;
  }
  EXPECT_GT(named, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, AddOnForms, ::testing::Range(0, kFormCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // The class name becomes part of the test's name, so it must be unique
                           // among the rows and hold only letters, digits and underscores.
                           return std::string(kForms[info.param].className);
                         });

class CompressorForms : public AddOnForms {};

// A user's choice of a meter-mode button.
void click(QAbstractButton* button)
{
  // A missing button ends only this helper; the caller notices when its wait for the new mode
  // fails.
  ASSERT_NE(button, nullptr);
  button->click();
}

// Reads the mode from the meters on view. Both VU modes use the same meter, so the second scale is
// also answered as kVU10, and only the strip's mode() tells them apart. Any other combination,
// such as all three shown after a restore, gives kNoMode.
CCompressorMeterStrip::EMode shownMode(QWidget* w, const char* gr, const char* vu, const char* off)
{
  auto shown = [w](const char* n) { return w->findChild<QWidget*>(n)->isVisibleTo(w); };
  if (shown(gr) && !shown(vu) && !shown(off))
    return CCompressorMeterStrip::kGR;
  if (!shown(gr) && shown(vu) && !shown(off))
    return CCompressorMeterStrip::kVU10;
  if (!shown(gr) && !shown(vu) && shown(off))
    return CCompressorMeterStrip::kOff;
  return CCompressorMeterStrip::kNoMode;
}

// After a restore from grey: the three meters of a strip are all shown, one on top of another, and
// the one the form made last (the gain-reduction meter) is the one to be seen.
void expectEveryMeterShownGROnTop(QWidget* w, const char* gr, const char* vu, const char* off)
{
  for (const char* name : {gr, vu, off})
    EXPECT_TRUE(w->findChild<QWidget*>(name)->isVisibleTo(w)) << name << " is shown again";
  auto* grMeter = w->findChild<QWidget*>(gr);
  QWidget* seen = w->childAt(grMeter->geometry().center());
  // childAt() finds the topmost visible widget at a point, which may be a child of the meter, so
  // that counts as well. The point is in the coordinates of the meter's parent, so the meters have
  // to be direct children of the form.
  EXPECT_TRUE(seen == grMeter || grMeter->isAncestorOf(seen)) << gr << " lies on top";
}

// Steps through the four modes of the stereo form. The first scale reads sources 1 and 2 for left
// and right, the second reads 3 and 4; the last part greys and restores the form while Off is
// chosen.
TEST(CompressorMeters, StereoModesRebindTheVUMeters)
{
  RegistryFixture f;
  f.s().setIndParam(kAddOnEnable, 0, 81, long(1), TServerValues::dirtyAllFlags(), kPostNone);
  f.s().setIndParam(kEffect, kType, 0, long(FxType::kDynra84S), TServerValues::dirtyAllFlags(), kPostNone);
  f.s().setIndParam(kEffect, kUtility, 0, long(1), TServerValues::dirtyAllFlags(), kPostNone);
  auto* w = qobject_cast<SSCompSingle*>(f.s().editor_sscomps_helper(-1, 0));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->strip().mode(), CCompressorMeterStrip::kGR) << "a new form starts in GR";
  // The binding's evaluation shows every child: the gain-reduction meters lie on top.
  expectEveryMeterShownGROnTop(w, "sscmp_GRMeter_L", "sscmp_VUMeter_L", "sscmp_OffMeter_L");
  auto* vuL = w->findChild<CPixmapMeter*>("sscmp_VUMeter_L");
  auto* vuR = w->findChild<CPixmapMeter*>("sscmp_VUMeter_R");
  // No VU source is bound before a VU mode is chosen for the first time.
  EXPECT_TRUE(vuL->namedAddress().isEmpty());

  click(w->findChild<CRadioButton*>("sscmp_Push_10Radio"));
  ASSERT_TRUE(runUntil([&] { return w->strip().mode() == CCompressorMeterStrip::kVU10; }, 10));
  EXPECT_EQ(vuL->namedAddress(), "FEkMeterEffectRaw/kMeterVU1");
  EXPECT_EQ(vuR->namedAddress(), "FEkMeterEffectRaw/kMeterVU2");
  EXPECT_EQ(shownMode(w, "sscmp_GRMeter_R", "sscmp_VUMeter_R", "sscmp_OffMeter_R"), CCompressorMeterStrip::kVU10);
  EXPECT_EQ(vuL->mem_channel(), 0);

  click(w->findChild<CRadioButton*>("sscmp_Push_20Radio"));
  ASSERT_TRUE(runUntil([&] { return w->strip().mode() == CCompressorMeterStrip::kVU20; }, 10));
  EXPECT_EQ(vuL->namedAddress(), "FEkMeterEffectRaw/kMeterVU3");
  EXPECT_EQ(vuR->namedAddress(), "FEkMeterEffectRaw/kMeterVU4");

  click(w->findChild<CRadioButton*>("sscmp_OffRadio"));
  ASSERT_TRUE(runUntil([&] { return w->strip().mode() == CCompressorMeterStrip::kOff; }, 10));
  EXPECT_EQ(shownMode(w, "sscmp_GRMeter_L", "sscmp_VUMeter_L", "sscmp_OffMeter_L"), CCompressorMeterStrip::kOff);
  EXPECT_EQ(vuL->namedAddress(), "FEkMeterEffectRaw/kMeterVU3") << "a VU meter keeps its last source";

  // Grey and restore: every meter is shown again, the gain-reduction meters on top, until a
  // meter-mode button is used again.
  f.s().setIndParam(kEffect, kUtility, 0, long(0), TServerValues::dirtyAllFlags(), kPostNone);
  // The background stands for the form's children here: its being hidden shows that the greying
  // has taken place. Without this wait the utility could be back at 1 before the form had seen the
  // 0.
  ASSERT_TRUE(runUntil([&] { return !w->findChild<QWidget*>("background")->isVisibleTo(w); }, 10));
  f.s().setIndParam(kEffect, kUtility, 0, long(1), TServerValues::dirtyAllFlags(), kPostNone);
  ASSERT_TRUE(runUntil([&] { return w->findChild<QWidget*>("background")->isVisibleTo(w); }, 10));
  expectEveryMeterShownGROnTop(w, "sscmp_GRMeter_L", "sscmp_VUMeter_L", "sscmp_OffMeter_L");
  expectEveryMeterShownGROnTop(w, "sscmp_GRMeter_R", "sscmp_VUMeter_R", "sscmp_OffMeter_R");
  EXPECT_EQ(w->strip().mode(), CCompressorMeterStrip::kOff) << "the restore keeps the chosen mode";
  click(w->findChild<CRadioButton*>("sscmp_Push_10Radio"));
  ASSERT_TRUE(runUntil([&] { return w->strip().mode() == CCompressorMeterStrip::kVU10; }, 10));
  EXPECT_EQ(shownMode(w, "sscmp_GRMeter_L", "sscmp_VUMeter_L", "sscmp_OffMeter_L"), CCompressorMeterStrip::kVU10);
  EXPECT_EQ(shownMode(w, "sscmp_GRMeter_R", "sscmp_VUMeter_R", "sscmp_OffMeter_R"), CCompressorMeterStrip::kVU10);
}

// Uses unit 2 so that the unit and the strip number can't be confused. Choosing a mode on one
// strip must leave the other's mode, meters and source as they were.
TEST(CompressorMeters, DualMonoStripsSwitchOnTheirOwn)
{
  RegistryFixture f;
  f.s().setIndParam(kAddOnEnable, 0, 80, long(1), TServerValues::dirtyAllFlags(), kPostNone);
  f.s().setIndParam(kEffect, kType, 2, long(FxType::kDynra84), TServerValues::dirtyAllFlags(), kPostNone);
  f.s().setIndParam(kEffect, kUtility, 2, long(1), TServerValues::dirtyAllFlags(), kPostNone);
  auto* w = qobject_cast<SSComp*>(f.s().editor_sscomp_helper(-1, 2));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->strip(1).mode(), CCompressorMeterStrip::kGR);
  EXPECT_EQ(w->strip(2).mode(), CCompressorMeterStrip::kGR);
  click(w->findChild<CRadioButton*>("sscmp_Push_20Radio_1"));
  click(w->findChild<CRadioButton*>("sscmp_OffRadio_2"));
  ASSERT_TRUE(runUntil(
      [&] {
        return w->strip(1).mode() == CCompressorMeterStrip::kVU20 && w->strip(2).mode() == CCompressorMeterStrip::kOff;
      },
      10));
  EXPECT_EQ(w->findChild<CPixmapMeter*>("sscmp_VUMeter_1")->namedAddress(), "FEkMeterEffectRaw/kMeterVU3");
  // Strip 2 went from gain reduction straight to Off, so its VU meter has never been given a
  // source.
  EXPECT_TRUE(w->findChild<CPixmapMeter*>("sscmp_VUMeter_2")->namedAddress().isEmpty());
  // The meter's channel is the effect unit, 2, although it belongs to strip 1; the strip shows
  // only in the choice of the VU source.
  EXPECT_EQ(w->findChild<CPixmapMeter*>("sscmp_VUMeter_1")->mem_channel(), 2);
  // The strip is on its second scale, which shownMode() answers as kVU10.
  EXPECT_EQ(shownMode(w, "sscmp_GRMeter_1", "sscmp_VUMeter_1", "sscmp_OffMeter_1"), CCompressorMeterStrip::kVU10);
  EXPECT_EQ(shownMode(w, "sscmp_GRMeter_2", "sscmp_VUMeter_2", "sscmp_OffMeter_2"), CCompressorMeterStrip::kOff);

  // Channel 2's first scale reads its own VU source; channel 1 stays on its second scale.
  click(w->findChild<CRadioButton*>("sscmp_Push_10Radio_2"));
  ASSERT_TRUE(runUntil([&] { return w->strip(2).mode() == CCompressorMeterStrip::kVU10; }, 10));
  EXPECT_EQ(w->findChild<CPixmapMeter*>("sscmp_VUMeter_2")->namedAddress(), "FEkMeterEffectRaw/kMeterVU2");
  EXPECT_EQ(w->findChild<CPixmapMeter*>("sscmp_VUMeter_1")->namedAddress(), "FEkMeterEffectRaw/kMeterVU3");
  EXPECT_EQ(w->strip(1).mode(), CCompressorMeterStrip::kVU20);
  click(w->findChild<CRadioButton*>("sscmp_OffRadio_1"));
  ASSERT_TRUE(runUntil([&] { return w->strip(1).mode() == CCompressorMeterStrip::kOff; }, 10));

  // Grey and restore: every meter of both strips is shown again, the gain-reduction meters on top;
  // a strip's own meter-mode button then shows that strip's mode alone.
  f.s().setIndParam(kEffect, kUtility, 2, long(0), TServerValues::dirtyAllFlags(), kPostNone);
  ASSERT_TRUE(runUntil([&] { return !w->findChild<QWidget*>("background_2")->isVisibleTo(w); }, 10));
  f.s().setIndParam(kEffect, kUtility, 2, long(3), TServerValues::dirtyAllFlags(), kPostNone);
  ASSERT_TRUE(runUntil([&] { return w->findChild<QWidget*>("background_2")->isVisibleTo(w); }, 10));
  expectEveryMeterShownGROnTop(w, "sscmp_GRMeter_1", "sscmp_VUMeter_1", "sscmp_OffMeter_1");
  expectEveryMeterShownGROnTop(w, "sscmp_GRMeter_2", "sscmp_VUMeter_2", "sscmp_OffMeter_2");
  click(w->findChild<CRadioButton*>("sscmp_GRRadio_2"));
  ASSERT_TRUE(runUntil([&] { return w->strip(2).mode() == CCompressorMeterStrip::kGR; }, 10));
  EXPECT_EQ(shownMode(w, "sscmp_GRMeter_2", "sscmp_VUMeter_2", "sscmp_OffMeter_2"), CCompressorMeterStrip::kGR);
  // None of strip 1's buttons was used after the restore, so its three meters are still shown
  // together.
  expectEveryMeterShownGROnTop(w, "sscmp_GRMeter_1", "sscmp_VUMeter_1", "sscmp_OffMeter_1");
}

class LicensedCompressor : public ::testing::Test {
protected:
  RegistryFixture f;
  // Takes the number from the name kEffectParam, counted from 1, and reads unit 0: number 2 is
  // parameter 17, number 13 is parameter 28.
  long value(int p) { return f.s().getIndParam(kEffect, 15 + p, 0); }
  // Only prepares unit 0 on the server; the test opens the editor itself afterwards.
  void openAs(int type)
  {
    f.s().setIndParam(kAddOnEnable, 0, type, long(1), TServerValues::dirtyAllFlags(), kPostNone);
    f.s().setIndParam(kEffect, kType, 0, long(type), TServerValues::dirtyAllFlags(), kPostNone);
    f.s().setIndParam(kEffect, kUtility, 0, long(1), TServerValues::dirtyAllFlags(), kPostNone);
  }
};

// A knee switch with its display and its knee parameter (kEffectParam2 or 8), and the form's slot
// that advances the same parameter through the display.
struct TKnee {
  int type;
  const char* toggle;
  const char* display;
  int param;
  const char* slot;
};
const TKnee kKnees[] = {
    {82, "tolk_swKneeButton_1", "stateDisplayWidget1", 2, "kneeButtonPushed"},
    {82, "tolk_swKneeButton_2", "stateDisplayWidget2", 8, "kneeButton2Pushed"},
    {83, "tolk_swKneeButton", "stateDisplayWidget", 2, "kneeButtonPushed"},
};

TEST_F(LicensedCompressor, ThreeKneePressesComeBackToTheStart)
{
  for (const TKnee& k : kKnees) {
    SCOPED_TRACE(k.toggle);
    openAs(k.type);
    // Rows of type 82 open the dual-mono form, the others the single one. The pointer is guarded
    // because the end of the loop checks that the form is gone.
    QPointer<QWidget> w =
        k.type == FxType::kDynra77 ? f.s().editor_tolk60_helper(-1, 0) : f.s().editor_tolk60s_helper(-1, 0);
    ASSERT_NE(w, nullptr);
    auto* knee = w->findChild<CToggleControl*>(k.toggle);
    auto* display = w->findChild<StateDisplayWidget*>(k.display);
    // Sets a known start and waits until the display shows it, so that the first press counts on
    // from 0.
    f.s().setIndParam(kEffect, 15 + k.param, 0, long(0), TServerValues::dirtyAllFlags(), kPostNone);
    ASSERT_TRUE(runUntil([&] { return display->value() == 0; }, 10));
    for (int press = 1; press <= 3; ++press) {
      QTest::mouseClick(knee, Qt::LeftButton);
      // Presses 1, 2 and 3 give 1, 2 and 0.
      const long expected = press % 3;
      ASSERT_TRUE(runUntil([&] { return value(k.param) == expected && display->value() == expected; }, 10)) << press;
    }
    EXPECT_EQ(value(k.param), 0);
    // The form's own knee slot (connected to nothing) does the same through the display.
    for (long expected : {1, 2, 0}) {
      // Calling by name returns false when the form has no such slot, so this also checks the name
      // in kKnees.
      ASSERT_TRUE(QMetaObject::invokeMethod(w.data(), k.slot));
      ASSERT_TRUE(runUntil([&] { return value(k.param) == expected && display->value() == expected; }, 10)) << expected;
    }
    // The next round uses unit 0 again with another row, so the form has to be gone first, or it
    // would react to the new settings too.
    f.s().window_closeAll(0);
    RegistryFixture::flush();
    ASSERT_TRUE(w.isNull());
  }
}

TEST_F(LicensedCompressor, LinkButtonTwoWritesTheLinkWithoutTheViewSlot)
{
  openAs(82);
  auto* w = qobject_cast<Tolk60*>(f.s().editor_tolk60_helper(-1, 0));
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->linkFlag());
  // The link's starting value is read and not assumed; the test needs only that it changes and
  // comes back.
  const long start = value(13);
  QTest::mouseClick(w->findChild<COnOffButton*>("tolk_swLinkButton_2"), Qt::LeftButton);
  ASSERT_TRUE(runUntil([&] { return value(13) != start; }, 10));
  auto* led = w->findChild<StateDisplayWidget*>("linkLED");
  ASSERT_TRUE(runUntil([&] { return led->value() == value(13); }, 10));
  // Button 1 follows the model report and runs the view slot, which flips the flag.
  EXPECT_TRUE(w->linkFlag()) << "the report reaching button 1 ran the slot once";

  // Button 1 itself: its click runs the slot once and writes the link back; both LEDs follow.
  QTest::mouseClick(w->findChild<COnOffButton*>("tolk_swLinkButton_1"), Qt::LeftButton);
  ASSERT_TRUE(runUntil([&] { return value(13) == start; }, 10));
  auto* led2 = w->findChild<StateDisplayWidget*>("linkLED_2");
  ASSERT_TRUE(runUntil([&] { return led->value() == start && led2->value() == start; }, 10));
  // The flag flips on each run of the slot, so a single run for this click brings it back to
  // false, while a second run would leave it true.
  EXPECT_FALSE(w->linkFlag());
  EXPECT_EQ(w->findChild<COnOffButton*>("tolk_swLinkButton_2")->isChecked(), start != 0);
}

TEST_F(LicensedCompressor, AnUnboundKneeSlotWritesNothing)
{
  // Built directly and never bound with postInitialize(), so these forms have no server to write
  // to. Their slots must return without effect.
  Tolk60s unbound(nullptr, nullptr, 0);
  Tolk60 unbound2(nullptr, nullptr, 0);
  const long before = value(2);
  const long before2 = value(8);
  unbound.kneeButtonPushed();
  ASSERT_TRUE(QMetaObject::invokeMethod(&unbound2, "kneeButtonPushed"));
  ASSERT_TRUE(QMetaObject::invokeMethod(&unbound2, "kneeButton2Pushed"));
  // Lets anything the slots might have queued arrive before the values are compared.
  RegistryFixture::flush();
  EXPECT_EQ(value(2), before);
  EXPECT_EQ(value(8), before2);
  EXPECT_FALSE(unbound.property("effectUnitId").isValid()) << "answered only once bound";
  EXPECT_FALSE(unbound2.property("effectUnitId").isValid());
}

TEST_F(LicensedCompressor, RatioLabelsKeepTheirUnit)
{
  // An unbound form is enough, because the connections from dial to label already exist after
  // construction.
  Tolk60s w(nullptr, nullptr, 0);
  auto* ratio = w.findChild<CDial*>("tolk_ratioDial");
  auto* threshold = w.findChild<CDial*>("tolk_thresholdDial");
  emit ratio->textualValueChange("4.0:1");
  emit threshold->textualValueChange("-12.0dB");
  EXPECT_EQ(w.findChild<CLabelDisplay*>("tolk_ratioLabel")->text(), "4.0:1");
  // Only shows that the text was changed on its way; DialTextsReachTheirLabels checks the exact
  // result without the unit.
  EXPECT_NE(w.findChild<CLabelDisplay*>("tolk_thresholdLabel")->text(), "-12.0dB");
}

}  // namespace
