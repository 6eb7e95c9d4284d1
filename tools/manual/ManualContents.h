// The manual's contents: the list after the lead-in "Contents:" whose items name the chapters
// (the item "Connecting the device" for the chapter "# 1. Connecting the device"). Each item ends
// with the page its chapter starts on, at the right edge of the text.
#pragma once

#include "ManualLayout.h"

#include <QTextBlock>

class QTextDocument;

namespace NS_ManualLayout {

// Writes each item's page number (pages count from 1) at the item's right end, in place of the one
// it had.
void numberContents(QTextDocument& doc);
// Items that give no page number or another page than their chapter's, and items that name no
// chapter (in a list that names some: a list that names none is not the contents).
QList<TLayoutFault> contentsFaults(const QTextDocument& doc);

// An item of the contents and the heading of the chapter it names.
struct TContentsItem {
  QTextBlock item;
  QTextBlock chapter;
};
// The items that name a chapter, in their order.
QList<TContentsItem> contentsItems(const QTextDocument& doc);

}  // namespace NS_ManualLayout
