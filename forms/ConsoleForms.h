// The forms of the console windows and the graphic-EQ editor.
#pragma once

#include "Widgets/CHardwareWidget.h"
#include "forms/EditorWindowFlags.h"
#include "forms/GEQCurve.h"

#include <QPointer>
#include <QWidget>
