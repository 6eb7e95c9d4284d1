/*
 * Holds a regular expression whose outer star also matches empty text.
 */
#include "Widgets/data/NameEditorCharacters.h"

const char* const kNameEditorCharacters =
    R"re(([A-Z]|[a-z]|[0-9]|[\s]|[/!$%&*+-.,:;<=>?@^_'`]|[\(]|[\)]|[\[]|[\]]|[\x22]|[\x23]|[\x5C])*)re";
