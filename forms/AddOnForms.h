// The add-on editor forms: the four compressors, the vintage equaliser and the tape deck on the
// shared frame.
#pragma once

#include "AddOnFrame.h"
#include "Reelvane.h"
#include "SSComp.h"
#include "SSCompSingle.h"
#include "Tolk60.h"
#include "Tolk60s.h"
#include "VeQ.h"
