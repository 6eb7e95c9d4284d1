// One value, one text: every add-on window beside the effect editor on the same unit. For each
// parameter that both show, the two texts tell the same number in the same unit at the precision
// they show it, and both tell the model's value (the reverb knobs through the reverb editor's own
// conversions of the device value; the equaliser's gains and levels as the equaliser's mapping
// states them, the server's value in 0.1 dB); from the moment the windows open, after the values
// change (the ends of every range, below 0 where a range reaches there) and after the unit's
// effect type changed. Every effect type unit 0 accepts keeps the parameters the
// editor shows inside their ranges once the type is set.
#include "RegistryFixtures.h"

#include "KernelLayer/EffectDisp/fx_adrcnv.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "Widgets/CDial.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CPullDownMenu.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/CReverbGraph/CReverbGraph.h"
#include "Widgets/CReverbGraph/ReverbKnob.h"
#include "Widgets/CReverbGraph/ReverbUtils.h"
#include "Widgets/CTextSlider.h"
#include "Widgets/CToggleControl.h"
#include "forms/genericEditor.h"
#include "online/OnlineFixtures.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

using namespace AddOnValues;

constexpr int kFirstWord = 16;

// How an add-on window shows a parameter.
enum class Shows {
  Label,  // a value label with the whole text
  LabelNoUnit,  // a value label with the text less its unit
  Field,  // a value field of the reverb panel
  Knob,  // a reverb graph knob: the reverb editor's own text of the device value
  TapeMenu,  // a tape-type pull-down menu
  Lamp,  // a switch whose picture carries the legend of its state
};

// What a model value stands for where the add-on's own mapping states it: the number in its unit.
struct Meaning {
  double perStep = 0;  // 0: not stated here
  const char* unit = "";
};

struct Shared {
  const char* control;  // object name in the add-on window (for a knob: its tag)
  int offset;  // the effect parameter word (kEffectParam1 is 0)
  Shows shows;
  Meaning meaning = {};
};

struct AddOn {
  int type;
  std::function<QWidget*(TMemAPIBasic&, int)> open;
  std::vector<Shared> shared;
};

// The reverb panel and graph (hall names; the room and plate windows use their own prefixes).
std::vector<Shared> reverbShared(const char* prefix)
{
  std::vector<Shared> s;
  const std::pair<const char*, int> fields[] = {{"ParamReverbTime", 0}, {"ParamInitialDelay", 1}, {"ParamHiRatio", 2},
                                                {"ParamLowRatio", 3},   {"ParamDiffusion", 4},    {"ParamRoomSize", 5},
                                                {"ParamDecay", 6},      {"ParamLowFreq", 7},      {"ParamHPF", 8},
                                                {"ParamLPF", 9}};
  static QList<QByteArray> names;
  for (const auto& [suffix, offset] : fields) {
    names << QByteArray(prefix) + suffix;
    s.push_back({names.last().constData(), offset, Shows::Field});
  }
  // The ten knobs by tag, bound to kEffectParam1 .. kEffectParam10 in creation order.
  const std::pair<const char*, int> knobs[] = {{"1", 0}, {"3", 1}, {"7", 2},  {"8", 3}, {"2", 4},
                                               {"6", 5}, {"9", 6}, {"12", 7}, {"4", 8}, {"5", 9}};
  for (const auto& [tag, offset] : knobs)
    s.push_back({tag, offset, Shows::Knob});
  return s;
}

std::vector<Shared> ssCompStrip(const char* suffix, int first)
{
  static QList<QByteArray> names;
  std::vector<Shared> s;
  const std::pair<const char*, int> labels[] = {
      {"inputLabel", 0}, {"attackLabel", 2}, {"releaseLabel", 3}, {"outputLabel", 4}};
  for (const auto& [label, offset] : labels) {
    names << QByteArray("sscmp_") + label + suffix;
    s.push_back({names.last().constData(), first + offset, Shows::LabelNoUnit});
  }
  return s;
}

std::vector<Shared> tolkStrip(const char* suffix, int first)
{
  static QList<QByteArray> names;
  std::vector<Shared> s;
  const std::pair<const char*, int> labels[] = {
      {"thresholdLabel", 0}, {"attackLabel", 2}, {"releaseLabel", 3}, {"outputLabel", 5}};
  for (const auto& [label, offset] : labels) {
    names << QByteArray("tolk_") + label + suffix;
    s.push_back({names.last().constData(), first + offset, Shows::LabelNoUnit});
  }
  names << QByteArray("tolk_ratioLabel") + suffix;
  s.push_back({names.last().constData(), first + 4, Shows::Label});
  return s;
}

std::vector<Shared> veqShared()
{
  // The equaliser's mapping: gains and levels are the server's value in 0.1 dB steps (0 is 0 dB).
  const Meaning dB{0.1, "dB"};
  // clang-format off
  return {{"F1_Label", 1, Shows::Label},        {"G1Label", 2, Shows::Label, dB},    {"Q1Label", 4, Shows::Label},
          {"F2Label", 5, Shows::Label},         {"G2Label", 6, Shows::Label, dB},    {"Q2Label", 8, Shows::Label},
          {"F3_Label", 9, Shows::Label},        {"G3Label", 10, Shows::Label, dB},   {"Q3Label", 12, Shows::Label},
          {"F4_Label", 13, Shows::Label},       {"G4Label", 14, Shows::Label, dB},   {"Q4Label", 16, Shows::Label},
          {"F5_Label", 17, Shows::Label},       {"G5Label", 18, Shows::Label, dB},   {"F6_Label", 21, Shows::Label},
          {"G6Label", 22, Shows::Label, dB},    {"volInLabel", 24, Shows::Label, dB}, {"volOutLabel", 25, Shows::Label, dB},
          {"driveCleanToggle", 26, Shows::Lamp}};
  // clang-format on
}

const std::vector<AddOn>& addOns()
{
  static const std::vector<AddOn> list = [] {
    std::vector<AddOn> l;
    l.push_back(
        {52, [](TMemAPIBasic& s, int u) { return s.editor_reverb_hall_helper(-1, u); }, reverbShared("largeHall")});
    l.push_back(
        {53, [](TMemAPIBasic& s, int u) { return s.editor_reverb_room_helper(-1, u); }, reverbShared("warmRoom")});
    l.push_back(
        {54, [](TMemAPIBasic& s, int u) { return s.editor_reverb_plate_helper(-1, u); }, reverbShared("plate1")});
    std::vector<Shared> dual = ssCompStrip("_1", 0);
    for (const Shared& x : ssCompStrip("_2", 7))
      dual.push_back(x);
    l.push_back({80, [](TMemAPIBasic& s, int u) { return s.editor_sscomp_helper(-1, u); }, dual});
    l.push_back({81, [](TMemAPIBasic& s, int u) { return s.editor_sscomps_helper(-1, u); }, ssCompStrip("", 0)});
    std::vector<Shared> tolk = tolkStrip("_1", 0);
    for (const Shared& x : tolkStrip("_2", 6))
      tolk.push_back(x);
    l.push_back({82, [](TMemAPIBasic& s, int u) { return s.editor_tolk60_helper(-1, u); }, tolk});
    l.push_back({83, [](TMemAPIBasic& s, int u) { return s.editor_tolk60s_helper(-1, u); }, tolkStrip("", 0)});
    l.push_back({84, [](TMemAPIBasic& s, int u) { return s.editor_veq_helper(-1, u); }, veqShared()});
    // clang-format off
    l.push_back({85, [](TMemAPIBasic& s, int u) { return s.editor_reel_vane_helper(-1, u); },
                 {{"leftPullDownMenu", 0, Shows::TapeMenu},
                  {"lHighDisplay_2_2", 1, Shows::LabelNoUnit},
                  {"lHighDisplay", 2, Shows::LabelNoUnit},
                  {"lHighDisplay_2", 3, Shows::Label},
                  {"rightPullDownMenu", 4, Shows::TapeMenu},
                  {"lHighDisplay_2_2_2_2_2_2", 5, Shows::LabelNoUnit},
                  {"lHighDisplay_2_2_2_2_2", 6, Shows::LabelNoUnit},
                  {"lHighDisplay_2_2_2_2", 7, Shows::LabelNoUnit}}});
    // clang-format on
    return l;
  }();
  return list;
}

// A shown value: its number in the base unit (Hz, ms, dB, ...), the precision it is shown at, and
// the unit; a text that is no number is kept as it stands.
struct Reading {
  bool number = false;
  double value = 0;
  double step = 1;
  QString unit;
  QString text;
};

Reading read(QString text)
{
  Reading r;
  text.remove(QLatin1Char(' '));
  text.replace(QChar(0x221E), QLatin1String("INF"));
  r.text = text;
  static const QRegularExpression form(QStringLiteral("^([+-]?)(\\d+)(?:\\.(\\d+))?(.*)$"));
  const QRegularExpressionMatch m = form.match(text);
  if (!m.hasMatch())
    return r;
  r.number = true;
  const QString decimals = m.captured(3);
  r.value = (m.captured(2) + (decimals.isEmpty() ? QString() : QLatin1Char('.') + decimals)).toDouble();
  if (m.captured(1) == QLatin1String("-"))
    r.value = -r.value;
  r.step = std::pow(10.0, -decimals.size());
  r.unit = m.captured(4);
  double scale = 1;
  if (r.unit == QLatin1String("kHz")) {
    scale = 1000;
    r.unit = QStringLiteral("Hz");
  } else if (r.unit == QLatin1String("s")) {
    scale = 1000;
    r.unit = QStringLiteral("ms");
  }
  r.value *= scale;
  r.step *= scale;
  return r;
}

// Whether two readings tell the same value: the same unit (unless one of them shows none by
// design) and numbers that agree at the coarser precision of the two.
bool agree(const Reading& a, const Reading& b, bool compareUnits, std::string& why)
{
  if (!a.number || !b.number) {
    why = "texts " + a.text.toStdString() + " and " + b.text.toStdString();
    return a.text == b.text;
  }
  if (compareUnits && a.unit != b.unit) {
    why = "units " + a.unit.toStdString() + " and " + b.unit.toStdString();
    return false;
  }
  const double tolerance = std::max(a.step, b.step) / 2 + 1e-9;
  why = "numbers " + std::to_string(a.value) + " and " + std::to_string(b.value);
  return std::fabs(a.value - b.value) <= tolerance;
}

// The legend the image manifest draws on a picture ("" when it draws none).
QString pictureLegend(const QString& picture)
{
  const char* source = std::getenv("TOVRA_SOURCE_DIR");
  QFile file(QString::fromLocal8Bit(source ? source : ".") + QStringLiteral("/imagelibrary/images.manifest"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return QStringLiteral("(no manifest)");
  static const QRegularExpression legend(QStringLiteral("label=\"([^\"]*)\""));
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine());
    if (line.startsWith(picture + QLatin1Char(' ')))
      return legend.match(line).captured(1);
  }
  return QStringLiteral("(not in the manifest)");
}

std::string knobText(ReverbKnob* knob, int reverbType, int roomSize)
{
  char text[ReverbUtils::kTextSize] = {};
  const int v = knob->currentValue();
  if (knob->getTag() == 1)
    ReverbUtils::Float2RevTimeStr(ReverbUtils::GetActualReverbTime(short(reverbType), short(roomSize), short(v)), text);
  else if (knob->stringConvert())
    knob->stringConvert()(float(v), text);
  return text;
}

class AddOnConsistency : public ::testing::TestWithParam<int> {
protected:
  RegistryFixture f;
  TMemAPI& memapi() { return static_cast<TMemAPI&>(f.s()); }
  const AddOn& addOn() const { return addOns()[size_t(GetParam())]; }
  long value(int e, int p, int c) { return f.s().getIndParam(e, p, c); }
  void set(int e, int p, int c, long v) { f.s().setIndParam(e, p, c, v, TServerValues::dirtyAllFlags(), kPostNone); }
  void load(int unit, int type)
  {
    set(kAddOnEnable, 0, type, 1);
    set(kEffect, kUtility, unit, 1);
    set(kEffect, kType, unit, type);
    ASSERT_EQ(value(kEffect, kType, unit), type);
  }
  int maximum(int offset) { return int(f.s().getIndParamMax(kEffect, kFirstWord + offset, 0)); }
  int minimum(int offset) { return int(f.s().getIndParamMin(kEffect, kFirstWord + offset, 0)); }
  // The effect editor's text of a parameter word of unit 0.
  QString editorText(genericEditor* w, int offset)
  {
    const int position = fxAdrOfsToPosTbl[addOn().type][offset];
    auto* label = w->findChild<CLabelDisplay*>(QStringLiteral("valueLabel_%1").arg(position + 1));
    return label ? label->modeText(0) : QStringLiteral("(no value label at position %1)").arg(position);
  }
  // The effect editor's text of the equaliser's algorithm: the legend of its lit button.
  QString editorSwitchText(genericEditor* w)
  {
    QWidget* group = w->findChild<QWidget*>(QStringLiteral("EQ448TypeGroup"));
    for (CRadioButton* b : group ? group->findChildren<CRadioButton*>() : QList<CRadioButton*>())
      if (b->isChecked())
        return b->objectName().remove(QStringLiteral("Button")).toUpper();
    return QStringLiteral("(no button lit)");
  }
  // Every shared parameter of the open windows; false with a message on the first disagreement.
  ::testing::AssertionResult consistent(genericEditor* editor, QWidget* window, const char* when)
  {
    CReverbGraph* graph = window->findChild<CReverbGraph*>();
    for (const Shared& s : addOn().shared) {
      const long model = value(kEffect, kFirstWord + s.offset, 0);
      const QString shownByEditor = s.shows == Shows::Lamp ? editorSwitchText(editor) : editorText(editor, s.offset);
      if (shownByEditor.isEmpty())
        return ::testing::AssertionFailure()
               << when << ": type " << addOn().type << " word " << s.offset << ": the effect editor shows no value";
      const Reading e = read(shownByEditor);
      std::string why;
      if (s.meaning.perStep != 0) {
        Reading stated;
        stated.number = true;
        stated.value = double(model) * s.meaning.perStep;
        stated.step = s.meaning.perStep;
        stated.unit = QLatin1String(s.meaning.unit);
        stated.text = QString::number(stated.value);
        if (!agree(e, stated, true, why))
          return ::testing::AssertionFailure()
                 << when << ": type " << addOn().type << " word " << s.offset << " holds " << model
                 << ", which stands for " << stated.value << s.meaning.unit << ": the effect editor shows \""
                 << shownByEditor.toStdString() << "\" (" << why << ")";
      }
      QString other;
      bool ok = true;
      bool units = true;
      switch (s.shows) {
      case Shows::Label:
      case Shows::LabelNoUnit: {
        auto* label = window->findChild<CLabelDisplay*>(QLatin1String(s.control));
        if (!label)
          return ::testing::AssertionFailure() << "no label " << s.control;
        other = label->modeText(0);
        units = s.shows == Shows::Label;
        ok = agree(e, read(other), units, why);
        break;
      }
      case Shows::Field: {
        auto* field = window->findChild<CTextSlider*>(QLatin1String(s.control));
        if (!field)
          return ::testing::AssertionFailure() << "no field " << s.control;
        other = field->valueText();
        ok = agree(e, read(other), true, why);
        break;
      }
      case Shows::Knob: {
        ReverbKnob* knob = nullptr;
        for (ReverbKnob* k : graph ? graph->findChildren<ReverbKnob*>() : QList<ReverbKnob*>())
          if (k->getTag() == QByteArray(s.control).toInt())
            knob = k;
        if (!knob)
          return ::testing::AssertionFailure() << "no knob of tag " << s.control;
        const int room = int(value(kEffect, kFirstWord + 5, 0));
        other = QString::fromLatin1(knobText(knob, addOn().type - 52, room).c_str());
        const int tag = int(knob->getTag());
        // The cut-off filters' ends read "Thru" in the device's display and a frequency on the graph.
        const bool thru = (tag == 4 && knob->currentValue() == 0) || (tag == 5 && knob->currentValue() == 60);
        ok = thru ? e.text == QLatin1String("Thru") : agree(e, read(other), true, why);
        break;
      }
      case Shows::Lamp: {
        auto* lamp = window->findChild<CToggleControl*>(QLatin1String(s.control));
        if (!lamp)
          return ::testing::AssertionFailure() << "no switch " << s.control;
        // The picture shown: the current category's first frame when off, its last when on.
        const QStringList pictures = lamp->imageList().split(QLatin1Char(';'));
        const int n = lamp->nImageCategories() > 0 ? int(pictures.size()) / lamp->nImageCategories() : 0;
        const int shown = lamp->currentImage() * n + (lamp->getState() ? n - 1 : 0);
        other = n > 0 && shown < pictures.size() ? pictureLegend(pictures[shown]) : QStringLiteral("(no picture)");
        // The device server's texts of the algorithm: 0 "CLEAN", 1 "DRIVE".
        ok = other == shownByEditor && shownByEditor == QLatin1String(model == 0 ? "CLEAN" : "DRIVE");
        why = "the legend of the switch's picture";
        break;
      }
      case Shows::TapeMenu: {
        auto* menu = window->findChild<CPullDownMenu*>(QLatin1String(s.control));
        if (!menu)
          return ::testing::AssertionFailure() << "no menu " << s.control;
        static const char* const kEditorNames[] = {"Swss70", "Swss78", "Swss85", "Amer70"};
        const int index = menu->currentIndex();
        other = QStringLiteral("item %1").arg(index);
        ok = index == model && model >= 0 && model < 4 && shownByEditor == QLatin1String(kEditorNames[model]);
        why = "the menu's item and the model's tape type";
        break;
      }
      }
      if (!ok)
        return ::testing::AssertionFailure()
               << when << ": type " << addOn().type << " word " << s.offset << " (" << s.control << ") holds " << model
               << ": the effect editor shows \"" << shownByEditor.toStdString() << "\", the add-on window \""
               << other.toStdString() << "\" (" << why << ")";
    }
    return ::testing::AssertionSuccess();
  }
  // A setting of every shared word: `pick` of its range.
  void setAll(const std::function<int(int, int, int)>& pick)
  {
    for (const Shared& s : addOn().shared)
      set(kEffect, kFirstWord + s.offset, 0, pick(minimum(s.offset), maximum(s.offset), s.offset));
  }
  void settle()
  {
    runUntil([] { return false; }, 0.1);
  }
  genericEditor* openEditor()
  {
    f.s().editor_generic();
    return findEditor<genericEditor>(f.s().editors());
  }
};

TEST_P(AddOnConsistency, TheAddOnWindowAndTheEffectEditorTellTheModelsValueAlike)
{
  // Values the unit holds before either window opens.
  load(0, addOn().type);
  setAll([](int lo, int hi, int o) { return lo + (o * 37 + 11) % (hi - lo + 1); });
  genericEditor* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  QWidget* window = addOn().open(f.s(), 0);
  ASSERT_NE(window, nullptr);
  settle();
  EXPECT_TRUE(consistent(editor, window, "on opening"));
  // Changes while both are open: the ends of every range, then the middle.
  setAll([](int lo, int, int) { return lo; });
  settle();
  EXPECT_TRUE(consistent(editor, window, "at the minima"));
  setAll([](int, int hi, int) { return hi; });
  settle();
  EXPECT_TRUE(consistent(editor, window, "at the maxima"));
  setAll([](int lo, int hi, int) { return (lo + hi) / 2; });
  settle();
  EXPECT_TRUE(consistent(editor, window, "in the middle"));
  // Just below 0 where a range reaches there (the smallest cuts), else one step above the minimum.
  setAll([](int lo, int, int o) { return lo < 0 ? -1 - o % 3 : lo + 1; });
  settle();
  EXPECT_TRUE(consistent(editor, window, "just below 0"));
}

TEST_P(AddOnConsistency, AWindowOpenedAfterATypeChangeShowsTheNewTypesValues)
{
  load(0, 0);
  genericEditor* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  settle();
  load(0, addOn().type);
  setAll([](int lo, int hi, int o) { return hi - (o * 13 + 5) % (hi - lo + 1); });
  settle();
  QWidget* window = addOn().open(f.s(), 0);
  ASSERT_NE(window, nullptr);
  settle();
  EXPECT_TRUE(consistent(editor, window, "after the type change"));
}

// The program the unit holds by itself: the factory program of power-on (unit 0 starts with the
// hall) or the starting words the new type brought, untouched.
TEST_P(AddOnConsistency, TheUnitsOwnProgramReadsAlike)
{
  load(0, addOn().type);
  genericEditor* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  QWidget* window = addOn().open(f.s(), 0);
  ASSERT_NE(window, nullptr);
  settle();
  EXPECT_TRUE(consistent(editor, window, "on the unit's own program"));
}

std::string addOnName(const ::testing::TestParamInfo<int>& info)
{
  return "Type" + std::to_string(addOns()[size_t(info.param)].type);
}

INSTANTIATE_TEST_SUITE_P(EveryAddOn, AddOnConsistency, ::testing::Range(0, int(addOns().size())), addOnName);

// After a type is set, every parameter the effect editor shows lies inside its range.
TEST(EffectTypeChange, EveryParameterOfTheNewTypeLiesInsideItsRange)
{
  RegistryFixture f;
  TMemAPI& memapi = static_cast<TMemAPI&>(f.s());
  auto set = [&](int e, int p, int c, long v) {
    f.s().setIndParam(e, p, c, v, TServerValues::dirtyAllFlags(), kPostNone);
  };
  set(kEffect, kUtility, 0, 1);
  for (int type = 0; type < kFxNumTypes; ++type)
    set(kAddOnEnable, 0, type, 1);
  // Every type after every other one it can follow in a walk up and down the list.
  QList<int> walk;
  for (int type = 0; type < kFxNumTypes; ++type)
    walk << type;
  for (int type = kFxNumTypes - 1; type >= 0; type -= 3)
    walk << type;
  QSet<int> accepted;
  for (int type : walk) {
    // Every word of the previous type at its top first: the new type must not keep them.
    for (int w = 0; w < kFxNumWords; ++w)
      set(kEffect, kFirstWord + w, 0, 0x3FFF);
    set(kEffect, kType, 0, type);
    if (f.s().getIndParam(kEffect, kType, 0) != type)
      continue;  // not a type this unit accepts
    accepted << type;
    for (int position = 0; position < kFxNumWords; ++position) {
      if (memapi.isHiddenFxParam(0, position))
        continue;
      FX_MEMAPI_ADR address{0, 0};
      int offset = 0;
      if (cnvFxDispToAdrOfs(quint8(type), quint8(position), &address, &offset) != 1)
        continue;
      FX_PRMINFO info{};
      ASSERT_TRUE(
          memapi.getFxParam(info, address.element, address.param, 0, FxMask::kValue | FxMask::kMax | FxMask::kMin))
          << type << " " << position;
      EXPECT_GE(info.value, info.min) << "type " << type << " position " << position;
      EXPECT_LE(info.value, info.max) << "type " << type << " position " << position;
    }
    if (fx_type[type].tempoIndex != 255) {
      EXPECT_GE(f.s().getIndParam(kEffect, 50, 0), 25) << "the tempo of type " << type;
    }
  }
  // Only the multichannel types, which need the device's surround set-up, may be refused.
  for (int type = 0; type < kFxNumTypes; ++type)
    if (!accepted.contains(type)) {
      EXPECT_TRUE(fx_type[type].inCount > 2 || fx_type[type].outCount > 2) << "type " << type << " refused";
    }
}

}  // namespace
