// The pictures of the mixer's channel strips carry their legends whole: every letter of the
// panel's pixel font shows all seven rows of its dots (an "AUX" whose U lost its lowest row reads
// "AIIX"), and no legend reaches the picture's side columns, where the key's rim and the strip
// beside it begin.
#include "TPictureTexts.h"

#include "TManifest.h"

#include <gtest/gtest.h>

namespace {

constexpr int kGlyphRows = 7;

// The strip sections' backgrounds and their keys, by the families of names the strip form uses.
bool isStripPicture(const TImageSpec& spec)
{
  if (spec.duplicate || spec.option("label").isEmpty())
    return false;
  if (spec.kind == QLatin1String("strip"))
    return true;
  return spec.kind == QLatin1String("button") && spec.name.startsWith(QLatin1String("CS_"));
}

}  // namespace

TEST(StripPictures, EveryLegendShowsItsLettersWholeInsideThePicture)
{
  TManifest manifest;
  QString error;
  ASSERT_TRUE(
      manifest.load(qEnvironmentVariable("TOVRA_SOURCE_DIR") + QStringLiteral("/imagelibrary/images.manifest"), &error))
      << error.toStdString();
  TPictureTexts& pictures = TPictureTexts::instance();
  ASSERT_EQ(pictures.error(), QString());
  int checked = 0;
  for (const TImageSpec& spec : manifest.images()) {
    if (!isStripPicture(spec))
      continue;
    ++checked;
    const QList<TPictureTexts::TText> texts = pictures.textsOf(spec.name);
    EXPECT_FALSE(texts.isEmpty()) << spec.name.toStdString() << " shows its legend";
    for (const TPictureTexts::TText& t : texts) {
      EXPECT_EQ(t.ink.height() % kGlyphRows, 0)
          << spec.name.toStdString() << ": \"" << t.text.toStdString() << "\" lights " << t.ink.height()
          << " rows of dots, a letter of the panel font has " << kGlyphRows;
      EXPECT_GE(t.ink.left(), 1) << spec.name.toStdString() << ": \"" << t.text.toStdString()
                                 << "\" reaches the left edge";
      EXPECT_LE(t.ink.right(), spec.width - 2)
          << spec.name.toStdString() << ": \"" << t.text.toStdString() << "\" reaches the right edge";
    }
  }
  EXPECT_GT(checked, 0) << "the strip pictures are found by their names";
}
