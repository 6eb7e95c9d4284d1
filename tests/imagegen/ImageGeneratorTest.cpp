// The image generator: manifest rules, the picture-name check and the raw line layout.
#include "TGifWriter.h"
#include "TImagePainter.h"
#include "TManifest.h"
#include "TNameCheck.h"
#include "TPixelFont.h"
#include "TTableWriter.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageReader>

#include <gtest/gtest.h>

namespace {

// Puts a file with these bytes into the folder and returns its full path for the code under test
// to read. WriteOnly truncates, so a second call with the same name replaces the earlier text; the
// manifest cases rely on this when each of them writes m.manifest again. The local QFile closes
// and flushes as the function returns, before the caller can use the path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
  const QString path = dir.filePath(name);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(text);
  return path;
}

// One manifest text with the verdict expected of load(); the last field only labels the case in a
// failure.
struct ManifestCase {
  const char* text;
  bool ok;
  const char* why;
};

}  // namespace

TEST(Manifest, AcceptsGoodLinesAndRefusesFaultyOnes)
{
  // A line gives name, width, height, depth and kind, then flags and key=value options. The faulty
  // texts stay close to an accepted one, so that a single rule decides: "A.png 10 10 16 panel"
  // differs from the first case in its depth alone. A repeated name needs the word duplicate even
  // when the two lines are identical, and a marked one may differ in size and depth, as 4 4 8
  // after 10 10 32 does.
  const ManifestCase cases[] = {
      {"A.png 10 10 32 panel\n", true, "plain line"},
      {"# comment\n\nA.png 10 10 8 ball color=blue # trailing\n", true, "comments and blank lines"},
      {"A.png 10 10 32 label label=\"TWO WORDS\"\n", true, "quoted value"},
      {"A.png 10 10 32 knob alpha\nA.png 4 4 8 knob duplicate\n", true, "marked duplicate"},
      {"A.png 10 10 32 panel\nA.png 10 10 32 panel\n", false, "unmarked duplicate"},
      {"A.png 10 10 32 panel duplicate\n", false, "duplicate of nothing"},
      {"A.png 10 10 16 panel\n", false, "depth 16"},
      {"A.png 0 10 32 panel\n", false, "zero width"},
      {"A.png 10 10 8 knob alpha\n", false, "alpha on 8 bits"},
      {"A.gif 10 10 32 panel\n", false, "not a png name"},
      {"A.gif 10 10 8 sequence frames=4\n", true, "a sequence named .gif"},
      {"A.mng 10 10 8 sequence frames=4\n", true, "a sequence named .mng"},
      {"A.png 10 10 8 sequence frames=4\n", false, "a sequence named .png"},
      {"A.png 10 10 32\n", false, "no kind"},
      {"A.png 10 10 32 label label=\"open\n", false, "open quote"},
      {"A.png 10 10 32 panel shiny\n", false, "unknown flag"},
      {"# nothing\n", false, "no pictures"},
  };
  QTemporaryDir dir;
  for (const ManifestCase& c : cases) {
    SCOPED_TRACE(c.why);
    // A new manifest for each case, so that no A.png of an earlier text can count as the first of
    // a duplicate.
    TManifest manifest;
    QString error;
    EXPECT_EQ(manifest.load(writeFile(dir, "m.manifest", c.text), &error), c.ok) << error.toStdString();
    if (!c.ok) {
      EXPECT_TRUE(error.contains(":")) << "the fault names its place";
    }
  }
}

TEST(Painter, DrawsEveryKindAtItsSizeAndRefusesUnknownOnes)
{
  // The kind "sequence" is absent here because paintFrames() draws it, as the Sequence tests show.
  for (const char* kind :
       {"panel", "about", "knob", "button", "led", "meter", "fader", "icon", "ball", "label", "strip", "send"}) {
    SCOPED_TRACE(kind);
    TImageSpec spec;
    spec.name = "x.png";
    // Width and height differ, so a painter that swapped them would fail the size check.
    spec.width = 37;
    spec.height = 21;
    spec.kind = kind;
    spec.options.insert("label", "ON");
    QString error;
    const QImage image = TImagePainter::paint(spec, &error);
    ASSERT_FALSE(image.isNull()) << error.toStdString();
    EXPECT_EQ(image.size(), QSize(37, 21));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255) << "opaque without the alpha flag";
  }
  TImageSpec bad;
  bad.name = "x.png";
  bad.width = bad.height = 4;
  bad.kind = "sparkle";
  QString error;
  EXPECT_TRUE(TImagePainter::paint(bad, &error).isNull());
  EXPECT_FALSE(error.isEmpty());
  // Now the kind is known and only the colour is wrong. The error still holds the text of the
  // refusal before, so only the null image tells anything here.
  bad.kind = "led";
  bad.options.insert("color", "mauve");
  EXPECT_TRUE(TImagePainter::paint(bad, &error).isNull());
}

TEST(Painter, KnobStripCellsTurnByRowAndChangeLookByColumn)
{
  TImageSpec spec;
  spec.name = "strip.png";
  // Three columns and ten rows of square cells with a side of 30, which gives a picture of 90 by
  // 300.
  spec.width = 3 * 30;
  spec.height = 10 * 30;
  spec.kind = "knob";
  spec.options.insert("rows", "10");
  spec.options.insert("columns", "3");
  QString error;
  const QImage image = TImagePainter::paint(spec, &error);
  ASSERT_FALSE(image.isNull()) << error.toStdString();
  auto cell = [&](int column, int row) { return image.copy(column * 30, row * 30, 30, 30); };
  // Every row of a column turns the pointer; every column of a row has its own look.
  for (int row = 1; row < 10; ++row)
    EXPECT_NE(cell(0, row), cell(0, row - 1)) << row;
  EXPECT_NE(cell(0, 4), cell(1, 4));
  EXPECT_NE(cell(1, 4), cell(2, 4));
  // A cell is the one knob drawn at the cell's size, in the first look.
  TImageSpec single = spec;
  single.width = single.height = 30;
  // Without rows and columns the spec stands for one knob. The value 0 is set by hand because cell
  // (0, 0) shows the pointer at its lowest position.
  single.options.clear();
  single.options.insert("value", "0");
  EXPECT_EQ(cell(0, 0), TImagePainter::paint(single, &error));
}

// A gain-reduction strip lights its frames the other way: its last frame, the highest raw level
// (no reduction, the meter at rest), is the level strip's first, all dark; its first the level
// strip's last, all lit.
TEST(Painter, AReductionMeterStripIsDarkAtItsLastFrame)
{
  TImageSpec level;
  level.name = "meter.png";
  level.width = 40;
  // Five frames stacked downwards, each 10 pixels high; frame() below cuts them out by the same
  // numbers.
  level.height = 5 * 10;
  level.kind = "meter";
  level.options.insert("frames", "5");
  level.options.insert("color", "amber");
  TImageSpec reduction = level;
  reduction.options.insert("reduction", "yes");
  QString error;
  const QImage a = TImagePainter::paint(level, &error);
  const QImage b = TImagePainter::paint(reduction, &error);
  ASSERT_FALSE(a.isNull()) << error.toStdString();
  ASSERT_FALSE(b.isNull()) << error.toStdString();
  auto frame = [](const QImage& image, int k) { return image.copy(0, k * 10, 40, 10); };
  // The order is mirrored: frame 0 of the reduction strip equals frame 4 of the level strip, 1
  // equals 3, and 2 equals 2.
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(frame(b, k), frame(a, 4 - k)) << k;
  // Equal frames throughout would pass the mirror check as well, so the two ends must differ.
  EXPECT_NE(frame(b, 0), frame(b, 4));
}

namespace {
// Builds a spec in one expression for the tests below. The depth is not set and keeps the default
// of TImageSpec.
TImageSpec specOf(const char* kind, int w, int h, std::initializer_list<std::pair<const char*, const char*>> options)
{
  TImageSpec spec;
  spec.name = "x.png";
  spec.width = w;
  spec.height = h;
  spec.kind = kind;
  for (const auto& [key, value] : options)
    spec.options.insert(key, value);
  return spec;
}

// Paints a spec that is expected to be valid. The check is an EXPECT because gtest's ASSERT macros
// need a function returning void; after a failure the caller goes on with a null image.
QImage painted(const TImageSpec& spec)
{
  QString error;
  const QImage image = TImagePainter::paint(spec, &error);
  EXPECT_FALSE(image.isNull()) << error.toStdString();
  return image;
}
}  // namespace

// A lit key shows that it is on by its face: the rows between its rim and its legend are all face,
// with no bar of the lamp's colour over the legend (read as an overline).
TEST(Painter, ALitKeyHasNothingAboveItsLegend)
{
  for (const auto& size : {QSize(46, 14), QSize(38, 14), QSize(64, 29), QSize(29, 29)}) {
    SCOPED_TRACE(size.width());
    const QImage key = painted(specOf("button", size.width(), size.height(),
                                      {{"label", "ON"}, {"state", "on"}, {"color", "green"}, {"scale", "1"}}));
    // The face colour is sampled in the middle column of row 2, the first row the scans below look
    // at.
    const QColor face = key.pixelColor(size.width() / 2, 2);
    int legendTop = -1;
    // Finds the first row with a pixel that is not face. The margins of two rows and three columns
    // keep the rim out of the scan.
    for (int y = 2; y < size.height() - 2 && legendTop < 0; ++y)
      for (int x = 3; x < size.width() - 3; ++x)
        if (key.pixelColor(x, y) != face) {
          legendTop = y;
          break;
        }
    // The start value -1 fails here too, so a key without a legend does not pass.
    ASSERT_GT(legendTop, 2) << "a legend below the rim";
    // The legend stands in the middle of the face.
    int legendBottom = legendTop;
    // Runs through all the rows without stopping, so the last row that differs from the face
    // remains.
    for (int y = legendTop; y < size.height() - 2; ++y)
      for (int x = 3; x < size.width() - 3; ++x)
        if (key.pixelColor(x, y) != face)
          legendBottom = y;
    // Compares the free rows above and below the legend. In a key 14 high, a legend in rows 4 to 9
    // leaves 4 - 2 = 2 above and 14 - 3 - 9 = 2 below; a difference of up to two rows is accepted.
    EXPECT_LE(std::abs((legendTop - 2) - (size.height() - 3 - legendBottom)), 2) << legendTop << ".." << legendBottom;
  }
}

// The numbers of a scale in a slot 14 pixels wide: the narrow setting keeps "-15" and "-24" whole
// (the even setting needs 17), the minus three pixels long.
TEST(Painter, NarrowCaptionsKeepASignedScaleWhole)
{
  EXPECT_EQ(TPixelFont::narrowWidth("-15"), 12);
  EXPECT_EQ(TPixelFont::narrowWidth("-24"), 14);
  EXPECT_EQ(TPixelFont::narrowWidth("-6"), 9) << "a glyph that would touch the minus keeps its column";
  EXPECT_GT(TPixelFont::textWidth("-15"), 14);
  // The same panel with an empty caption text: whatever differs from it in the pictures below was
  // drawn by the caption.
  const QImage blank = painted(specOf("panel", 14, 76, {{"captions", "7,71,"}, {"narrow", "yes"}}));
  for (const char* text : {"-15", "-24"}) {
    // The temporary byte array behind constData() lives until the end of the whole expression,
    // thus until painted() has returned.
    const QImage scale = painted(
        specOf("panel", 14, 76, {{"captions", (QString("7,71,") + text).toLatin1().constData()}, {"narrow", "yes"}}));
    // Starts as an empty span: if no pixel differs, the width comes out as -1 - 14 + 1 = -14 and
    // the check fails.
    int left = 14, right = -1;
    for (int y = 60; y < 76; ++y)
      for (int x = 0; x < 14; ++x)
        if (scale.pixel(x, y) != blank.pixel(x, y)) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    // "-24" is 14 wide and so must reach from column 0 to column 13; a caption cut at either edge
    // would span fewer columns.
    EXPECT_EQ(right - left + 1, TPixelFont::narrowWidth(text)) << text << ": whole, not cut by the edge";
  }
}

// The meters a panel holds are drawn as a meter picture of that size draws them at rest, so that a
// meter widget lighting its picture over the panel meets its unlit segments exactly.
TEST(Painter, APanelsMetersAreTheMeterPictureUnlit)
{
  // The text in meters is what the panel gets: x, y, width, height, number of segments and, if
  // given, a colour. The fields at and picture repeat the same values for the separate meter
  // picture and must be changed along with it. An initializer_list does not own its elements; they
  // last here because the cases are initialised in place.
  struct Case {
    const char* meters;
    QRect at;
    std::initializer_list<std::pair<const char*, const char*>> picture;
  };
  const Case cases[] = {
      {"5,4,7,72,12", {5, 4, 7, 72}, {{"segments", "12"}, {"state", "off"}}},
      {"3,2,8,85,12,amber", {3, 2, 8, 85}, {{"segments", "12"}, {"state", "off"}, {"color", "amber"}}},
      {"1,90,40,7,32", {1, 90, 40, 7}, {{"segments", "32"}, {"state", "off"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meters);
    // The panel must be large enough for each rectangle: the lowest ends at 90 + 7 = 97 of 100
    // rows, the widest at 1 + 40 = 41 of 50 columns.
    const QImage panel = painted(specOf("panel", 50, 100, {{"meters", c.meters}}));
    const QImage meter = painted(specOf("meter", c.at.width(), c.at.height(), c.picture));
    EXPECT_EQ(panel.copy(c.at), meter);
    // Takes the number of segments from the first option of the picture, so "segments" has to stay
    // first in each case.
    const QImage lit = painted(
        specOf("meter", c.at.width(), c.at.height(), {{"segments", c.picture.begin()[0].second}, {"state", "on"}}));
    EXPECT_NE(meter, lit);
  }
}

namespace {
// The frames of an animated picture read back by its contents.
QList<QImage> readFrames(const QByteArray& gif, QByteArray* format)
{
  // QBuffer works on the array it is pointed at, so this copy is declared before the buffer and
  // outlives it.
  QByteArray bytes = gif;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  *format = reader.format();
  QList<QImage> frames;
  while (reader.canRead()) {
    const QImage frame = reader.read();
    // A frame that fails to decode ends the loop; the caller sees it as a list that is too short.
    if (frame.isNull())
      break;
    // Images of different formats never compare equal, so the frames are brought to the format of
    // the drawn ones.
    frames << frame.convertToFormat(QImage::Format_ARGB32);
  }
  return frames;
}
}  // namespace

TEST(Sequence, FramesAreDrawnAndReadBackFromTheGifFile)
{
  for (const char* motif : {"reels", "sweep"}) {
    SCOPED_TRACE(motif);
    TImageSpec spec;
    // The name ends in .mng, yet the bytes written are a GIF, which the format check below
    // confirms.
    spec.name = "tape.mng";
    spec.width = 120;
    spec.height = 30;
    spec.depth = 8;
    spec.kind = "sequence";
    spec.options.insert("frames", "6");
    spec.options.insert("motif", motif);
    spec.options.insert("label", "TAPE");
    int delay = 0;
    QString error;
    const QList<QImage> frames = TImagePainter::paintFrames(spec, &delay, &error);
    ASSERT_EQ(frames.size(), 6) << error.toStdString();
    // No option asks for a delay; 80 is what paintFrames() reports by itself for both motifs.
    EXPECT_EQ(delay, 80);
    EXPECT_NE(frames[0], frames[1]) << "the picture moves";
    QByteArray format;
    const QList<QImage> read = readFrames(TGifWriter::write(frames, delay), &format);
    EXPECT_EQ(format, QByteArray("gif"));
    ASSERT_EQ(read.size(), 6);
    // Drawn in the panel's few colours, every frame comes back exactly.
    for (int f = 0; f < 6; ++f)
      EXPECT_EQ(read[f], frames[f]) << f;
  }
  TImageSpec bad;
  bad.name = "x.gif";
  bad.width = bad.height = 8;
  bad.kind = "sequence";
  int delay = 0;
  QString error;
  EXPECT_TRUE(TImagePainter::paintFrames(bad, &delay, &error).isEmpty()) << "no frame count";
  // With a frame count in place, the unknown motif is the only reason left to refuse.
  bad.options.insert("frames", "3");
  bad.options.insert("motif", "confetti");
  EXPECT_TRUE(TImagePainter::paintFrames(bad, &delay, &error).isEmpty());
}

TEST(Sequence, CodeStreamsOfEveryLengthDecode)
{
  // Long runs and noise cross the code-width steps and the full table (a new table then starts).
  struct Case {
    int width, height;
    bool noise;
  };
  // From a single pixel up to 60,000 noisy ones, which need far more codes than the 4096 a GIF
  // table can hold.
  for (const Case& c : {Case{1, 1, false}, Case{64, 64, false}, Case{97, 61, true}, Case{300, 200, true}}) {
    SCOPED_TRACE(c.width * c.height);
    QImage frame(c.width, c.height, QImage::Format_ARGB32);
    // A fixed seed, set again for each case, gives the same noise in every run.
    quint32 seed = 12345;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        seed = seed * 1103515245u + 12345u;
        // Noise picks one of seven levels, 0 to 240 in steps of 40, from the upper bits, since the
        // low bits of such a generator repeat quickly. Otherwise the picture has bands 8 pixels
        // wide: x = 20 gives 20 / 8 = 2 and the level 32.
        const int level = c.noise ? int((seed >> 16) % 7) * 40 : (x / 8) * 16 % 256;
        frame.setPixel(x, y, qRgb(level, 255 - level, level / 2));
      }
    QByteArray format;
    const QList<QImage> read = readFrames(TGifWriter::write({frame, frame}, 50), &format);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[1].size(), frame.size());
    // Fewer than 256 colours: every pixel comes back exactly.
    EXPECT_EQ(read[0], frame);
    EXPECT_EQ(read[1], frame);
  }
  EXPECT_TRUE(
      TGifWriter::write({QImage(4, 4, QImage::Format_ARGB32), QImage(5, 4, QImage::Format_ARGB32)}, 50).isEmpty())
      << "frames of different sizes";
}

TEST(TableWriter, RawLinesAreBigEndianWordsOrPaddedIndexRows)
{
  QImage argb(2, 1, QImage::Format_ARGB32);
  // Each pixel must come out as alpha, red, green, blue, whatever the byte order in which the
  // machine stores the 32-bit value.
  argb.setPixel(0, 0, 0x11223344u);
  argb.setPixel(1, 0, 0xaabbccddu);
  EXPECT_EQ(TTableWriter::rawLines(argb, 32), QByteArray("\x11\x22\x33\x44\xaa\xbb\xcc\xdd", 8));

  QImage indexed(5, 2, QImage::Format_Indexed8);
  indexed.setColorCount(256);
  indexed.fill(7);
  const QByteArray raw = TTableWriter::rawLines(indexed, 8);
  ASSERT_EQ(raw.size(), 16);  // 5 pixels padded to 8 bytes, two lines
  // Five bytes of index 7 and three zero bytes as padding. The length is given because a
  // QByteArray made from the bare literal would end at its first zero byte.
  EXPECT_EQ(raw.mid(0, 8), QByteArray("\x07\x07\x07\x07\x07\0\0\0", 8));

  QImage colourful(8, 8, QImage::Format_ARGB32);
  colourful.fill(0xff336699u);
  colourful.setPixel(3, 3, 0xffcc2211u);
  // The table has 256 entries even though two colours are in use. pixel() looks the colour up in
  // it, so the checks below hold whichever index a colour was given.
  const QImage reduced = TTableWriter::toIndexed(colourful);
  EXPECT_EQ(reduced.colorCount(), 256);
  // A few colours are kept exactly.
  EXPECT_EQ(reduced.pixel(0, 0), 0xff336699u);
  EXPECT_EQ(reduced.pixel(3, 3), 0xffcc2211u);
}

TEST(NameCheck, FindsWholeNamesOnly)
{
  // Each text line holds its own case, and the line numbers checked below depend on this order.
  // "On.png" in the second line is not reported although it looks like a whole name, because it is
  // joined to another string.
  const QString code = QStringLiteral(
      "load(\"About.png\");\n"
      "load(QString(\"Knob\") + \"On.png\");\n"  // put together at run time
      "load(prefix + \"_Off.png\");\n"
      "load(\"./images/Back.png\");\n"  // a path, not a table name
      "load(\"%1On.png\");\n"  // a pattern
      "load(\"EE_Drive_On.png\"); // \"RvdkBack.png\" in a comment counts too\n"
      "{\"meter\", \"imageList\", \"CS_GTOff.png;CS_GTRed.png\"}, {\"STEREO;3-1;5.1\"}\n");  // a list of pictures
  QStringList found;
  QList<int> lines;
  for (const TNameCheck::Use& use : TNameCheck::namesIn(code, false)) {
    found << use.name;
    lines << use.line;
  }
  // The last line yields two names from one literal split at the semicolon, while "STEREO;3-1;5.1"
  // yields none.
  EXPECT_EQ(found, (QStringList{"About.png", "EE_Drive_On.png", "RvdkBack.png", "CS_GTOff.png", "CS_GTRed.png"}));
  EXPECT_EQ(lines, (QList<int>{1, 6, 6, 7, 7}));

  // With true the text is read as a form: the name inside a pixmap element counts, the one with a
  // path does not.
  const QString form = "<property><pixmap>LY_RBOn.png</pixmap></property>\n<pixmap>images/x.png</pixmap>";
  ASSERT_EQ(TNameCheck::namesIn(form, true).size(), 1);
  EXPECT_EQ(TNameCheck::namesIn(form, true)[0].name, "LY_RBOn.png");
}

TEST(NameCheck, ReportsEachMissingNameWithItsPlace)
{
  QTemporaryDir dir;
  TManifest manifest;
  QString error;
  ASSERT_TRUE(manifest.load(writeFile(dir, "m.manifest", "About.png 4 4 32 panel\n"), &error));
  const QString good = writeFile(dir, "good.cpp", "f(\"About.png\");\n");
  const QString bad = writeFile(dir, "bad.cpp", "\n f(\"about.png\");\n");
  EXPECT_TRUE(TNameCheck::check(manifest, {good}).isEmpty());
  const QStringList errors = TNameCheck::check(manifest, {good, bad});
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith(bad + ":2: error:")) << errors[0].toStdString();
  EXPECT_TRUE(errors[0].contains("about.png"));

  // One missing picture of a widget's image list, as a form's property table gives it.
  const QString form = writeFile(dir, "form.cpp",
                                 "{\"CompositeAux1\", \"thumbImage\", kPropPicture, 0, 0, \"About.png\"},\n"
                                 "{\"router\", \"imageList\", kPropText, 0, 0, \"About.png;AUX_solidgreen.png\"},\n");
  const QStringList listErrors = TNameCheck::check(manifest, {form});
  // The second row names a known and a missing picture; only the missing one is reported.
  ASSERT_EQ(listErrors.size(), 1);
  EXPECT_TRUE(listErrors[0].startsWith(form + ":2: error:")) << listErrors[0].toStdString();
  // The quotes belong to the check: the message must name the one picture, not the whole list it
  // stands in.
  EXPECT_TRUE(listErrors[0].contains("\"AUX_solidgreen.png\""));
}

TEST(NameCheck, AMissingNameFailsTheBuildStep)
{
  // The generator's check as the build runs it: a missing name ends it with a failure and no stamp.
  const QString generator = qEnvironmentVariable("TOVRA_BUILD_DIR") + "/bin/tovra-imagegen";
  ASSERT_TRUE(QFileInfo(generator).isExecutable()) << generator.toStdString();
  QTemporaryDir dir;
  const QString manifest = writeFile(dir, "m.manifest", "About.png 4 4 32 panel\n");
  const QString good = writeFile(dir, "good.cpp", "f(\"About.png\");\n");
  const QString bad = writeFile(dir, "bad.cpp", "f(\"2911_OVc_26-2.png\");\n");
  // A list file holds one source path per line. The bad list also has the good file in it, so one
  // missing name is enough to fail the run.
  const struct {
    QString list;
    int exitCode;
    bool stamped;
  } runs[] = {{writeFile(dir, "good.txt", (good + "\n").toUtf8()), 0, true},
              {writeFile(dir, "bad.txt", (good + "\n" + bad + "\n").toUtf8()), 1, false}};
  for (const auto& run : runs) {
    // The stamp lies beside its list in the new temporary folder, so it can exist only if this run
    // wrote it.
    const QString stamp = run.list + ".checked";
    QProcess check;
    check.start(generator, {"check", manifest, run.list, stamp});
    // Also false if the generator could not be started, not only after 60 seconds.
    ASSERT_TRUE(check.waitForFinished(60000));
    // Reading the error output empties it. gtest evaluates the message only when the codes differ,
    // so after a match the text is still there for the check of the missing name.
    EXPECT_EQ(check.exitCode(), run.exitCode) << check.readAllStandardError().toStdString();
    EXPECT_EQ(QFileInfo::exists(stamp), run.stamped);
    if (run.exitCode != 0) {
      EXPECT_TRUE(check.readAllStandardError().contains("2911_OVc_26-2.png"));
    }
  }
}
