#include "forms/HelperWindows.h"

#include <QVariant>

// Each stores one int; an invalid or non-numeric value reads back as 0.

int LibraryHelper::ppd_save(QVariant& data)
{
  data = QVariant(currentTab());
  return 0;
}

// The window has one tab: any saved index shows it (another index would leave the lists unset).
int LibraryHelper::ppd_load(const QVariant&)
{
  changeTab(0);
  return 0;
}

int VeqHelper::ppd_save(QVariant& data)
{
  data = QVariant(barStatus());
  return 0;
}

int VeqHelper::ppd_load(const QVariant& data)
{
  setBarStatus(data.toInt() != 0);
  return 0;
}

int ReverbHallHelper::ppd_save(QVariant& data)
{
  data = QVariant(menuStatus());
  return 0;
}

int ReverbHallHelper::ppd_load(const QVariant& data)
{
  setMenuStatus(data.toInt());
  return 0;
}

int ReverbRoomHelper::ppd_save(QVariant& data)
{
  data = QVariant(menuStatus());
  return 0;
}

int ReverbRoomHelper::ppd_load(const QVariant& data)
{
  setMenuStatus(data.toInt());
  return 0;
}

int ReverbPlateHelper::ppd_save(QVariant& data)
{
  data = QVariant(menuStatus());
  return 0;
}

int ReverbPlateHelper::ppd_load(const QVariant& data)
{
  setMenuStatus(data.toInt());
  return 0;
}
