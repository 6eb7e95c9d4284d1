// The audit's contrast rule on small windows of one label each: the colours it reads off the
// window are the label's own, and a text below the least contrast fails, named with its colours and
// its ratio.
#include "TContrast.h"
#include "TTextContrast.h"
#include "TWindowAudit.h"
#include "support/SettleEvents.h"

#include "KernelLayer/support/PanelFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

struct TContrastCase {
  const char* name;
  QRgb text;
  QRgb background;
  const char* family;  // null: the toolkit's own face, antialiased
  bool fails;
  bool disabled = false;  // the label is a control that cannot be used
};

const TContrastCase kContrastCases[] = {
    {"a light legend on the panel", 0xD8DCE2, 0x1C1F24, "Mixorra Dot Font 1", false},
    {"grey on black just above the bound (4.56:1)", 0x757575, 0x000000, "Mixorra Dot Font 1", false},
    {"grey on black just below the bound (4.49:1)", 0x747474, 0x000000, "Mixorra Dot Font 1", true},
    {"pure red values on the raised panel grey (3.41:1)", 0xFF0000, 0x2A2E35, "Mixorra Dot Font 1", true},
    {"dim grey in the toolkit's face on the panel", 0x5A616B, 0x1C1F24, nullptr, true},
    {"black in the toolkit's face on white", 0x000000, 0xFFFFFF, nullptr, false},
    {"a disabled control's dimmed legend (2.12:1)", 0x595F68, 0x2A2E35, "Mixorra Dot Font 1", false, true},
};

// The panel fonts from the bundle's resources, as the page makes them known.
bool registerPanelFonts()
{
  NS_PanelFonts::registerFonts(qEnvironmentVariable("TOVRA_BUNDLE_DIR") + QStringLiteral("/Contents/Resources"));
  return QFontDatabase::families().contains(QStringLiteral("Mixorra Dot Font 1"));
}

}  // namespace

TEST(WindowAuditContrast, ReadsTheColoursOfEachTextAndFailsBelowTheBound)
{
  ASSERT_TRUE(registerPanelFonts());
  for (const TContrastCase& c : kContrastCases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.resize(220, 40);
    QPalette back = window.palette();
    back.setColor(QPalette::Window, QColor::fromRgb(c.background));
    window.setPalette(back);
    window.setAutoFillBackground(true);
    auto* label = new QLabel(QStringLiteral("REV TIME 2.5s"), &window);
    label->setObjectName(QStringLiteral("valueLabel"));
    label->setFont(c.family ? QFont(QString::fromLatin1(c.family), 10) : QApplication::font());
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgb(c.text));
    label->setPalette(colours);
    label->setGeometry(10, 8, 200, 24);
    label->setEnabled(!c.disabled);
    window.show();
    settleEvents();

    const QList<NS_WindowAudit::TShownText> texts = NS_WindowAudit::shownTexts(&window);
    ASSERT_EQ(texts.size(), 1);
    const NS_WindowAudit::TTextColours read = NS_WindowAudit::coloursOf(NS_WindowAudit::shotOf(&window), texts[0]);
    ASSERT_TRUE(read.measured);
    EXPECT_EQ(read.text & 0xFFFFFF, c.text);
    EXPECT_EQ(read.background & 0xFFFFFF, c.background);

    const QStringList failures = NS_WindowAudit::audit(&window, QStringLiteral("test window"));
    if (!c.fails) {
      EXPECT_EQ(failures, QStringList());
      continue;
    }
    ASSERT_EQ(failures.size(), 1);
    const QString ratio = QString::number(NS_WindowAudit::contrastRatio(c.text, c.background), 'f', 2);
    EXPECT_TRUE(failures[0].startsWith(QStringLiteral("test window: text \"REV TIME 2.5s\" (valueLabel in ")))
        << failures[0].toStdString();
    EXPECT_TRUE(failures[0].contains(QStringLiteral("a contrast of %1:1, below 4.5:1").arg(ratio)))
        << failures[0].toStdString();
  }
}

// The ratio itself, at its ends and at the colours of the bound.
TEST(WindowAuditContrast, RatioOfRelativeLuminances)
{
  using NS_WindowAudit::contrastRatio;
  EXPECT_NEAR(contrastRatio(0xFFFFFF, 0x000000), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(0x2A2E35, 0x2A2E35), 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(contrastRatio(0xFF0000, 0x2A2E35), contrastRatio(0x2A2E35, 0xFF0000));
  EXPECT_NEAR(contrastRatio(0xFF0000, 0x2A2E35), 3.41, 0.01);
  EXPECT_LT(contrastRatio(0x747474, 0x000000), NS_WindowAudit::kLeastContrast);
  EXPECT_GE(contrastRatio(0x757575, 0x000000), NS_WindowAudit::kLeastContrast);
  // The mid grey of sRGB against white: the usual example just above the bound.
  EXPECT_NEAR(contrastRatio(0x767676, 0xFFFFFF), 4.54, 0.01);
}
