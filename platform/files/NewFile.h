// A new file under a name that only its maker can take: the name is taken by making the file
// (O_CREAT | O_EXCL), never by finding it free, so that two processes that look at the same moment
// never end with the same name.
#pragma once

#include <QString>

enum class NewFileMaking {
  Made,  // the file is there, empty, and this process made it
  Taken,  // a file (or a link, even one that leads nowhere) has that name already
  Failed,  // the folder takes no file of that name; the system's words in *error
};

// Makes the empty file at the path when nothing is there by that name.
NewFileMaking makeNewFile(const QString& path, QString* error);
// Removes a file this process made and left empty (a save into it that failed).
void dropNewFile(const QString& path);
