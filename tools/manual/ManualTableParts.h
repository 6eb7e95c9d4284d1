// A table of the manual parted at a page's foot: the rows from there on go on in a table of their
// own on the next page, under a copy of the header row and in the same columns.
#pragma once

class QTextTable;

namespace NS_ManualLayout {

// Parts a table before `row` (a row under its header row): that row and the ones after it go to a
// table of their own right after it, which opens with a copy of the header row and starts a new
// page; both keep the columns the whole table had.
void partTable(QTextTable* table, int row);

}  // namespace NS_ManualLayout
