// The add-on editor forms: the four compressors, the vintage equaliser and the tape deck on the
// shared frame.
#pragma once

#include "forms/AddOnFrame.h"
#include "forms/Reelvane.h"
#include "forms/SSComp.h"
#include "forms/SSCompSingle.h"
#include "forms/Tolk60.h"
#include "forms/Tolk60s.h"
#include "forms/VeQ.h"
