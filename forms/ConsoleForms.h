// The forms of the console windows and the graphic-EQ editor.
#pragma once

#include "CHardwareWidget.h"
#include "EditorWindowFlags.h"
#include "GEQCurve.h"

#include <QPointer>
#include <QWidget>

