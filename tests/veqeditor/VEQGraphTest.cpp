// The vintage equaliser's response graph: the server's ranges of the equaliser, the binding and
// the model's reload, the sample rate, default, copy, paste, flat, the scales, curves, zoom and the
// mouse editing.
#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CVEQGraph/CVEQ.h"
#include "Widgets/CVEQGraph/CVEQGraph.h"
#include "Widgets/CVEQGraph/data/VEQGraphData.h"
#include "Widgets/CVEQGraph/data/VEQParamData.h"
#include "server/ServerFixtures.h"
#include "support/EffectTypeNumbers.h"
#include "support/VintageEqWords.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

// Index under FxElem::kEffect that holds the effect type; with FxType::kVintageEq written there,
// the other indices take the equaliser's ranges.
constexpr unsigned long kEffectType = 49;
// Element whose value is the sample rate code, 0 to 3 in these tests.
constexpr unsigned long kCurrentFs = 291;

// Sends the event straight to the widget, so its handler has run when this returns. A move names
// no button as its cause but reports the left one as held, and a release names the left one and
// reports none held, as Qt does for a real drag.
void mouse(QWidget& w, QEvent::Type type, const QPoint& at)
{
  QMouseEvent e(type, QPointF(at), QPointF(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &e);
}

// Counts the paint events of a widget.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override
  {
    if (e->type() == QEvent::Paint)
      ++paints;
    // False lets the event go on to the widget, so counting does not suppress the painting.
    return false;
  }
};

// The graph bound to unit 0 of a server whose unit holds the equaliser.
struct BoundGraph {
  // The effect type is written before the graph binds, and the graph has its name and the window
  // its server channel before InitialiseEffect uses them. The closing settle delivers the first
  // values, so a test starts from a model that agrees with the server.
  BoundGraph()
  {
    s().setIndParamAndDirty(FxElem::kEffect, kEffectType, 0, FxType::kVintageEq, TServerValues::dirtyAllFlags());
    window.resize(530, 400);
    graph = new CVEQGraph(&window, "VEQGraphBG");
    graph->setGeometry(9, 197, 512, 179);
    QString background = QStringLiteral("VEQGraphbackground.png");
    graph->setPixmap(NS_Utilities::loadPixmap(background));
    graph->setNamedAddress(QStringLiteral("FEkEffect"));
    s().assignServerChannel(&window, 0);
    graph->InitialiseEffect(s());
    settle();
  }
  // The graph goes first, while the server it is bound to still exists. Deleting it also takes it
  // out of the window's children, so the window does not delete it a second time.
  ~BoundGraph()
  {
    delete graph;
    f.settle();
  }
  TMemAPI& s() { return *f.server; }
  long value(int index) { return s().getIndParam(FxElem::kEffect, quint32(index), 0); }
  void write(int index, long v)
  {
    s().setIndParam(int(FxElem::kEffect), index, 0, v, TServerValues::dirtyAllFlags(), kPostToDevice);
  }
  // Every change so far delivered to the graph.
  void settle()
  {
    // The fixture brings the server's changes through first; whatever the graph has posted to
    // itself in response is then handled here.
    f.settle();
    QCoreApplication::sendPostedEvents();
  }
  // Turns every band off but the ones given.
  void onlyBands(std::initializer_list<int> bands)
  {
    // The switch of band b is parameter 4 * b, so band 1 uses 4 and band 6 uses 24.
    for (int b = 1; b <= 6; ++b)
      write(effectParam(4 * b), std::find(bands.begin(), bands.end(), b) != bands.end() ? 1 : 0);
    settle();
  }

  // Declared before the window so that it is destroyed after it: the server outlives the widgets.
  ServerFixture f;
  QWidget window;
  CVEQGraph* graph = nullptr;
};

TEST(VEQGraphServer, EffectTablesGiveTheRangesOfTheEqualiser)
{
  ServerFixture f;
  f.server->setIndParamAndDirty(FxElem::kEffect, kEffectType, 0, FxType::kVintageEq, TServerValues::dirtyAllFlags());
  // One row per kind of parameter: the numbers that share a range, then that range in the server's
  // own units.
  struct TRange {
    std::initializer_list<int> params;
    long min, max;
  };
  // clang-format off
  const TRange ranges[] = {
      {{1, 21}, 0, 3},                                // band types
      {{2, 6, 10, 14, 18, 22}, 0, 136},               // band frequencies
      {{3, 7, 11, 15, 19, 23, 25, 26}, -180, 180},       // band gains, input and output level (-18..+18 dB)
      {{4, 8, 12, 16, 20, 24}, 0, 1},                 // band switches
      {{5, 9, 13, 17}, 0, 60},                        // Q
      {{27}, 0, 1},                                   // algorithm
  };
  // clang-format on
  int covered = 0;
  for (const TRange& r : ranges) {
    for (int n : r.params) {
      SCOPED_TRACE(testing::Message() << "kEffectParam" << n);
      EXPECT_EQ(f.server->getIndParamMin(FxElem::kEffect, effectParam(n), 0), r.min);
      EXPECT_EQ(f.server->getIndParamMax(FxElem::kEffect, effectParam(n), 0), r.max);
      const long def = f.server->getIndParamDefault(FxElem::kEffect, effectParam(n), 0);
      EXPECT_GE(def, r.min);
      EXPECT_LE(def, r.max);
      ++covered;
    }
  }
  // 2 + 6 + 8 + 6 + 4 + 1 = 27, so the rows together take in parameters 1 to 27 and a number
  // dropped from a row is noticed.
  EXPECT_EQ(covered, 27);
  EXPECT_TRUE(f.settle());
}

TEST(VEQGraph, TablesAndLookups)
{
  EXPECT_EQ(CVEQGraph::effect2MemAPI(0), -1) << "position 26 maps to model index 0 but is never searched";
  EXPECT_EQ(CVEQGraph::memAPI2Effect(26), 0);
  EXPECT_EQ(CVEQGraph::effect2MemAPI(1), -1);
  EXPECT_EQ(CVEQGraph::effect2MemAPI(36), -1);
  for (int p = 0; p < kVEQNumLoaded; ++p)
    EXPECT_EQ(CVEQGraph::effect2MemAPI(CVEQGraph::memAPI2Effect(p)), p);
  // Each band's tags are the model indices its frequency, gain and Q positions drive.
  const int q[6] = {-1, 9, 13, 17, 21, -1};
  // Positions count from 0 and parameters from 1: band 2 has its frequency in parameter 6,
  // position 5, and its gain in parameter 7, position 6. The outer bands have no Q, hence -1 for
  // bands 1 and 6.
  for (short b = 1; b <= 6; ++b) {
    EXPECT_EQ(CVEQGraph::GetFreqTag(b), CVEQGraph::memAPI2Effect(4 * (b - 1) + 1)) << b;
    EXPECT_EQ(CVEQGraph::GetLevTag(b), CVEQGraph::memAPI2Effect(4 * (b - 1) + 2)) << b;
    EXPECT_EQ(CVEQGraph::GetQTag(b), q[b - 1]) << b;
  }
  // Bands are numbered 1 to 6; a number on either side gives -1 instead of reading past the table.
  for (short b : {0, 7, -1}) {
    EXPECT_EQ(CVEQGraph::GetFreqTag(b), -1);
    EXPECT_EQ(CVEQGraph::GetLevTag(b), -1);
    EXPECT_EQ(CVEQGraph::GetQTag(b), -1);
  }
  // The 12 indices are each band's frequency and gain parameter.
  for (int k = 0; k < kVEQGraphIndexCount; ++k)
    EXPECT_EQ(VEQGraphIndex[k], effectParam(4 * (k / 2) + 2 + k % 2)) << k;
}

TEST(VEQGraph, UnboundGraphStartsAtTheInitialPreset)
{
  // Without a server there are no converters, and the model keeps the values it was built with:
  // 44.1 kHz and, for band 6, 3200 Hz.
  CVEQGraph graph(nullptr, "g");
  EXPECT_EQ(graph.model()->GetSampleRate(), 44100.0);
  EXPECT_EQ(graph.highFrequency(), 20000.0);
  EXPECT_EQ(graph.converterCount(), 0);
  EXPECT_EQ(graph.model()->GetEqFreqValue(6), 3200.0);
  EXPECT_EQ(graph.numDefaultKind(), 0);
  EXPECT_EQ(graph.graphArea(), QRect(28, 21, 474, 140));
  EXPECT_EQ(graph.sizeHint(), QSize(40, 30));
  // Nothing bound: no write, no crash.
  graph.doFlat();
  graph.doDefault();
  graph.SetVolatileData(10, 1000.0f);
  graph.valueChanged();
}

TEST(VEQGraph, ConvertersComeFromTheServerAndValuesReachTheModel)
{
  BoundGraph b;
  // One converter fewer than the equaliser has parameters: the algorithm selector, number 27, has
  // none to feed the model.
  ASSERT_EQ(b.graph->converterCount(), 26);
  b.write(effectParam(6), 72);  // band 2 at 1 kHz
  // Gains are stored in tenths of a dB, so 120 steps above kZeroDb are 12 dB.
  b.write(effectParam(7), kZeroDb + 120);  // +12 dB
  b.write(effectParam(5), 12);  // Q 1
  b.write(effectParam(25), kZeroDb - 180);  // -18 dB
  b.settle();
  CVEQ* m = b.graph->model();
  EXPECT_FLOAT_EQ(float(m->GetEqFreqValue(2)), 1000.0f);
  EXPECT_FLOAT_EQ(float(m->GetEqLevValue(2)), 12.0f);
  EXPECT_FLOAT_EQ(float(m->GetEqQValue(2)), 1.0f);
  // The model holds the input gain as a linear factor: -18 dB is 10^(-18/20), about 0.1259.
  EXPECT_NEAR(m->inGain, 0.12589, 1e-4);
  // The algorithm selector never reaches the model.
  b.write(effectParam(27), 1);
  b.settle();
  EXPECT_EQ(m->algoMode, 0);
  // A second binding keeps one delivery per key and one rate connection.
  b.graph->connectMemAPI();
  b.graph->connectMemAPI();
  b.s().setIndParamAndDirty(kCurrentFs, 0, 0, 1, TServerValues::dirtyAllFlags());
  // Waits for the first rate change only. The settle after it gives a second delivery time to
  // arrive, so the exact count of 1 would expose a doubled connection.
  EXPECT_TRUE(pumpUntil([&] { return b.graph->rateChanges() > 0; }));
  b.settle();
  EXPECT_EQ(b.graph->rateChanges(), 1);
}

TEST(VEQGraph, RateCodesSetTheModelRateAndTheRightEdge)
{
  BoundGraph b;
  b.write(effectParam(22), 100);
  b.settle();
  struct TCase {
    long code;
    double rate, edge;
  };
  // The right edge depends on the rate: 20 kHz for 44.1 and 48 kHz, 40 kHz for 88.2 and 96 kHz.
  // The codes do not follow the order of this list; code 0 is 44.1 kHz and comes last, which is
  // why the scale read after the loop ends at 20k.
  const TCase cases[] = {{1, 48000, 20000}, {3, 96000, 40000}, {2, 88200, 40000}, {0, 44100, 20000}};
  int changes = b.graph->rateChanges();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.code);
    b.s().setIndParamAndDirty(kCurrentFs, 0, 0, c.code, TServerValues::dirtyAllFlags());
    ++changes;
    // Compares for equality, so a code that raised two changes at once would fail here as well as
    // one that raised none.
    EXPECT_TRUE(pumpUntil([&] { return b.graph->rateChanges() == changes; }));
    b.settle();
    EXPECT_EQ(b.graph->model()->GetSampleRate(), c.rate);
    EXPECT_EQ(b.graph->highFrequency(), c.edge);
    // The band frequencies went one step down and back.
    EXPECT_EQ(b.value(effectParam(22)), 100);
  }
  const QList<CVEQGraph::TScaleMark> marks = b.graph->frequencyScale();
  EXPECT_EQ(marks.last().text, QStringLiteral("20k"));
}

TEST(VEQGraph, ResetsCopyAndPasteCoverTheBandFrequenciesAndGains)
{
  BoundGraph b;
  // The outer bands as cut filters, whose frequencies take the whole range.
  b.write(effectParam(1), 0);
  b.write(effectParam(21), 0);
  // Five steps above the minimum gives each of the twelve a known value that the paste can later
  // be told by.
  for (int index : VEQGraphIndex)
    b.write(index, b.s().getIndParamMin(FxElem::kEffect, quint32(index), 0) + 5);
  // Band 2's Q is not among the twelve, so it shows that the reset leaves other parameters alone.
  b.write(effectParam(5), 40);
  b.settle();
  // Copy: 12 records of 12 bytes.
  QByteArray copied;
  {
    QDataStream out(&copied, QIODevice::WriteOnly);
    b.graph->copyParameters(out, 0);
  }
  EXPECT_EQ(copied.size(), 12 * TParamInfo::kStreamSize);

  // The alternative default writes the plain defaults of the 12 and nothing else.
  b.graph->reset2AltDefaults(0);
  b.settle();
  for (int index : VEQGraphIndex)
    EXPECT_EQ(b.value(index), b.s().getIndParamDefault(FxElem::kEffect, quint32(index), 0)) << index;
  EXPECT_EQ(b.value(effectParam(5)), 40);

  // Paste with two records swapped: each is tried in its own turn only, so both are skipped.
  QByteArray swapped;
  {
    QDataStream in(&copied, QIODevice::ReadOnly);
    QList<TParamInfo> records;
    for (int k = 0; k < 12; ++k) {
      TParamInfo r;
      ASSERT_TRUE(r.read(in));
      records.append(r);
    }
    // Records 2 and 3 are the frequency and gain of band 2. Swapped, each arrives when the other's
    // index is due.
    records.swapItemsAt(2, 3);
    QDataStream out(&swapped, QIODevice::WriteOnly);
    for (const TParamInfo& r : records)
      r.write(out);
  }
  {
    QDataStream in(&swapped, QIODevice::ReadOnly);
    b.graph->pasteParameters(in, 0);
  }
  b.settle();
  for (int k = 0; k < kVEQGraphIndexCount; ++k) {
    const int index = VEQGraphIndex[k];
    // The two skipped parameters keep the defaults written by the reset above, while the other ten
    // return to the copied minimum plus 5. A mismatch does not end the paste: records 4 to 11 are
    // still taken.
    const long expected = (k == 2 || k == 3) ? b.s().getIndParamDefault(FxElem::kEffect, quint32(index), 0)
                                             : b.s().getIndParamMin(FxElem::kEffect, quint32(index), 0) + 5;
    EXPECT_EQ(b.value(index), expected) << index;
  }
}

TEST(VEQGraph, FlatSwitchesOffCutBandsAndCentresTheGains)
{
  struct TCase {
    long type1, type6;
    long switch1, switch6;
  };
  // Types 0 and 1 are the cut filters, which have no gain to centre, so flat turns such a band
  // off. Types 2 and 3 stay on with their gain at 0 dB. The first case has a cut in band 1 only,
  // the second in band 6 only, the third in both and the last in neither.
  const TCase cases[] = {{0, 3, 0, 1}, {2, 1, 1, 0}, {1, 0, 0, 0}, {3, 2, 1, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type1 << " " << c.type6);
    BoundGraph b;
    b.write(effectParam(1), c.type1);
    b.write(effectParam(21), c.type6);
    // Boosts and cuts alike.
    for (int n = 3; n <= 23; n += 4)
      b.write(effectParam(n), n % 8 == 3 ? kZeroDb + 60 : kZeroDb - 60);
    // All six bands are switched on beforehand, so a switch found at 0 afterwards was turned off
    // by doFlat.
    b.onlyBands({1, 2, 3, 4, 5, 6});
    b.graph->doFlat();
    b.settle();
    EXPECT_EQ(b.value(effectParam(4)), c.switch1);
    EXPECT_EQ(b.value(effectParam(24)), c.switch6);
    for (int n = 3; n <= 23; n += 4)
      EXPECT_EQ(b.value(effectParam(n)), 0) << "flat writes 0 (0 dB) to kEffectParam" << n;
  }
}

TEST(VEQGraph, DefaultResetsEveryParameterWithTheAlgorithm)
{
  BoundGraph b;
  for (int n = 1; n <= 27; ++n) {
    const long min = b.s().getIndParamMin(FxElem::kEffect, effectParam(n), 0);
    const long max = b.s().getIndParamMax(FxElem::kEffect, effectParam(n), 0);
    const long def = b.s().getIndParamDefault(FxElem::kEffect, effectParam(n), 0);
    // Moves each parameter to the end of its range that differs from its default, so one that the
    // reset misses cannot pass by chance.
    b.write(effectParam(n), def == max ? min : max);
  }
  b.settle();
  b.graph->doDefault();
  b.settle();
  for (int n = 1; n <= 27; ++n)
    EXPECT_EQ(b.value(effectParam(n)), b.s().getIndParamDefault(FxElem::kEffect, effectParam(n), 0)) << n;
}

TEST(VEQGraph, LevelScaleOfTheWindow)
{
  CVEQGraph graph(nullptr, "g");
  const QList<CVEQGraph::TScaleMark> marks = graph.levelScale();
  // Nine marks divide 138 rows into steps of 17.25, cut to whole rows: 22 + 17.25 gives 39 and 22
  // + 51.75 gives 73. The levels step by 4.5 dB and are rounded in the texts, so 13.5 reads "+14"
  // and 4.5 reads "+5".
  const int ys[9] = {22, 39, 56, 73, 91, 108, 125, 142, 160};
  const char* texts[9] = {"+18", "+14", "+9", "+5", "0dB", "-5", "-9", "-14", "-18"};
  ASSERT_EQ(marks.size(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(marks[i].position, ys[i]) << i;
    EXPECT_EQ(marks[i].text, QString::fromLatin1(texts[i])) << i;
  }
  // Zooming in halves the range to 9 dB either way. The texts then carry one decimal, except for
  // the 0 dB mark.
  graph.doZoomIn();
  const QList<CVEQGraph::TScaleMark> fine = graph.levelScale();
  EXPECT_EQ(fine[0].text, QStringLiteral("+9.0"));
  EXPECT_EQ(fine[2].text, QStringLiteral("+4.5"));
  EXPECT_EQ(fine[4].text, QStringLiteral("0dB"));
  EXPECT_EQ(fine[8].text, QStringLiteral("-9.0"));
}

TEST(VEQGraph, FrequencyScale)
{
  CVEQGraph graph(nullptr, "g");
  QStringList labels;
  int marks = 0;
  int last = -1;
  // Only some marks carry a text. The positions must rise strictly, so no two marks may fall on
  // the same column.
  for (const CVEQGraph::TScaleMark& m : graph.frequencyScale()) {
    ++marks;
    EXPECT_GT(m.position, last);
    last = m.position;
    if (!m.text.isEmpty())
      labels << m.text;
  }
  EXPECT_EQ(labels, QStringList({"20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "20k"}));
  // One mark per step of each decade: 8 from 20 to 90 Hz, 9 from 100 to 900 Hz, 9 from 1 to 9 kHz,
  // then 10 and 20 kHz.
  EXPECT_EQ(marks, 28);
  EXPECT_EQ(graph.frequencyScale().first().position, 29);
  EXPECT_EQ(graph.frequencyScale().last().position, 29 + 472);

  graph.model()->setSampleRate(96000);
  // Setting the model's rate does not move the scale by itself here; this call takes the new right
  // edge from it. The marks for 30 and 40 kHz raise the count from 28 to 30.
  graph.ChangeHighFreq();
  labels.clear();
  marks = 0;
  for (const CVEQGraph::TScaleMark& m : graph.frequencyScale()) {
    ++marks;
    if (!m.text.isEmpty())
      labels << m.text;
  }
  EXPECT_EQ(labels.last(), QStringLiteral("40k"));
  EXPECT_EQ(marks, 30);
}

TEST(VEQGraph, CurvesHaveAPointPerColumn)
{
  CVEQGraph graph(nullptr, "g");
  graph.model()->setParameter(8, 12.0f);
  // Band 0 asks for the summed response, 1 to 6 for the single bands. The x values are columns
  // counted from 0 and not widget positions.
  for (short band = 0; band <= 6; ++band) {
    const QPolygon points = graph.curvePoints(band);
    ASSERT_EQ(points.size(), 473) << band;
    EXPECT_EQ(points.first().x(), 0);
    EXPECT_EQ(points.last().x(), 472);
  }
  // Band 2 boosted at 200 Hz: its curve rises above the 0 dB line (69 of 139 rows) near there.
  const QPolygon sum = graph.curvePoints(0);
  const int column = CVEQGraph::FreqToBin(200.0, 20.0, 20000.0, 473);
  // Rows count downwards, so a boost has the smaller y. 12 dB of a 36 dB range is about 46 of 139
  // rows, which leaves a margin beyond the 30 asked for.
  EXPECT_LT(sum[column].y(), CVEQGraph::LevToBin(0.0, 18.0, -18.0, 139) - 30);
}

TEST(VEQGraph, PaintsScalesCurvesAndPointsOnlyOverItsPicture)
{
  CVEQGraph graph(nullptr, "g");
  graph.resize(512, 179);
  // Model indices 12 and 16 are the gains of bands 3 and 4. One is raised and the other lowered,
  // so their curves part and each shows enough of its own colour to count.
  graph.model()->setParameter(12, 12.0f);
  graph.model()->setParameter(16, -12.0f);
  // Paints on a fresh black image each time, so whatever is not black comes from the graph.
  auto paint = [&] {
    QImage image(512, 179, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    graph.repaintScreenPrimitive(p, nullptr);
    return image;
  };
  auto count = [](const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        n += image.pixelColor(x, y) == colour;
    return n;
  };
  // Without a picture nothing is drawn.
  EXPECT_EQ(count(paint(), Qt::black), 512 * 179);
  QString background = QStringLiteral("VEQGraphbackground.png");
  graph.setPixmap(NS_Utilities::loadPixmap(background));
  ASSERT_FALSE(graph.pixmap().isNull());
  // The points come from one image of twelve equal cells stacked on top of each other, so its
  // height has to divide by 12.
  ASSERT_EQ(graph.pointerImage().height() % 12, 0);
  const QImage look = paint();
  EXPECT_GT(count(look, kEqColor[0]), 400) << "the summed response";
  EXPECT_GT(count(look, kEqColor[2 * 3 + 1]), 100) << "band 3 in its dark colour";
  EXPECT_GT(count(look, kEqColor[2 * 4 + 1]), 100) << "band 4 in its dark colour";
  EXPECT_GT(count(look, kVEQScaleColour), 500) << "frame, marks and the 0 dB line";
  // Band 3's point: its cell's colour around where the point lies.
  const QPoint at(29 + CVEQGraph::FreqToBin(400.0, 20.0, 20000.0, 473),
                  22 + CVEQGraph::LevToBin(12.0, 18.0, -18.0, 139));
  // The middle of the third cell: two whole cells down plus half of one. Band 3 uses cell 2, since
  // cells count from 0.
  const QColor centre = graph.pointerImage().toImage().pixelColor(
      graph.pointerImage().width() / 2, 2 * (graph.pointerImage().height() / 12) + graph.pointerImage().height() / 24);
  EXPECT_EQ(look.pixelColor(at), centre);
}

TEST(VEQGraph, ZoomStopsAtItsLimits)
{
  CVEQGraph graph(nullptr, "g");
  // Each step halves the 18 dB top. The repeated 1.125 is the limit: a fifth zoom changes nothing.
  const double tops[] = {9, 4.5, 2.25, 1.125, 1.125};
  for (double top : tops) {
    graph.doZoomIn();
    EXPECT_EQ(graph.topLevel(), top);
    EXPECT_EQ(graph.bottomLevel(), -top);
  }
  CVEQGraph other(nullptr, "g2");
  // Outwards the range doubles from 18 to 36 and 72, and stays there.
  for (double top : {36.0, 72.0, 72.0}) {
    other.doZoomOut();
    EXPECT_EQ(other.topLevel(), top);
    EXPECT_EQ(other.bottomLevel(), -top);
  }
  // Shifting up moves the curves up the picture, so the window's top level falls, here by 18 dB
  // from 72 to 54.
  other.ShiftUp();
  EXPECT_EQ(other.topLevel(), 72 - 18);
  other.ShiftDown();
  EXPECT_EQ(other.topLevel(), 72);
}

TEST(VEQGraph, ConversionsTruncate)
{
  EXPECT_EQ(CVEQGraph::FreqToBin(20.0, 20.0, 20000.0, 473), 0);
  EXPECT_EQ(CVEQGraph::FreqToBin(20000.0 * 0.9999, 20.0, 20000.0, 473), 472);
  EXPECT_NEAR(CVEQGraph::BinToFreq(473, 20.0, 20000.0, 473), 20000.0, 1e-6);
  // Half of 139 rows is 69.5, cut to 69.
  EXPECT_EQ(CVEQGraph::LevToBin(0.0, 18.0, -18.0, 139), 69);
  // The lowest level gives the row count itself, one past the last row, 138.
  EXPECT_EQ(CVEQGraph::LevToBin(-18.0, 18.0, -18.0, 139), 139);
  EXPECT_DOUBLE_EQ(CVEQGraph::BinToLev(70, 18.0, -18.0, 140), 0.0);
}

TEST(VEQGraph, PressOnTheEdgeDragsWithoutRepaint)
{
  BoundGraph b;
  // The window has to be exposed, since a hidden widget gets no paint events to count.
  b.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.window));
  PaintCounter counter;
  b.graph->installEventFilter(&counter);
  const QRect area = b.graph->graphArea();
  mouse(*b.graph, QEvent::MouseButtonPress, area.topLeft());
  EXPECT_TRUE(b.graph->dragging());
  EXPECT_NE(b.graph->selectedBand(), 0);
  // No event loop runs between the press and this check, so only an immediate repaint would be
  // counted; one merely requested with update() would still be waiting.
  EXPECT_EQ(counter.paints, 0);
  mouse(*b.graph, QEvent::MouseButtonRelease, area.topLeft());
  EXPECT_FALSE(b.graph->dragging());
  EXPECT_EQ(b.graph->selectedBand(), 0);
  mouse(*b.graph, QEvent::MouseButtonPress, area.center());
  EXPECT_EQ(counter.paints, 1) << "inside: the selected band shows at once";
  mouse(*b.graph, QEvent::MouseButtonRelease, area.center());
  // Outside the area nothing starts.
  mouse(*b.graph, QEvent::MouseButtonPress, area.topLeft() - QPoint(1, 0));
  EXPECT_FALSE(b.graph->dragging());
  b.graph->removeEventFilter(&counter);
}

TEST(VEQGraph, EqualDistancesSelectTheLowerBand)
{
  BoundGraph b;
  const QRect area = b.graph->graphArea();
  // Where the graph measures from: the model's frequency as a float.
  auto x = [&](int index) {
    return area.x() + CVEQGraph::FreqToBin(float(eq_freq_tbl[index]), b.graph->lowFrequency(), b.graph->highFrequency(),
                                           short(area.width()));
  };
  // Two frequencies whose points lie an even number of pixels apart.
  int second = 80;
  // An even distance has a column exactly in the middle. With points at 200 and 230, column 215 is
  // 15 pixels from both.
  while ((x(second) - x(60)) % 2 != 0)
    ++second;
  b.write(effectParam(6), 60);
  b.write(effectParam(10), second);
  // Both gains are 0 dB, so the points lie on one row and the column alone decides which is
  // nearer.
  b.write(effectParam(7), kZeroDb);
  b.write(effectParam(11), kZeroDb);
  b.onlyBands({2, 3});
  const int y = area.y() + CVEQGraph::LevToBin(0.0, 18.0, -18.0, short(area.height()));
  mouse(*b.graph, QEvent::MouseButtonPress, QPoint((x(60) + x(second)) / 2, y));
  EXPECT_EQ(b.graph->selectedBand(), 2);
  mouse(*b.graph, QEvent::MouseButtonRelease, QPoint());
  // One pixel to the right of the middle brings band 3 nearer by two pixels, so the tie is gone.
  mouse(*b.graph, QEvent::MouseButtonPress, QPoint((x(60) + x(second)) / 2 + 1, y));
  EXPECT_EQ(b.graph->selectedBand(), 3);
  mouse(*b.graph, QEvent::MouseButtonRelease, QPoint());
  // No band on: nothing is selected and moves write nothing.
  b.onlyBands({});
  // Needs the previous release: the selection is made on the press, and with every band off the
  // search finds none.
  mouse(*b.graph, QEvent::MouseButtonPress, area.center());
  EXPECT_EQ(b.graph->selectedBand(), 0);
  mouse(*b.graph, QEvent::MouseButtonRelease, area.center());
}

TEST(VEQGraph, DragWritesGainThenFrequencyFromThePress)
{
  BoundGraph b;
  b.write(effectParam(6), 72);
  b.write(effectParam(7), kZeroDb);
  b.onlyBands({2});
  const QRect area = b.graph->graphArea();
  // The position of band 2's own point, computed with the graph's conversions: 1 kHz is table
  // entry 72, written above.
  const QPoint point(
      area.x() + CVEQGraph::FreqToBin(1000.0, b.graph->lowFrequency(), b.graph->highFrequency(), short(area.width())),
      area.y() + CVEQGraph::LevToBin(0.0, 18.0, -18.0, short(area.height())));
  mouse(*b.graph, QEvent::MouseButtonPress, point);
  ASSERT_EQ(b.graph->selectedBand(), 2);
  EXPECT_TRUE(b.graph->levelDragAllowed());
  // 14 rows up is 3.6 dB; 20 columns right is a higher table entry.
  mouse(*b.graph, QEvent::MouseMove, point + QPoint(20, -14));
  b.settle();
  // The area's 140 rows cover 36 dB, so 14 rows are 3.6 dB or 36 stored steps. One step of slack
  // allows for the conversion to whole steps.
  EXPECT_NEAR(b.value(effectParam(7)), kZeroDb + 36, 1);
  EXPECT_GT(b.value(effectParam(6)), 72);
  const long freq = b.value(effectParam(6));
  // Moves start from the press: back to the press point gives the press values again.
  mouse(*b.graph, QEvent::MouseMove, point);
  b.settle();
  EXPECT_EQ(b.value(effectParam(6)), 72);
  EXPECT_NEAR(b.value(effectParam(7)), kZeroDb, 1);
  // Shows that the first move did change the frequency, so finding 72 again is a real return.
  EXPECT_NE(freq, 72);
  mouse(*b.graph, QEvent::MouseButtonRelease, point);
  long tag = 0;
  float value = 1.0f;
  // After the release no parameter is being dragged, which the graph reports as tag -1. The tag
  // starts at 0, so the -1 must come from this call.
  b.graph->GetVolatileData(tag, value);
  EXPECT_EQ(tag, -1);
}

TEST(VEQGraph, BandOneBelowTypeTwoDragsOnlyItsFrequency)
{
  BoundGraph b;
  b.write(effectParam(1), 1);  // first-order cut: no gain
  b.write(effectParam(2), 40);
  b.write(effectParam(3), kZeroDb + 120);  // +12 dB in the model, drawn on the 0 dB line
  b.onlyBands({1});
  // The argument is band 1's type and the status tells whether its gain can be dragged: type 1
  // gives 0, and type 2, at the end of the test, gives 1.
  b.graph->setG1Status(1);
  EXPECT_EQ(b.graph->g1Status(), 0);
  const QRect area = b.graph->graphArea();
  // The hit test measures to the model gain: a press anywhere selects the only band.
  const QPoint press(area.x() + 100, area.y() + 100);
  mouse(*b.graph, QEvent::MouseButtonPress, press);
  ASSERT_EQ(b.graph->selectedBand(), 1);
  EXPECT_FALSE(b.graph->levelDragAllowed());
  // Moves right and down at once. The 40 rows down would lower the gain by about 10 dB if it could
  // be dragged, but only the frequency may follow.
  mouse(*b.graph, QEvent::MouseMove, press + QPoint(30, 40));
  b.settle();
  EXPECT_EQ(b.value(effectParam(3)), kZeroDb + 120);
  EXPECT_GT(b.value(effectParam(2)), 40);
  mouse(*b.graph, QEvent::MouseButtonRelease, press);
  b.graph->setG1Status(2);
  EXPECT_EQ(b.graph->g1Status(), 1);
}

TEST(VEQGraph, UpdatesOffTheGuiThreadArePosted)
{
  BoundGraph b;
  b.write(effectParam(10), 72);
  b.f.settle();
  // process is called from another thread, so it may not touch the widget there and leaves an
  // event for the GUI thread instead.
  std::thread worker([&] { b.graph->process(nullptr, 0, 0); });
  worker.join();
  // Joining the worker runs no event loop, so the event is still waiting here. Pumping then
  // handles it and clears the flag, and entry 72 reads as 1 kHz in band 3.
  EXPECT_TRUE(b.graph->eventPending());
  EXPECT_TRUE(pumpUntil([&] { return !b.graph->eventPending(); }));
  EXPECT_FLOAT_EQ(float(b.graph->model()->GetEqFreqValue(3)), 1000.0f);
}

}  // namespace
