// What a path that is no regular file holds, as a sentence says it: "a folder", "a named pipe" ...
#pragma once

#include <QString>

#include <sys/types.h>

// The file type bits of a stat (st_mode & S_IFMT, or the whole st_mode) in words; a type of no
// other name is "no regular file".
QString fileKindText(mode_t mode);
