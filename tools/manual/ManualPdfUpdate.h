// Writes the manual's bookmarks and links (ManualNavigation.h) into the PDF document the toolkit's
// PDF writer made, as an update appended to the file: the bookmarks become the document's outline,
// shown when the document opens, and the links are added to their pages' annotations. What the
// writer wrote stays as it was; the update names the objects it replaces (the catalogue and the
// pages' annotation lists) in a cross-reference section of its own.
#pragma once

#include "ManualNavigation.h"

namespace NS_ManualLayout {

// False, with the reason in *error, when the file cannot be read or written or is not laid out as
// the PDF writer lays out its documents (a cross-reference table, one flat list of pages, each page
// with its own annotation list).
bool addNavigation(const QString& pdf, const TNavigation& navigation, QString* error);

}  // namespace NS_ManualLayout
