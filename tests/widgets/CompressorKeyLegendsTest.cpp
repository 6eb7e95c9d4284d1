// The licensed compressor forms' LINK and KNEE keys, which share one pair of pictures without a
// legend, each carry their own legend over the face, which lets the clicks through to the key.
#include "forms/Tolk60.h"
#include "forms/Tolk60s.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

struct TKey {
  const char* name;
  const char* legend;
};

void expectLegends(QWidget* form, std::initializer_list<TKey> keys)
{
  form->show();
  for (const TKey& k : keys) {
    SCOPED_TRACE(k.name);
    auto* key = form->findChild<QWidget*>(QString::fromLatin1(k.name));
    ASSERT_NE(key, nullptr);
    const QList<QLabel*> legends = key->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(legends.size(), 1);
    QLabel* legend = legends.first();
    EXPECT_EQ(legend->text(), QString::fromLatin1(k.legend));
    EXPECT_TRUE(legend->isVisibleTo(form));
    EXPECT_TRUE(key->rect().contains(legend->geometry()));
    EXPECT_LE(legend->fontMetrics().horizontalAdvance(legend->text()), legend->width()) << "whole on the face";
    EXPECT_TRUE(legend->testAttribute(Qt::WA_TransparentForMouseEvents)) << "a click reaches the key";
    // Drawn light on the key's dark face.
    const QImage look = key->grab().toImage();
    const int faceLightness = look.pixelColor(key->width() / 2, 2).lightness();
    int light = 0;
    for (int y = 0; y < look.height(); ++y)
      for (int x = 0; x < look.width(); ++x)
        light += look.pixelColor(x, y).lightness() > faceLightness + 80 ? 1 : 0;
    EXPECT_GT(light, 15) << "the legend's ink: " << light << " pixels, face lightness " << faceLightness;
    // It goes with the key.
    key->hide();
    EXPECT_FALSE(legend->isVisibleTo(form));
    key->show();
  }
}

}  // namespace

TEST(CompressorKeyLegends, LinkAndKneeKeysCarryTheirLegends)
{
  std::unique_ptr<Tolk60> dual(new Tolk60(nullptr, nullptr, 0));
  expectLegends(dual.get(), {{"tolk_swLinkButton_1", "LINK"},
                             {"tolk_swLinkButton_2", "LINK"},
                             {"tolk_swKneeButton_1", "KNEE"},
                             {"tolk_swKneeButton_2", "KNEE"}});
  std::unique_ptr<Tolk60s> stereo(new Tolk60s(nullptr, nullptr, 0));
  expectLegends(stereo.get(), {{"tolk_swKneeButton", "KNEE"}});
}
