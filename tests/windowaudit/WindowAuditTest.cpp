// Every window the editor opens on this device, online with the simulator, read as a user reads
// it: each editor identifier's window, the effect editor for every effect type unit 0 accepts, each
// add-on editor on the unit that holds its type (its value labels at every value of its knobs),
// each page of the meter window, the selected channel on an input with every section and on one
// that lacks some, every dialog and every kind of message box (the failure box of a
// synchronisation and its progress dialog included). A text that does not fit its child as drawn,
// a text drawn over another (in a font or carried by a picture), a panel font too small for its
// dots or with its dots between pixels, a child cut by its parent's or its window's edge, a missing picture, a label
// over the empty place of a hidden control, two children the form keeps apart drawn over each other, a child over a
// well's frame, two lit keys of one group, a light widget of the toolkit's in a dark window (a dialog's own face
// included), a window's title too faint on its frame, a box narrower than its caption or a greyed window lighter than
// one fade of itself fails, naming the window, the child and the text.
#include "TAuditWording.h"
#include "TLookChecks.h"
#include "TOnlineEditor.h"
#include "TPictureTexts.h"
#include "TTextOverlaps.h"
#include "TTitleContrast.h"
#include "TValueTextsFit.h"
#include "TWhileModal.h"
#include "TWindowAudit.h"
#include "memAPI2/effects/FxTypeNumbers.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/serverdecl/ServerLock.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/sync/PrivateIMPClientProgressHandler.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CDial.h"
#include "forms/SelectedChannel.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/effects/fx_chkRclValidity.h"
#include "online/OnlineFixtures.h"
#include "platform/cf/CFBundle.h"
#include "support/EditorWorkspace.h"
#include "support/HostWithSimulator.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using EId = TMemAPIBasic::EEditorIdentifier;
using NS_WindowAudit::OnlineEditor;
constexpr int kLastEffectType = NS_WindowAudit::kLastEffectType;
using NS_WindowAudit::kPanelFamilies;
using NS_WindowAudit::panelFontsKnown;
// The pair flag of every console channel (the pairing operation's address).
const char* const kPairAddress =
    "FEkInputPair/kPair;08FEkBusPair/kPair;0CFEkAUXPair/kPair;08FEkMatrixPair/kPair;02FEkStereoPair/kPair";

class OnlineEditorEnvironment : public ::testing::Environment {
public:
  void TearDown() override { OnlineEditor::release(); }
};
[[maybe_unused]] ::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new OnlineEditorEnvironment);

// Lets the new window lay itself out and draw once.
void settle(QWidget* window)
{
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
  }
  if (window)
    window->repaint();
}

// The rightmost column of a label's picture where its text shows: a pixel at least a quarter of
// the way from the background colour (the top-left pixel) to the text colour.
int inkRightOf(const QImage& picture)
{
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const QRgb back = image.pixel(0, 0);
  int right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      const int distance = qAbs(qRed(c) - qRed(back)) + qAbs(qGreen(c) - qGreen(back)) + qAbs(qBlue(c) - qBlue(back));
      if (distance * 4 >= qRed(back) + qGreen(back) + qBlue(back))
        right = qMax(right, x);
    }
  return right;
}

// Pairs (1) or unpairs (0) console channels 0 and 1.
void setPairFlags(TMemAPIBasic& server, int value)
{
  for (int channel : {0, 1}) {
    CSimpleNotifier flag(nullptr);
    flag.setNamedAddress(QString::fromLatin1(kPairAddress));
    server.assignServerChannel(&flag, channel);
    flag.setValue(value);
  }
}

// A page of a window with pages: its name and how the window is turned to it.
struct TWindowPage {
  QString name;
  std::function<void(QWidget*)> show;
};

struct TWindowRow {
  QString name;
  int effectType;  // loaded into unit 0 first; -1 keeps what is there
  std::function<QWidget*(TMemAPIBasic&)> open;
  bool modal = false;  // a dialog the command runs modally: audited while it runs, then rejected
  bool everyValue = false;  // each knob turned through its range, the texts it shows audited, then turned back
  QList<TWindowPage> pages = {};  // each audited in turn; none: the window as it opens
};

// The meter window's five pages, named as its tabs are, raised as a click on a tab raises them.
QList<TWindowPage> meterPages()
{
  QList<TWindowPage> pages;
  const char* const names[] = {"INPUT", "MASTER", "EFF 1-8", "EFF 1-2", "STEREO"};
  for (int tab = 0; tab < 5; ++tab)
    pages.append({QString::fromLatin1(names[tab]), [tab](QWidget* window) {
                    QMetaObject::invokeMethod(window, "tabChanged", Qt::DirectConnection, Q_ARG(int, tab));
                  }});
  return pages;
}

// The selected-channel window on an input with every section, on an input past CH32, which lacks
// the gate and the delay's feedback, and back (SelectedChannelAuditTest.cpp steps through every
// channel).
QList<TWindowPage> selectedChannelPages()
{
  QList<TWindowPage> pages;
  const struct {
    const char* name;
    int channel;
  } channels[] = {{"CH1", 0}, {"CH33", 32}, {"CH1 again", 0}};
  for (const auto& c : channels)
    pages.append({QString::fromLatin1(c.name), [channel = c.channel](QWidget* window) {
                    auto* selected = qobject_cast<SelectedChannel*>(window);
                    if (!selected)
                      return;
                    selected->handleChannelChange(channel);
                    runUntil([selected] { return !selected->rebindPending(); });
                  }});
  return pages;
}

QList<TWindowRow> windowTable()
{
  QList<TWindowRow> rows;
  auto byId = [](EId id) { return [id](TMemAPIBasic& s) { return s.open_any_editor(id, nullptr, 0); }; };
  const struct {
    const char* name;
    EId id;
    // clang-format off
  } libraries[] = {
      {"scene library", TMemAPIBasic::kEditorSceneLibrary},     {"channel library", TMemAPIBasic::kEditorChannelLibrary},
      {"gate library", TMemAPIBasic::kEditorGateLibrary},       {"compressor library", TMemAPIBasic::kEditorCompLibrary},
      {"EQ library", TMemAPIBasic::kEditorEqLibrary},           {"input patch library", TMemAPIBasic::kEditorInPatchLibrary},
      {"output patch library", TMemAPIBasic::kEditorOutPatchLibrary}, {"effect library", TMemAPIBasic::kEditorEffectLibrary},
      {"GEQ library", TMemAPIBasic::kEditorGEQLibrary},         {"automix library", TMemAPIBasic::kEditorAutomixLibrary},
  };
  // clang-format on
  for (const auto& l : libraries)
    rows.append({QString::fromLatin1(l.name), -1, byId(l.id)});
  const struct {
    const char* name;
    EId id;
    int type;
    // clang-format off
  } unitEditors[] = {
      {"tape echo add-on", TMemAPIBasic::kEditorReelvane, 85}, {"vintage EQ add-on", TMemAPIBasic::kEditorVeq, 84},
      {"vintage compressor add-on", TMemAPIBasic::kEditorTolk60, 82},
      {"vintage compressor (single) add-on", TMemAPIBasic::kEditorTolk60s, 83},
      {"bus compressor add-on", TMemAPIBasic::kEditorSSComp, 80},
      {"bus compressor (single) add-on", TMemAPIBasic::kEditorSSComps, 81},
      {"hall reverb", TMemAPIBasic::kEditorReverbHall, FxType::kZolanHall}, {"room reverb", TMemAPIBasic::kEditorReverbRoom, FxType::kZolanRoom},
      {"plate reverb", TMemAPIBasic::kEditorReverbPlate, FxType::kZolanPlate},
  };
  // clang-format on
  // Their value labels are read at every value of their knobs.
  for (const auto& u : unitEditors)
    rows.append({QString::fromLatin1(u.name), u.type, byId(u.id), false, true});
  rows.append({QStringLiteral("stereo panel"), -1, [](TMemAPIBasic& s) { return s.editor_stereo_helper(-1); }});
  rows.append({QStringLiteral("mixer"), -1, [](TMemAPIBasic& s) { return s.editor_mixer_helper(-1, nullptr); }});
  rows.append({QStringLiteral("selected channel"), -1,
               [](TMemAPIBasic& s) { return s.editor_selectedChannel_helper(-1); }, false, false,
               selectedChannelPages()});
  rows.append({QStringLiteral("surround editor"), -1, [](TMemAPIBasic& s) { return s.editor_surround_helper(-1); }});
  rows.append({QStringLiteral("time code"), -1, [](TMemAPIBasic& s) { return s.editor_timecode_helper(-1); }});
  rows.append({QStringLiteral("graphic EQ"), -1, [](TMemAPIBasic& s) { return s.editor_geq_helper(-1); }});
  rows.append({QStringLiteral("meter window"), -1, [](TMemAPIBasic& s) { return s.editor_meterWindow_helper(-1); },
               false, false, meterPages()});
  const auto run = [](void (TMemAPIBasic::*command)()) {
    return [command](TMemAPIBasic& s) {
      (s.*command)();
      return static_cast<QWidget*>(nullptr);
    };
  };
  rows.append({QStringLiteral("system setup dialog"), -1, run(&TMemAPIBasic::askUser2systemSetup), true});
  rows.append({QStringLiteral("console setup dialog"), -1, run(&TMemAPIBasic::askUser2consoleSetup), true});
  rows.append({QStringLiteral("synchronisation dialog"), -1, run(&TMemAPIBasic::askUser2sync), true});
  rows.append({QStringLiteral("about dialog"), -1, run(&TMemAPIBasic::doAbout), true});
  rows.append({QStringLiteral("pairing dialog"), -1,
               [](TMemAPIBasic& s) {
                 s.doPairingDialog(0, s.mainWidget());
                 return static_cast<QWidget*>(nullptr);
               },
               true});
  // The question the pairing operation asks for a pair: channels 0 and 1 paired for it, unpaired
  // again after.
  rows.append({QStringLiteral("break pair question"), -1,
               [](TMemAPIBasic& s) {
                 setPairFlags(s, 1);
                 s.doPairingDialog(0, s.mainWidget());
                 setPairFlags(s, 0);
                 return static_cast<QWidget*>(nullptr);
               },
               true});
  // Each kind of message box, over the workspace, with one of the texts the editor shows in it.
  using NS_Utilities::TUserDialogs;
  const auto box = [](std::function<void(TUserDialogs&, QWidget*, const QString&)> show) {
    return [show](TMemAPIBasic& s) {
      show(NS_Utilities::userDialogs(), s.mainWidget(), s.componentName());
      return static_cast<QWidget*>(nullptr);
    };
  };
  rows.append({QStringLiteral("question box"), -1, box([](TUserDialogs& d, QWidget* parent, const QString& caption) {
                 d.question(parent, caption, QStringLiteral("Save changes?"), true, TUserDialogs::Cancel);
               }),
               true});
  rows.append({QStringLiteral("asking box"), -1, box([](TUserDialogs& d, QWidget* parent, const QString& caption) {
                 d.ask(parent, caption, QStringLiteral("Storing. - Are you sure ?"), TUserDialogs::No,
                       TUserDialogs::No);
               }),
               true});
  rows.append({QStringLiteral("warning box"), -1, box([](TUserDialogs& d, QWidget* parent, const QString& caption) {
                 d.warning(parent, caption, QStringLiteral("Not Available in Compare Mode!"));
               }),
               true});
  rows.append({QStringLiteral("error box"), -1, box([](TUserDialogs& d, QWidget* parent, const QString& caption) {
                 d.critical(parent, caption, QStringLiteral("This operation requires single selection."));
               }),
               true});
  // The box that says a synchronisation failed, with its own caption, and the dialog a
  // synchronisation shows its progress in.
  rows.append({QStringLiteral("failure box"), -1,
               [](TMemAPIBasic& s) {
                 s.reportSyncFailure(E_FAIL);
                 return static_cast<QWidget*>(nullptr);
               },
               true});
  rows.append({QStringLiteral("progress dialog"), -1,
               [](TMemAPIBasic& s) {
                 PrivateIMPClientProgressHandler progress(&s, s.mainWidget());
                 progress.setLabelText(QStringLiteral("Synchronization..."));
                 progress.exec();
                 return static_cast<QWidget*>(nullptr);
               },
               true});
  return rows;
}

// The effect editor once for every effect type unit 0 accepts.
QList<TWindowRow> effectEditorRows(const OnlineEditor& editor)
{
  QList<TWindowRow> rows;
  for (int type = 0; type <= kLastEffectType; ++type)
    if (editor.unitZeroAccepts(type))
      rows.append({QStringLiteral("effect editor, type %1").arg(type), type,
                   [](TMemAPIBasic& s) { return s.open_any_editor(TMemAPIBasic::kEditorGeneric, nullptr, 0); }});
  return rows;
}

// Turns each visible knob of the window through its whole range and audits every text a label of
// the window takes on the way (each failure once); turns the knob back after.
QStringList auditEveryValue(QWidget* window, const QString& name)
{
  QStringList failures;
  const QList<QLabel*> labels = window->findChildren<QLabel*>();
  QHash<const QLabel*, QString> shown;
  for (const QLabel* label : labels)
    shown.insert(label, label->text());
  for (CDial* dial : window->findChildren<CDial*>()) {
    if (!dial->isVisibleTo(window))
      continue;
    const int start = dial->value();
    for (int value = dial->minimum(); value <= dial->maximum(); ++value) {
      dial->setValue(value);
      for (const QLabel* label : labels) {
        if (label->text() == shown.value(label) || !label->isVisibleTo(window))
          continue;
        shown[label] = label->text();
        for (const QString& failure : NS_WindowAudit::auditTexts(label, window, name))
          if (!failures.contains(failure))
            failures << failure;
      }
    }
    dial->setValue(start);
  }
  return failures;
}

// Runs the modal command; while its dialog runs, audits it and rejects it.
QStringList auditModal(const TWindowRow& row, TMemAPIBasic& server)
{
  QStringList failures;
  const bool audited = NS_WindowAudit::whileModal([&] { row.open(server); },
                                                  [&](QDialog* dialog) {
                                                    settle(dialog);
                                                    failures << NS_WindowAudit::audit(dialog, row.name);
                                                    failures << NS_WindowAudit::auditValueTexts(dialog, row.name);
                                                    failures << NS_WindowAudit::auditLitKeys(dialog, row.name);
                                                    failures
                                                        << NS_WindowAudit::auditLightWidgets(dialog, row.name, true);
                                                    failures << NS_WindowAudit::auditCaption(dialog, row.name);
                                                  });
  if (!audited)
    failures << row.name + QStringLiteral(": no dialog came up");
  return failures;
}

QStringList auditRow(const OnlineEditor& editor, const TWindowRow& row)
{
  TMemAPI& server = *editor.server();
  if (row.effectType >= 0)
    editor.loadEffectType(row.effectType);
  settle(nullptr);
  NS_WindowAudit::takeReports();
  QStringList failures;
  if (row.modal) {
    failures = auditModal(row, server);
  } else {
    QPointer<QWidget> window = row.open(server);
    if (!window) {
      failures << row.name + QStringLiteral(": the window did not open");
    } else {
      settle(window);
      if (row.pages.isEmpty())
        failures << NS_WindowAudit::audit(window, row.name) << NS_WindowAudit::auditValueTexts(window, row.name);
      failures << NS_WindowAudit::auditLitKeys(window, row.name);
      failures << NS_WindowAudit::auditLightWidgets(window, row.name, false);
      failures << NS_WindowAudit::auditGreyed(window, row.name);
      failures << NS_WindowAudit::auditTitle(window, row.name);
      for (const TWindowPage& page : row.pages) {
        page.show(window);
        settle(window);
        const QString pageName = row.name + QStringLiteral(", page ") + page.name;
        failures << NS_WindowAudit::audit(window, pageName) << NS_WindowAudit::auditValueTexts(window, pageName);
      }
      if (row.everyValue)
        failures << auditEveryValue(window, row.name);
    }
    server.window_closeAll(0);
    EditorWorkspace::flushDeletes();
  }
  for (const QString& report : NS_WindowAudit::takeReports())
    failures << row.name + QStringLiteral(": ") + report;
  return failures;
}

TEST(WindowAudit, EveryWindowShowsItsTextsWholeInsideItAndItsPictures)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  ASSERT_TRUE(runUntil([&] { return editor.server()->isOnlineState(); }));
  ASSERT_TRUE(runUntil(&panelFontsKnown)) << "the page registers the bundle's panel fonts";
  QList<TWindowRow> rows = windowTable();
  const QList<TWindowRow> effects = effectEditorRows(editor);
  ASSERT_FALSE(effects.isEmpty());
  rows += effects;
  int failed = 0;
  for (const TWindowRow& row : rows) {
    const QStringList failures = auditRow(editor, row);
    for (const QString& failure : failures)
      ADD_FAILURE() << failure.toStdString();
    failed += failures.isEmpty() ? 0 : 1;
  }
  EXPECT_EQ(failed, 0) << "of " << rows.size() << " windows";
}

// The audit itself: a label that just holds the pixels its text lights on the screen passes, one
// pixel narrower it fails, named.
TEST(WindowAudit, FailsOnALabelOnePixelTooNarrow)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  ASSERT_TRUE(runUntil(&panelFontsKnown));
  QWidget window;
  window.resize(200, 40);
  auto* label = new QLabel(QStringLiteral("2730.0ms"), &window);
  label->setObjectName(QStringLiteral("valueLabel"));
  label->setFont(QFont(QStringLiteral("Mixorra Dot Font 1"), 10));
  QPalette blackOnWhite = label->palette();
  blackOnWhite.setColor(QPalette::WindowText, Qt::black);
  blackOnWhite.setColor(QPalette::Window, Qt::white);
  label->setPalette(blackOnWhite);
  label->setAutoFillBackground(true);
  // The width the label's own drawing lights, read from its picture on the screen.
  label->setGeometry(10, 10, 190, 13);
  window.show();
  settle(&window);
  const int needed = inkRightOf(label->grab().toImage()) + 1;
  ASSERT_GT(needed, 20);
  label->resize(needed, 13);
  settle(&window);
  EXPECT_EQ(NS_WindowAudit::audit(&window, QStringLiteral("test window")), QStringList());

  label->resize(needed - 1, 13);
  const QStringList failures = NS_WindowAudit::audit(&window, QStringLiteral("test window"));
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("test window: valueLabel: text \"2730.0ms\"")))
      << failures[0].toStdString();

  // Moved partly out of the window, it fails for that too.
  label->resize(needed, 13);
  label->move(200 - needed + 1, 10);
  const QStringList outside = NS_WindowAudit::audit(&window, QStringLiteral("test window"));
  ASSERT_EQ(outside.size(), 1);
  EXPECT_TRUE(outside[0].contains(QStringLiteral("valueLabel: lies partly outside the window")));
}

// What a user cannot see fails too: the tails of "pairing" cut by a box that holds "mode" whole,
// a panel font drawn too small for its dots, and a child cut by its parent's edge.
TEST(WindowAudit, FailsOnCutTailsTooSmallDotsAndAChildCutByItsParent)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  ASSERT_TRUE(runUntil(&panelFontsKnown));
  // The message boxes' font, whose tails reach below the line.
  QFont textFont = QApplication::font();
  textFont.setPointSize(12);
  QWidget window;
  window.resize(300, 80);
  auto* label = new QLabel(QStringLiteral("mode"), &window);
  label->setObjectName(QStringLiteral("titleLabel"));
  label->setFont(textFont);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Deep enough for the letters of "mode" from the top of the line, not for the tails below them.
  const QFontMetrics metrics(textFont);
  const int depth =
      metrics.ascent() + qCeil(QFontMetricsF(textFont).tightBoundingRect(QStringLiteral("mode")).bottom()) + 1;
  label->setGeometry(10, 10, 200, depth);
  window.show();
  settle(&window);
  EXPECT_EQ(NS_WindowAudit::audit(&window, QStringLiteral("test window")), QStringList());

  label->setText(QStringLiteral("Choose a pairing mode"));
  settle(&window);
  QStringList failures = NS_WindowAudit::audit(&window, QStringLiteral("test window"));
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("test window: titleLabel: text \"Choose a pairing mode\"")))
      << failures[0].toStdString();

  // Deep enough, but at 8 points: its dots are smaller than a pixel, and parts of pixels.
  label->setFont(QFont(QStringLiteral("Mixorra Dot Font 3"), 8));
  label->resize(200, 20);
  settle(&window);
  failures = NS_WindowAudit::audit(&window, QStringLiteral("test window"));
  ASSERT_EQ(failures.size(), 2);
  EXPECT_TRUE(failures[0].contains(QStringLiteral("dots are smaller than a pixel"))) << failures[0].toStdString();
  EXPECT_TRUE(failures[1].contains(QStringLiteral("dots fall between pixels"))) << failures[1].toStdString();

  // A frame whose lower edge cuts its child.
  label->setFont(QFont(QStringLiteral("Mixorra Dot Font 1"), 10));
  auto* frame = new QFrame(&window);
  frame->setObjectName(QStringLiteral("panel"));
  frame->setGeometry(10, 40, 80, 30);
  auto* inner = new QFrame(frame);
  inner->setObjectName(QStringLiteral("innerFrame"));
  inner->setGeometry(5, 5, 60, 28);
  frame->show();
  inner->show();
  settle(&window);
  failures = NS_WindowAudit::audit(&window, QStringLiteral("test window"));
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("test window: panel/innerFrame: is cut by the edge of panel")))
      << failures[0].toStdString();
}

// The panel fonts draw every character the windows show themselves: none falls back to another
// font, which would be wider and taller than the fields were drawn for.
TEST(WindowAudit, ThePanelFontsHaveEveryCharacterTheWindowsShow)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  ASSERT_TRUE(runUntil(&panelFontsKnown));
  QString characters;
  for (char16_t c = 0x20; c < 0x7F; ++c)
    characters += QChar(c);
  characters += QChar(0x221E);  // the infinity sign of the value texts
  for (const char* family : kPanelFamilies) {
    const QFont font(QString::fromLatin1(family), 10);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(family));
    const QFontMetrics metrics(font);
    for (const QChar c : characters)
      EXPECT_TRUE(metrics.inFont(c)) << family << " lacks U+" << std::hex << int(c.unicode());
  }
}

}  // namespace

namespace {

// The shown texts of the window that read as the text.
QList<NS_WindowAudit::TShownText> shownAs(const QWidget* window, const QString& text)
{
  QList<NS_WindowAudit::TShownText> found;
  for (const NS_WindowAudit::TShownText& t : NS_WindowAudit::shownTexts(window))
    if (t.text == text)
      found << t;
  return found;
}

// Moves the widget right by the pixels that bring the left edge of its text's ink to x.
void moveInkLeftTo(QWidget* widget, const QWidget* window, const QString& text, qreal x)
{
  const QList<NS_WindowAudit::TShownText> shown = shownAs(window, text);
  ASSERT_EQ(shown.size(), 1) << text.toStdString();
  widget->move(widget->x() + qRound(x - shown[0].ink.left()), widget->y());
}

}  // namespace

// A built-in picture's texts are where their pixels are: the legend of the record key lies whole
// inside the key, three letters of the panel pixel font wide at most.
TEST(WindowAudit, KnowsWhereAPictureCarriesItsTexts)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  TPictureTexts& pictures = TPictureTexts::instance();
  ASSERT_EQ(pictures.error(), QString());
  QString name = QStringLiteral("RvdkrecordOff.png");
  const QPixmap key = NS_Utilities::loadPixmap(name);
  ASSERT_FALSE(key.isNull());
  EXPECT_EQ(pictures.nameOf(key), name);
  const QList<TPictureTexts::TText> texts = pictures.textsOf(name);
  ASSERT_EQ(texts.size(), 1);
  EXPECT_EQ(texts[0].text, QStringLiteral("REC"));
  EXPECT_TRUE(key.rect().contains(texts[0].ink)) << NS_WindowAudit::rectText(texts[0].ink).toStdString();
  EXPECT_LE(texts[0].ink.width(), 3 * 6 - 1);
  EXPECT_LE(texts[0].ink.height(), 7);
  // A picture of the same size that is none of the built-in ones carries none.
  QPixmap blank(key.size());
  blank.fill(Qt::black);
  EXPECT_EQ(pictures.nameOf(blank), QString());
}

// Two texts drawn over each other fail, named, whether each is a label's or a picture's; texts
// that only touch pass, and so does a text an opaque picture drawn after it covers.
TEST(WindowAudit, FailsOnTextsDrawnOverEachOther)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  ASSERT_TRUE(runUntil(&panelFontsKnown));
  const QFont font(QStringLiteral("Mixorra Dot Font 1"), 10);
  QWidget window;
  window.resize(300, 90);
  // Light legends on the dark panel, as in the editor's windows: each text stands out from what
  // lies round it, and only where they are drawn over each other do they fail.
  QPalette panel = window.palette();
  panel.setColor(QPalette::Window, QColor(0x1c, 0x1f, 0x24));
  panel.setColor(QPalette::WindowText, QColor(0xd8, 0xdc, 0xe2));
  window.setPalette(panel);
  window.setAutoFillBackground(true);
  const auto label = [&](const char* name, const QString& text, const QRect& geometry) {
    auto* l = new QLabel(text, &window);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(geometry);
    return l;
  };
  label("inCaption", QStringLiteral("IN"), QRect(10, 10, 40, 16));
  QLabel* number = label("meterNumber", QStringLiteral("12"), QRect(100, 10, 40, 16));
  label("twoLines", QStringLiteral("LEVEL\nGAIN"), QRect(200, 10, 60, 40));
  window.show();
  settle(&window);
  const QString name = QStringLiteral("test window");
  EXPECT_EQ(NS_WindowAudit::audit(&window, name), QStringList());

  // Its ink just touching the caption's: no pixel is drawn twice.
  const QList<NS_WindowAudit::TShownText> in = shownAs(&window, QStringLiteral("IN"));
  ASSERT_EQ(in.size(), 1);
  moveInkLeftTo(number, &window, QStringLiteral("12"), in[0].ink.right());
  settle(&window);
  EXPECT_EQ(NS_WindowAudit::audit(&window, name), QStringList());

  // One pixel further it lies over the caption.
  number->move(number->x() - 1, number->y());
  settle(&window);
  QStringList failures = NS_WindowAudit::audit(&window, name);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("test window: text \"12\" (meterNumber in Mixorra Dot Font 1")))
      << failures[0].toStdString();
  EXPECT_TRUE(failures[0].contains(QStringLiteral("over text \"IN\" (inCaption in"))) << failures[0].toStdString();

  // A caption over the legend a key's picture carries.
  number->move(100, 10);
  auto* key = new QLabel(&window);
  key->setObjectName(QStringLiteral("recordKey"));
  QString picture = QStringLiteral("RvdkrecordOff.png");
  key->setPixmap(NS_Utilities::loadPixmap(picture));
  key->setGeometry(10, 60, 28, 15);
  key->show();
  QLabel* caption = label("recordCaption", QStringLiteral("REC"), QRect(12, 61, 40, 16));
  caption->show();
  settle(&window);
  failures = NS_WindowAudit::audit(&window, name);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("test window: text \"REC\" (recordCaption in")))
      << failures[0].toStdString();
  EXPECT_TRUE(failures[0].contains(QStringLiteral("over text \"REC\" (recordKey on its picture RvdkrecordOff.png)")))
      << failures[0].toStdString();

  // Covered whole by the key drawn over it, the caption no longer shows.
  key->raise();
  settle(&window);
  EXPECT_EQ(NS_WindowAudit::audit(&window, name), QStringList());

  // Beside the key it passes.
  key->lower();
  caption->move(50, 61);
  settle(&window);
  EXPECT_EQ(NS_WindowAudit::audit(&window, name), QStringList());
}
