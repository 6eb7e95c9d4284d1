#include "synchronization.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

synchronization::synchronization(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("synchronization"));
  setModal(modal);
  auto* grid = new QGridLayout(this);
  grid->setObjectName(QStringLiteral("synchronizationLayout"));
  grid->setContentsMargins(11, 11, 11, 11);
  grid->setSpacing(6);

  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("frame4"));
  frame->setFrameShape(QFrame::NoFrame);
  frame->setFrameShadow(QFrame::Raised);
  auto* row = new QHBoxLayout(frame);
  row->setObjectName(QStringLiteral("frame4Layout"));
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  m_allLibs = new QCheckBox(frame);
  m_allLibs->setObjectName(QStringLiteral("allLibs_item"));
  m_allLibs->setChecked(true);
  row->addWidget(m_allLibs);
  m_directionBox = new QGroupBox(frame);
  m_directionBox->setObjectName(QStringLiteral("direction_item"));
  auto* radios = new QHBoxLayout(m_directionBox);
  radios->setAlignment(Qt::AlignTop);
  m_direction = new QButtonGroup(m_directionBox);
  m_direction->setObjectName(QStringLiteral("direction_item"));
  m_console2pc = new QRadioButton(m_directionBox);
  m_console2pc->setObjectName(QStringLiteral("console2pc_item"));
  m_console2pc->setChecked(true);
  m_pc2console = new QRadioButton(m_directionBox);
  m_pc2console->setObjectName(QStringLiteral("pc2console_item"));
  m_direction->addButton(m_console2pc, 0);
  m_direction->addButton(m_pc2console, 1);
  radios->addWidget(m_console2pc);
  radios->addWidget(m_pc2console);
  row->addWidget(m_directionBox);
  grid->addWidget(frame, 0, 0, 1, 2);

  m_ok = new QPushButton(this);
  m_ok->setObjectName(QStringLiteral("ok_item"));
  m_ok->setDefault(true);
  grid->addWidget(m_ok, 1, 0);
  m_cancel = new QPushButton(this);
  m_cancel->setObjectName(QStringLiteral("cancel_item"));
  grid->addWidget(m_cancel, 1, 1);

  languageChange();
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
  // The size is fixed.
  resize(QSize(313, 114).expandedTo(minimumSizeHint()));
  setFixedSize(size());
}

void synchronization::languageChange()
{
  setWindowTitle(tr("Synchronize"));
  m_allLibs->setText(tr("All Libs"));
  m_directionBox->setTitle(tr("Direction"));
  m_console2pc->setText(tr("Tovra4000 -> PC"));
  m_pc2console->setText(tr("PC -> Tovra4000"));
  m_ok->setText(tr("OK"));
  m_cancel->setText(tr("Cancel"));
}
