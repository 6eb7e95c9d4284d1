// The characters the device can show in a name or title: the expression every name editor accepts.
#pragma once

// Letters A to Z and a to z, digits, white space, / ! $ % & * + , - . : ; < = > ? @ ^ _ ' and the
// grave accent, parentheses, square brackets, the double quote, # and the backslash.
extern const char* const kNameEditorCharacters;
