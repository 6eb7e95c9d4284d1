// The tables of the compressor forms (data in CompressorForms.cpp).
#pragma once

#include "forms/FormTable.h"

namespace NS_CompressorForms {

// Declares four compressor forms as pairs of tables, child widgets and connections, with a count
// beside each table. A form is built from the two tables of the same prefix, so they have to be
// taken together.
extern const NS_FormTable::TFormChild kSSCompSingleChildren[];
// The arrays are declared without a bound, so sizeof can't be used on them here and loops need
// this count.
extern const int kSSCompSingleChildCount;
extern const NS_FormTable::TFormConnection kSSCompSingleConnections[];
extern const int kSSCompSingleConnectionCount;
extern const NS_FormTable::TFormChild kSSCompChildren[];
extern const int kSSCompChildCount;
extern const NS_FormTable::TFormConnection kSSCompConnections[];
extern const int kSSCompConnectionCount;
extern const NS_FormTable::TFormChild kTolk60Children[];
extern const int kTolk60ChildCount;
extern const NS_FormTable::TFormConnection kTolk60Connections[];
extern const int kTolk60ConnectionCount;
extern const NS_FormTable::TFormChild kTolk60sChildren[];
extern const int kTolk60sChildCount;
extern const NS_FormTable::TFormConnection kTolk60sConnections[];
extern const int kTolk60sConnectionCount;

}  // namespace NS_CompressorForms
