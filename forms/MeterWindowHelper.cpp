/*
 * Passes the form's tab index through a QVariant; an invalid one loads as 0.
 */
#include "forms/MeterWindowHelper.h"

#include <QVariant>

int MeterWindowHelper::ppd_save(QVariant& data)
{
  data = QVariant(currentTab());
  return 0;
}

int MeterWindowHelper::ppd_load(const QVariant& data)
{
  tabChanged(data.toInt());
  return 0;
}
