// How a settings file of the toolkit's own form (the user's preferences) is changed: the toolkit's
// settings save into their file in a way that can leave it empty when the disk is full, so the
// change is made to a copy in a folder of its own, the copy read back whole, and its bytes then saved
// over the file as a whole (TWholeFileSave). A change that cannot be saved whole leaves the file
// byte for byte as it was.
#pragma once

#include <QSettings>
#include <QString>

#include <functional>

// Makes the change to the settings of the file at the path (created, with its folder, when there
// is none); false with the system's reason in *error.
bool changeSettingsFile(const QString& path, const std::function<void(QSettings&)>& change, QString* error);
