/*
 * Builds the about box from one table of fixed-position children that also supplies their texts.
 * The constructor creates the widgets, looks each one up by object name, has languageChange fill
 * in texts and logos, sizes the dialog and finally lets init lock that size. The order matters:
 * languageChange writes through the logo pointers, so the lookups come first, and init freezes
 * whatever size the dialog has by then.
 */
#include "forms/About.h"

#include "imagelibrary/TMimeSourceFactory.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

using namespace NS_DialogBuilder;

const char* const kCopyright = "Copyright (c) Corvane Corporation.\n"
                               "All rights reserved. For use with Corvane\n"
                               "devices only, under the terms of the\n"
                               "licence agreement.";
const char* const kPlixTrademark = "Plix and Plix 2 are trademarks of Corvane Corporation.";
const char* const kKeplaTrademark = "Kepla Recall is a trademark of Corvane Corporation.";

// The four numbers after the placement are x, y, width and height: OKButton starts at 340 and is
// 90 wide, so it ends at 430, inside the dialog's 445. The constructor looks the widgets up by
// these names, so a rename has to be made in both places.
const TChild kAboutChildren[] = {
    {EKind::PushButton, "OKButton", nullptr, EPlace::Fixed, 340, 11, 90, 32, "OK", -1, kAutoDefault | kDefault},
    {EKind::Label, "about_editor_icon", nullptr, EPlace::Fixed, 11, 11, 32, 32, nullptr, -1, kScaled},
    {EKind::Label, "VersionTextLabel", nullptr, EPlace::Fixed, 49, 11, 239, 32, "Corvane %1 Editor %2", -1, 0},
    {EKind::Label, "CopyrightTextLabel", nullptr, EPlace::Fixed, 49, 49, 290, 79, kCopyright, -1, 0},
    {EKind::HLine, "line1", nullptr, EPlace::Fixed, 25, 136, 390, 20, nullptr, -1, 0},
    {EKind::Label, "Plix2_icon", nullptr, EPlace::Fixed, 180, 165, 64, 39, nullptr, -1, kScaled},
    {EKind::Label, "Plix2TxtLabel", nullptr, EPlace::Fixed, 10, 215, 420, 20, kPlixTrademark, -1, kCentred},
    {EKind::HLine, "line2", nullptr, EPlace::Fixed, 25, 240, 390, 20, nullptr, -1, 0},
    {EKind::Label, "KeplaRecall_icon", nullptr, EPlace::Fixed, 180, 275, 64, 37, nullptr, -1, kScaled},
    {EKind::Label, "KeplaRecallTextLabel", nullptr, EPlace::Fixed, 10, 325, 420, 20, kKeplaTrademark, -1, kCentred},
};

constexpr int kAboutWidth = 445;
constexpr int kAboutHeight = 377;

QPixmap builtInPixmap(const char* name)
{
  return QPixmap::fromImage(TMimeSourceFactory::defaultFactory()->data(QString::fromLatin1(name)));
}

}  // namespace

About::About(QWidget* parent, const char* name, bool modal, WFlags) : QDialog(parent)
{
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("About"));
  setModal(modal);
  m_form = NS_DialogBuilder::build(this, kAboutChildren, nullptr);
  OKButton = m_form.get<QPushButton>("OKButton");
  about_editor_icon = m_form.get<QLabel>("about_editor_icon");
  VersionTextLabel = m_form.get<QLabel>("VersionTextLabel");
  CopyrightTextLabel = m_form.get<QLabel>("CopyrightTextLabel");
  line1 = m_form.get<QFrame>("line1");
  Plix2_icon = m_form.get<QLabel>("Plix2_icon");
  Plix2TxtLabel = m_form.get<QLabel>("Plix2TxtLabel");
  line2 = m_form.get<QFrame>("line2");
  KeplaRecall_icon = m_form.get<QLabel>("KeplaRecall_icon");
  KeplaRecallTextLabel = m_form.get<QLabel>("KeplaRecallTextLabel");
  languageChange();
  // 445 x 377 is the least size; a larger minimum size hint wins in either dimension.
  resize(QSize(kAboutWidth, kAboutHeight).expandedTo(minimumSizeHint()));
  connect(OKButton, &QPushButton::clicked, this, &QWidget::close);
  init();
}

About::~About() = default;

void About::init()
{
  // Changing window flags hides a visible window in Qt, so this belongs before the first show.
  setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(size());
}

void About::languageChange()
{
  setWindowTitle(tr("About"));
  NS_DialogBuilder::applyTexts(m_form, kAboutChildren, "About");
  // A label shows either text or a picture: the logos lose their texts and keep their pictures.
  Plix2_icon->setText(QString());
  KeplaRecall_icon->setText(QString());
  // The pictures go in last because QLabel::setText drops a pixmap already set; a repeated call
  // therefore has to set them again.
  Plix2_icon->setPixmap(builtInPixmap("Plix2_icon.png"));
  KeplaRecall_icon->setPixmap(builtInPixmap("KeplaRecall_icon.png"));
}
