// How a settings file of the toolkit's own form (the user's preferences) is changed: the toolkit's
// settings say only that a save failed, never why, and write through the toolkit's save file, whose
// commit can answer true when its last flush failed. So the change is made to a copy in a folder of
// its own, the copy read back whole, and its bytes then saved over the file as a whole
// (TWholeFileSave), which gives the system's reason when the disk cannot take them. A change that
// cannot be saved whole leaves the file byte for byte as it was; a line of the file that the
// toolkit cannot read is dropped with the change, and a key it writes back in another form (a
// damaged file's) is kept in that form, or dropped when that form does not read back. A change
// that fails says what failed: the system's reason, or the value that did not read back. What the
// save over the file cleared of killed saves of it is handed to the caller, to be said.
#pragma once

#include "platform/files/WholeFileSave.h"

#include <QSettings>
#include <QString>

#include <functional>

// Makes the change to the settings of the file at the path (created, with its folder, when there
// is none); false with the system's reason in *error. What the save over the file cleared beside
// it (what killed saves of it left) is added to *cleared, also when that save then fails.
bool changeSettingsFile(const QString& path, const std::function<void(QSettings&)>& change, QString* error,
                        TWholeFileSave::Cleared* cleared);
