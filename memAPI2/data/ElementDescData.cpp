// Element descriptions of the device model, in element-number order: flags word, name id,
// channels, groups and parameter count, then per parameter its group number and the index of
// its record in gParamDesc. The bytes are big-endian, exactly as the memory engine reads them.
// The name id of an element is its element number.

#include "memAPI2/ElementDescTables.h"

// Builds one flat byte array at compile time from macros that split each number into big-endian
// bytes, so the result does not depend on the byte order of the host. The array starts with a
// 32-bit word equal to the number of element records, followed by the records without gaps or end
// marks. Each record is a 12-byte head and 4 bytes per parameter, so the position of a record
// follows from the parameter counts of all records before it. The size of the finished array is
// exported and checked against a constant, which guards the total length but not the contents.
#define DESC_U32(v) quint8(quint32(v) >> 24), quint8(quint32(v) >> 16), quint8(quint32(v) >> 8), quint8(v)
// Writes the high byte first: 569 is 0x0239 and becomes 0x02, 0x39. The explicit quint8 casts keep
// the low 8 bits of each shifted value, and they are needed because a braced initializer rejects
// an implicit narrowing of a constant that does not fit. A value above 65535 would lose its upper
// bits without a message, so group numbers, record indexes and counts must stay within 16 bits.
// Like the other macros it expands to a plain list without a final comma; the place of use
// supplies it.
#define DESC_U16(v) quint8(quint32(v) >> 8), quint8(v)
// Expands to the 12 bytes of a record head: 4 for the flags and 2 for each of the other fields.
// For example ELEMENT(0x0400003D, 23, 40, 2, 2) gives 04 00 00 3D, 00 17, 00 28, 00 02, 00 02. The
// last argument must equal the number of PARAM entries that follow. It is typed by hand and not
// derived from them; since records have no end mark, a wrong count would make a reader that steps
// from head to head take the next record from the wrong offset.
#define ELEMENT(flags, nameId, channels, groups, params) \
    DESC_U32(flags), DESC_U16(nameId), DESC_U16(channels), DESC_U16(groups), DESC_U16(params)
// Expands to 4 bytes, so PARAM(1, 9) becomes 00 01 00 09. An entry carries no parameter number:
// its place in the list is the number, counted from 0, so inserting or swapping entries renumbers
// the parameters of that element. In kGlobalPasteEnable, for instance, parameters 2 and 3 are the
// two PARAM(1, 923) entries. A record index may be used many times, as 4 is by the channel-on
// elements of inputs, buses and others, so a change to that record in gParamDesc reaches all its
// users.
#define PARAM(group, record) DESC_U16(group), DESC_U16(record)

// The leading 413 must match the records 0 to 412 below. Records are found by order, so a new one
// in the middle would shift the numbers of all that follow; elements with 0 channels therefore
// still keep their place. Record 0 starts at offset 4 and takes 12 + 16 * 4 = 76 bytes, so record
// 1 starts at 80 and, with one parameter, record 2 at 96. As all parts are multiples of 4 bytes,
// alignas(4) puts every record on a 4-byte boundary. The extern is needed because a const at
// namespace scope is otherwise local to its source file.
alignas(4) extern const quint8 gElementDescData[] = {
    DESC_U32(413),
    // 0 kSceneTitle
    ELEMENT(0x00000028, 0, 1, 1, 16),
        PARAM(0, 569), PARAM(0, 570), PARAM(0, 571), PARAM(0, 572), PARAM(0, 573), PARAM(0, 574),
        PARAM(0, 575), PARAM(0, 576), PARAM(0, 577), PARAM(0, 578), PARAM(0, 579), PARAM(0, 580),
        PARAM(0, 581), PARAM(0, 582), PARAM(0, 583), PARAM(0, 584),
    // 1 kSceneVersion
    ELEMENT(0x00000024, 1, 1, 1, 1),
        PARAM(0, 238),
    // 2 kSceneAttribute
    ELEMENT(0x00000024, 2, 1, 1, 1),
        PARAM(0, 0),
    // 3 kNumModules
    ELEMENT(0x00000000, 3, 1, 10, 10),
        PARAM(0, 764), PARAM(1, 1), PARAM(2, 2), PARAM(3, 3), PARAM(4, 5), PARAM(5, 6),
        PARAM(6, 8), PARAM(7, 11), PARAM(8, 12), PARAM(9, 13),
    // 4 kScenePairMode
    ELEMENT(0x0000003D, 4, 1, 1, 1),
        PARAM(0, 14),
    // 5 kSceneDirectOutPre
    ELEMENT(0x0000002D, 5, 1, 1, 1),
        PARAM(0, 15),
    // 6 kSceneMatrixSend
    ELEMENT(0x0400003F, 6, 0, 1, 1),
        PARAM(0, 16),
    // 7 kSceneRecallSafeIn
    ELEMENT(0x0000002C, 7, 40, 1, 1),
        PARAM(0, 17),
    // 8 kSceneRecallSafeBus
    ELEMENT(0x0000002C, 8, 8, 1, 1),
        PARAM(0, 18),
    // 9 kSceneRecallSafeAUX
    ELEMENT(0x0000002C, 9, 8, 1, 1),
        PARAM(0, 19),
    // 10 kSceneRecallSafeMatrix
    ELEMENT(0x0000002C, 10, 0, 1, 1),
        PARAM(0, 20),
    // 11 kSceneRecallSafeStereo
    ELEMENT(0x0000002C, 11, 1, 1, 1),
        PARAM(0, 21),
    // 12 kSceneRecallSafeEffect
    ELEMENT(0x0000002C, 12, 1, 1, 1),
        PARAM(0, 22),
    // 13 kSceneRecallSafeGEQ
    ELEMENT(0x0000002C, 13, 0, 1, 1),
        PARAM(0, 23),
    // 14 kSceneRecallSafeEnable
    ELEMENT(0x0000002C, 14, 1, 2, 3),
        PARAM(0, 24), PARAM(0, 25), PARAM(1, 26),
    // 15 kScenePatchLink
    ELEMENT(0x0000002C, 15, 1, 4, 4),
        PARAM(0, 27), PARAM(1, 28), PARAM(2, 29), PARAM(3, 30),
    // 16 kScenePanMode
    ELEMENT(0x0000002C, 16, 1, 7, 7),
        PARAM(0, 31), PARAM(1, 31), PARAM(2, 31), PARAM(3, 31), PARAM(4, 31), PARAM(5, 31),
        PARAM(6, 32),
    // 17 kScenePanLink
    ELEMENT(0x0000002C, 17, 1, 6, 6),
        PARAM(0, 33), PARAM(1, 34), PARAM(2, 35), PARAM(3, 36), PARAM(4, 37), PARAM(5, 38),
    // 18 kSceneDelayMode
    ELEMENT(0x0000002C, 18, 1, 1, 1),
        PARAM(0, 39),
    // 19 kSceneSurroundMode
    ELEMENT(0x0000003D, 19, 1, 1, 1),
        PARAM(0, 40),
    // 20 kSceneInputGroup
    ELEMENT(0x0400003C, 20, 1, 5, 25),
        PARAM(0, 41), PARAM(0, 42), PARAM(0, 43), PARAM(0, 44), PARAM(0, 45), PARAM(1, 46),
        PARAM(1, 47), PARAM(1, 48), PARAM(1, 49), PARAM(1, 50), PARAM(2, 51), PARAM(2, 52),
        PARAM(2, 53), PARAM(2, 54), PARAM(2, 55), PARAM(3, 56), PARAM(3, 57), PARAM(3, 58),
        PARAM(3, 59), PARAM(3, 60), PARAM(4, 61), PARAM(4, 62), PARAM(4, 63), PARAM(4, 64),
        PARAM(4, 65),
    // 21 kSceneOutputGroup
    ELEMENT(0x0400003C, 21, 1, 5, 17),
        PARAM(0, 66), PARAM(0, 67), PARAM(0, 68), PARAM(0, 69), PARAM(1, 70), PARAM(1, 71),
        PARAM(1, 72), PARAM(2, 73), PARAM(2, 74), PARAM(2, 75), PARAM(2, 76), PARAM(3, 77),
        PARAM(3, 78), PARAM(3, 79), PARAM(4, 80), PARAM(4, 81), PARAM(4, 82),
    // 22 kInputPhase
    ELEMENT(0x0000003D, 22, 40, 1, 1),
        PARAM(0, 83),
    // 23 kInputPair
    ELEMENT(0x0400003D, 23, 40, 2, 2),
        PARAM(0, 84), PARAM(0, 85),
    // 24 kInputInsert
    ELEMENT(0x0000002D, 24, 32, 3, 3),
        PARAM(0, 86), PARAM(1, 87), PARAM(2, 88),
    // 25 kInputChannelOn
    ELEMENT(0x0C00003F, 25, 40, 1, 1),
        PARAM(0, 4),
    // 26 kInputChannelPan
    ELEMENT(0x0C00003F, 26, 40, 1, 1),
        PARAM(0, 7),
    // 27 kInputFader
    ELEMENT(0x0C00003F, 27, 40, 2, 2),
        PARAM(0, 96), PARAM(1, 9),
    // 28 kInputAttenuator
    ELEMENT(0x0000003D, 28, 40, 1, 2),
        PARAM(0, 10), PARAM(0, 89),
    // 29 kInputGate
    ELEMENT(0x0000003D, 29, 32, 11, 11),
        PARAM(0, 90), PARAM(1, 91), PARAM(2, 92), PARAM(3, 93), PARAM(4, 94), PARAM(5, 95),
        PARAM(6, 97), PARAM(7, 98), PARAM(8, 99), PARAM(9, 100), PARAM(10, 101),
    // 30 kInputComp
    ELEMENT(0x0000003D, 30, 32, 10, 10),
        PARAM(0, 102), PARAM(1, 103), PARAM(2, 104), PARAM(3, 105), PARAM(4, 106), PARAM(5, 107),
        PARAM(6, 108), PARAM(7, 109), PARAM(8, 110), PARAM(9, 111),
    // 31 kInputEQ
    ELEMENT(0x0C00003F, 31, 40, 6, 16),
        PARAM(0, 112), PARAM(0, 113), PARAM(0, 114), PARAM(1, 115), PARAM(1, 116), PARAM(1, 117),
        PARAM(2, 118), PARAM(2, 119), PARAM(3, 120), PARAM(3, 121), PARAM(3, 122), PARAM(4, 123),
        PARAM(4, 124), PARAM(4, 125), PARAM(5, 126), PARAM(5, 127),
    // 32 kInputDelay
    ELEMENT(0x0000003D, 32, 32, 4, 4),
        PARAM(0, 128), PARAM(1, 129), PARAM(2, 130), PARAM(3, 131),
    // 33 kInputRouting
    ELEMENT(0x0000003D, 33, 40, 4, 11),
        PARAM(0, 132), PARAM(0, 133), PARAM(0, 134), PARAM(1, 135), PARAM(1, 136), PARAM(1, 137),
        PARAM(2, 138), PARAM(2, 139), PARAM(2, 140), PARAM(3, 141), PARAM(3, 142),
    // 34 kInputAUX
    ELEMENT(0x0C00003F, 34, 40, 24, 36),
        PARAM(0, 143), PARAM(0, 144), PARAM(1, 145), PARAM(2, 146), PARAM(2, 147), PARAM(3, 148),
        PARAM(4, 149), PARAM(4, 150), PARAM(5, 151), PARAM(6, 152), PARAM(6, 153), PARAM(7, 154),
        PARAM(8, 155), PARAM(8, 156), PARAM(9, 157), PARAM(10, 158), PARAM(10, 159), PARAM(11, 160),
        PARAM(12, 161), PARAM(12, 162), PARAM(13, 163), PARAM(14, 164), PARAM(14, 165), PARAM(15, 166),
        PARAM(16, 167), PARAM(16, 168), PARAM(17, 169), PARAM(18, 170), PARAM(18, 171), PARAM(19, 172),
        PARAM(20, 173), PARAM(20, 174), PARAM(21, 175), PARAM(22, 176), PARAM(22, 177), PARAM(23, 178),
    // 35 kInputAUXPan
    ELEMENT(0x0C00003F, 35, 40, 6, 6),
        PARAM(0, 179), PARAM(1, 180), PARAM(2, 181), PARAM(3, 182), PARAM(4, 183), PARAM(5, 184),
    // 36 kInputSurround
    ELEMENT(0x0C00003F, 36, 40, 10, 13),
        PARAM(0, 185), PARAM(0, 186), PARAM(1, 187), PARAM(2, 188), PARAM(3, 189), PARAM(3, 190),
        PARAM(4, 191), PARAM(5, 192), PARAM(6, 193), PARAM(6, 194), PARAM(7, 195), PARAM(8, 196),
        PARAM(9, 197),
    // 37 kInputGroup
    ELEMENT(0x0400003C, 37, 40, 5, 25),
        PARAM(0, 198), PARAM(0, 199), PARAM(0, 200), PARAM(0, 201), PARAM(0, 202), PARAM(1, 203),
        PARAM(1, 204), PARAM(1, 205), PARAM(1, 206), PARAM(1, 207), PARAM(2, 208), PARAM(2, 209),
        PARAM(2, 210), PARAM(2, 211), PARAM(2, 212), PARAM(3, 213), PARAM(3, 215), PARAM(3, 216),
        PARAM(3, 217), PARAM(3, 218), PARAM(4, 219), PARAM(4, 220), PARAM(4, 221), PARAM(4, 222),
        PARAM(4, 223),
    // 38 kBusPair
    ELEMENT(0x0400003D, 38, 8, 1, 1),
        PARAM(0, 224),
    // 39 kBusInsert
    ELEMENT(0x0000003D, 39, 8, 3, 3),
        PARAM(0, 225), PARAM(1, 226), PARAM(2, 88),
    // 40 kBusChannelOn
    ELEMENT(0x0C00003F, 40, 8, 1, 1),
        PARAM(0, 4),
    // 41 kBusBalance
    ELEMENT(0x0C00003F, 41, 8, 1, 1),
        PARAM(0, 227),
    // 42 kBusFader
    ELEMENT(0x0C00003F, 42, 8, 2, 2),
        PARAM(0, 96), PARAM(1, 9),
    // 43 kBusAttenuator
    ELEMENT(0x0000003D, 43, 8, 1, 2),
        PARAM(0, 10), PARAM(0, 228),
    // 44 kBusComp
    ELEMENT(0x0000003D, 44, 8, 10, 10),
        PARAM(0, 102), PARAM(1, 229), PARAM(2, 230), PARAM(3, 105), PARAM(4, 106), PARAM(5, 107),
        PARAM(6, 108), PARAM(7, 109), PARAM(8, 110), PARAM(9, 231),
    // 45 kBusEQ
    ELEMENT(0x0C00003F, 45, 8, 6, 16),
        PARAM(0, 232), PARAM(0, 113), PARAM(0, 114), PARAM(1, 233), PARAM(1, 234), PARAM(1, 117),
        PARAM(2, 118), PARAM(2, 235), PARAM(3, 120), PARAM(3, 121), PARAM(3, 236), PARAM(4, 123),
        PARAM(4, 124), PARAM(4, 237), PARAM(5, 126), PARAM(5, 127),
    // 46 kBusDelay
    ELEMENT(0x0000003D, 46, 8, 2, 2),
        PARAM(0, 239), PARAM(1, 240),
    // 47 kBusToMatrix
    ELEMENT(0x0C00003F, 47, 0, 8, 16),
        PARAM(0, 241), PARAM(0, 242), PARAM(1, 241), PARAM(1, 243), PARAM(2, 241), PARAM(2, 244),
        PARAM(3, 241), PARAM(3, 245), PARAM(4, 241), PARAM(4, 246), PARAM(5, 241), PARAM(5, 247),
        PARAM(6, 241), PARAM(6, 248), PARAM(7, 241), PARAM(7, 242),
    // 48 kBusToMatrixPan
    ELEMENT(0x0C00003F, 48, 0, 4, 4),
        PARAM(0, 249), PARAM(1, 250), PARAM(2, 251), PARAM(3, 249),
    // 49 kBusToStereo
    ELEMENT(0x0C00003F, 49, 8, 3, 3),
        PARAM(0, 252), PARAM(1, 253), PARAM(2, 254),
    // 50 kBusOutGroup
    ELEMENT(0x0400003C, 50, 8, 5, 17),
        PARAM(0, 255), PARAM(0, 255), PARAM(0, 255), PARAM(0, 255), PARAM(1, 256), PARAM(1, 256),
        PARAM(1, 256), PARAM(2, 256), PARAM(2, 258), PARAM(2, 258), PARAM(2, 258), PARAM(3, 258),
        PARAM(3, 259), PARAM(3, 259), PARAM(4, 259), PARAM(4, 259), PARAM(4, 260),
    // 51 kAUXPair
    ELEMENT(0x0400003D, 51, 8, 2, 2),
        PARAM(0, 261), PARAM(1, 262),
    // 52 kAUXInsert
    ELEMENT(0x0000002D, 52, 8, 3, 3),
        PARAM(0, 86), PARAM(1, 87), PARAM(2, 88),
    // 53 kAUXChannelOn
    ELEMENT(0x0C00003F, 53, 8, 1, 1),
        PARAM(0, 4),
    // 54 kAUXType
    ELEMENT(0x0400003D, 54, 8, 1, 1),
        PARAM(0, 263),
    // 55 kAUXBalance
    ELEMENT(0x0C00003F, 55, 8, 1, 1),
        PARAM(0, 227),
    // 56 kAUXFader
    ELEMENT(0x0C00003F, 56, 8, 2, 2),
        PARAM(0, 96), PARAM(1, 9),
    // 57 kAUXAttenuator
    ELEMENT(0x0000003D, 57, 8, 1, 2),
        PARAM(0, 10), PARAM(0, 89),
    // 58 kAUXComp
    ELEMENT(0x0000003D, 58, 8, 10, 10),
        PARAM(0, 102), PARAM(1, 103), PARAM(2, 104), PARAM(3, 105), PARAM(4, 106), PARAM(5, 107),
        PARAM(6, 108), PARAM(7, 109), PARAM(8, 110), PARAM(9, 111),
    // 59 kAUXEQ
    ELEMENT(0x0C00003F, 59, 8, 6, 16),
        PARAM(0, 112), PARAM(0, 113), PARAM(0, 114), PARAM(1, 115), PARAM(1, 116), PARAM(1, 117),
        PARAM(2, 118), PARAM(2, 119), PARAM(3, 120), PARAM(3, 121), PARAM(3, 122), PARAM(4, 123),
        PARAM(4, 124), PARAM(4, 125), PARAM(5, 126), PARAM(5, 127),
    // 60 kAUXDelay
    ELEMENT(0x0000002D, 60, 8, 2, 2),
        PARAM(0, 239), PARAM(1, 240),
    // 61 kAUXToMatrix
    ELEMENT(0x0C00003F, 61, 0, 8, 16),
        PARAM(0, 241), PARAM(0, 242), PARAM(1, 241), PARAM(1, 242), PARAM(2, 241), PARAM(2, 242),
        PARAM(3, 241), PARAM(3, 242), PARAM(4, 241), PARAM(4, 242), PARAM(5, 241), PARAM(5, 242),
        PARAM(6, 241), PARAM(6, 242), PARAM(7, 241), PARAM(7, 242),
    // 62 kAUXToMatrixPan
    ELEMENT(0x0C00003F, 62, 0, 4, 4),
        PARAM(0, 249), PARAM(1, 249), PARAM(2, 249), PARAM(3, 249),
    // 63 kAUXOutGroup
    ELEMENT(0x0400003C, 63, 8, 5, 17),
        PARAM(0, 255), PARAM(0, 255), PARAM(0, 255), PARAM(0, 255), PARAM(1, 256), PARAM(1, 256),
        PARAM(1, 256), PARAM(2, 256), PARAM(2, 258), PARAM(2, 258), PARAM(2, 258), PARAM(3, 258),
        PARAM(3, 259), PARAM(3, 259), PARAM(4, 259), PARAM(4, 259), PARAM(4, 260),
    // 64 kMatrixPair
    ELEMENT(0x0400003C, 64, 0, 1, 1),
        PARAM(0, 264),
    // 65 kMatrixInsert
    ELEMENT(0x0000002D, 65, 0, 3, 3),
        PARAM(0, 86), PARAM(1, 87), PARAM(2, 88),
    // 66 kMatrixChannelOn
    ELEMENT(0x0C00003F, 66, 0, 1, 1),
        PARAM(0, 4),
    // 67 kMatrixBalance
    ELEMENT(0x0C00003F, 67, 0, 1, 1),
        PARAM(0, 227),
    // 68 kMatrixFader
    ELEMENT(0x0C00003F, 68, 0, 2, 2),
        PARAM(0, 96), PARAM(1, 9),
    // 69 kMatrixAttenuator
    ELEMENT(0x0000003D, 69, 0, 1, 2),
        PARAM(0, 10), PARAM(0, 89),
    // 70 kMatrixComp
    ELEMENT(0x0000003D, 70, 0, 10, 10),
        PARAM(0, 102), PARAM(1, 103), PARAM(2, 104), PARAM(3, 105), PARAM(4, 106), PARAM(5, 107),
        PARAM(6, 108), PARAM(7, 109), PARAM(8, 110), PARAM(9, 111),
    // 71 kMatrixEQ
    ELEMENT(0x0C00003F, 71, 0, 6, 16),
        PARAM(0, 112), PARAM(0, 113), PARAM(0, 114), PARAM(1, 115), PARAM(1, 116), PARAM(1, 117),
        PARAM(2, 118), PARAM(2, 119), PARAM(3, 120), PARAM(3, 121), PARAM(3, 122), PARAM(4, 123),
        PARAM(4, 124), PARAM(4, 125), PARAM(5, 126), PARAM(5, 127),
    // 72 kMatrixDelay
    ELEMENT(0x0000003D, 72, 0, 2, 2),
        PARAM(0, 239), PARAM(1, 265),
    // 73 kMatrixOutGroup
    ELEMENT(0x0400003C, 73, 0, 5, 17),
        PARAM(0, 255), PARAM(0, 255), PARAM(0, 255), PARAM(0, 255), PARAM(1, 256), PARAM(1, 256),
        PARAM(1, 256), PARAM(2, 256), PARAM(2, 258), PARAM(2, 258), PARAM(2, 258), PARAM(3, 258),
        PARAM(3, 259), PARAM(3, 259), PARAM(4, 259), PARAM(4, 259), PARAM(4, 260),
    // 74 kStereoPair
    ELEMENT(0x0400003C, 74, 2, 1, 1),
        PARAM(0, 264),
    // 75 kStereoInsert
    ELEMENT(0x0000002D, 75, 2, 3, 3),
        PARAM(0, 86), PARAM(1, 87), PARAM(2, 88),
    // 76 kStereoChannelOn
    ELEMENT(0x0C00003F, 76, 2, 1, 1),
        PARAM(0, 4),
    // 77 kStereoBalance
    ELEMENT(0x0C00003F, 77, 2, 1, 1),
        PARAM(0, 227),
    // 78 kStereoFader
    ELEMENT(0x0C00003F, 78, 2, 2, 2),
        PARAM(0, 96), PARAM(1, 9),
    // 79 kStereoAttenuator
    ELEMENT(0x0000003D, 79, 2, 1, 2),
        PARAM(0, 10), PARAM(0, 89),
    // 80 kStereoComp
    ELEMENT(0x0000003D, 80, 2, 10, 10),
        PARAM(0, 102), PARAM(1, 103), PARAM(2, 104), PARAM(3, 105), PARAM(4, 106), PARAM(5, 107),
        PARAM(6, 108), PARAM(7, 109), PARAM(8, 110), PARAM(9, 111),
    // 81 kStereoEQ
    ELEMENT(0x0C00003F, 81, 2, 6, 16),
        PARAM(0, 112), PARAM(0, 113), PARAM(0, 114), PARAM(1, 115), PARAM(1, 116), PARAM(1, 117),
        PARAM(2, 118), PARAM(2, 119), PARAM(3, 120), PARAM(3, 121), PARAM(3, 122), PARAM(4, 123),
        PARAM(4, 124), PARAM(4, 125), PARAM(5, 126), PARAM(5, 127),
    // 82 kStereoDelay
    ELEMENT(0x0000003D, 82, 2, 2, 2),
        PARAM(0, 239), PARAM(1, 240),
    // 83 kStereoToMatrix
    ELEMENT(0x0C00002F, 83, 0, 8, 16),
        PARAM(0, 241), PARAM(0, 242), PARAM(1, 241), PARAM(1, 242), PARAM(2, 241), PARAM(2, 242),
        PARAM(3, 241), PARAM(3, 242), PARAM(4, 241), PARAM(4, 242), PARAM(5, 241), PARAM(5, 242),
        PARAM(6, 241), PARAM(6, 242), PARAM(7, 241), PARAM(7, 242),
    // 84 kStereoToMatrixPan
    ELEMENT(0x0C00003F, 84, 0, 4, 4),
        PARAM(0, 249), PARAM(1, 249), PARAM(2, 249), PARAM(3, 249),
    // 85 kStereoOutGroup
    ELEMENT(0x0400003C, 85, 2, 5, 17),
        PARAM(0, 255), PARAM(0, 255), PARAM(0, 255), PARAM(0, 255), PARAM(1, 256), PARAM(1, 256),
        PARAM(1, 256), PARAM(2, 256), PARAM(2, 258), PARAM(2, 258), PARAM(2, 258), PARAM(3, 258),
        PARAM(3, 259), PARAM(3, 259), PARAM(4, 259), PARAM(4, 259), PARAM(4, 260),
    // 86 kGEQ
    ELEMENT(0x0000003D, 86, 0, 37, 40),
        PARAM(0, 266), PARAM(0, 267), PARAM(1, 268), PARAM(2, 269), PARAM(3, 214), PARAM(4, 214),
        PARAM(5, 214), PARAM(6, 214), PARAM(7, 214), PARAM(8, 214), PARAM(9, 214), PARAM(10, 214),
        PARAM(11, 214), PARAM(12, 214), PARAM(12, 214), PARAM(13, 214), PARAM(14, 214), PARAM(15, 214),
        PARAM(16, 214), PARAM(17, 214), PARAM(18, 214), PARAM(19, 214), PARAM(20, 214), PARAM(21, 214),
        PARAM(22, 214), PARAM(23, 214), PARAM(24, 214), PARAM(24, 214), PARAM(25, 214), PARAM(26, 214),
        PARAM(27, 214), PARAM(28, 214), PARAM(29, 214), PARAM(30, 214), PARAM(31, 214), PARAM(32, 270),
        PARAM(33, 271), PARAM(34, 272), PARAM(35, 273), PARAM(36, 274),
    // 87 kEffect
    ELEMENT(0x0C00003F, 87, 4, 9, 55),
        PARAM(0, 275), PARAM(0, 275), PARAM(0, 275), PARAM(0, 275), PARAM(0, 275), PARAM(0, 275),
        PARAM(0, 275), PARAM(1, 275), PARAM(1, 275), PARAM(1, 275), PARAM(1, 275), PARAM(1, 275),
        PARAM(1, 275), PARAM(2, 275), PARAM(2, 275), PARAM(2, 275), PARAM(2, 276), PARAM(2, 276),
        PARAM(2, 276), PARAM(3, 276), PARAM(3, 276), PARAM(3, 276), PARAM(3, 276), PARAM(3, 276),
        PARAM(3, 276), PARAM(4, 276), PARAM(4, 276), PARAM(4, 276), PARAM(4, 276), PARAM(4, 276),
        PARAM(4, 276), PARAM(5, 276), PARAM(5, 276), PARAM(5, 276), PARAM(5, 276), PARAM(5, 276),
        PARAM(5, 276), PARAM(6, 276), PARAM(6, 276), PARAM(6, 276), PARAM(6, 276), PARAM(6, 276),
        PARAM(6, 276), PARAM(7, 276), PARAM(7, 276), PARAM(7, 276), PARAM(7, 276), PARAM(7, 276),
        PARAM(7, 277), PARAM(8, 278), PARAM(8, 279), PARAM(8, 280), PARAM(8, 282), PARAM(8, 283),
        PARAM(8, 284),
    // 88 kPlugin
    ELEMENT(0x0C0000BE, 88, 1, 7, 38),
        PARAM(0, 285), PARAM(0, 286), PARAM(0, 287), PARAM(0, 288), PARAM(0, 289), PARAM(0, 290),
        PARAM(1, 290), PARAM(1, 290), PARAM(1, 290), PARAM(1, 290), PARAM(1, 290), PARAM(2, 290),
        PARAM(2, 290), PARAM(2, 290), PARAM(2, 290), PARAM(2, 290), PARAM(2, 290), PARAM(3, 290),
        PARAM(3, 290), PARAM(3, 290), PARAM(3, 290), PARAM(3, 290), PARAM(4, 290), PARAM(4, 290),
        PARAM(4, 290), PARAM(4, 290), PARAM(4, 290), PARAM(4, 290), PARAM(5, 290), PARAM(5, 290),
        PARAM(5, 290), PARAM(5, 290), PARAM(5, 290), PARAM(6, 290), PARAM(6, 290), PARAM(6, 290),
        PARAM(6, 290), PARAM(6, 291),
    // 89 kMirt816
    ELEMENT(0x0000023C, 89, 0, 3, 17),
        PARAM(0, 292), PARAM(0, 293), PARAM(0, 293), PARAM(0, 293), PARAM(0, 293), PARAM(0, 293),
        PARAM(1, 293), PARAM(1, 293), PARAM(1, 293), PARAM(1, 294), PARAM(1, 294), PARAM(1, 294),
        PARAM(2, 294), PARAM(2, 294), PARAM(2, 294), PARAM(2, 294), PARAM(2, 294),
    // 90 kRemote
    ELEMENT(0x0C0000BE, 90, 1, 5, 74),
        PARAM(0, 295), PARAM(0, 295), PARAM(0, 295), PARAM(0, 295), PARAM(0, 295), PARAM(0, 295),
        PARAM(0, 295), PARAM(0, 295), PARAM(0, 295), PARAM(0, 295), PARAM(0, 295), PARAM(0, 295),
        PARAM(0, 295), PARAM(0, 295), PARAM(0, 295), PARAM(1, 295), PARAM(1, 295), PARAM(1, 295),
        PARAM(1, 295), PARAM(1, 295), PARAM(1, 295), PARAM(1, 295), PARAM(1, 295), PARAM(1, 295),
        PARAM(1, 296), PARAM(1, 296), PARAM(1, 296), PARAM(1, 296), PARAM(1, 296), PARAM(1, 296),
        PARAM(2, 296), PARAM(2, 296), PARAM(2, 296), PARAM(2, 296), PARAM(2, 296), PARAM(2, 296),
        PARAM(2, 296), PARAM(2, 296), PARAM(2, 296), PARAM(2, 296), PARAM(2, 296), PARAM(2, 296),
        PARAM(2, 296), PARAM(2, 296), PARAM(2, 296), PARAM(3, 296), PARAM(3, 296), PARAM(3, 296),
        PARAM(3, 297), PARAM(3, 297), PARAM(3, 297), PARAM(3, 297), PARAM(3, 297), PARAM(3, 297),
        PARAM(3, 297), PARAM(3, 297), PARAM(3, 297), PARAM(3, 297), PARAM(3, 297), PARAM(3, 297),
        PARAM(4, 297), PARAM(4, 297), PARAM(4, 297), PARAM(4, 297), PARAM(4, 297), PARAM(4, 297),
        PARAM(4, 297), PARAM(4, 297), PARAM(4, 297), PARAM(4, 297), PARAM(4, 297), PARAM(4, 297),
        PARAM(4, 298), PARAM(4, 299),
    // 91 kInFaderGrpMaster
    ELEMENT(0x0C00003F, 91, 0, 3, 3),
        PARAM(0, 300), PARAM(1, 301), PARAM(2, 302),
    // 92 kInMuteGrpMaster
    ELEMENT(0x0000003D, 92, 0, 1, 1),
        PARAM(0, 303),
    // 93 kOutFaderGrpMaster
    ELEMENT(0x0C00003F, 93, 0, 3, 3),
        PARAM(0, 300), PARAM(1, 301), PARAM(2, 302),
    // 94 kOutMuteGrpMaster
    ELEMENT(0x0000003D, 94, 0, 1, 1),
        PARAM(0, 303),
    // 95 kAuxSendPrePoint
    ELEMENT(0x0000003D, 95, 0, 1, 1),
        PARAM(0, 304),
    // 96 kSceneRecallSafeRemote
    ELEMENT(0x0000002C, 96, 0, 1, 1),
        PARAM(0, 17),
    // 97 kSceneRecallSafePlugIn
    ELEMENT(0x0000002C, 97, 0, 1, 1),
        PARAM(0, 17),
    // 98 kSceneRecallSafeMirt816
    ELEMENT(0x0000002C, 98, 0, 1, 1),
        PARAM(0, 17),
    // 99 kSceneRecallSafeInMasterFader
    ELEMENT(0x0000002C, 99, 0, 1, 1),
        PARAM(0, 17),
    // 100 kSceneRecallSafeInMasterMute
    ELEMENT(0x0000002C, 100, 0, 1, 1),
        PARAM(0, 17),
    // 101 kSceneRecallSafeOutMasterFader
    ELEMENT(0x0000002C, 101, 0, 1, 1),
        PARAM(0, 17),
    // 102 kSceneRecallSafeOutMasterMute
    ELEMENT(0x0000002C, 102, 0, 1, 1),
        PARAM(0, 17),
    // 103 kSceneReserved
    ELEMENT(0x00000000, 103, 140, 1, 1),
        PARAM(0, 305),
    // 104 kSceneCheckSum
    ELEMENT(0x00000000, 104, 1, 1, 1),
        PARAM(0, 257),
    // 105 kChannelInput
    ELEMENT(0x1000002D, 105, 40, 1, 1),
        PARAM(0, 306),
    // 106 kChannelInsertInput
    ELEMENT(0x1000002D, 106, 32, 1, 1),
        PARAM(0, 307),
    // 107 kEffectInput
    ELEMENT(0x1000002D, 107, 4, 1, 8),
        PARAM(0, 308), PARAM(0, 308), PARAM(0, 308), PARAM(0, 308), PARAM(0, 308), PARAM(0, 308),
        PARAM(0, 308), PARAM(0, 308),
    // 108 kInputChannelName
    ELEMENT(0x10000038, 108, 32, 2, 20),
        PARAM(0, 309), PARAM(0, 309), PARAM(0, 309), PARAM(0, 309), PARAM(0, 310), PARAM(0, 310),
        PARAM(0, 310), PARAM(0, 310), PARAM(0, 310), PARAM(0, 310), PARAM(1, 310), PARAM(1, 310),
        PARAM(1, 310), PARAM(1, 310), PARAM(1, 310), PARAM(1, 310), PARAM(1, 310), PARAM(1, 310),
        PARAM(1, 310), PARAM(1, 310),
    // 109 kSlotOutput
    ELEMENT(0x2000002D, 109, 2, 1, 16),
        PARAM(0, 311), PARAM(0, 311), PARAM(0, 311), PARAM(0, 311), PARAM(0, 311), PARAM(0, 311),
        PARAM(0, 311), PARAM(0, 311), PARAM(0, 311), PARAM(0, 311), PARAM(0, 311), PARAM(0, 311),
        PARAM(0, 311), PARAM(0, 311), PARAM(0, 311), PARAM(0, 311),
    // 110 kOmniOutput
    ELEMENT(0x2000002D, 110, 4, 1, 1),
        PARAM(0, 312),
    // 111 kBusInsertInput
    ELEMENT(0x2000002D, 111, 8, 1, 1),
        PARAM(0, 313),
    // 112 kAUXInsertInput
    ELEMENT(0x2000002D, 112, 8, 1, 1),
        PARAM(0, 314),
    // 113 kMatrixInsertInput
    ELEMENT(0x2000002D, 113, 0, 1, 1),
        PARAM(0, 315),
    // 114 kStereoInsertInput
    ELEMENT(0x2000002D, 114, 2, 1, 1),
        PARAM(0, 316),
    // 115 kDirectOut
    ELEMENT(0x2000002D, 115, 32, 1, 1),
        PARAM(0, 317),
    // 116 kDigital2trOut
    ELEMENT(0x2000002D, 116, 2, 1, 1),
        PARAM(0, 318),
    // 117 kStereoOut
    ELEMENT(0x2000002D, 117, 2, 1, 1),
        PARAM(0, 319),
    // 118 kGEQInsertion
    ELEMENT(0x2000002D, 118, 0, 1, 1),
        PARAM(0, 320),
    // 119 kBusModuleName
    ELEMENT(0x20000038, 119, 8, 2, 20),
        PARAM(0, 321), PARAM(0, 321), PARAM(0, 321), PARAM(0, 321), PARAM(0, 322), PARAM(0, 322),
        PARAM(0, 322), PARAM(0, 322), PARAM(0, 322), PARAM(0, 322), PARAM(1, 322), PARAM(1, 322),
        PARAM(1, 322), PARAM(1, 322), PARAM(1, 322), PARAM(1, 322), PARAM(1, 322), PARAM(1, 322),
        PARAM(1, 322), PARAM(1, 322),
    // 120 kAUXModuleName
    ELEMENT(0x20000038, 120, 8, 2, 20),
        PARAM(0, 323), PARAM(0, 323), PARAM(0, 323), PARAM(0, 323), PARAM(0, 324), PARAM(0, 324),
        PARAM(0, 324), PARAM(0, 324), PARAM(0, 324), PARAM(0, 324), PARAM(1, 324), PARAM(1, 324),
        PARAM(1, 324), PARAM(1, 324), PARAM(1, 324), PARAM(1, 324), PARAM(1, 324), PARAM(1, 324),
        PARAM(1, 324), PARAM(1, 324),
    // 121 kMatrixModuleName
    ELEMENT(0x20000038, 121, 0, 2, 20),
        PARAM(0, 325), PARAM(0, 325), PARAM(0, 325), PARAM(0, 325), PARAM(0, 326), PARAM(0, 326),
        PARAM(0, 326), PARAM(0, 326), PARAM(0, 326), PARAM(0, 326), PARAM(1, 326), PARAM(1, 326),
        PARAM(1, 326), PARAM(1, 326), PARAM(1, 326), PARAM(1, 326), PARAM(1, 326), PARAM(1, 326),
        PARAM(1, 326), PARAM(1, 326),
    // 122 kStereoOutModuleName
    ELEMENT(0x20000038, 122, 1, 2, 20),
        PARAM(0, 327), PARAM(0, 327), PARAM(0, 327), PARAM(0, 327), PARAM(0, 328), PARAM(0, 328),
        PARAM(0, 328), PARAM(0, 328), PARAM(0, 328), PARAM(0, 328), PARAM(1, 328), PARAM(1, 328),
        PARAM(1, 328), PARAM(1, 328), PARAM(1, 328), PARAM(1, 328), PARAM(1, 328), PARAM(1, 328),
        PARAM(1, 328), PARAM(1, 328),
    // 123 kBusCascadeInput
    ELEMENT(0x1000002D, 123, 8, 1, 1),
        PARAM(0, 329),
    // 124 kAUXCascadeInput
    ELEMENT(0x1000002D, 124, 8, 1, 1),
        PARAM(0, 329),
    // 125 kStereoCascadeInput
    ELEMENT(0x1000002D, 125, 2, 1, 1),
        PARAM(0, 329),
    // 126 kSoloCascadeInput
    ELEMENT(0x1000002D, 126, 2, 1, 1),
        PARAM(0, 329),
    // 127 kStereoInChannelName
    ELEMENT(0x10000038, 127, 4, 2, 20),
        PARAM(0, 309), PARAM(0, 309), PARAM(0, 309), PARAM(0, 309), PARAM(0, 310), PARAM(0, 310),
        PARAM(0, 310), PARAM(0, 310), PARAM(0, 310), PARAM(0, 310), PARAM(1, 310), PARAM(1, 310),
        PARAM(1, 310), PARAM(1, 310), PARAM(1, 310), PARAM(1, 310), PARAM(1, 310), PARAM(1, 310),
        PARAM(1, 310), PARAM(1, 310),
    // 128 kSetupPreference
    ELEMENT(0x3000007D, 128, 46, 1, 1),
        PARAM(0, 281),
    // 129 kSetupDelayFunc
    ELEMENT(0x3000002C, 129, 1, 3, 3),
        PARAM(0, 330), PARAM(1, 331), PARAM(2, 332),
    // 130 kSetupGPIFunc
    ELEMENT(0x3000006C, 130, 0, 2, 2),
        PARAM(0, 333), PARAM(1, 334),
    // 131 kSetupEncoderFunc
    ELEMENT(0x3000002C, 131, 0, 1, 1),
        PARAM(0, 335),
    // 132 kSetupUserDefine
    ELEMENT(0x30000078, 132, 8, 3, 48),
        PARAM(0, 336), PARAM(0, 336), PARAM(0, 336), PARAM(0, 336), PARAM(0, 336), PARAM(0, 336),
        PARAM(0, 336), PARAM(0, 336), PARAM(0, 336), PARAM(0, 336), PARAM(0, 336), PARAM(0, 336),
        PARAM(0, 336), PARAM(0, 336), PARAM(0, 336), PARAM(0, 336), PARAM(1, 337), PARAM(1, 337),
        PARAM(1, 337), PARAM(1, 337), PARAM(1, 337), PARAM(1, 337), PARAM(1, 337), PARAM(1, 337),
        PARAM(1, 337), PARAM(1, 337), PARAM(1, 337), PARAM(1, 337), PARAM(1, 337), PARAM(1, 337),
        PARAM(1, 337), PARAM(1, 337), PARAM(2, 338), PARAM(2, 338), PARAM(2, 338), PARAM(2, 338),
        PARAM(2, 338), PARAM(2, 338), PARAM(2, 338), PARAM(2, 338), PARAM(2, 338), PARAM(2, 338),
        PARAM(2, 338), PARAM(2, 338), PARAM(2, 338), PARAM(2, 338), PARAM(2, 338), PARAM(2, 338),
    // 133 kSetupUserDefineBank
    ELEMENT(0x3000006C, 133, 1, 1, 1),
        PARAM(2, 339),
    // 134 kSetupMirt816
    ELEMENT(0x3000023C, 134, 0, 3, 10),
        PARAM(0, 340), PARAM(0, 341), PARAM(0, 341), PARAM(0, 341), PARAM(1, 341), PARAM(1, 341),
        PARAM(1, 341), PARAM(2, 341), PARAM(2, 341), PARAM(2, 342),
    // 135 kSetupRemoteFunc
    ELEMENT(0x30000A2C, 135, 1, 1, 1),
        PARAM(0, 343),
    // 136 kSetupTalkback
    ELEMENT(0x3000003D, 136, 1, 3, 4),
        PARAM(0, 344), PARAM(0, 345), PARAM(1, 346), PARAM(2, 347),
    // 137 kSetupTalkbackSlot
    ELEMENT(0x3000003D, 137, 1, 1, 16),
        PARAM(0, 348), PARAM(0, 348), PARAM(0, 348), PARAM(0, 348), PARAM(0, 348), PARAM(0, 348),
        PARAM(0, 348), PARAM(0, 348), PARAM(0, 348), PARAM(0, 348), PARAM(0, 348), PARAM(0, 348),
        PARAM(0, 348), PARAM(0, 348), PARAM(0, 348), PARAM(0, 348),
    // 138 kSetupTalkbackOmni
    ELEMENT(0x3000003D, 138, 1, 1, 16),
        PARAM(0, 349), PARAM(0, 349), PARAM(0, 349), PARAM(0, 349), PARAM(0, 349), PARAM(0, 349),
        PARAM(0, 349), PARAM(0, 349), PARAM(0, 349), PARAM(0, 349), PARAM(0, 349), PARAM(0, 349),
        PARAM(0, 349), PARAM(0, 349), PARAM(0, 349), PARAM(0, 349),
    // 139 kSetupMeterSetup
    ELEMENT(0x3000007D, 139, 1, 9, 9),
        PARAM(0, 350), PARAM(1, 351), PARAM(2, 352), PARAM(3, 353), PARAM(4, 354), PARAM(5, 355),
        PARAM(6, 356), PARAM(7, 357), PARAM(8, 358),
    // 140 kSetupMachineControl
    ELEMENT(0x3000002C, 140, 1, 21, 61),
        PARAM(0, 359), PARAM(0, 360), PARAM(0, 361), PARAM(1, 362), PARAM(1, 359), PARAM(1, 360),
        PARAM(2, 361), PARAM(2, 362), PARAM(2, 359), PARAM(3, 360), PARAM(3, 361), PARAM(3, 362),
        PARAM(4, 359), PARAM(4, 360), PARAM(4, 361), PARAM(5, 362), PARAM(5, 359), PARAM(5, 360),
        PARAM(6, 361), PARAM(6, 362), PARAM(6, 359), PARAM(7, 360), PARAM(7, 361), PARAM(7, 362),
        PARAM(8, 359), PARAM(8, 360), PARAM(8, 361), PARAM(9, 362), PARAM(9, 359), PARAM(9, 360),
        PARAM(10, 361), PARAM(10, 362), PARAM(11, 363), PARAM(11, 364), PARAM(11, 365), PARAM(12, 366),
        PARAM(12, 367), PARAM(12, 368), PARAM(13, 369), PARAM(13, 370), PARAM(13, 371), PARAM(14, 372),
        PARAM(14, 373), PARAM(14, 374), PARAM(15, 375), PARAM(15, 376), PARAM(15, 377), PARAM(16, 378),
        PARAM(16, 378), PARAM(16, 378), PARAM(17, 378), PARAM(17, 378), PARAM(17, 378), PARAM(18, 378),
        PARAM(18, 378), PARAM(18, 379), PARAM(19, 380), PARAM(19, 381), PARAM(19, 382), PARAM(20, 383),
        PARAM(20, 384),
    // 141 kAutomixCopyBank
    ELEMENT(0x30000008, 141, 0, 33, 33),
        PARAM(0, 385), PARAM(1, 386), PARAM(2, 386), PARAM(3, 386), PARAM(4, 386), PARAM(5, 386),
        PARAM(6, 386), PARAM(7, 386), PARAM(8, 386), PARAM(9, 387), PARAM(10, 387), PARAM(11, 387),
        PARAM(12, 387), PARAM(13, 387), PARAM(14, 387), PARAM(15, 387), PARAM(16, 387), PARAM(17, 388),
        PARAM(18, 388), PARAM(19, 388), PARAM(20, 388), PARAM(21, 388), PARAM(22, 388), PARAM(23, 388),
        PARAM(24, 388), PARAM(25, 389), PARAM(26, 389), PARAM(27, 389), PARAM(28, 389), PARAM(29, 389),
        PARAM(30, 389), PARAM(31, 389), PARAM(32, 389),
    // 142 kAutomixEditBank
    ELEMENT(0x30000008, 142, 0, 17, 41),
        PARAM(0, 390), PARAM(0, 391), PARAM(0, 392), PARAM(1, 393), PARAM(1, 394), PARAM(2, 391),
        PARAM(2, 392), PARAM(2, 393), PARAM(3, 394), PARAM(3, 391), PARAM(4, 392), PARAM(4, 393),
        PARAM(4, 394), PARAM(5, 391), PARAM(5, 392), PARAM(6, 393), PARAM(6, 394), PARAM(7, 391),
        PARAM(7, 392), PARAM(7, 393), PARAM(8, 394), PARAM(8, 391), PARAM(9, 392), PARAM(9, 393),
        PARAM(9, 394), PARAM(10, 391), PARAM(10, 392), PARAM(11, 393), PARAM(11, 394), PARAM(12, 391),
        PARAM(12, 392), PARAM(12, 393), PARAM(13, 394), PARAM(13, 395), PARAM(14, 395), PARAM(14, 395),
        PARAM(14, 395), PARAM(15, 395), PARAM(15, 395), PARAM(16, 395), PARAM(16, 395),
    // 143 kSetupArmingGroup
    ELEMENT(0x3000003C, 143, 1, 1, 24),
        PARAM(0, 396), PARAM(0, 396), PARAM(0, 396), PARAM(0, 396), PARAM(0, 396), PARAM(0, 396),
        PARAM(0, 396), PARAM(0, 396), PARAM(0, 396), PARAM(0, 396), PARAM(0, 396), PARAM(0, 396),
        PARAM(0, 396), PARAM(0, 396), PARAM(0, 396), PARAM(0, 396), PARAM(0, 396), PARAM(0, 396),
        PARAM(0, 396), PARAM(0, 396), PARAM(0, 396), PARAM(0, 396), PARAM(0, 396), PARAM(0, 396),
    // 144 kSetupMachineConfig
    ELEMENT(0x30000938, 144, 1, 8, 8),
        PARAM(0, 397), PARAM(1, 398), PARAM(2, 399), PARAM(3, 400), PARAM(4, 401), PARAM(5, 402),
        PARAM(6, 403), PARAM(7, 404),
    // 145 kSetupTrackConfig
    ELEMENT(0x3000013C, 145, 24, 2, 2),
        PARAM(0, 405), PARAM(1, 406),
    // 146 kSetupMasterConfig
    ELEMENT(0x3000012C, 146, 24, 2, 2),
        PARAM(0, 407), PARAM(1, 408),
    // 147 kSetupPluginUDTPort
    ELEMENT(0x3000082C, 147, 1, 6, 6),
        PARAM(0, 409), PARAM(1, 410), PARAM(2, 411), PARAM(3, 412), PARAM(4, 413), PARAM(5, 414),
    // 148 kSetupPluginUDFTitle
    ELEMENT(0x30000028, 148, 0, 1, 16),
        PARAM(0, 415), PARAM(0, 415), PARAM(0, 415), PARAM(0, 415), PARAM(0, 415), PARAM(0, 415),
        PARAM(0, 415), PARAM(0, 415), PARAM(0, 415), PARAM(0, 415), PARAM(0, 415), PARAM(0, 415),
        PARAM(0, 415), PARAM(0, 415), PARAM(0, 415), PARAM(0, 415),
    // 149 kSetupPluginUDFKnob
    ELEMENT(0x30000028, 149, 0, 5, 35),
        PARAM(0, 416), PARAM(0, 416), PARAM(0, 416), PARAM(0, 416), PARAM(0, 416), PARAM(0, 416),
        PARAM(0, 416), PARAM(1, 416), PARAM(1, 416), PARAM(1, 416), PARAM(1, 416), PARAM(1, 416),
        PARAM(1, 416), PARAM(1, 416), PARAM(2, 416), PARAM(2, 416), PARAM(2, 417), PARAM(2, 418),
        PARAM(2, 419), PARAM(2, 419), PARAM(2, 419), PARAM(3, 419), PARAM(3, 419), PARAM(3, 419),
        PARAM(3, 419), PARAM(3, 419), PARAM(3, 419), PARAM(3, 419), PARAM(4, 419), PARAM(4, 419),
        PARAM(4, 419), PARAM(4, 419), PARAM(4, 419), PARAM(4, 419), PARAM(4, 420),
    // 150 kSetupRemote
    ELEMENT(0x3000083E, 150, 1, 9, 9),
        PARAM(0, 421), PARAM(1, 422), PARAM(2, 423), PARAM(3, 424), PARAM(4, 425), PARAM(5, 426),
        PARAM(6, 427), PARAM(7, 428), PARAM(8, 429),
    // 151 kSetupRemoteUDFBank
    ELEMENT(0x30000028, 151, 4, 2, 17),
        PARAM(0, 430), PARAM(0, 430), PARAM(0, 430), PARAM(0, 430), PARAM(0, 430), PARAM(0, 430),
        PARAM(0, 430), PARAM(0, 430), PARAM(0, 430), PARAM(1, 430), PARAM(1, 430), PARAM(1, 430),
        PARAM(1, 430), PARAM(1, 430), PARAM(1, 430), PARAM(1, 430), PARAM(1, 431),
    // 152 kSetupRemoteUDFBCName
    ELEMENT(0x30000028, 152, 64, 2, 20),
        PARAM(0, 432), PARAM(0, 432), PARAM(0, 432), PARAM(0, 432), PARAM(0, 433), PARAM(0, 433),
        PARAM(0, 433), PARAM(0, 433), PARAM(0, 433), PARAM(0, 433), PARAM(1, 433), PARAM(1, 433),
        PARAM(1, 433), PARAM(1, 433), PARAM(1, 433), PARAM(1, 433), PARAM(1, 433), PARAM(1, 433),
        PARAM(1, 433), PARAM(1, 433),
    // 153 kSetupRemoteUDFBDForm
    ELEMENT(0x30000028, 153, 64, 3, 48),
        PARAM(0, 434), PARAM(0, 434), PARAM(0, 434), PARAM(0, 434), PARAM(0, 434), PARAM(0, 434),
        PARAM(0, 434), PARAM(0, 434), PARAM(0, 434), PARAM(0, 434), PARAM(0, 434), PARAM(0, 434),
        PARAM(0, 434), PARAM(0, 434), PARAM(0, 434), PARAM(0, 434), PARAM(1, 435), PARAM(1, 435),
        PARAM(1, 435), PARAM(1, 435), PARAM(1, 435), PARAM(1, 435), PARAM(1, 435), PARAM(1, 435),
        PARAM(1, 435), PARAM(1, 435), PARAM(1, 435), PARAM(1, 435), PARAM(1, 435), PARAM(1, 435),
        PARAM(1, 435), PARAM(1, 435), PARAM(2, 436), PARAM(2, 436), PARAM(2, 436), PARAM(2, 436),
        PARAM(2, 436), PARAM(2, 436), PARAM(2, 436), PARAM(2, 436), PARAM(2, 436), PARAM(2, 436),
        PARAM(2, 436), PARAM(2, 436), PARAM(2, 436), PARAM(2, 436), PARAM(2, 436), PARAM(2, 436),
    // 154 kSetupRemoteFreeChAss
    ELEMENT(0x30000029, 154, 1, 1, 24),
        PARAM(0, 437), PARAM(0, 437), PARAM(0, 437), PARAM(0, 437), PARAM(0, 437), PARAM(0, 437),
        PARAM(0, 437), PARAM(0, 437), PARAM(0, 437), PARAM(0, 437), PARAM(0, 437), PARAM(0, 437),
        PARAM(0, 437), PARAM(0, 437), PARAM(0, 437), PARAM(0, 437), PARAM(0, 437), PARAM(0, 437),
        PARAM(0, 437), PARAM(0, 437), PARAM(0, 437), PARAM(0, 437), PARAM(0, 437), PARAM(0, 437),
    // 155 kSetupPortNameAD
    ELEMENT(0x30000028, 155, 16, 2, 20),
        PARAM(0, 438), PARAM(0, 438), PARAM(0, 438), PARAM(0, 438), PARAM(0, 439), PARAM(0, 439),
        PARAM(0, 439), PARAM(0, 439), PARAM(0, 439), PARAM(0, 439), PARAM(1, 439), PARAM(1, 439),
        PARAM(1, 439), PARAM(1, 439), PARAM(1, 439), PARAM(1, 439), PARAM(1, 439), PARAM(1, 439),
        PARAM(1, 439), PARAM(1, 439),
    // 156 kSetupPortNameSlotIn
    ELEMENT(0x30000028, 156, 16, 2, 20),
        PARAM(0, 440), PARAM(0, 440), PARAM(0, 440), PARAM(0, 440), PARAM(0, 441), PARAM(0, 441),
        PARAM(0, 441), PARAM(0, 441), PARAM(0, 441), PARAM(0, 441), PARAM(1, 441), PARAM(1, 441),
        PARAM(1, 441), PARAM(1, 441), PARAM(1, 441), PARAM(1, 441), PARAM(1, 441), PARAM(1, 441),
        PARAM(1, 441), PARAM(1, 441),
    // 157 kSetupPortNameD2TrIn
    ELEMENT(0x30000028, 157, 2, 2, 20),
        PARAM(0, 442), PARAM(0, 442), PARAM(0, 442), PARAM(0, 442), PARAM(0, 443), PARAM(0, 443),
        PARAM(0, 443), PARAM(0, 443), PARAM(0, 443), PARAM(0, 443), PARAM(1, 443), PARAM(1, 443),
        PARAM(1, 443), PARAM(1, 443), PARAM(1, 443), PARAM(1, 443), PARAM(1, 443), PARAM(1, 443),
        PARAM(1, 443), PARAM(1, 443),
    // 158 kSetupPortNameA2Tr
    ELEMENT(0x30000028, 158, 0, 2, 20),
        PARAM(0, 444), PARAM(0, 444), PARAM(0, 444), PARAM(0, 444), PARAM(0, 445), PARAM(0, 445),
        PARAM(0, 445), PARAM(0, 445), PARAM(0, 445), PARAM(0, 445), PARAM(1, 445), PARAM(1, 445),
        PARAM(1, 445), PARAM(1, 445), PARAM(1, 445), PARAM(1, 445), PARAM(1, 445), PARAM(1, 445),
        PARAM(1, 445), PARAM(1, 445),
    // 159 kSetupPortNameSlotOut
    ELEMENT(0x30000028, 159, 16, 2, 20),
        PARAM(0, 446), PARAM(0, 446), PARAM(0, 446), PARAM(0, 446), PARAM(0, 447), PARAM(0, 447),
        PARAM(0, 447), PARAM(0, 447), PARAM(0, 447), PARAM(0, 447), PARAM(1, 447), PARAM(1, 447),
        PARAM(1, 447), PARAM(1, 447), PARAM(1, 447), PARAM(1, 447), PARAM(1, 447), PARAM(1, 447),
        PARAM(1, 447), PARAM(1, 447),
    // 160 kSetupPortNameOmniOut
    ELEMENT(0x30000028, 160, 4, 2, 20),
        PARAM(0, 448), PARAM(0, 448), PARAM(0, 448), PARAM(0, 448), PARAM(0, 449), PARAM(0, 449),
        PARAM(0, 449), PARAM(0, 449), PARAM(0, 449), PARAM(0, 449), PARAM(1, 449), PARAM(1, 449),
        PARAM(1, 449), PARAM(1, 449), PARAM(1, 449), PARAM(1, 449), PARAM(1, 449), PARAM(1, 449),
        PARAM(1, 449), PARAM(1, 449),
    // 161 kSetupPortNameD2TrOut
    ELEMENT(0x30000028, 161, 2, 2, 20),
        PARAM(0, 450), PARAM(0, 450), PARAM(0, 450), PARAM(0, 450), PARAM(0, 451), PARAM(0, 451),
        PARAM(0, 451), PARAM(0, 451), PARAM(0, 451), PARAM(0, 451), PARAM(1, 451), PARAM(1, 451),
        PARAM(1, 451), PARAM(1, 451), PARAM(1, 451), PARAM(1, 451), PARAM(1, 451), PARAM(1, 451),
        PARAM(1, 451), PARAM(1, 451),
    // 162 kSetupDIOParam
    ELEMENT(0x3000003D, 162, 1, 18, 70),
        PARAM(0, 452), PARAM(0, 453), PARAM(0, 453), PARAM(0, 453), PARAM(1, 454), PARAM(1, 454),
        PARAM(1, 454), PARAM(1, 455), PARAM(2, 455), PARAM(2, 455), PARAM(2, 456), PARAM(2, 456),
        PARAM(3, 456), PARAM(3, 456), PARAM(3, 456), PARAM(3, 456), PARAM(4, 457), PARAM(4, 457),
        PARAM(4, 457), PARAM(4, 457), PARAM(5, 457), PARAM(5, 457), PARAM(5, 458), PARAM(5, 458),
        PARAM(6, 458), PARAM(6, 458), PARAM(6, 458), PARAM(6, 458), PARAM(7, 458), PARAM(7, 458),
        PARAM(7, 458), PARAM(7, 458), PARAM(8, 458), PARAM(8, 458), PARAM(8, 458), PARAM(9, 458),
        PARAM(9, 458), PARAM(9, 458), PARAM(9, 458), PARAM(10, 458), PARAM(10, 458), PARAM(10, 458),
        PARAM(10, 458), PARAM(11, 458), PARAM(11, 458), PARAM(11, 458), PARAM(11, 459), PARAM(12, 459),
        PARAM(12, 459), PARAM(12, 459), PARAM(12, 459), PARAM(13, 459), PARAM(13, 459), PARAM(13, 459),
        PARAM(13, 459), PARAM(14, 459), PARAM(14, 459), PARAM(14, 459), PARAM(14, 459), PARAM(15, 459),
        PARAM(15, 459), PARAM(15, 459), PARAM(15, 459), PARAM(16, 459), PARAM(16, 459), PARAM(16, 459),
        PARAM(16, 459), PARAM(17, 459), PARAM(17, 459), PARAM(17, 459),
    // 163 kSetupDIODitherSlot
    ELEMENT(0x3000002D, 163, 2, 1, 8),
        PARAM(0, 460), PARAM(0, 460), PARAM(0, 460), PARAM(0, 460), PARAM(0, 460), PARAM(0, 460),
        PARAM(0, 460), PARAM(0, 460),
    // 164 kSetupDIODitherD2Tr
    ELEMENT(0x3000002D, 164, 1, 1, 3),
        PARAM(0, 461), PARAM(0, 461), PARAM(0, 461),
    // 165 kSetupDIOCascade
    ELEMENT(0x3000006D, 165, 1, 11, 47),
        PARAM(0, 462), PARAM(0, 462), PARAM(0, 462), PARAM(0, 462), PARAM(0, 462), PARAM(1, 462),
        PARAM(1, 462), PARAM(1, 462), PARAM(1, 463), PARAM(2, 463), PARAM(2, 463), PARAM(2, 463),
        PARAM(2, 463), PARAM(3, 463), PARAM(3, 463), PARAM(3, 463), PARAM(3, 463), PARAM(3, 463),
        PARAM(4, 463), PARAM(4, 463), PARAM(4, 464), PARAM(4, 465), PARAM(5, 466), PARAM(5, 466),
        PARAM(5, 466), PARAM(5, 466), PARAM(6, 466), PARAM(6, 466), PARAM(6, 466), PARAM(6, 466),
        PARAM(7, 467), PARAM(7, 467), PARAM(7, 467), PARAM(7, 467), PARAM(7, 467), PARAM(8, 467),
        PARAM(8, 467), PARAM(8, 467), PARAM(8, 467), PARAM(9, 467), PARAM(9, 467), PARAM(9, 467),
        PARAM(9, 468), PARAM(10, 469), PARAM(10, 470), PARAM(10, 471), PARAM(10, 472),
    // 166 kSetupDIOTASCAM
    ELEMENT(0x3000002C, 166, 1, 1, 1),
        PARAM(0, 473),
    // 167 kSoloSafeInput
    ELEMENT(0x3000002C, 167, 40, 1, 1),
        PARAM(0, 474),
    // 168 kSoloSafeBus
    ELEMENT(0x3000002C, 168, 8, 1, 1),
        PARAM(0, 475),
    // 169 kSoloSafeAUX
    ELEMENT(0x3000002C, 169, 8, 1, 1),
        PARAM(0, 476),
    // 170 kSoloSafeMatrix
    ELEMENT(0x3000002C, 170, 0, 1, 1),
        PARAM(0, 477),
    // 171 kSoloSafeStereo
    ELEMENT(0x3000002C, 171, 1, 1, 1),
        PARAM(0, 478),
    // 172 kSetupSolo
    ELEMENT(0x3000007D, 172, 1, 7, 7),
        PARAM(0, 479), PARAM(1, 480), PARAM(2, 481), PARAM(3, 482), PARAM(4, 483), PARAM(5, 484),
        PARAM(6, 485),
    // 173 kSetupSoloChOn
    ELEMENT(0x3000003D, 173, 40, 2, 2),
        PARAM(0, 486), PARAM(1, 487),
    // 174 kSetupSoloMasterOn
    ELEMENT(0x3000003D, 174, 16, 2, 2),
        PARAM(0, 488), PARAM(1, 489),
    // 175 kSetupSurrMonitor
    ELEMENT(0x3000003D, 175, 0, 49, 50),
        PARAM(0, 490), PARAM(0, 491), PARAM(1, 491), PARAM(2, 491), PARAM(3, 491), PARAM(4, 491),
        PARAM(5, 491), PARAM(6, 491), PARAM(7, 491), PARAM(8, 491), PARAM(9, 491), PARAM(10, 491),
        PARAM(11, 491), PARAM(12, 492), PARAM(13, 493), PARAM(14, 494), PARAM(15, 495), PARAM(16, 495),
        PARAM(17, 496), PARAM(18, 497), PARAM(19, 498), PARAM(20, 499), PARAM(21, 501), PARAM(22, 502),
        PARAM(23, 503), PARAM(24, 504), PARAM(25, 505), PARAM(26, 506), PARAM(27, 507), PARAM(28, 508),
        PARAM(29, 491), PARAM(30, 491), PARAM(31, 491), PARAM(32, 491), PARAM(33, 491), PARAM(34, 491),
        PARAM(35, 491), PARAM(36, 491), PARAM(37, 491), PARAM(38, 491), PARAM(39, 491), PARAM(40, 491),
        PARAM(41, 491), PARAM(42, 491), PARAM(43, 491), PARAM(44, 491), PARAM(45, 509), PARAM(46, 509),
        PARAM(47, 510), PARAM(48, 511),
    // 176 kSetupSurrMoniAssign
    ELEMENT(0x3000003D, 176, 0, 2, 2),
        PARAM(0, 512), PARAM(1, 512),
    // 177 kSetupSurrMoniBus
    ELEMENT(0x3000003D, 177, 0, 6, 6),
        PARAM(0, 513), PARAM(1, 514), PARAM(2, 515), PARAM(3, 516), PARAM(4, 517), PARAM(5, 518),
    // 178 kSetupSurrMonitorPatch
    ELEMENT(0x3000002D, 178, 0, 33, 33),
        PARAM(0, 519), PARAM(1, 519), PARAM(2, 519), PARAM(3, 519), PARAM(4, 519), PARAM(5, 519),
        PARAM(6, 519), PARAM(7, 519), PARAM(8, 520), PARAM(9, 521), PARAM(10, 521), PARAM(11, 521),
        PARAM(12, 521), PARAM(13, 521), PARAM(14, 521), PARAM(15, 521), PARAM(16, 521), PARAM(17, 522),
        PARAM(18, 522), PARAM(19, 522), PARAM(20, 522), PARAM(21, 522), PARAM(22, 522), PARAM(23, 522),
        PARAM(24, 522), PARAM(25, 522), PARAM(26, 522), PARAM(27, 522), PARAM(28, 522), PARAM(29, 522),
        PARAM(30, 522), PARAM(31, 522), PARAM(32, 522),
    // 179 kMuteSafeInput
    ELEMENT(0x3000002C, 179, 40, 1, 1),
        PARAM(0, 523),
    // 180 kMuteSafeBus
    ELEMENT(0x3000002C, 180, 8, 1, 1),
        PARAM(0, 524),
    // 181 kMuteSafeAUX
    ELEMENT(0x3000002C, 181, 8, 1, 1),
        PARAM(0, 525),
    // 182 kMuteSafeMatrix
    ELEMENT(0x3000002C, 182, 0, 1, 1),
        PARAM(0, 526),
    // 183 kMuteSafeStereo
    ELEMENT(0x3000002C, 183, 1, 1, 1),
        PARAM(0, 527),
    // 184 kSetupAutomixSetup
    ELEMENT(0x3400007A, 184, 0, 21, 26),
        PARAM(0, 528), PARAM(0, 529), PARAM(1, 530), PARAM(2, 531), PARAM(3, 532), PARAM(4, 533),
        PARAM(4, 534), PARAM(5, 535), PARAM(6, 536), PARAM(7, 537), PARAM(8, 538), PARAM(8, 539),
        PARAM(9, 540), PARAM(10, 541), PARAM(11, 542), PARAM(12, 543), PARAM(12, 544), PARAM(13, 545),
        PARAM(14, 546), PARAM(15, 547), PARAM(16, 548), PARAM(16, 549), PARAM(17, 550), PARAM(18, 551),
        PARAM(19, 552), PARAM(20, 553),
    // 185 kAutomixEditInput
    ELEMENT(0x30000028, 185, 0, 1, 1),
        PARAM(0, 554),
    // 186 kAutomixEditBus
    ELEMENT(0x30000028, 186, 0, 1, 1),
        PARAM(0, 555),
    // 187 kAutomixEditAUX
    ELEMENT(0x30000028, 187, 0, 1, 1),
        PARAM(0, 556),
    // 188 kAutomixEditMatrix
    ELEMENT(0x30000028, 188, 0, 1, 1),
        PARAM(0, 557),
    // 189 kAutomixEditStereo
    ELEMENT(0x30000028, 189, 0, 1, 1),
        PARAM(0, 558),
    // 190 kAutomixEditEffect
    ELEMENT(0x30000028, 190, 0, 1, 1),
        PARAM(0, 559),
    // 191 kAutomixEditPlugIn
    ELEMENT(0x30000028, 191, 0, 1, 1),
        PARAM(0, 560),
    // 192 kAutomixEditRemote
    ELEMENT(0x30000028, 192, 0, 1, 1),
        PARAM(0, 561),
    // 193 kAutomixEditParameter
    ELEMENT(0x30000028, 193, 0, 21, 56),
        PARAM(0, 562), PARAM(0, 563), PARAM(0, 564), PARAM(1, 565), PARAM(1, 566), PARAM(1, 567),
        PARAM(2, 568), PARAM(2, 585), PARAM(3, 585), PARAM(3, 585), PARAM(3, 585), PARAM(4, 585),
        PARAM(4, 585), PARAM(4, 585), PARAM(5, 585), PARAM(5, 585), PARAM(6, 585), PARAM(6, 585),
        PARAM(6, 585), PARAM(7, 586), PARAM(7, 586), PARAM(7, 586), PARAM(8, 586), PARAM(8, 586),
        PARAM(9, 586), PARAM(9, 586), PARAM(9, 586), PARAM(10, 586), PARAM(10, 586), PARAM(10, 586),
        PARAM(11, 586), PARAM(11, 587), PARAM(12, 587), PARAM(12, 587), PARAM(12, 587), PARAM(13, 588),
        PARAM(13, 588), PARAM(13, 588), PARAM(14, 588), PARAM(14, 589), PARAM(15, 590), PARAM(15, 591),
        PARAM(15, 592), PARAM(16, 593), PARAM(16, 594), PARAM(16, 595), PARAM(17, 596), PARAM(17, 597),
        PARAM(18, 598), PARAM(18, 598), PARAM(18, 598), PARAM(19, 598), PARAM(19, 598), PARAM(19, 598),
        PARAM(20, 598), PARAM(20, 598),
    // 194 kAutomixEdit
    ELEMENT(0x30000028, 194, 0, 12, 14),
        PARAM(0, 599), PARAM(0, 600), PARAM(1, 601), PARAM(2, 602), PARAM(3, 603), PARAM(3, 604),
        PARAM(4, 605), PARAM(5, 606), PARAM(6, 607), PARAM(7, 608), PARAM(7, 609), PARAM(8, 610),
        PARAM(9, 611), PARAM(10, 612),
    // 195 kAutomixSafeInput
    ELEMENT(0x30000028, 195, 0, 1, 1),
        PARAM(0, 613),
    // 196 kAutomixSafeBus
    ELEMENT(0x30000028, 196, 0, 1, 1),
        PARAM(0, 614),
    // 197 kAutomixSafeAUX
    ELEMENT(0x30000028, 197, 0, 1, 1),
        PARAM(0, 615),
    // 198 kAutomixSafeMatrix
    ELEMENT(0x30000028, 198, 0, 1, 1),
        PARAM(0, 616),
    // 199 kAutomixSafeStereo
    ELEMENT(0x30000028, 199, 0, 1, 1),
        PARAM(0, 617),
    // 200 kAutomixSafeEffect
    ELEMENT(0x30000028, 200, 0, 1, 1),
        PARAM(0, 618),
    // 201 kAutomixSafePlugIn
    ELEMENT(0x30000028, 201, 0, 1, 1),
        PARAM(0, 619),
    // 202 kAutomixSafeRemote
    ELEMENT(0x30000028, 202, 0, 1, 1),
        PARAM(0, 620),
    // 203 kSetupNameAutoCopy
    ELEMENT(0x30000038, 203, 1, 4, 4),
        PARAM(0, 623), PARAM(0, 623), PARAM(1, 623), PARAM(2, 623),
    // 204 kSetupToHostSerial
    ELEMENT(0x30000028, 204, 1, 1, 1),
        PARAM(0, 621),
    // 205 kSetupMIDIRx
    ELEMENT(0x30000828, 205, 1, 3, 3),
        PARAM(0, 622), PARAM(1, 624), PARAM(2, 625),
    // 206 kSetupMIDITx
    ELEMENT(0x30000828, 206, 1, 3, 3),
        PARAM(0, 626), PARAM(1, 627), PARAM(2, 628),
    // 207 kSetupMIDIThruPort
    ELEMENT(0x30000828, 207, 2, 2, 2),
        PARAM(0, 629), PARAM(1, 630),
    // 208 kSetupProToolsPort
    ELEMENT(0x30000828, 208, 1, 2, 2),
        PARAM(0, 631), PARAM(1, 632),
    // 209 kSetupHalveroPort
    ELEMENT(0x30000828, 209, 1, 3, 3),
        PARAM(0, 633), PARAM(1, 634), PARAM(2, 635),
    // 210 kSetupTimeReference
    ELEMENT(0x3400086A, 210, 1, 5, 5),
        PARAM(0, 636), PARAM(0, 637), PARAM(1, 638), PARAM(2, 639), PARAM(3, 640),
    // 211 kSetupTimeSignature
    ELEMENT(0x34000028, 211, 56, 2, 2),
        PARAM(0, 641), PARAM(1, 642),
    // 212 kSetupMIDITxEnable
    ELEMENT(0x30000828, 212, 1, 7, 7),
        PARAM(0, 643), PARAM(1, 644), PARAM(2, 645), PARAM(3, 646), PARAM(4, 647), PARAM(5, 648),
        PARAM(6, 649),
    // 213 kSetupMIDIRxEnable
    ELEMENT(0x30000828, 213, 1, 6, 6),
        PARAM(0, 650), PARAM(1, 651), PARAM(2, 652), PARAM(3, 653), PARAM(4, 654), PARAM(5, 655),
    // 214 kSetupMIDIOmniEnable
    ELEMENT(0x30000828, 214, 1, 6, 6),
        PARAM(0, 656), PARAM(1, 657), PARAM(2, 658), PARAM(3, 659), PARAM(4, 660), PARAM(5, 661),
    // 215 kSetupMIDIEchoEnable
    ELEMENT(0x30000828, 215, 1, 6, 6),
        PARAM(0, 662), PARAM(1, 663), PARAM(2, 664), PARAM(3, 665), PARAM(4, 666), PARAM(5, 667),
    // 216 kSetupMIDIControl
    ELEMENT(0x30000828, 216, 1, 1, 1),
        PARAM(0, 668),
    // 217 kSetupPGMChangeTable
    ELEMENT(0x30000828, 217, 128, 1, 1),
        PARAM(0, 669),
    // 218 kSetupCntrlChangeTable
    ELEMENT(0x30000828, 218, 114, 16, 48),
        PARAM(0, 670), PARAM(0, 670), PARAM(0, 670), PARAM(1, 670), PARAM(1, 670), PARAM(1, 670),
        PARAM(2, 670), PARAM(2, 670), PARAM(2, 670), PARAM(3, 670), PARAM(3, 670), PARAM(3, 670),
        PARAM(4, 670), PARAM(4, 670), PARAM(4, 670), PARAM(5, 670), PARAM(5, 670), PARAM(5, 670),
        PARAM(6, 670), PARAM(6, 670), PARAM(6, 670), PARAM(7, 670), PARAM(7, 670), PARAM(7, 670),
        PARAM(8, 670), PARAM(8, 670), PARAM(8, 670), PARAM(9, 670), PARAM(9, 670), PARAM(9, 670),
        PARAM(10, 671), PARAM(10, 671), PARAM(10, 671), PARAM(11, 672), PARAM(11, 672), PARAM(11, 672),
        PARAM(12, 673), PARAM(12, 673), PARAM(12, 673), PARAM(13, 674), PARAM(13, 674), PARAM(13, 674),
        PARAM(14, 675), PARAM(14, 675), PARAM(14, 675), PARAM(15, 676), PARAM(15, 676), PARAM(15, 676),
    // 219 kSetupSurrBusAssign
    ELEMENT(0x3000002D, 219, 8, 3, 3),
        PARAM(0, 677), PARAM(1, 678), PARAM(2, 679),
    // 220 kSetupGPIInFunc
    ELEMENT(0x3000006C, 220, 0, 2, 2),
        PARAM(0, 333), PARAM(1, 334),
    // 221 kSetupMIDISetup
    ELEMENT(0x3000002C, 221, 1, 1, 1),
        PARAM(0, 680),
    // 222 kUserAssignableLayer
    ELEMENT(0x3000003E, 222, 4, 1, 16),
        PARAM(0, 681), PARAM(0, 681), PARAM(0, 681), PARAM(0, 681), PARAM(0, 681), PARAM(0, 681),
        PARAM(0, 681), PARAM(0, 681), PARAM(0, 681), PARAM(0, 681), PARAM(0, 681), PARAM(0, 681),
        PARAM(0, 681), PARAM(0, 681), PARAM(0, 681), PARAM(0, 681),
    // 223 kSetupUserAssignLayer
    ELEMENT(0x3000003E, 223, 1, 1, 1),
        PARAM(0, 682),
    // 224 kSetupMIDICasLink
    ELEMENT(0x30000028, 224, 1, 2, 2),
        PARAM(0, 683), PARAM(1, 684),
    // 225 kSetupSurrLRtoSTOut
    ELEMENT(0x3000003D, 225, 1, 1, 1),
        PARAM(0, 685),
    // 226 kOutPortAttLevel
    ELEMENT(0x3000002D, 226, 34, 1, 1),
        PARAM(0, 686),
    // 227 kGlobalRecallSafeIn
    ELEMENT(0x3000002C, 227, 40, 1, 1),
        PARAM(0, 17),
    // 228 kGlobalRecallSafeBus
    ELEMENT(0x3000002C, 228, 8, 1, 1),
        PARAM(0, 17),
    // 229 kGlobalRecallSafeAUX
    ELEMENT(0x3000002C, 229, 8, 1, 1),
        PARAM(0, 17),
    // 230 kGlobalRecallSafeMatrix
    ELEMENT(0x3000002C, 230, 0, 1, 1),
        PARAM(0, 17),
    // 231 kGlobalRecallSafeStereo
    ELEMENT(0x3000002C, 231, 1, 1, 1),
        PARAM(0, 17),
    // 232 kGlobalRecallSafeEffect
    ELEMENT(0x3000002C, 232, 1, 1, 1),
        PARAM(0, 17),
    // 233 kGlobalRecallSafeGEQ
    ELEMENT(0x3000002C, 233, 0, 1, 1),
        PARAM(0, 17),
    // 234 kGlobalRecallSafeEnable
    ELEMENT(0x3000002C, 234, 1, 2, 3),
        PARAM(0, 24), PARAM(0, 25), PARAM(1, 26),
    // 235 kGlobalInputFadeTime
    ELEMENT(0x3000003D, 235, 40, 1, 1),
        PARAM(0, 687),
    // 236 kGlobalBusFadeTime
    ELEMENT(0x3000003D, 236, 8, 1, 1),
        PARAM(0, 687),
    // 237 kGlobalAUXFadeTime
    ELEMENT(0x3000003D, 237, 8, 1, 1),
        PARAM(0, 687),
    // 238 kGlobalMatrixFadeTime
    ELEMENT(0x3000003D, 238, 0, 1, 1),
        PARAM(0, 687),
    // 239 kGlobalStereoFadeTime
    ELEMENT(0x3000003D, 239, 2, 1, 1),
        PARAM(0, 687),
    // 240 kGlobalInGroupFadeTime
    ELEMENT(0x3000003D, 240, 0, 1, 1),
        PARAM(0, 687),
    // 241 kGlobalOutGroupFadeTime
    ELEMENT(0x3000003D, 241, 0, 1, 1),
        PARAM(0, 687),
    // 242 kAutomixEditInputGroup
    ELEMENT(0x30000028, 242, 0, 1, 1),
        PARAM(0, 688),
    // 243 kAutomixEditOutputGroup
    ELEMENT(0x30000028, 243, 0, 1, 1),
        PARAM(0, 688),
    // 244 kAutomixSafeInputGroup
    ELEMENT(0x30000028, 244, 0, 1, 1),
        PARAM(0, 689),
    // 245 kAutomixSafeOutputGroup
    ELEMENT(0x30000028, 245, 0, 1, 1),
        PARAM(0, 689),
    // 246 kSetupGroupSoloChOn
    ELEMENT(0x3000003C, 246, 0, 1, 1),
        PARAM(0, 690),
    // 247 kSetupGroupSoloMasterOn
    ELEMENT(0x3000003C, 247, 0, 2, 2),
        PARAM(0, 488), PARAM(1, 489),
    // 248 kGlobalRecallSafeRemote
    ELEMENT(0x3000002C, 248, 0, 1, 1),
        PARAM(0, 17),
    // 249 kGlobalRecallSafePlugIn
    ELEMENT(0x3000002C, 249, 0, 1, 1),
        PARAM(0, 17),
    // 250 kGlobalRecallSafeMirt816
    ELEMENT(0x3000002C, 250, 0, 1, 1),
        PARAM(0, 17),
    // 251 kGlobalRecallSafeInMasterFader
    ELEMENT(0x3000002C, 251, 0, 1, 1),
        PARAM(0, 17),
    // 252 kGlobalRecallSafeInMasterMute
    ELEMENT(0x3000002C, 252, 0, 1, 1),
        PARAM(0, 17),
    // 253 kGlobalRecallSafeOutMasterFader
    ELEMENT(0x3000002C, 253, 0, 1, 1),
        PARAM(0, 17),
    // 254 kGlobalRecallSafeOutMasterMute
    ELEMENT(0x3000002C, 254, 0, 1, 1),
        PARAM(0, 17),
    // 255 kSetupCheckSum
    ELEMENT(0x30000020, 255, 1, 1, 1),
        PARAM(0, 691),
    // 256 kBackupLCD
    ELEMENT(0x40000058, 256, 1, 6, 6),
        PARAM(0, 692), PARAM(1, 693), PARAM(2, 694), PARAM(3, 695), PARAM(4, 696), PARAM(5, 697),
    // 257 kBackupLCDPage
    ELEMENT(0x40000058, 257, 32, 1, 1),
        PARAM(0, 698),
    // 258 kBackupLCDCursorPos
    ELEMENT(0x40000018, 258, 512, 1, 1),
        PARAM(0, 699),
    // 259 kBackupGEQCursorPos
    ELEMENT(0x40000008, 259, 0, 1, 1),
        PARAM(0, 700),
    // 260 kBackupEffectCursorPos
    ELEMENT(0x40000008, 260, 4, 1, 1),
        PARAM(0, 701),
    // 261 kBackupPluginCursorPos
    ELEMENT(0x40000008, 261, 1, 1, 1),
        PARAM(0, 702),
    // 262 kBackupLCDHistory
    ELEMENT(0x40000008, 262, 8, 2, 2),
        PARAM(0, 703), PARAM(1, 704),
    // 263 kBackupSurrLCDPage
    ELEMENT(0x40000008, 263, 1, 1, 1),
        PARAM(0, 705),
    // 264 kBackupKeySelect
    ELEMENT(0x4400007A, 264, 1, 9, 42),
        PARAM(0, 706), PARAM(0, 707), PARAM(0, 708), PARAM(0, 709), PARAM(0, 710), PARAM(1, 711),
        PARAM(1, 712), PARAM(1, 713), PARAM(1, 714), PARAM(1, 715), PARAM(2, 716), PARAM(2, 717),
        PARAM(2, 718), PARAM(2, 719), PARAM(3, 720), PARAM(3, 721), PARAM(3, 722), PARAM(3, 723),
        PARAM(3, 724), PARAM(4, 725), PARAM(4, 726), PARAM(4, 727), PARAM(4, 728), PARAM(4, 729),
        PARAM(5, 730), PARAM(5, 731), PARAM(5, 731), PARAM(5, 731), PARAM(6, 731), PARAM(6, 732),
        PARAM(6, 732), PARAM(6, 732), PARAM(6, 732), PARAM(7, 733), PARAM(7, 734), PARAM(7, 735),
        PARAM(7, 736), PARAM(7, 737), PARAM(8, 738), PARAM(8, 738), PARAM(8, 738), PARAM(8, 738),
    // 265 kBackupMemoryScene
    ELEMENT(0x4400007C, 265, 1, 6, 6),
        PARAM(0, 739), PARAM(1, 740), PARAM(2, 500), PARAM(3, 500), PARAM(4, 741), PARAM(5, 742),
    // 266 kBackupMemoryInPatch
    ELEMENT(0x40000018, 266, 1, 6, 6),
        PARAM(0, 743), PARAM(1, 744), PARAM(2, 745), PARAM(3, 746), PARAM(4, 747), PARAM(5, 748),
    // 267 kBackupMemoryOutPatch
    ELEMENT(0x40000018, 267, 1, 6, 6),
        PARAM(0, 749), PARAM(1, 750), PARAM(2, 751), PARAM(3, 752), PARAM(4, 753), PARAM(5, 754),
    // 268 kBackupMemoryChLibrary
    ELEMENT(0x44000018, 268, 1, 6, 6),
        PARAM(0, 756), PARAM(1, 757), PARAM(2, 758), PARAM(3, 759), PARAM(4, 760), PARAM(5, 761),
    // 269 kBackupMemoryEQLibrary
    ELEMENT(0x44000018, 269, 1, 6, 6),
        PARAM(0, 762), PARAM(1, 763), PARAM(2, 765), PARAM(3, 766), PARAM(4, 767), PARAM(5, 768),
    // 270 kBackupMemoryGtLibrary
    ELEMENT(0x44000018, 270, 1, 6, 6),
        PARAM(0, 769), PARAM(1, 770), PARAM(2, 771), PARAM(3, 772), PARAM(4, 773), PARAM(5, 774),
    // 271 kBackupMemoryCoLibrary
    ELEMENT(0x44000018, 271, 1, 6, 6),
        PARAM(0, 775), PARAM(1, 776), PARAM(2, 777), PARAM(3, 778), PARAM(4, 779), PARAM(5, 780),
    // 272 kBackupMemoryEfLibrary
    ELEMENT(0x44000018, 272, 4, 6, 6),
        PARAM(0, 781), PARAM(1, 782), PARAM(2, 783), PARAM(3, 784), PARAM(4, 785), PARAM(5, 786),
    // 273 kBackupMemoryGEQLibrary
    ELEMENT(0x44000018, 273, 1, 6, 6),
        PARAM(0, 787), PARAM(1, 788), PARAM(2, 789), PARAM(3, 790), PARAM(4, 791), PARAM(5, 792),
    // 274 kBackupMemoryB2SLibrary
    ELEMENT(0x40000018, 274, 1, 6, 6),
        PARAM(0, 793), PARAM(1, 794), PARAM(2, 795), PARAM(3, 796), PARAM(4, 797), PARAM(5, 798),
    // 275 kBackupMemoryMonLibrary
    ELEMENT(0x40000018, 275, 1, 6, 6),
        PARAM(0, 799), PARAM(1, 800), PARAM(2, 801), PARAM(3, 802), PARAM(4, 803), PARAM(5, 804),
    // 276 kBackupMonitor
    ELEMENT(0x4000003D, 276, 1, 10, 24),
        PARAM(0, 805), PARAM(0, 806), PARAM(0, 807), PARAM(1, 807), PARAM(1, 808), PARAM(2, 809),
        PARAM(2, 808), PARAM(2, 809), PARAM(3, 810), PARAM(3, 811), PARAM(4, 812), PARAM(4, 812),
        PARAM(5, 813), PARAM(5, 814), PARAM(5, 815), PARAM(6, 816), PARAM(6, 817), PARAM(7, 818),
        PARAM(7, 819), PARAM(7, 820), PARAM(8, 821), PARAM(8, 822), PARAM(9, 823), PARAM(9, 823),
    // 277 kBackupOscAsignAUX
    ELEMENT(0x4000003D, 277, 8, 1, 1),
        PARAM(0, 824),
    // 278 kBackupOscAsignMatrix
    ELEMENT(0x4000003D, 278, 0, 1, 1),
        PARAM(0, 825),
    // 279 kBackupOscAsignBus
    ELEMENT(0x4000003D, 279, 8, 1, 1),
        PARAM(0, 826),
    // 280 kBackupOscAsignStereo
    ELEMENT(0x4000003D, 280, 2, 1, 1),
        PARAM(0, 827),
    // 281 kBackupOscSetting
    ELEMENT(0x4000003D, 281, 1, 3, 3),
        PARAM(0, 828), PARAM(1, 829), PARAM(2, 830),
    // 282 kBackupAutomix
    ELEMENT(0x40000048, 282, 0, 2, 2),
        PARAM(0, 831), PARAM(1, 832),
    // 283 kBackupCascade
    ELEMENT(0x40000049, 283, 1, 3, 3),
        PARAM(0, 833), PARAM(1, 834), PARAM(2, 835),
    // 284 kBackupFadCalibFlag
    ELEMENT(0x40000000, 284, 1, 1, 1),
        PARAM(0, 836),
    // 285 kBackupFadCalibFdRank
    ELEMENT(0x40000000, 285, 16, 1, 1),
        PARAM(0, 837),
    // 286 kBackupDIOSlot
    ELEMENT(0x40000208, 286, 2, 12, 68),
        PARAM(0, 838), PARAM(0, 838), PARAM(0, 838), PARAM(0, 838), PARAM(0, 838), PARAM(0, 838),
        PARAM(1, 838), PARAM(1, 838), PARAM(1, 838), PARAM(1, 838), PARAM(1, 838), PARAM(1, 838),
        PARAM(2, 838), PARAM(2, 838), PARAM(2, 838), PARAM(2, 838), PARAM(2, 838), PARAM(3, 838),
        PARAM(3, 838), PARAM(3, 838), PARAM(3, 838), PARAM(3, 838), PARAM(3, 838), PARAM(4, 838),
        PARAM(4, 838), PARAM(4, 838), PARAM(4, 838), PARAM(4, 838), PARAM(4, 838), PARAM(5, 838),
        PARAM(5, 838), PARAM(5, 838), PARAM(5, 838), PARAM(5, 838), PARAM(6, 838), PARAM(6, 838),
        PARAM(6, 838), PARAM(6, 838), PARAM(6, 838), PARAM(6, 838), PARAM(7, 838), PARAM(7, 838),
        PARAM(7, 838), PARAM(7, 839), PARAM(7, 839), PARAM(7, 839), PARAM(8, 839), PARAM(8, 839),
        PARAM(8, 839), PARAM(8, 839), PARAM(8, 839), PARAM(9, 839), PARAM(9, 839), PARAM(9, 839),
        PARAM(9, 839), PARAM(9, 839), PARAM(9, 839), PARAM(10, 839), PARAM(10, 839), PARAM(10, 839),
        PARAM(10, 839), PARAM(10, 839), PARAM(10, 839), PARAM(11, 839), PARAM(11, 839), PARAM(11, 839),
        PARAM(11, 839), PARAM(11, 839),
    // 287 kBackupIntClock
    ELEMENT(0x40000008, 287, 4, 1, 1),
        PARAM(0, 840),
    // 288 kBackupWCIn
    ELEMENT(0x40000008, 288, 1, 1, 1),
        PARAM(0, 841),
    // 289 kBackupCascadeIn
    ELEMENT(0x40000008, 289, 1, 1, 1),
        PARAM(0, 842),
    // 290 kBackupD2TrIn
    ELEMENT(0x40000018, 290, 1, 9, 9),
        PARAM(0, 843), PARAM(1, 843), PARAM(2, 843), PARAM(3, 843), PARAM(4, 843), PARAM(5, 843),
        PARAM(6, 844), PARAM(7, 844), PARAM(8, 844),
    // 291 kBackupCurrentFs
    ELEMENT(0x40000038, 291, 1, 2, 2),
        PARAM(0, 845), PARAM(1, 846),
    // 292 kBackupBLUKCategory
    ELEMENT(0x40000008, 292, 1, 5, 20),
        PARAM(0, 847), PARAM(0, 847), PARAM(0, 847), PARAM(0, 847), PARAM(1, 847), PARAM(1, 847),
        PARAM(1, 847), PARAM(1, 847), PARAM(2, 847), PARAM(2, 847), PARAM(2, 847), PARAM(2, 847),
        PARAM(3, 847), PARAM(3, 847), PARAM(3, 847), PARAM(3, 847), PARAM(4, 847), PARAM(4, 847),
        PARAM(4, 847), PARAM(4, 847),
    // 293 kBackupTrackArm
    ELEMENT(0x40000118, 293, 2, 1, 32),
        PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848),
        PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848),
        PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848),
        PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848),
        PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848), PARAM(0, 848),
        PARAM(0, 848), PARAM(0, 848),
    // 294 kBackupMachine
    ELEMENT(0x40000118, 294, 4, 10, 29),
        PARAM(0, 849), PARAM(0, 849), PARAM(0, 849), PARAM(1, 849), PARAM(1, 849), PARAM(1, 849),
        PARAM(2, 849), PARAM(2, 849), PARAM(2, 849), PARAM(3, 849), PARAM(3, 849), PARAM(3, 849),
        PARAM(4, 849), PARAM(4, 849), PARAM(4, 849), PARAM(5, 849), PARAM(5, 849), PARAM(5, 849),
        PARAM(6, 849), PARAM(6, 849), PARAM(6, 849), PARAM(7, 849), PARAM(7, 849), PARAM(7, 849),
        PARAM(8, 849), PARAM(8, 849), PARAM(8, 849), PARAM(9, 849), PARAM(9, 849),
    // 295 kBackupTrackMaster
    ELEMENT(0x40000118, 295, 1, 1, 1),
        PARAM(0, 850),
    // 296 kBackupLocateMaster
    ELEMENT(0x40000118, 296, 1, 1, 1),
        PARAM(0, 851),
    // 297 kHuiChannel
    ELEMENT(0xA0000038, 297, 24, 12, 16),
        PARAM(0, 852), PARAM(0, 853), PARAM(1, 854), PARAM(2, 855), PARAM(3, 856), PARAM(3, 857),
        PARAM(4, 858), PARAM(5, 859), PARAM(6, 860), PARAM(6, 861), PARAM(7, 861), PARAM(8, 861),
        PARAM(9, 861), PARAM(9, 862), PARAM(10, 863), PARAM(11, 864),
    // 298 kHuiPanel
    ELEMENT(0xA0000018, 298, 1, 120, 120),
        PARAM(0, 865), PARAM(1, 865), PARAM(2, 865), PARAM(3, 865), PARAM(4, 865), PARAM(5, 865),
        PARAM(6, 865), PARAM(7, 865), PARAM(8, 865), PARAM(9, 865), PARAM(10, 865), PARAM(11, 865),
        PARAM(12, 865), PARAM(13, 865), PARAM(14, 865), PARAM(15, 865), PARAM(16, 865), PARAM(17, 865),
        PARAM(18, 865), PARAM(19, 865), PARAM(20, 865), PARAM(21, 865), PARAM(22, 865), PARAM(23, 865),
        PARAM(24, 865), PARAM(25, 865), PARAM(26, 865), PARAM(27, 865), PARAM(28, 865), PARAM(29, 865),
        PARAM(30, 865), PARAM(31, 865), PARAM(32, 865), PARAM(33, 865), PARAM(34, 865), PARAM(35, 865),
        PARAM(36, 865), PARAM(37, 865), PARAM(38, 865), PARAM(39, 865), PARAM(40, 865), PARAM(41, 865),
        PARAM(42, 865), PARAM(43, 865), PARAM(44, 865), PARAM(45, 865), PARAM(46, 865), PARAM(47, 865),
        PARAM(48, 865), PARAM(49, 865), PARAM(50, 865), PARAM(51, 865), PARAM(52, 865), PARAM(53, 865),
        PARAM(54, 865), PARAM(55, 865), PARAM(56, 865), PARAM(57, 865), PARAM(58, 865), PARAM(59, 865),
        PARAM(60, 865), PARAM(61, 865), PARAM(62, 865), PARAM(63, 865), PARAM(64, 865), PARAM(65, 865),
        PARAM(66, 865), PARAM(67, 865), PARAM(68, 865), PARAM(69, 865), PARAM(70, 865), PARAM(71, 865),
        PARAM(72, 865), PARAM(73, 865), PARAM(74, 865), PARAM(75, 865), PARAM(76, 865), PARAM(77, 865),
        PARAM(78, 865), PARAM(79, 865), PARAM(80, 865), PARAM(81, 865), PARAM(82, 865), PARAM(83, 865),
        PARAM(84, 865), PARAM(85, 865), PARAM(86, 865), PARAM(87, 865), PARAM(88, 865), PARAM(89, 865),
        PARAM(90, 865), PARAM(91, 865), PARAM(92, 865), PARAM(93, 865), PARAM(94, 865), PARAM(95, 865),
        PARAM(96, 865), PARAM(97, 865), PARAM(98, 865), PARAM(99, 865), PARAM(100, 865), PARAM(101, 865),
        PARAM(102, 865), PARAM(103, 865), PARAM(104, 865), PARAM(105, 865), PARAM(106, 865), PARAM(107, 865),
        PARAM(108, 865), PARAM(109, 865), PARAM(110, 865), PARAM(111, 865), PARAM(112, 865), PARAM(113, 865),
        PARAM(114, 865), PARAM(115, 865), PARAM(116, 865), PARAM(117, 865), PARAM(118, 865), PARAM(119, 865),
    // 299 kHuiDisplay
    ELEMENT(0xA0000018, 299, 1, 4, 96),
        PARAM(0, 866), PARAM(0, 866), PARAM(0, 866), PARAM(0, 866), PARAM(0, 867), PARAM(0, 867),
        PARAM(0, 867), PARAM(0, 867), PARAM(0, 867), PARAM(0, 867), PARAM(0, 867), PARAM(0, 867),
        PARAM(0, 867), PARAM(0, 867), PARAM(0, 867), PARAM(0, 867), PARAM(0, 867), PARAM(0, 867),
        PARAM(0, 867), PARAM(0, 867), PARAM(0, 867), PARAM(0, 867), PARAM(0, 867), PARAM(0, 867),
        PARAM(1, 867), PARAM(1, 867), PARAM(1, 867), PARAM(1, 867), PARAM(1, 867), PARAM(1, 867),
        PARAM(1, 867), PARAM(1, 867), PARAM(1, 867), PARAM(1, 867), PARAM(1, 867), PARAM(1, 867),
        PARAM(1, 867), PARAM(1, 867), PARAM(1, 867), PARAM(1, 867), PARAM(1, 867), PARAM(1, 867),
        PARAM(1, 867), PARAM(1, 867), PARAM(1, 867), PARAM(1, 867), PARAM(1, 867), PARAM(1, 867),
        PARAM(2, 867), PARAM(2, 867), PARAM(2, 867), PARAM(2, 867), PARAM(2, 867), PARAM(2, 867),
        PARAM(2, 867), PARAM(2, 867), PARAM(2, 867), PARAM(2, 867), PARAM(2, 867), PARAM(2, 867),
        PARAM(2, 867), PARAM(2, 867), PARAM(2, 867), PARAM(2, 867), PARAM(2, 867), PARAM(2, 867),
        PARAM(2, 867), PARAM(2, 867), PARAM(2, 867), PARAM(2, 867), PARAM(2, 867), PARAM(2, 867),
        PARAM(3, 867), PARAM(3, 867), PARAM(3, 867), PARAM(3, 867), PARAM(3, 867), PARAM(3, 867),
        PARAM(3, 867), PARAM(3, 867), PARAM(3, 867), PARAM(3, 867), PARAM(3, 867), PARAM(3, 867),
        PARAM(3, 868), PARAM(3, 868), PARAM(3, 868), PARAM(3, 868), PARAM(3, 869), PARAM(3, 869),
        PARAM(3, 869), PARAM(3, 869), PARAM(3, 869), PARAM(3, 869), PARAM(3, 869), PARAM(3, 869),
    // 300 kBackupEffect (the tempo base words 11-42 are 16-bit like the effect words they copy)
    ELEMENT(0x40000039, 300, 4, 11, 45),
        PARAM(0, 870), PARAM(0, 870), PARAM(0, 870), PARAM(0, 870), PARAM(0, 755), PARAM(1, 871),
        PARAM(1, 871), PARAM(1, 871), PARAM(1, 871), PARAM(2, 871), PARAM(2, 870), PARAM(2, 872),
        PARAM(2, 872), PARAM(3, 872), PARAM(3, 872), PARAM(3, 872), PARAM(3, 872), PARAM(4, 872),
        PARAM(4, 872), PARAM(4, 872), PARAM(4, 872), PARAM(5, 872), PARAM(5, 872), PARAM(5, 872),
        PARAM(5, 872), PARAM(6, 872), PARAM(6, 872), PARAM(6, 872), PARAM(6, 872), PARAM(7, 872),
        PARAM(7, 872), PARAM(7, 872), PARAM(7, 872), PARAM(8, 872), PARAM(8, 872), PARAM(8, 872),
        PARAM(8, 872), PARAM(9, 872), PARAM(9, 872), PARAM(9, 872), PARAM(9, 872), PARAM(10, 872),
        PARAM(10, 872), PARAM(10, 872), PARAM(10, 870),
    // 301 kBackupEffectKnobLine
    ELEMENT(0x4400003D, 301, 4, 2, 2),
        PARAM(0, 873), PARAM(1, 873),
    // 302 kBackupJoyStick
    ELEMENT(0x40000018, 302, 1, 2, 2),
        PARAM(0, 874), PARAM(1, 875),
    // 303 kBackupSolo
    ELEMENT(0x40000071, 303, 1, 4, 4),
        PARAM(0, 876), PARAM(1, 877), PARAM(2, 878), PARAM(3, 879),
    // 304 kBackupInPatchTitle
    ELEMENT(0x40000008, 304, 1, 1, 16),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
    // 305 kBackupOutPatchTitle
    ELEMENT(0x40000008, 305, 1, 1, 16),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
    // 306 kBackupChLibraryTitle
    ELEMENT(0x40000008, 306, 1, 1, 16),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
    // 307 kBackupEQLibraryTitle
    ELEMENT(0x40000008, 307, 1, 1, 16),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
    // 308 kBackupGtLibraryTitle
    ELEMENT(0x40000008, 308, 1, 1, 16),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
    // 309 kBackupCoLibraryTitle
    ELEMENT(0x40000008, 309, 1, 1, 16),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
    // 310 kBackupEfLibraryTitle
    ELEMENT(0x40000008, 310, 1, 1, 16),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
    // 311 kBackupGEQLibraryTitle
    ELEMENT(0x40000008, 311, 1, 1, 16),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
    // 312 kBackupB2SLibraryTitle
    ELEMENT(0x40000008, 312, 1, 1, 16),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
    // 313 kBackupMonLibraryTitle
    ELEMENT(0x40000008, 313, 1, 1, 16),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
        PARAM(0, 880), PARAM(0, 880), PARAM(0, 880), PARAM(0, 880),
    // 314 kBackupPanelPrefs
    ELEMENT(0x40000018, 314, 1, 2, 2),
        PARAM(0, 881), PARAM(0, 881),
    // 315 kAutomixScene
    ELEMENT(0x44000002, 315, 0, 1, 1),
        PARAM(0, 882),
    // 316 kAutomixInPatchLib
    ELEMENT(0x44000002, 316, 0, 1, 1),
        PARAM(0, 883),
    // 317 kAutomixOutPatchLib
    ELEMENT(0x44000002, 317, 0, 1, 1),
        PARAM(0, 884),
    // 318 kAutomixInputLib
    ELEMENT(0x44000002, 318, 0, 4, 4),
        PARAM(0, 885), PARAM(1, 885), PARAM(2, 885), PARAM(3, 885),
    // 319 kAutomixBusLib
    ELEMENT(0x44000002, 319, 0, 4, 4),
        PARAM(0, 885), PARAM(1, 885), PARAM(2, 885), PARAM(3, 885),
    // 320 kAutomixAUXLib
    ELEMENT(0x44000002, 320, 0, 4, 4),
        PARAM(0, 885), PARAM(1, 885), PARAM(2, 885), PARAM(3, 885),
    // 321 kAutomixMatrixLib
    ELEMENT(0x44000002, 321, 0, 4, 4),
        PARAM(0, 885), PARAM(1, 885), PARAM(2, 885), PARAM(3, 885),
    // 322 kAutomixStereoLib
    ELEMENT(0x44000002, 322, 0, 4, 4),
        PARAM(0, 885), PARAM(1, 885), PARAM(2, 885), PARAM(3, 885),
    // 323 kAutomixEffectLib
    ELEMENT(0x44000002, 323, 0, 1, 1),
        PARAM(0, 886),
    // 324 kAutomixGEQLib
    ELEMENT(0x44000002, 324, 0, 1, 1),
        PARAM(0, 887),
    // 325 kAutomixB2SLib
    ELEMENT(0x44000002, 325, 0, 1, 1),
        PARAM(0, 888),
    // 326 kAutomixMonLib
    ELEMENT(0x44000002, 326, 0, 1, 1),
        PARAM(0, 889),
    // 327 kOutPortTrimParam
    ELEMENT(0x44000008, 327, 1, 2, 2),
        PARAM(0, 890), PARAM(1, 891),
    // 328 kOutPortTrimLevel
    ELEMENT(0x44000009, 328, 34, 1, 1),
        PARAM(0, 686),
    // 329 kBackupSurroundFast
    ELEMENT(0x44000018, 329, 1, 1, 1),
        PARAM(0, 892),
    // 330 kBackupDimmBack
    ELEMENT(0x40000000, 330, 1, 1, 1),
        PARAM(0, 893),
    // 331 kEQBand
    ELEMENT(0x40000000, 331, 1, 1, 1),
        PARAM(0, 894),
    // 332 kSetupMachineDaw
    ELEMENT(0x30000000, 332, 1, 1, 1),
        PARAM(0, 895),
    // 333 kOperationLock
    ELEMENT(0x40000018, 333, 1, 3, 17),
        PARAM(0, 896), PARAM(0, 896), PARAM(0, 896), PARAM(0, 896), PARAM(0, 897), PARAM(0, 898),
        PARAM(1, 899), PARAM(1, 900), PARAM(1, 901), PARAM(1, 902), PARAM(1, 903), PARAM(1, 904),
        PARAM(2, 905), PARAM(2, 906), PARAM(2, 907), PARAM(2, 908), PARAM(2, 909),
    // 334 kBackupLCDGeneral
    ELEMENT(0x4000002C, 334, 1, 5, 6),
        PARAM(0, 910), PARAM(0, 911), PARAM(1, 912), PARAM(2, 913), PARAM(3, 914), PARAM(4, 915),
    // 335 kInputAutoStatus
    ELEMENT(0xA0000030, 335, 40, 1, 1),
        PARAM(0, 916),
    // 336 kBusAutoStatus
    ELEMENT(0xA0000030, 336, 8, 1, 1),
        PARAM(0, 916),
    // 337 kAUXAutoStatus
    ELEMENT(0xA0000030, 337, 8, 1, 1),
        PARAM(0, 916),
    // 338 kMatrixAutoStatus
    ELEMENT(0xA0000030, 338, 0, 1, 1),
        PARAM(0, 916),
    // 339 kStereoAutoStatus
    ELEMENT(0xA0000030, 339, 2, 1, 1),
        PARAM(0, 916),
    // 340 kRemoteAutoStatus
    ELEMENT(0xA0000030, 340, 1, 1, 24),
        PARAM(0, 917), PARAM(0, 917), PARAM(0, 917), PARAM(0, 917), PARAM(0, 917), PARAM(0, 917),
        PARAM(0, 917), PARAM(0, 917), PARAM(0, 917), PARAM(0, 917), PARAM(0, 917), PARAM(0, 917),
        PARAM(0, 917), PARAM(0, 917), PARAM(0, 917), PARAM(0, 917), PARAM(0, 917), PARAM(0, 917),
        PARAM(0, 917), PARAM(0, 917), PARAM(0, 917), PARAM(0, 917), PARAM(0, 917), PARAM(0, 917),
    // 341 kAutomixInfo
    ELEMENT(0xA0000038, 341, 0, 2, 4),
        PARAM(0, 918), PARAM(0, 918), PARAM(1, 918), PARAM(1, 918),
    // 342 kInGrpMasterAutoStatus
    ELEMENT(0xA0000030, 342, 0, 1, 1),
        PARAM(0, 916),
    // 343 kOutGrpMasterAutoStatus
    ELEMENT(0xA0000030, 343, 0, 1, 1),
        PARAM(0, 916),
    // 344 kEffectAddOnEnable
    ELEMENT(0x40000009, 344, 86, 1, 1),
        PARAM(0, 919),
    // 345 kInputChannelDSPOn
    ELEMENT(0x40000039, 345, 0, 1, 1),
        PARAM(0, 4),
    // 346 kBusChannelDSPOn
    ELEMENT(0x40000039, 346, 0, 1, 1),
        PARAM(0, 4),
    // 347 kAUXChannelDSPOn
    ELEMENT(0x40000039, 347, 0, 1, 1),
        PARAM(0, 4),
    // 348 kMatrixChannelDSPOn
    ELEMENT(0x40000039, 348, 0, 1, 1),
        PARAM(0, 4),
    // 349 kStereoChannelDSPOn
    ELEMENT(0x40000039, 349, 0, 1, 1),
        PARAM(0, 4),
    // 350 kGlobalPasteIn
    ELEMENT(0x40000008, 350, 0, 1, 1),
        PARAM(0, 920),
    // 351 kGlobalPasteBus
    ELEMENT(0x40000008, 351, 0, 1, 1),
        PARAM(0, 920),
    // 352 kGlobalPasteAUX
    ELEMENT(0x40000008, 352, 0, 1, 1),
        PARAM(0, 920),
    // 353 kGlobalPasteMatrix
    ELEMENT(0x40000008, 353, 0, 1, 1),
        PARAM(0, 920),
    // 354 kGlobalPasteStereo
    ELEMENT(0x40000008, 354, 0, 1, 1),
        PARAM(0, 920),
    // 355 kGlobalPasteEffect
    ELEMENT(0x40000008, 355, 0, 1, 1),
        PARAM(0, 920),
    // 356 kGlobalPasteGEQ
    ELEMENT(0x40000008, 356, 0, 1, 1),
        PARAM(0, 920),
    // 357 kGlobalPasteRemote
    ELEMENT(0x40000008, 357, 0, 1, 1),
        PARAM(0, 920),
    // 358 kGlobalPastePlugIn
    ELEMENT(0x40000008, 358, 0, 1, 1),
        PARAM(0, 920),
    // 359 kGlobalPasteMirt816
    ELEMENT(0x40000008, 359, 0, 1, 1),
        PARAM(0, 920),
    // 360 kGlobalPasteInMasterFader
    ELEMENT(0x40000008, 360, 0, 1, 1),
        PARAM(0, 920),
    // 361 kGlobalPasteInMasterMute
    ELEMENT(0x40000008, 361, 0, 1, 1),
        PARAM(0, 920),
    // 362 kGlobalPasteOutMasterFader
    ELEMENT(0x40000008, 362, 0, 1, 1),
        PARAM(0, 920),
    // 363 kGlobalPasteOutMasterMute
    ELEMENT(0x40000008, 363, 0, 1, 1),
        PARAM(0, 920),
    // 364 kGlobalPasteEnable
    ELEMENT(0x40000008, 364, 0, 2, 4),
        PARAM(0, 921), PARAM(0, 922), PARAM(1, 923), PARAM(1, 923),
    // 365 kCardFiler
    ELEMENT(0xA0000000, 365, 0, 1, 1),
        PARAM(0, 924),
    // 366 kTouchSenseSel
    ELEMENT(0xA0000000, 366, 0, 1, 1),
        PARAM(0, 925),
    // 367 kMeterInputRaw
    ELEMENT(0xA0000000, 367, 40, 4, 6),
        PARAM(0, 926), PARAM(0, 927), PARAM(1, 928), PARAM(2, 929), PARAM(2, 930), PARAM(3, 931),
    // 368 kMeterInput12P
    ELEMENT(0xA0000000, 368, 40, 4, 6),
        PARAM(0, 926), PARAM(0, 927), PARAM(1, 928), PARAM(2, 929), PARAM(2, 930), PARAM(3, 931),
    // 369 kMeterInput12H
    ELEMENT(0xA0000000, 369, 40, 4, 4),
        PARAM(0, 932), PARAM(1, 932), PARAM(2, 932), PARAM(3, 932),
    // 370 kMeterBusRaw
    ELEMENT(0xA0000000, 370, 8, 3, 4),
        PARAM(0, 933), PARAM(0, 934), PARAM(1, 935), PARAM(2, 936),
    // 371 kMeterBus12P
    ELEMENT(0xA0000000, 371, 8, 3, 4),
        PARAM(0, 933), PARAM(0, 934), PARAM(1, 935), PARAM(2, 936),
    // 372 kMeterBus12H
    ELEMENT(0xA0000000, 372, 8, 3, 3),
        PARAM(0, 937), PARAM(1, 937), PARAM(2, 937),
    // 373 kMeterAUXRaw
    ELEMENT(0xA0000000, 373, 8, 3, 4),
        PARAM(0, 933), PARAM(0, 934), PARAM(1, 935), PARAM(2, 936),
    // 374 kMeterAUX12P
    ELEMENT(0xA0000000, 374, 8, 3, 4),
        PARAM(0, 933), PARAM(0, 934), PARAM(1, 935), PARAM(2, 936),
    // 375 kMeterAUX12H
    ELEMENT(0xA0000000, 375, 8, 3, 3),
        PARAM(0, 937), PARAM(1, 937), PARAM(2, 937),
    // 376 kMeterMatrixRaw
    ELEMENT(0xA0000000, 376, 0, 3, 4),
        PARAM(0, 933), PARAM(0, 934), PARAM(1, 935), PARAM(2, 936),
    // 377 kMeterMatrix12P
    ELEMENT(0xA0000000, 377, 0, 3, 4),
        PARAM(0, 933), PARAM(0, 934), PARAM(1, 935), PARAM(2, 936),
    // 378 kMeterMatrix12H
    ELEMENT(0xA0000000, 378, 0, 3, 3),
        PARAM(0, 937), PARAM(1, 937), PARAM(2, 937),
    // 379 kMeterStereoRaw
    ELEMENT(0xA0000000, 379, 2, 3, 4),
        PARAM(0, 933), PARAM(0, 934), PARAM(1, 935), PARAM(2, 936),
    // 380 kMeterStereo12P
    ELEMENT(0xA0000000, 380, 2, 3, 4),
        PARAM(0, 933), PARAM(0, 934), PARAM(1, 935), PARAM(2, 936),
    // 381 kMeterStereo12H
    ELEMENT(0xA0000000, 381, 2, 3, 3),
        PARAM(0, 937), PARAM(1, 937), PARAM(2, 937),
    // 382 kMeterStereo32P
    ELEMENT(0xA0000000, 382, 2, 3, 4),
        PARAM(0, 933), PARAM(0, 934), PARAM(1, 935), PARAM(2, 936),
    // 383 kMeterStereo32H
    ELEMENT(0xA0000000, 383, 2, 3, 3),
        PARAM(0, 937), PARAM(1, 937), PARAM(2, 937),
    // 384 kMeterEffectRaw
    ELEMENT(0xA0000000, 384, 4, 3, 20),
        PARAM(0, 938), PARAM(0, 938), PARAM(0, 938), PARAM(0, 938), PARAM(0, 938), PARAM(0, 938),
        PARAM(0, 938), PARAM(1, 938), PARAM(1, 939), PARAM(1, 939), PARAM(1, 939), PARAM(1, 939),
        PARAM(1, 939), PARAM(1, 939), PARAM(2, 939), PARAM(2, 939), PARAM(2, 940), PARAM(2, 940),
        PARAM(2, 940), PARAM(2, 940),
    // 385 kMeterEffect12P
    ELEMENT(0xA0000000, 385, 4, 3, 20),
        PARAM(0, 938), PARAM(0, 938), PARAM(0, 938), PARAM(0, 938), PARAM(0, 938), PARAM(0, 938),
        PARAM(0, 938), PARAM(1, 938), PARAM(1, 939), PARAM(1, 939), PARAM(1, 939), PARAM(1, 939),
        PARAM(1, 939), PARAM(1, 939), PARAM(2, 939), PARAM(2, 939), PARAM(2, 940), PARAM(2, 940),
        PARAM(2, 940), PARAM(2, 940),
    // 386 kMeterEffect12H
    ELEMENT(0xA0000000, 386, 4, 2, 16),
        PARAM(0, 941), PARAM(0, 941), PARAM(0, 941), PARAM(0, 941), PARAM(0, 941), PARAM(0, 941),
        PARAM(0, 941), PARAM(0, 941), PARAM(1, 941), PARAM(1, 941), PARAM(1, 941), PARAM(1, 941),
        PARAM(1, 941), PARAM(1, 941), PARAM(1, 941), PARAM(1, 941),
    // 387 kMeterGEQRaw
    ELEMENT(0xA0000000, 387, 0, 2, 2),
        PARAM(0, 942), PARAM(1, 942),
    // 388 kMeterGEQ12P
    ELEMENT(0xA0000000, 388, 0, 2, 2),
        PARAM(0, 942), PARAM(1, 942),
    // 389 kMeterGEQ12H
    ELEMENT(0xA0000000, 389, 0, 2, 2),
        PARAM(0, 943), PARAM(1, 943),
    // 390 kMeterCRRaw
    ELEMENT(0xA0000000, 390, 2, 1, 1),
        PARAM(0, 944),
    // 391 kMeterCR32P
    ELEMENT(0xA0000000, 391, 2, 1, 1),
        PARAM(0, 944),
    // 392 kMeterCR32H
    ELEMENT(0xA0000000, 392, 2, 1, 1),
        PARAM(0, 944),
    // 393 kMeterMonitorRaw
    ELEMENT(0xA0000000, 393, 8, 1, 1),
        PARAM(0, 945),
    // 394 kMeterMonitor12P
    ELEMENT(0xA0000000, 394, 8, 1, 1),
        PARAM(0, 944),
    // 395 kMeterMonitor12H
    ELEMENT(0xA0000000, 395, 8, 1, 1),
        PARAM(0, 946),
    // 396 kMeterOscRaw
    ELEMENT(0xA0000000, 396, 1, 1, 1),
        PARAM(0, 947),
    // 397 kMeterOsc12P
    ELEMENT(0xA0000000, 397, 1, 1, 1),
        PARAM(0, 947),
    // 398 kMeterOsc12H
    ELEMENT(0xA0000000, 398, 1, 1, 1),
        PARAM(0, 948),
    // 399 kFaderTouchSens
    ELEMENT(0xA0000010, 399, 0, 1, 1),
        PARAM(0, 949),
    // 400 kDawOpPhase
    ELEMENT(0xA0000018, 400, 0, 1, 1),
        PARAM(0, 950),
    // 401 kDawOpInsert
    ELEMENT(0xA0000018, 401, 0, 1, 1),
        PARAM(0, 951),
    // 402 kDawOpDelay
    ELEMENT(0xA0000018, 402, 0, 1, 4),
        PARAM(0, 952), PARAM(0, 952), PARAM(0, 952), PARAM(0, 952),
    // 403 kDawOpRouting
    ELEMENT(0xA0000018, 403, 0, 1, 35),
        PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953),
        PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953),
        PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953),
        PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953),
        PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953),
        PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953), PARAM(0, 953),
    // 404 kDawOpGate
    ELEMENT(0xA0000018, 404, 0, 1, 6),
        PARAM(0, 954), PARAM(0, 954), PARAM(0, 954), PARAM(0, 954), PARAM(0, 954), PARAM(0, 954),
    // 405 kDawOpComp
    ELEMENT(0xA0000018, 405, 0, 1, 6),
        PARAM(0, 955), PARAM(0, 955), PARAM(0, 955), PARAM(0, 955), PARAM(0, 955), PARAM(0, 955),
    // 406 kDawOpAtt
    ELEMENT(0xA0000018, 406, 0, 1, 1),
        PARAM(0, 956),
    // 407 kDawOpAllEq
    ELEMENT(0xA0000018, 407, 0, 1, 1),
        PARAM(0, 957),
    // 408 kDawOpEq
    ELEMENT(0xA0000018, 408, 0, 4, 16),
        PARAM(0, 958), PARAM(0, 958), PARAM(0, 958), PARAM(0, 958), PARAM(0, 958), PARAM(0, 958),
        PARAM(1, 958), PARAM(1, 958), PARAM(1, 958), PARAM(1, 958), PARAM(1, 958), PARAM(2, 958),
        PARAM(2, 958), PARAM(2, 958), PARAM(2, 958), PARAM(2, 958),
    // 409 kDawOpSend
    ELEMENT(0xA0000018, 409, 0, 1, 3),
        PARAM(0, 959), PARAM(0, 959), PARAM(0, 959),
    // 410 kDawOpPanSurround
    ELEMENT(0xA0000018, 410, 0, 1, 7),
        PARAM(0, 960), PARAM(0, 960), PARAM(0, 960), PARAM(0, 960), PARAM(0, 960), PARAM(0, 960),
        PARAM(0, 960),
    // 411 kMCSPanner
    ELEMENT(0xA0000010, 411, 0, 1, 10),
        PARAM(0, 961), PARAM(0, 961), PARAM(0, 961), PARAM(0, 961), PARAM(0, 961), PARAM(0, 961),
        PARAM(0, 961), PARAM(0, 961), PARAM(0, 961), PARAM(0, 961),
    // 412 kMorraWindow
    ELEMENT(0xA0000030, 412, 0, 1, 12),
        PARAM(0, 962), PARAM(0, 962), PARAM(0, 962), PARAM(0, 962), PARAM(0, 962), PARAM(0, 962),
        PARAM(0, 962), PARAM(0, 962), PARAM(0, 962), PARAM(0, 962), PARAM(0, 962), PARAM(0, 962),
};

// The size is in bytes, as the array consists of quint8, and it includes the leading count word.
// With 413 records it comes to 4 + 413 * 12 = 4960 bytes plus 4 for each parameter entry in the
// table. Taking it from the array keeps it right after any edit, and extern again gives the
// constant external linkage so that other source files can use it.
extern const quint32 gElementDescDataSize = sizeof(gElementDescData);
// Stops the build when the table grows or shrinks without kElementDescDataBytes being changed as
// well: one PARAM more or less shifts the total by 4 bytes, a whole element by 12 plus 4 per
// parameter. Edits that keep the length pass unnoticed, such as a wrong record index, a parameter
// count that disagrees with its entries, or two swapped elements, so those have to be checked by
// hand. A new element also has to be added to the creation runs in ElemSeqTable.cpp, which have a
// compile-time check of their own.
static_assert(sizeof(gElementDescData) == kElementDescDataBytes, "element description table size");

#undef PARAM
#undef ELEMENT
#undef DESC_U16
#undef DESC_U32
