// Element descriptions of the device model, in element-number order: flags word, name id,
// channels, groups and parameter count, then per parameter its group number and the index of
// its record in gParamDesc. The bytes are big-endian, exactly as the memory engine reads them.
// The name id of an element is its element number.

#include "ElementDescTables.h"

#define DESC_U32(v) quint8(quint32(v) >> 24), quint8(quint32(v) >> 16), quint8(quint32(v) >> 8), quint8(v)
#define DESC_U16(v) quint8(quint32(v) >> 8), quint8(v)
#define ELEMENT(flags, nameId, channels, groups, params) \
    DESC_U32(flags), DESC_U16(nameId), DESC_U16(channels), DESC_U16(groups), DESC_U16(params)
#define PARAM(group, record) DESC_U16(group), DESC_U16(record)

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
        PARAM(0, 31), PARAM(1, 32), PARAM(2, 33), PARAM(3, 34), PARAM(4, 35), PARAM(5, 36),
        PARAM(6, 37),
    // 17 kScenePanLink
    ELEMENT(0x0000002C, 17, 1, 6, 6),
        PARAM(0, 38), PARAM(1, 39), PARAM(2, 40), PARAM(3, 41), PARAM(4, 42), PARAM(5, 43),
    // 18 kSceneDelayMode
    ELEMENT(0x0000002C, 18, 1, 1, 1),
        PARAM(0, 44),
    // 19 kSceneSurroundMode
    ELEMENT(0x0000003D, 19, 1, 1, 1),
        PARAM(0, 45),
    // 20 kSceneInputGroup
    ELEMENT(0x0400003C, 20, 1, 5, 25),
        PARAM(0, 46), PARAM(0, 47), PARAM(0, 48), PARAM(0, 49), PARAM(0, 50), PARAM(1, 51),
        PARAM(1, 52), PARAM(1, 53), PARAM(1, 54), PARAM(1, 55), PARAM(2, 56), PARAM(2, 57),
        PARAM(2, 58), PARAM(2, 59), PARAM(2, 60), PARAM(3, 61), PARAM(3, 62), PARAM(3, 63),
        PARAM(3, 64), PARAM(3, 65), PARAM(4, 66), PARAM(4, 67), PARAM(4, 68), PARAM(4, 69),
        PARAM(4, 70),
    // 21 kSceneOutputGroup
    ELEMENT(0x0400003C, 21, 1, 5, 17),
        PARAM(0, 71), PARAM(0, 72), PARAM(0, 73), PARAM(0, 74), PARAM(1, 75), PARAM(1, 76),
        PARAM(1, 77), PARAM(2, 78), PARAM(2, 79), PARAM(2, 80), PARAM(2, 81), PARAM(3, 82),
        PARAM(3, 83), PARAM(3, 84), PARAM(4, 85), PARAM(4, 86), PARAM(4, 87),
    // 22 kInputPhase
    ELEMENT(0x0000003D, 22, 40, 1, 1),
        PARAM(0, 88),
    // 23 kInputPair
    ELEMENT(0x0400003D, 23, 40, 2, 2),
        PARAM(0, 89), PARAM(0, 90),
    // 24 kInputInsert
    ELEMENT(0x0000002D, 24, 32, 3, 3),
        PARAM(0, 91), PARAM(1, 92), PARAM(2, 93),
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
        PARAM(0, 10), PARAM(0, 94),
    // 29 kInputGate
    ELEMENT(0x0000003D, 29, 32, 11, 11),
        PARAM(0, 95), PARAM(1, 97), PARAM(2, 98), PARAM(3, 99), PARAM(4, 100), PARAM(5, 101),
        PARAM(6, 102), PARAM(7, 103), PARAM(8, 104), PARAM(9, 105), PARAM(10, 106),
    // 30 kInputComp
    ELEMENT(0x0000003D, 30, 32, 10, 10),
        PARAM(0, 107), PARAM(1, 108), PARAM(2, 109), PARAM(3, 110), PARAM(4, 111), PARAM(5, 112),
        PARAM(6, 113), PARAM(7, 114), PARAM(8, 115), PARAM(9, 116),
    // 31 kInputEQ
    ELEMENT(0x0C00003F, 31, 40, 6, 16),
        PARAM(0, 117), PARAM(0, 118), PARAM(0, 119), PARAM(1, 120), PARAM(1, 121), PARAM(1, 122),
        PARAM(2, 123), PARAM(2, 124), PARAM(3, 125), PARAM(3, 126), PARAM(3, 127), PARAM(4, 128),
        PARAM(4, 129), PARAM(4, 130), PARAM(5, 131), PARAM(5, 132),
    // 32 kInputDelay
    ELEMENT(0x0000003D, 32, 32, 4, 4),
        PARAM(0, 133), PARAM(1, 134), PARAM(2, 135), PARAM(3, 136),
    // 33 kInputRouting
    ELEMENT(0x0000003D, 33, 40, 4, 11),
        PARAM(0, 137), PARAM(0, 138), PARAM(0, 139), PARAM(1, 140), PARAM(1, 141), PARAM(1, 142),
        PARAM(2, 143), PARAM(2, 144), PARAM(2, 145), PARAM(3, 146), PARAM(3, 147),
    // 34 kInputAUX
    ELEMENT(0x0C00003F, 34, 40, 24, 36),
        PARAM(0, 148), PARAM(0, 149), PARAM(1, 150), PARAM(2, 151), PARAM(2, 152), PARAM(3, 153),
        PARAM(4, 154), PARAM(4, 155), PARAM(5, 156), PARAM(6, 157), PARAM(6, 158), PARAM(7, 159),
        PARAM(8, 160), PARAM(8, 161), PARAM(9, 162), PARAM(10, 163), PARAM(10, 164), PARAM(11, 165),
        PARAM(12, 166), PARAM(12, 167), PARAM(13, 168), PARAM(14, 169), PARAM(14, 170), PARAM(15, 171),
        PARAM(16, 172), PARAM(16, 173), PARAM(17, 150), PARAM(18, 174), PARAM(18, 175), PARAM(19, 150),
        PARAM(20, 176), PARAM(20, 177), PARAM(21, 150), PARAM(22, 178), PARAM(22, 179), PARAM(23, 150),
    // 35 kInputAUXPan
    ELEMENT(0x0C00003F, 35, 40, 6, 6),
        PARAM(0, 180), PARAM(1, 181), PARAM(2, 182), PARAM(3, 183), PARAM(4, 184), PARAM(5, 185),
    // 36 kInputSurround
    ELEMENT(0x0C00003F, 36, 40, 10, 13),
        PARAM(0, 186), PARAM(0, 187), PARAM(1, 188), PARAM(2, 189), PARAM(3, 190), PARAM(3, 191),
        PARAM(4, 192), PARAM(5, 193), PARAM(6, 194), PARAM(6, 195), PARAM(7, 196), PARAM(8, 197),
        PARAM(9, 198),
    // 37 kInputGroup
    ELEMENT(0x0400003C, 37, 40, 5, 25),
        PARAM(0, 199), PARAM(0, 200), PARAM(0, 201), PARAM(0, 202), PARAM(0, 203), PARAM(1, 204),
        PARAM(1, 205), PARAM(1, 206), PARAM(1, 207), PARAM(1, 208), PARAM(2, 209), PARAM(2, 210),
        PARAM(2, 211), PARAM(2, 212), PARAM(2, 213), PARAM(3, 215), PARAM(3, 216), PARAM(3, 217),
        PARAM(3, 218), PARAM(3, 219), PARAM(4, 220), PARAM(4, 221), PARAM(4, 222), PARAM(4, 223),
        PARAM(4, 224),
    // 38 kBusPair
    ELEMENT(0x0400003D, 38, 8, 1, 1),
        PARAM(0, 225),
    // 39 kBusInsert
    ELEMENT(0x0000003D, 39, 8, 3, 3),
        PARAM(0, 226), PARAM(1, 227), PARAM(2, 228),
    // 40 kBusChannelOn
    ELEMENT(0x0C00003F, 40, 8, 1, 1),
        PARAM(0, 229),
    // 41 kBusBalance
    ELEMENT(0x0C00003F, 41, 8, 1, 1),
        PARAM(0, 230),
    // 42 kBusFader
    ELEMENT(0x0C00003F, 42, 8, 2, 2),
        PARAM(0, 231), PARAM(1, 231),
    // 43 kBusAttenuator
    ELEMENT(0x0000003D, 43, 8, 1, 2),
        PARAM(0, 232), PARAM(0, 233),
    // 44 kBusComp
    ELEMENT(0x0000003D, 44, 8, 10, 10),
        PARAM(0, 234), PARAM(1, 235), PARAM(2, 236), PARAM(3, 237), PARAM(4, 239), PARAM(5, 240),
        PARAM(6, 241), PARAM(7, 242), PARAM(8, 243), PARAM(9, 244),
    // 45 kBusEQ
    ELEMENT(0x0C00003F, 45, 8, 6, 16),
        PARAM(0, 245), PARAM(0, 246), PARAM(0, 247), PARAM(1, 248), PARAM(1, 249), PARAM(1, 250),
        PARAM(2, 251), PARAM(2, 252), PARAM(3, 253), PARAM(3, 254), PARAM(3, 255), PARAM(4, 256),
        PARAM(4, 258), PARAM(4, 259), PARAM(5, 260), PARAM(5, 261),
    // 46 kBusDelay
    ELEMENT(0x0000003D, 46, 8, 2, 2),
        PARAM(0, 262), PARAM(1, 263),
    // 47 kBusToMatrix
    ELEMENT(0x0C00003F, 47, 0, 8, 16),
        PARAM(0, 264), PARAM(0, 265), PARAM(1, 266), PARAM(1, 265), PARAM(2, 267), PARAM(2, 265),
        PARAM(3, 268), PARAM(3, 265), PARAM(4, 269), PARAM(4, 265), PARAM(5, 270), PARAM(5, 265),
        PARAM(6, 271), PARAM(6, 265), PARAM(7, 272), PARAM(7, 265),
    // 48 kBusToMatrixPan
    ELEMENT(0x0C00003F, 48, 0, 4, 4),
        PARAM(0, 273), PARAM(1, 274), PARAM(2, 275), PARAM(3, 276),
    // 49 kBusToStereo
    ELEMENT(0x0C00003F, 49, 8, 3, 3),
        PARAM(0, 277), PARAM(1, 278), PARAM(2, 279),
    // 50 kBusOutGroup
    ELEMENT(0x0400003C, 50, 8, 5, 17),
        PARAM(0, 280), PARAM(0, 282), PARAM(0, 283), PARAM(0, 284), PARAM(1, 285), PARAM(1, 286),
        PARAM(1, 287), PARAM(2, 288), PARAM(2, 289), PARAM(2, 290), PARAM(2, 291), PARAM(3, 292),
        PARAM(3, 293), PARAM(3, 294), PARAM(4, 295), PARAM(4, 296), PARAM(4, 297),
    // 51 kAUXPair
    ELEMENT(0x0400003D, 51, 8, 2, 2),
        PARAM(0, 298), PARAM(1, 299),
    // 52 kAUXInsert
    ELEMENT(0x0000002D, 52, 8, 3, 3),
        PARAM(0, 300), PARAM(1, 301), PARAM(2, 302),
    // 53 kAUXChannelOn
    ELEMENT(0x0C00003F, 53, 8, 1, 1),
        PARAM(0, 303),
    // 54 kAUXType
    ELEMENT(0x0400003D, 54, 8, 1, 1),
        PARAM(0, 304),
    // 55 kAUXBalance
    ELEMENT(0x0C00003F, 55, 8, 1, 1),
        PARAM(0, 305),
    // 56 kAUXFader
    ELEMENT(0x0C00003F, 56, 8, 2, 2),
        PARAM(0, 231), PARAM(1, 231),
    // 57 kAUXAttenuator
    ELEMENT(0x0000003D, 57, 8, 1, 2),
        PARAM(0, 306), PARAM(0, 307),
    // 58 kAUXComp
    ELEMENT(0x0000003D, 58, 8, 10, 10),
        PARAM(0, 308), PARAM(1, 309), PARAM(2, 310), PARAM(3, 311), PARAM(4, 312), PARAM(5, 313),
        PARAM(6, 314), PARAM(7, 315), PARAM(8, 316), PARAM(9, 317),
    // 59 kAUXEQ
    ELEMENT(0x0C00003F, 59, 8, 6, 16),
        PARAM(0, 318), PARAM(0, 319), PARAM(0, 320), PARAM(1, 321), PARAM(1, 322), PARAM(1, 323),
        PARAM(2, 324), PARAM(2, 325), PARAM(3, 326), PARAM(3, 327), PARAM(3, 328), PARAM(4, 329),
        PARAM(4, 330), PARAM(4, 331), PARAM(5, 332), PARAM(5, 333),
    // 60 kAUXDelay
    ELEMENT(0x0000002D, 60, 8, 2, 2),
        PARAM(0, 334), PARAM(1, 263),
    // 61 kAUXToMatrix
    ELEMENT(0x0C00003F, 61, 0, 8, 16),
        PARAM(0, 335), PARAM(0, 265), PARAM(1, 336), PARAM(1, 265), PARAM(2, 337), PARAM(2, 265),
        PARAM(3, 338), PARAM(3, 265), PARAM(4, 339), PARAM(4, 265), PARAM(5, 340), PARAM(5, 265),
        PARAM(6, 341), PARAM(6, 265), PARAM(7, 342), PARAM(7, 265),
    // 62 kAUXToMatrixPan
    ELEMENT(0x0C00003F, 62, 0, 4, 4),
        PARAM(0, 343), PARAM(1, 344), PARAM(2, 345), PARAM(3, 346),
    // 63 kAUXOutGroup
    ELEMENT(0x0400003C, 63, 8, 5, 17),
        PARAM(0, 347), PARAM(0, 348), PARAM(0, 349), PARAM(0, 350), PARAM(1, 351), PARAM(1, 352),
        PARAM(1, 353), PARAM(2, 354), PARAM(2, 355), PARAM(2, 356), PARAM(2, 357), PARAM(3, 358),
        PARAM(3, 359), PARAM(3, 360), PARAM(4, 361), PARAM(4, 362), PARAM(4, 297),
    // 64 kMatrixPair
    ELEMENT(0x0400003C, 64, 0, 1, 1),
        PARAM(0, 363),
    // 65 kMatrixInsert
    ELEMENT(0x0000002D, 65, 0, 3, 3),
        PARAM(0, 364), PARAM(1, 365), PARAM(2, 366),
    // 66 kMatrixChannelOn
    ELEMENT(0x0C00003F, 66, 0, 1, 1),
        PARAM(0, 367),
    // 67 kMatrixBalance
    ELEMENT(0x0C00003F, 67, 0, 1, 1),
        PARAM(0, 368),
    // 68 kMatrixFader
    ELEMENT(0x0C00003F, 68, 0, 2, 2),
        PARAM(0, 231), PARAM(1, 231),
    // 69 kMatrixAttenuator
    ELEMENT(0x0000003D, 69, 0, 1, 2),
        PARAM(0, 369), PARAM(0, 370),
    // 70 kMatrixComp
    ELEMENT(0x0000003D, 70, 0, 10, 10),
        PARAM(0, 371), PARAM(1, 372), PARAM(2, 373), PARAM(3, 374), PARAM(4, 375), PARAM(5, 376),
        PARAM(6, 377), PARAM(7, 378), PARAM(8, 379), PARAM(9, 380),
    // 71 kMatrixEQ
    ELEMENT(0x0C00003F, 71, 0, 6, 16),
        PARAM(0, 381), PARAM(0, 382), PARAM(0, 383), PARAM(1, 384), PARAM(1, 385), PARAM(1, 386),
        PARAM(2, 387), PARAM(2, 388), PARAM(3, 389), PARAM(3, 390), PARAM(3, 391), PARAM(4, 392),
        PARAM(4, 393), PARAM(4, 394), PARAM(5, 395), PARAM(5, 396),
    // 72 kMatrixDelay
    ELEMENT(0x0000003D, 72, 0, 2, 2),
        PARAM(0, 397), PARAM(1, 263),
    // 73 kMatrixOutGroup
    ELEMENT(0x0400003C, 73, 0, 5, 17),
        PARAM(0, 398), PARAM(0, 399), PARAM(0, 400), PARAM(0, 401), PARAM(1, 402), PARAM(1, 403),
        PARAM(1, 404), PARAM(2, 405), PARAM(2, 406), PARAM(2, 407), PARAM(2, 408), PARAM(3, 409),
        PARAM(3, 410), PARAM(3, 411), PARAM(4, 412), PARAM(4, 413), PARAM(4, 297),
    // 74 kStereoPair
    ELEMENT(0x0400003C, 74, 2, 1, 1),
        PARAM(0, 414),
    // 75 kStereoInsert
    ELEMENT(0x0000002D, 75, 2, 3, 3),
        PARAM(0, 415), PARAM(1, 416), PARAM(2, 417),
    // 76 kStereoChannelOn
    ELEMENT(0x0C00003F, 76, 2, 1, 1),
        PARAM(0, 418),
    // 77 kStereoBalance
    ELEMENT(0x0C00003F, 77, 2, 1, 1),
        PARAM(0, 419),
    // 78 kStereoFader
    ELEMENT(0x0C00003F, 78, 2, 2, 2),
        PARAM(0, 231), PARAM(1, 231),
    // 79 kStereoAttenuator
    ELEMENT(0x0000003D, 79, 2, 1, 2),
        PARAM(0, 232), PARAM(0, 420),
    // 80 kStereoComp
    ELEMENT(0x0000003D, 80, 2, 10, 10),
        PARAM(0, 421), PARAM(1, 422), PARAM(2, 423), PARAM(3, 424), PARAM(4, 425), PARAM(5, 426),
        PARAM(6, 427), PARAM(7, 428), PARAM(8, 429), PARAM(9, 116),
    // 81 kStereoEQ
    ELEMENT(0x0C00003F, 81, 2, 6, 16),
        PARAM(0, 430), PARAM(0, 431), PARAM(0, 432), PARAM(1, 120), PARAM(1, 433), PARAM(1, 434),
        PARAM(2, 435), PARAM(2, 120), PARAM(3, 436), PARAM(3, 437), PARAM(3, 120), PARAM(4, 438),
        PARAM(4, 439), PARAM(4, 120), PARAM(5, 440), PARAM(5, 441),
    // 82 kStereoDelay
    ELEMENT(0x0000003D, 82, 2, 2, 2),
        PARAM(0, 442), PARAM(1, 263),
    // 83 kStereoToMatrix
    ELEMENT(0x0C00002F, 83, 0, 8, 16),
        PARAM(0, 443), PARAM(0, 265), PARAM(1, 444), PARAM(1, 265), PARAM(2, 445), PARAM(2, 265),
        PARAM(3, 446), PARAM(3, 265), PARAM(4, 447), PARAM(4, 265), PARAM(5, 448), PARAM(5, 265),
        PARAM(6, 449), PARAM(6, 265), PARAM(7, 450), PARAM(7, 265),
    // 84 kStereoToMatrixPan
    ELEMENT(0x0C00003F, 84, 0, 4, 4),
        PARAM(0, 451), PARAM(1, 452), PARAM(2, 453), PARAM(3, 454),
    // 85 kStereoOutGroup
    ELEMENT(0x0400003C, 85, 2, 5, 17),
        PARAM(0, 455), PARAM(0, 456), PARAM(0, 457), PARAM(0, 458), PARAM(1, 459), PARAM(1, 460),
        PARAM(1, 461), PARAM(2, 462), PARAM(2, 463), PARAM(2, 464), PARAM(2, 465), PARAM(3, 466),
        PARAM(3, 467), PARAM(3, 468), PARAM(4, 469), PARAM(4, 470), PARAM(4, 297),
    // 86 kGEQ
    ELEMENT(0x0000003D, 86, 0, 37, 40),
        PARAM(0, 471), PARAM(0, 472), PARAM(1, 473), PARAM(2, 471), PARAM(3, 214), PARAM(4, 214),
        PARAM(5, 214), PARAM(6, 214), PARAM(7, 214), PARAM(8, 214), PARAM(9, 214), PARAM(10, 214),
        PARAM(11, 214), PARAM(12, 214), PARAM(12, 214), PARAM(13, 214), PARAM(14, 214), PARAM(15, 214),
        PARAM(16, 214), PARAM(17, 214), PARAM(18, 214), PARAM(19, 214), PARAM(20, 214), PARAM(21, 214),
        PARAM(22, 214), PARAM(23, 214), PARAM(24, 214), PARAM(24, 214), PARAM(25, 214), PARAM(26, 214),
        PARAM(27, 214), PARAM(28, 214), PARAM(29, 214), PARAM(30, 214), PARAM(31, 214), PARAM(32, 474),
        PARAM(33, 471), PARAM(34, 475), PARAM(35, 476), PARAM(36, 477),
    // 87 kEffect
    ELEMENT(0x0C00003F, 87, 4, 9, 55),
        PARAM(0, 478), PARAM(0, 479), PARAM(0, 480), PARAM(0, 481), PARAM(0, 482), PARAM(0, 483),
        PARAM(0, 484), PARAM(1, 485), PARAM(1, 486), PARAM(1, 487), PARAM(1, 488), PARAM(1, 489),
        PARAM(1, 490), PARAM(2, 491), PARAM(2, 492), PARAM(2, 493), PARAM(2, 494), PARAM(2, 494),
        PARAM(2, 494), PARAM(3, 494), PARAM(3, 494), PARAM(3, 494), PARAM(3, 494), PARAM(3, 494),
        PARAM(3, 494), PARAM(4, 494), PARAM(4, 494), PARAM(4, 494), PARAM(4, 494), PARAM(4, 494),
        PARAM(4, 494), PARAM(5, 494), PARAM(5, 494), PARAM(5, 494), PARAM(5, 494), PARAM(5, 494),
        PARAM(5, 494), PARAM(6, 494), PARAM(6, 494), PARAM(6, 494), PARAM(6, 494), PARAM(6, 494),
        PARAM(6, 494), PARAM(7, 494), PARAM(7, 494), PARAM(7, 494), PARAM(7, 494), PARAM(7, 494),
        PARAM(7, 495), PARAM(8, 496), PARAM(8, 494), PARAM(8, 497), PARAM(8, 498), PARAM(8, 499),
        PARAM(8, 501),
    // 88 kPlugin
    ELEMENT(0x0C0000BE, 88, 1, 7, 38),
        PARAM(0, 502), PARAM(0, 503), PARAM(0, 504), PARAM(0, 505), PARAM(0, 506), PARAM(0, 507),
        PARAM(1, 507), PARAM(1, 507), PARAM(1, 507), PARAM(1, 507), PARAM(1, 507), PARAM(2, 507),
        PARAM(2, 507), PARAM(2, 507), PARAM(2, 507), PARAM(2, 507), PARAM(2, 507), PARAM(3, 507),
        PARAM(3, 507), PARAM(3, 507), PARAM(3, 507), PARAM(3, 507), PARAM(4, 507), PARAM(4, 507),
        PARAM(4, 507), PARAM(4, 507), PARAM(4, 507), PARAM(4, 507), PARAM(5, 507), PARAM(5, 507),
        PARAM(5, 507), PARAM(5, 507), PARAM(5, 507), PARAM(6, 507), PARAM(6, 507), PARAM(6, 507),
        PARAM(6, 507), PARAM(6, 508),
    // 89 kMirt816
    ELEMENT(0x0000023C, 89, 0, 3, 17),
        PARAM(0, 509), PARAM(0, 510), PARAM(0, 510), PARAM(0, 510), PARAM(0, 510), PARAM(0, 510),
        PARAM(1, 510), PARAM(1, 510), PARAM(1, 510), PARAM(1, 511), PARAM(1, 511), PARAM(1, 511),
        PARAM(2, 511), PARAM(2, 511), PARAM(2, 511), PARAM(2, 511), PARAM(2, 511),
    // 90 kRemote
    ELEMENT(0x0C0000BE, 90, 1, 5, 74),
        PARAM(0, 512), PARAM(0, 512), PARAM(0, 512), PARAM(0, 512), PARAM(0, 512), PARAM(0, 512),
        PARAM(0, 512), PARAM(0, 512), PARAM(0, 512), PARAM(0, 512), PARAM(0, 512), PARAM(0, 512),
        PARAM(0, 512), PARAM(0, 512), PARAM(0, 512), PARAM(1, 512), PARAM(1, 512), PARAM(1, 512),
        PARAM(1, 512), PARAM(1, 512), PARAM(1, 512), PARAM(1, 512), PARAM(1, 512), PARAM(1, 512),
        PARAM(1, 513), PARAM(1, 514), PARAM(1, 515), PARAM(1, 516), PARAM(1, 517), PARAM(1, 518),
        PARAM(2, 519), PARAM(2, 520), PARAM(2, 521), PARAM(2, 522), PARAM(2, 523), PARAM(2, 524),
        PARAM(2, 525), PARAM(2, 526), PARAM(2, 527), PARAM(2, 528), PARAM(2, 529), PARAM(2, 530),
        PARAM(2, 531), PARAM(2, 532), PARAM(2, 533), PARAM(3, 534), PARAM(3, 535), PARAM(3, 536),
        PARAM(3, 537), PARAM(3, 538), PARAM(3, 539), PARAM(3, 540), PARAM(3, 541), PARAM(3, 542),
        PARAM(3, 543), PARAM(3, 544), PARAM(3, 545), PARAM(3, 546), PARAM(3, 547), PARAM(3, 548),
        PARAM(4, 549), PARAM(4, 550), PARAM(4, 551), PARAM(4, 552), PARAM(4, 553), PARAM(4, 554),
        PARAM(4, 555), PARAM(4, 556), PARAM(4, 557), PARAM(4, 558), PARAM(4, 559), PARAM(4, 560),
        PARAM(4, 561), PARAM(4, 562),
    // 91 kInFaderGrpMaster
    ELEMENT(0x0C00003F, 91, 0, 3, 3),
        PARAM(0, 563), PARAM(1, 564), PARAM(2, 565),
    // 92 kInMuteGrpMaster
    ELEMENT(0x0000003D, 92, 0, 1, 1),
        PARAM(0, 566),
    // 93 kOutFaderGrpMaster
    ELEMENT(0x0C00003F, 93, 0, 3, 3),
        PARAM(0, 567), PARAM(1, 568), PARAM(2, 565),
    // 94 kOutMuteGrpMaster
    ELEMENT(0x0000003D, 94, 0, 1, 1),
        PARAM(0, 566),
    // 95 kAuxSendPrePoint
    ELEMENT(0x0000003D, 95, 0, 1, 1),
        PARAM(0, 585),
    // 96 kSceneRecallSafeRemote
    ELEMENT(0x0000002C, 96, 0, 1, 1),
        PARAM(0, 586),
    // 97 kSceneRecallSafePlugIn
    ELEMENT(0x0000002C, 97, 0, 1, 1),
        PARAM(0, 587),
    // 98 kSceneRecallSafeMirt816
    ELEMENT(0x0000002C, 98, 0, 1, 1),
        PARAM(0, 588),
    // 99 kSceneRecallSafeInMasterFader
    ELEMENT(0x0000002C, 99, 0, 1, 1),
        PARAM(0, 589),
    // 100 kSceneRecallSafeInMasterMute
    ELEMENT(0x0000002C, 100, 0, 1, 1),
        PARAM(0, 590),
    // 101 kSceneRecallSafeOutMasterFader
    ELEMENT(0x0000002C, 101, 0, 1, 1),
        PARAM(0, 591),
    // 102 kSceneRecallSafeOutMasterMute
    ELEMENT(0x0000002C, 102, 0, 1, 1),
        PARAM(0, 592),
    // 103 kSceneReserved
    ELEMENT(0x00000000, 103, 140, 1, 1),
        PARAM(0, 593),
    // 104 kSceneCheckSum
    ELEMENT(0x00000000, 104, 1, 1, 1),
        PARAM(0, 257),
    // 105 kChannelInput
    ELEMENT(0x1000002D, 105, 40, 1, 1),
        PARAM(0, 594),
    // 106 kChannelInsertInput
    ELEMENT(0x1000002D, 106, 32, 1, 1),
        PARAM(0, 595),
    // 107 kEffectInput
    ELEMENT(0x1000002D, 107, 4, 1, 8),
        PARAM(0, 596), PARAM(0, 596), PARAM(0, 596), PARAM(0, 596), PARAM(0, 596), PARAM(0, 596),
        PARAM(0, 596), PARAM(0, 596),
    // 108 kInputChannelName
    ELEMENT(0x10000038, 108, 32, 2, 20),
        PARAM(0, 597), PARAM(0, 598), PARAM(0, 599), PARAM(0, 600), PARAM(0, 601), PARAM(0, 602),
        PARAM(0, 603), PARAM(0, 604), PARAM(0, 605), PARAM(0, 606), PARAM(1, 607), PARAM(1, 608),
        PARAM(1, 609), PARAM(1, 610), PARAM(1, 597), PARAM(1, 597), PARAM(1, 597), PARAM(1, 597),
        PARAM(1, 597), PARAM(1, 597),
    // 109 kSlotOutput
    ELEMENT(0x2000002D, 109, 2, 1, 16),
        PARAM(0, 611), PARAM(0, 611), PARAM(0, 611), PARAM(0, 611), PARAM(0, 611), PARAM(0, 611),
        PARAM(0, 611), PARAM(0, 611), PARAM(0, 611), PARAM(0, 611), PARAM(0, 611), PARAM(0, 611),
        PARAM(0, 611), PARAM(0, 611), PARAM(0, 611), PARAM(0, 611),
    // 110 kOmniOutput
    ELEMENT(0x2000002D, 110, 4, 1, 1),
        PARAM(0, 612),
    // 111 kBusInsertInput
    ELEMENT(0x2000002D, 111, 8, 1, 1),
        PARAM(0, 613),
    // 112 kAUXInsertInput
    ELEMENT(0x2000002D, 112, 8, 1, 1),
        PARAM(0, 614),
    // 113 kMatrixInsertInput
    ELEMENT(0x2000002D, 113, 0, 1, 1),
        PARAM(0, 615),
    // 114 kStereoInsertInput
    ELEMENT(0x2000002D, 114, 2, 1, 1),
        PARAM(0, 616),
    // 115 kDirectOut
    ELEMENT(0x2000002D, 115, 32, 1, 1),
        PARAM(0, 617),
    // 116 kDigital2trOut
    ELEMENT(0x2000002D, 116, 2, 1, 1),
        PARAM(0, 618),
    // 117 kStereoOut
    ELEMENT(0x2000002D, 117, 2, 1, 1),
        PARAM(0, 619),
    // 118 kGEQInsertion
    ELEMENT(0x2000002D, 118, 0, 1, 1),
        PARAM(0, 620),
    // 119 kBusModuleName
    ELEMENT(0x20000038, 119, 8, 2, 20),
        PARAM(0, 621), PARAM(0, 621), PARAM(0, 621), PARAM(0, 621), PARAM(0, 621), PARAM(0, 621),
        PARAM(0, 621), PARAM(0, 621), PARAM(0, 621), PARAM(0, 621), PARAM(1, 621), PARAM(1, 621),
        PARAM(1, 621), PARAM(1, 621), PARAM(1, 621), PARAM(1, 621), PARAM(1, 621), PARAM(1, 621),
        PARAM(1, 621), PARAM(1, 621),
    // 120 kAUXModuleName
    ELEMENT(0x20000038, 120, 8, 2, 20),
        PARAM(0, 622), PARAM(0, 622), PARAM(0, 622), PARAM(0, 622), PARAM(0, 622), PARAM(0, 622),
        PARAM(0, 622), PARAM(0, 622), PARAM(0, 622), PARAM(0, 622), PARAM(1, 622), PARAM(1, 622),
        PARAM(1, 622), PARAM(1, 622), PARAM(1, 622), PARAM(1, 622), PARAM(1, 622), PARAM(1, 622),
        PARAM(1, 622), PARAM(1, 622),
    // 121 kMatrixModuleName
    ELEMENT(0x20000038, 121, 0, 2, 20),
        PARAM(0, 624), PARAM(0, 624), PARAM(0, 624), PARAM(0, 624), PARAM(0, 624), PARAM(0, 624),
        PARAM(0, 624), PARAM(0, 624), PARAM(0, 624), PARAM(0, 624), PARAM(1, 624), PARAM(1, 624),
        PARAM(1, 624), PARAM(1, 624), PARAM(1, 624), PARAM(1, 624), PARAM(1, 624), PARAM(1, 624),
        PARAM(1, 624), PARAM(1, 624),
    // 122 kStereoOutModuleName
    ELEMENT(0x20000038, 122, 1, 2, 20),
        PARAM(0, 625), PARAM(0, 625), PARAM(0, 625), PARAM(0, 625), PARAM(0, 625), PARAM(0, 625),
        PARAM(0, 625), PARAM(0, 625), PARAM(0, 625), PARAM(0, 625), PARAM(1, 625), PARAM(1, 625),
        PARAM(1, 625), PARAM(1, 625), PARAM(1, 625), PARAM(1, 625), PARAM(1, 625), PARAM(1, 625),
        PARAM(1, 625), PARAM(1, 625),
    // 123 kBusCascadeInput
    ELEMENT(0x1000002D, 123, 8, 1, 1),
        PARAM(0, 626),
    // 124 kAUXCascadeInput
    ELEMENT(0x1000002D, 124, 8, 1, 1),
        PARAM(0, 626),
    // 125 kStereoCascadeInput
    ELEMENT(0x1000002D, 125, 2, 1, 1),
        PARAM(0, 626),
    // 126 kSoloCascadeInput
    ELEMENT(0x1000002D, 126, 2, 1, 1),
        PARAM(0, 626),
    // 127 kStereoInChannelName
    ELEMENT(0x10000038, 127, 4, 2, 20),
        PARAM(0, 597), PARAM(0, 597), PARAM(0, 597), PARAM(0, 597), PARAM(0, 597), PARAM(0, 597),
        PARAM(0, 597), PARAM(0, 597), PARAM(0, 597), PARAM(0, 597), PARAM(1, 597), PARAM(1, 597),
        PARAM(1, 597), PARAM(1, 597), PARAM(1, 597), PARAM(1, 597), PARAM(1, 597), PARAM(1, 597),
        PARAM(1, 597), PARAM(1, 597),
    // 128 kSetupPreference
    ELEMENT(0x3000007D, 128, 46, 1, 1),
        PARAM(0, 281),
    // 129 kSetupDelayFunc
    ELEMENT(0x3000002C, 129, 1, 3, 3),
        PARAM(0, 627), PARAM(1, 628), PARAM(2, 629),
    // 130 kSetupGPIFunc
    ELEMENT(0x3000006C, 130, 0, 2, 2),
        PARAM(0, 630), PARAM(1, 631),
    // 131 kSetupEncoderFunc
    ELEMENT(0x3000002C, 131, 0, 1, 1),
        PARAM(0, 632),
    // 132 kSetupUserDefine
    ELEMENT(0x30000078, 132, 8, 3, 48),
        PARAM(0, 633), PARAM(0, 634), PARAM(0, 635), PARAM(0, 636), PARAM(0, 637), PARAM(0, 638),
        PARAM(0, 639), PARAM(0, 640), PARAM(0, 641), PARAM(0, 642), PARAM(0, 643), PARAM(0, 644),
        PARAM(0, 645), PARAM(0, 646), PARAM(0, 647), PARAM(0, 648), PARAM(1, 649), PARAM(1, 650),
        PARAM(1, 651), PARAM(1, 652), PARAM(1, 653), PARAM(1, 654), PARAM(1, 655), PARAM(1, 656),
        PARAM(1, 657), PARAM(1, 658), PARAM(1, 659), PARAM(1, 660), PARAM(1, 661), PARAM(1, 642),
        PARAM(1, 662), PARAM(1, 663), PARAM(2, 664), PARAM(2, 664), PARAM(2, 664), PARAM(2, 664),
        PARAM(2, 664), PARAM(2, 664), PARAM(2, 664), PARAM(2, 664), PARAM(2, 664), PARAM(2, 664),
        PARAM(2, 664), PARAM(2, 664), PARAM(2, 664), PARAM(2, 664), PARAM(2, 664), PARAM(2, 664),
    // 133 kSetupUserDefineBank
    ELEMENT(0x3000006C, 133, 1, 1, 1),
        PARAM(2, 665),
    // 134 kSetupMirt816
    ELEMENT(0x3000023C, 134, 0, 3, 10),
        PARAM(0, 666), PARAM(0, 667), PARAM(0, 668), PARAM(0, 666), PARAM(1, 666), PARAM(1, 666),
        PARAM(1, 666), PARAM(2, 666), PARAM(2, 666), PARAM(2, 666),
    // 135 kSetupRemoteFunc
    ELEMENT(0x30000A2C, 135, 1, 1, 1),
        PARAM(0, 669),
    // 136 kSetupTalkback
    ELEMENT(0x3000003D, 136, 1, 3, 4),
        PARAM(0, 670), PARAM(0, 671), PARAM(1, 670), PARAM(2, 672),
    // 137 kSetupTalkbackSlot
    ELEMENT(0x3000003D, 137, 1, 1, 16),
        PARAM(0, 673), PARAM(0, 673), PARAM(0, 673), PARAM(0, 673), PARAM(0, 673), PARAM(0, 673),
        PARAM(0, 673), PARAM(0, 673), PARAM(0, 673), PARAM(0, 673), PARAM(0, 673), PARAM(0, 673),
        PARAM(0, 673), PARAM(0, 673), PARAM(0, 673), PARAM(0, 673),
    // 138 kSetupTalkbackOmni
    ELEMENT(0x3000003D, 138, 1, 1, 16),
        PARAM(0, 674), PARAM(0, 674), PARAM(0, 674), PARAM(0, 674), PARAM(0, 674), PARAM(0, 674),
        PARAM(0, 674), PARAM(0, 674), PARAM(0, 674), PARAM(0, 674), PARAM(0, 674), PARAM(0, 674),
        PARAM(0, 674), PARAM(0, 674), PARAM(0, 674), PARAM(0, 674),
    // 139 kSetupMeterSetup
    ELEMENT(0x3000007D, 139, 1, 9, 9),
        PARAM(0, 675), PARAM(1, 675), PARAM(2, 675), PARAM(3, 676), PARAM(4, 676), PARAM(5, 676),
        PARAM(6, 676), PARAM(7, 675), PARAM(8, 675),
    // 140 kSetupMachineControl
    ELEMENT(0x3000002C, 140, 1, 21, 61),
        PARAM(0, 677), PARAM(0, 677), PARAM(0, 677), PARAM(1, 677), PARAM(1, 677), PARAM(1, 677),
        PARAM(2, 677), PARAM(2, 677), PARAM(2, 677), PARAM(3, 677), PARAM(3, 677), PARAM(3, 677),
        PARAM(4, 677), PARAM(4, 677), PARAM(4, 677), PARAM(5, 677), PARAM(5, 677), PARAM(5, 677),
        PARAM(6, 677), PARAM(6, 677), PARAM(6, 677), PARAM(7, 677), PARAM(7, 677), PARAM(7, 677),
        PARAM(8, 677), PARAM(8, 677), PARAM(8, 677), PARAM(9, 677), PARAM(9, 677), PARAM(9, 677),
        PARAM(10, 677), PARAM(10, 677), PARAM(11, 677), PARAM(11, 677), PARAM(11, 677), PARAM(12, 677),
        PARAM(12, 677), PARAM(12, 677), PARAM(13, 677), PARAM(13, 677), PARAM(13, 677), PARAM(14, 677),
        PARAM(14, 677), PARAM(14, 677), PARAM(15, 677), PARAM(15, 677), PARAM(15, 677), PARAM(16, 678),
        PARAM(16, 678), PARAM(16, 678), PARAM(17, 678), PARAM(17, 678), PARAM(17, 678), PARAM(18, 678),
        PARAM(18, 678), PARAM(18, 678), PARAM(19, 678), PARAM(19, 678), PARAM(19, 677), PARAM(20, 677),
        PARAM(20, 677),
    // 141 kAutomixCopyBank
    ELEMENT(0x30000008, 141, 0, 33, 33),
        PARAM(0, 679), PARAM(1, 680), PARAM(2, 680), PARAM(3, 680), PARAM(4, 680), PARAM(5, 680),
        PARAM(6, 680), PARAM(7, 680), PARAM(8, 680), PARAM(9, 680), PARAM(10, 680), PARAM(11, 680),
        PARAM(12, 680), PARAM(13, 680), PARAM(14, 680), PARAM(15, 680), PARAM(16, 680), PARAM(17, 680),
        PARAM(18, 680), PARAM(19, 680), PARAM(20, 680), PARAM(21, 680), PARAM(22, 680), PARAM(23, 680),
        PARAM(24, 680), PARAM(25, 680), PARAM(26, 680), PARAM(27, 680), PARAM(28, 680), PARAM(29, 680),
        PARAM(30, 680), PARAM(31, 680), PARAM(32, 680),
    // 142 kAutomixEditBank
    ELEMENT(0x30000008, 142, 0, 17, 41),
        PARAM(0, 681), PARAM(0, 681), PARAM(0, 681), PARAM(1, 681), PARAM(1, 681), PARAM(2, 681),
        PARAM(2, 681), PARAM(2, 681), PARAM(3, 681), PARAM(3, 681), PARAM(4, 681), PARAM(4, 681),
        PARAM(4, 681), PARAM(5, 681), PARAM(5, 681), PARAM(6, 681), PARAM(6, 681), PARAM(7, 681),
        PARAM(7, 681), PARAM(7, 681), PARAM(8, 681), PARAM(8, 681), PARAM(9, 681), PARAM(9, 681),
        PARAM(9, 681), PARAM(10, 681), PARAM(10, 681), PARAM(11, 681), PARAM(11, 681), PARAM(12, 681),
        PARAM(12, 681), PARAM(12, 681), PARAM(13, 681), PARAM(13, 682), PARAM(14, 682), PARAM(14, 682),
        PARAM(14, 682), PARAM(15, 682), PARAM(15, 682), PARAM(16, 682), PARAM(16, 682),
    // 143 kSetupArmingGroup
    ELEMENT(0x3000003C, 143, 1, 1, 24),
        PARAM(0, 683), PARAM(0, 683), PARAM(0, 683), PARAM(0, 683), PARAM(0, 683), PARAM(0, 683),
        PARAM(0, 683), PARAM(0, 683), PARAM(0, 683), PARAM(0, 683), PARAM(0, 683), PARAM(0, 683),
        PARAM(0, 683), PARAM(0, 683), PARAM(0, 683), PARAM(0, 683), PARAM(0, 683), PARAM(0, 683),
        PARAM(0, 683), PARAM(0, 683), PARAM(0, 683), PARAM(0, 683), PARAM(0, 683), PARAM(0, 683),
    // 144 kSetupMachineConfig
    ELEMENT(0x30000938, 144, 1, 8, 8),
        PARAM(0, 684), PARAM(1, 684), PARAM(2, 684), PARAM(3, 685), PARAM(4, 685), PARAM(5, 684),
        PARAM(6, 684), PARAM(7, 685),
    // 145 kSetupTrackConfig
    ELEMENT(0x3000013C, 145, 24, 2, 2),
        PARAM(0, 686), PARAM(1, 686),
    // 146 kSetupMasterConfig
    ELEMENT(0x3000012C, 146, 24, 2, 2),
        PARAM(0, 687), PARAM(1, 687),
    // 147 kSetupPluginUDTPort
    ELEMENT(0x3000082C, 147, 1, 6, 6),
        PARAM(0, 688), PARAM(1, 688), PARAM(2, 688), PARAM(3, 689), PARAM(4, 689), PARAM(5, 688),
    // 148 kSetupPluginUDFTitle
    ELEMENT(0x30000028, 148, 0, 1, 16),
        PARAM(0, 690), PARAM(0, 690), PARAM(0, 690), PARAM(0, 690), PARAM(0, 690), PARAM(0, 690),
        PARAM(0, 690), PARAM(0, 690), PARAM(0, 690), PARAM(0, 690), PARAM(0, 690), PARAM(0, 690),
        PARAM(0, 690), PARAM(0, 690), PARAM(0, 690), PARAM(0, 690),
    // 149 kSetupPluginUDFKnob
    ELEMENT(0x30000028, 149, 0, 5, 35),
        PARAM(0, 691), PARAM(0, 691), PARAM(0, 691), PARAM(0, 691), PARAM(0, 691), PARAM(0, 691),
        PARAM(0, 691), PARAM(1, 691), PARAM(1, 691), PARAM(1, 691), PARAM(1, 691), PARAM(1, 691),
        PARAM(1, 691), PARAM(1, 691), PARAM(2, 691), PARAM(2, 691), PARAM(2, 692), PARAM(2, 692),
        PARAM(2, 692), PARAM(2, 692), PARAM(2, 692), PARAM(3, 692), PARAM(3, 692), PARAM(3, 692),
        PARAM(3, 692), PARAM(3, 692), PARAM(3, 692), PARAM(3, 692), PARAM(4, 692), PARAM(4, 692),
        PARAM(4, 692), PARAM(4, 692), PARAM(4, 692), PARAM(4, 692), PARAM(4, 692),
    // 150 kSetupRemote
    ELEMENT(0x3000083E, 150, 1, 9, 9),
        PARAM(0, 693), PARAM(1, 693), PARAM(2, 694), PARAM(3, 694), PARAM(4, 694), PARAM(5, 694),
        PARAM(6, 694), PARAM(7, 693), PARAM(8, 693),
    // 151 kSetupRemoteUDFBank
    ELEMENT(0x30000028, 151, 4, 2, 17),
        PARAM(0, 695), PARAM(0, 695), PARAM(0, 695), PARAM(0, 695), PARAM(0, 695), PARAM(0, 695),
        PARAM(0, 695), PARAM(0, 695), PARAM(0, 695), PARAM(1, 695), PARAM(1, 695), PARAM(1, 695),
        PARAM(1, 695), PARAM(1, 695), PARAM(1, 695), PARAM(1, 695), PARAM(1, 696),
    // 152 kSetupRemoteUDFBCName
    ELEMENT(0x30000028, 152, 64, 2, 20),
        PARAM(0, 697), PARAM(0, 697), PARAM(0, 697), PARAM(0, 697), PARAM(0, 697), PARAM(0, 697),
        PARAM(0, 697), PARAM(0, 697), PARAM(0, 697), PARAM(0, 697), PARAM(1, 697), PARAM(1, 697),
        PARAM(1, 697), PARAM(1, 697), PARAM(1, 697), PARAM(1, 697), PARAM(1, 697), PARAM(1, 697),
        PARAM(1, 697), PARAM(1, 697),
    // 153 kSetupRemoteUDFBDForm
    ELEMENT(0x30000028, 153, 64, 3, 48),
        PARAM(0, 698), PARAM(0, 698), PARAM(0, 698), PARAM(0, 698), PARAM(0, 698), PARAM(0, 698),
        PARAM(0, 698), PARAM(0, 698), PARAM(0, 698), PARAM(0, 698), PARAM(0, 698), PARAM(0, 698),
        PARAM(0, 698), PARAM(0, 698), PARAM(0, 698), PARAM(0, 698), PARAM(1, 698), PARAM(1, 698),
        PARAM(1, 698), PARAM(1, 698), PARAM(1, 698), PARAM(1, 698), PARAM(1, 698), PARAM(1, 698),
        PARAM(1, 698), PARAM(1, 698), PARAM(1, 698), PARAM(1, 698), PARAM(1, 698), PARAM(1, 698),
        PARAM(1, 698), PARAM(1, 698), PARAM(2, 698), PARAM(2, 698), PARAM(2, 698), PARAM(2, 698),
        PARAM(2, 698), PARAM(2, 698), PARAM(2, 698), PARAM(2, 698), PARAM(2, 698), PARAM(2, 698),
        PARAM(2, 698), PARAM(2, 698), PARAM(2, 698), PARAM(2, 698), PARAM(2, 698), PARAM(2, 698),
    // 154 kSetupRemoteFreeChAss
    ELEMENT(0x30000029, 154, 1, 1, 24),
        PARAM(0, 699), PARAM(0, 699), PARAM(0, 699), PARAM(0, 699), PARAM(0, 699), PARAM(0, 699),
        PARAM(0, 699), PARAM(0, 699), PARAM(0, 699), PARAM(0, 699), PARAM(0, 699), PARAM(0, 699),
        PARAM(0, 699), PARAM(0, 699), PARAM(0, 699), PARAM(0, 699), PARAM(0, 699), PARAM(0, 699),
        PARAM(0, 699), PARAM(0, 699), PARAM(0, 699), PARAM(0, 699), PARAM(0, 699), PARAM(0, 699),
    // 155 kSetupPortNameAD
    ELEMENT(0x30000028, 155, 16, 2, 20),
        PARAM(0, 700), PARAM(0, 700), PARAM(0, 700), PARAM(0, 700), PARAM(0, 700), PARAM(0, 700),
        PARAM(0, 700), PARAM(0, 700), PARAM(0, 700), PARAM(0, 700), PARAM(1, 700), PARAM(1, 700),
        PARAM(1, 700), PARAM(1, 700), PARAM(1, 700), PARAM(1, 700), PARAM(1, 700), PARAM(1, 700),
        PARAM(1, 700), PARAM(1, 700),
    // 156 kSetupPortNameSlotIn
    ELEMENT(0x30000028, 156, 16, 2, 20),
        PARAM(0, 701), PARAM(0, 701), PARAM(0, 701), PARAM(0, 701), PARAM(0, 701), PARAM(0, 701),
        PARAM(0, 701), PARAM(0, 701), PARAM(0, 701), PARAM(0, 701), PARAM(1, 701), PARAM(1, 701),
        PARAM(1, 701), PARAM(1, 701), PARAM(1, 701), PARAM(1, 701), PARAM(1, 701), PARAM(1, 701),
        PARAM(1, 701), PARAM(1, 701),
    // 157 kSetupPortNameD2TrIn
    ELEMENT(0x30000028, 157, 2, 2, 20),
        PARAM(0, 702), PARAM(0, 702), PARAM(0, 702), PARAM(0, 702), PARAM(0, 702), PARAM(0, 702),
        PARAM(0, 702), PARAM(0, 702), PARAM(0, 702), PARAM(0, 702), PARAM(1, 702), PARAM(1, 702),
        PARAM(1, 702), PARAM(1, 702), PARAM(1, 702), PARAM(1, 702), PARAM(1, 702), PARAM(1, 702),
        PARAM(1, 702), PARAM(1, 702),
    // 158 kSetupPortNameA2Tr
    ELEMENT(0x30000028, 158, 0, 2, 20),
        PARAM(0, 703), PARAM(0, 703), PARAM(0, 703), PARAM(0, 703), PARAM(0, 703), PARAM(0, 703),
        PARAM(0, 703), PARAM(0, 703), PARAM(0, 703), PARAM(0, 703), PARAM(1, 703), PARAM(1, 703),
        PARAM(1, 703), PARAM(1, 703), PARAM(1, 703), PARAM(1, 703), PARAM(1, 703), PARAM(1, 703),
        PARAM(1, 703), PARAM(1, 703),
    // 159 kSetupPortNameSlotOut
    ELEMENT(0x30000028, 159, 16, 2, 20),
        PARAM(0, 704), PARAM(0, 704), PARAM(0, 704), PARAM(0, 704), PARAM(0, 704), PARAM(0, 704),
        PARAM(0, 704), PARAM(0, 704), PARAM(0, 704), PARAM(0, 704), PARAM(1, 704), PARAM(1, 704),
        PARAM(1, 704), PARAM(1, 704), PARAM(1, 704), PARAM(1, 704), PARAM(1, 704), PARAM(1, 704),
        PARAM(1, 704), PARAM(1, 704),
    // 160 kSetupPortNameOmniOut
    ELEMENT(0x30000028, 160, 4, 2, 20),
        PARAM(0, 705), PARAM(0, 705), PARAM(0, 705), PARAM(0, 705), PARAM(0, 705), PARAM(0, 705),
        PARAM(0, 705), PARAM(0, 705), PARAM(0, 705), PARAM(0, 705), PARAM(1, 705), PARAM(1, 705),
        PARAM(1, 705), PARAM(1, 705), PARAM(1, 705), PARAM(1, 705), PARAM(1, 705), PARAM(1, 705),
        PARAM(1, 705), PARAM(1, 705),
    // 161 kSetupPortNameD2TrOut
    ELEMENT(0x30000028, 161, 2, 2, 20),
        PARAM(0, 706), PARAM(0, 706), PARAM(0, 706), PARAM(0, 706), PARAM(0, 706), PARAM(0, 706),
        PARAM(0, 706), PARAM(0, 706), PARAM(0, 706), PARAM(0, 706), PARAM(1, 706), PARAM(1, 706),
        PARAM(1, 706), PARAM(1, 706), PARAM(1, 706), PARAM(1, 706), PARAM(1, 706), PARAM(1, 706),
        PARAM(1, 706), PARAM(1, 706),
    // 162 kSetupDIOParam
    ELEMENT(0x3000003D, 162, 1, 18, 70),
        PARAM(0, 707), PARAM(0, 708), PARAM(0, 708), PARAM(0, 708), PARAM(1, 708), PARAM(1, 708),
        PARAM(1, 708), PARAM(1, 708), PARAM(2, 708), PARAM(2, 708), PARAM(2, 707), PARAM(2, 707),
        PARAM(3, 707), PARAM(3, 707), PARAM(3, 707), PARAM(3, 707), PARAM(4, 707), PARAM(4, 707),
        PARAM(4, 707), PARAM(4, 707), PARAM(5, 707), PARAM(5, 707), PARAM(5, 708), PARAM(5, 708),
        PARAM(6, 708), PARAM(6, 708), PARAM(6, 708), PARAM(6, 708), PARAM(7, 708), PARAM(7, 708),
        PARAM(7, 708), PARAM(7, 708), PARAM(8, 708), PARAM(8, 708), PARAM(8, 708), PARAM(9, 708),
        PARAM(9, 708), PARAM(9, 708), PARAM(9, 708), PARAM(10, 708), PARAM(10, 708), PARAM(10, 708),
        PARAM(10, 708), PARAM(11, 708), PARAM(11, 708), PARAM(11, 708), PARAM(11, 707), PARAM(12, 707),
        PARAM(12, 707), PARAM(12, 707), PARAM(12, 707), PARAM(13, 707), PARAM(13, 707), PARAM(13, 707),
        PARAM(13, 707), PARAM(14, 707), PARAM(14, 707), PARAM(14, 707), PARAM(14, 707), PARAM(15, 707),
        PARAM(15, 707), PARAM(15, 707), PARAM(15, 707), PARAM(16, 707), PARAM(16, 707), PARAM(16, 707),
        PARAM(16, 707), PARAM(17, 707), PARAM(17, 707), PARAM(17, 707),
    // 163 kSetupDIODitherSlot
    ELEMENT(0x3000002D, 163, 2, 1, 8),
        PARAM(0, 709), PARAM(0, 709), PARAM(0, 709), PARAM(0, 709), PARAM(0, 709), PARAM(0, 709),
        PARAM(0, 709), PARAM(0, 709),
    // 164 kSetupDIODitherD2Tr
    ELEMENT(0x3000002D, 164, 1, 1, 3),
        PARAM(0, 710), PARAM(0, 710), PARAM(0, 710),
    // 165 kSetupDIOCascade
    ELEMENT(0x3000006D, 165, 1, 11, 47),
        PARAM(0, 711), PARAM(0, 711), PARAM(0, 711), PARAM(0, 711), PARAM(0, 711), PARAM(1, 711),
        PARAM(1, 711), PARAM(1, 711), PARAM(1, 711), PARAM(2, 711), PARAM(2, 711), PARAM(2, 711),
        PARAM(2, 711), PARAM(3, 711), PARAM(3, 711), PARAM(3, 711), PARAM(3, 711), PARAM(3, 711),
        PARAM(4, 711), PARAM(4, 711), PARAM(4, 711), PARAM(4, 711), PARAM(5, 712), PARAM(5, 712),
        PARAM(5, 712), PARAM(5, 712), PARAM(6, 712), PARAM(6, 712), PARAM(6, 712), PARAM(6, 712),
        PARAM(7, 712), PARAM(7, 712), PARAM(7, 712), PARAM(7, 712), PARAM(7, 712), PARAM(8, 712),
        PARAM(8, 712), PARAM(8, 712), PARAM(8, 712), PARAM(9, 712), PARAM(9, 712), PARAM(9, 712),
        PARAM(9, 712), PARAM(10, 712), PARAM(10, 711), PARAM(10, 711), PARAM(10, 711),
    // 166 kSetupDIOTASCAM
    ELEMENT(0x3000002C, 166, 1, 1, 1),
        PARAM(0, 713),
    // 167 kSoloSafeInput
    ELEMENT(0x3000002C, 167, 40, 1, 1),
        PARAM(0, 714),
    // 168 kSoloSafeBus
    ELEMENT(0x3000002C, 168, 8, 1, 1),
        PARAM(0, 715),
    // 169 kSoloSafeAUX
    ELEMENT(0x3000002C, 169, 8, 1, 1),
        PARAM(0, 716),
    // 170 kSoloSafeMatrix
    ELEMENT(0x3000002C, 170, 0, 1, 1),
        PARAM(0, 717),
    // 171 kSoloSafeStereo
    ELEMENT(0x3000002C, 171, 1, 1, 1),
        PARAM(0, 718),
    // 172 kSetupSolo
    ELEMENT(0x3000007D, 172, 1, 7, 7),
        PARAM(0, 719), PARAM(1, 719), PARAM(2, 719), PARAM(3, 720), PARAM(4, 721), PARAM(5, 719),
        PARAM(6, 719),
    // 173 kSetupSoloChOn
    ELEMENT(0x3000003D, 173, 40, 2, 2),
        PARAM(0, 722), PARAM(1, 722),
    // 174 kSetupSoloMasterOn
    ELEMENT(0x3000003D, 174, 16, 2, 2),
        PARAM(0, 723), PARAM(1, 724),
    // 175 kSetupSurrMonitor
    ELEMENT(0x3000003D, 175, 0, 49, 50),
        PARAM(0, 725), PARAM(0, 725), PARAM(1, 725), PARAM(2, 725), PARAM(3, 725), PARAM(4, 725),
        PARAM(5, 725), PARAM(6, 725), PARAM(7, 725), PARAM(8, 725), PARAM(9, 725), PARAM(10, 725),
        PARAM(11, 725), PARAM(12, 725), PARAM(13, 726), PARAM(14, 725), PARAM(15, 725), PARAM(16, 725),
        PARAM(17, 725), PARAM(18, 725), PARAM(19, 726), PARAM(20, 726), PARAM(21, 726), PARAM(22, 725),
        PARAM(23, 725), PARAM(24, 725), PARAM(25, 726), PARAM(26, 726), PARAM(27, 725), PARAM(28, 725),
        PARAM(29, 725), PARAM(30, 725), PARAM(31, 725), PARAM(32, 725), PARAM(33, 725), PARAM(34, 725),
        PARAM(35, 725), PARAM(36, 725), PARAM(37, 725), PARAM(38, 725), PARAM(39, 725), PARAM(40, 725),
        PARAM(41, 725), PARAM(42, 725), PARAM(43, 725), PARAM(44, 725), PARAM(45, 725), PARAM(46, 725),
        PARAM(47, 725), PARAM(48, 725),
    // 176 kSetupSurrMoniAssign
    ELEMENT(0x3000003D, 176, 0, 2, 2),
        PARAM(0, 727), PARAM(1, 727),
    // 177 kSetupSurrMoniBus
    ELEMENT(0x3000003D, 177, 0, 6, 6),
        PARAM(0, 728), PARAM(1, 728), PARAM(2, 729), PARAM(3, 728), PARAM(4, 728), PARAM(5, 728),
    // 178 kSetupSurrMonitorPatch
    ELEMENT(0x3000002D, 178, 0, 33, 33),
        PARAM(0, 730), PARAM(1, 730), PARAM(2, 730), PARAM(3, 730), PARAM(4, 730), PARAM(5, 730),
        PARAM(6, 730), PARAM(7, 730), PARAM(8, 730), PARAM(9, 730), PARAM(10, 730), PARAM(11, 730),
        PARAM(12, 730), PARAM(13, 730), PARAM(14, 730), PARAM(15, 730), PARAM(16, 730), PARAM(17, 730),
        PARAM(18, 730), PARAM(19, 730), PARAM(20, 730), PARAM(21, 730), PARAM(22, 730), PARAM(23, 730),
        PARAM(24, 730), PARAM(25, 730), PARAM(26, 730), PARAM(27, 730), PARAM(28, 730), PARAM(29, 730),
        PARAM(30, 730), PARAM(31, 730), PARAM(32, 730),
    // 179 kMuteSafeInput
    ELEMENT(0x3000002C, 179, 40, 1, 1),
        PARAM(0, 731),
    // 180 kMuteSafeBus
    ELEMENT(0x3000002C, 180, 8, 1, 1),
        PARAM(0, 732),
    // 181 kMuteSafeAUX
    ELEMENT(0x3000002C, 181, 8, 1, 1),
        PARAM(0, 733),
    // 182 kMuteSafeMatrix
    ELEMENT(0x3000002C, 182, 0, 1, 1),
        PARAM(0, 734),
    // 183 kMuteSafeStereo
    ELEMENT(0x3000002C, 183, 1, 1, 1),
        PARAM(0, 735),
    // 184 kSetupAutomixSetup
    ELEMENT(0x3400007A, 184, 0, 21, 26),
        PARAM(0, 736), PARAM(0, 736), PARAM(1, 736), PARAM(2, 736), PARAM(3, 736), PARAM(4, 737),
        PARAM(4, 736), PARAM(5, 736), PARAM(6, 736), PARAM(7, 736), PARAM(8, 736), PARAM(8, 736),
        PARAM(9, 737), PARAM(10, 736), PARAM(11, 736), PARAM(12, 736), PARAM(12, 737), PARAM(13, 736),
        PARAM(14, 736), PARAM(15, 736), PARAM(16, 736), PARAM(16, 736), PARAM(17, 736), PARAM(18, 736),
        PARAM(19, 736), PARAM(20, 736),
    // 185 kAutomixEditInput
    ELEMENT(0x30000028, 185, 0, 1, 1),
        PARAM(0, 738),
    // 186 kAutomixEditBus
    ELEMENT(0x30000028, 186, 0, 1, 1),
        PARAM(0, 739),
    // 187 kAutomixEditAUX
    ELEMENT(0x30000028, 187, 0, 1, 1),
        PARAM(0, 740),
    // 188 kAutomixEditMatrix
    ELEMENT(0x30000028, 188, 0, 1, 1),
        PARAM(0, 741),
    // 189 kAutomixEditStereo
    ELEMENT(0x30000028, 189, 0, 1, 1),
        PARAM(0, 742),
    // 190 kAutomixEditEffect
    ELEMENT(0x30000028, 190, 0, 1, 1),
        PARAM(0, 743),
    // 191 kAutomixEditPlugIn
    ELEMENT(0x30000028, 191, 0, 1, 1),
        PARAM(0, 744),
    // 192 kAutomixEditRemote
    ELEMENT(0x30000028, 192, 0, 1, 1),
        PARAM(0, 745),
    // 193 kAutomixEditParameter
    ELEMENT(0x30000028, 193, 0, 21, 56),
        PARAM(0, 746), PARAM(0, 747), PARAM(0, 746), PARAM(1, 746), PARAM(1, 746), PARAM(1, 746),
        PARAM(2, 746), PARAM(2, 746), PARAM(3, 746), PARAM(3, 746), PARAM(3, 746), PARAM(4, 746),
        PARAM(4, 746), PARAM(4, 746), PARAM(5, 746), PARAM(5, 746), PARAM(6, 746), PARAM(6, 746),
        PARAM(6, 746), PARAM(7, 747), PARAM(7, 747), PARAM(7, 747), PARAM(8, 747), PARAM(8, 747),
        PARAM(9, 747), PARAM(9, 747), PARAM(9, 747), PARAM(10, 747), PARAM(10, 747), PARAM(10, 747),
        PARAM(11, 747), PARAM(11, 746), PARAM(12, 746), PARAM(12, 746), PARAM(12, 746), PARAM(13, 747),
        PARAM(13, 747), PARAM(13, 747), PARAM(14, 747), PARAM(14, 746), PARAM(15, 746), PARAM(15, 746),
        PARAM(15, 746), PARAM(16, 746), PARAM(16, 746), PARAM(16, 746), PARAM(17, 746), PARAM(17, 746),
        PARAM(18, 746), PARAM(18, 746), PARAM(18, 746), PARAM(19, 746), PARAM(19, 746), PARAM(19, 746),
        PARAM(20, 746), PARAM(20, 746),
    // 194 kAutomixEdit
    ELEMENT(0x30000028, 194, 0, 12, 14),
        PARAM(0, 748), PARAM(0, 748), PARAM(1, 748), PARAM(2, 748), PARAM(3, 748), PARAM(3, 748),
        PARAM(4, 748), PARAM(5, 748), PARAM(6, 748), PARAM(7, 748), PARAM(7, 748), PARAM(8, 748),
        PARAM(9, 748), PARAM(10, 748),
    // 195 kAutomixSafeInput
    ELEMENT(0x30000028, 195, 0, 1, 1),
        PARAM(0, 749),
    // 196 kAutomixSafeBus
    ELEMENT(0x30000028, 196, 0, 1, 1),
        PARAM(0, 750),
    // 197 kAutomixSafeAUX
    ELEMENT(0x30000028, 197, 0, 1, 1),
        PARAM(0, 751),
    // 198 kAutomixSafeMatrix
    ELEMENT(0x30000028, 198, 0, 1, 1),
        PARAM(0, 752),
    // 199 kAutomixSafeStereo
    ELEMENT(0x30000028, 199, 0, 1, 1),
        PARAM(0, 753),
    // 200 kAutomixSafeEffect
    ELEMENT(0x30000028, 200, 0, 1, 1),
        PARAM(0, 754),
    // 201 kAutomixSafePlugIn
    ELEMENT(0x30000028, 201, 0, 1, 1),
        PARAM(0, 756),
    // 202 kAutomixSafeRemote
    ELEMENT(0x30000028, 202, 0, 1, 1),
        PARAM(0, 757),
    // 203 kSetupNameAutoCopy
    ELEMENT(0x30000038, 203, 1, 4, 4),
        PARAM(0, 623), PARAM(0, 623), PARAM(1, 623), PARAM(2, 623),
    // 204 kSetupToHostSerial
    ELEMENT(0x30000028, 204, 1, 1, 1),
        PARAM(0, 758),
    // 205 kSetupMIDIRx
    ELEMENT(0x30000828, 205, 1, 3, 3),
        PARAM(0, 759), PARAM(1, 759), PARAM(2, 759),
    // 206 kSetupMIDITx
    ELEMENT(0x30000828, 206, 1, 3, 3),
        PARAM(0, 760), PARAM(1, 760), PARAM(2, 760),
    // 207 kSetupMIDIThruPort
    ELEMENT(0x30000828, 207, 2, 2, 2),
        PARAM(0, 761), PARAM(1, 761),
    // 208 kSetupProToolsPort
    ELEMENT(0x30000828, 208, 1, 2, 2),
        PARAM(0, 762), PARAM(1, 762),
    // 209 kSetupHalveroPort
    ELEMENT(0x30000828, 209, 1, 3, 3),
        PARAM(0, 763), PARAM(1, 763), PARAM(2, 763),
    // 210 kSetupTimeReference
    ELEMENT(0x3400086A, 210, 1, 5, 5),
        PARAM(0, 765), PARAM(0, 765), PARAM(1, 765), PARAM(2, 765), PARAM(3, 765),
    // 211 kSetupTimeSignature
    ELEMENT(0x34000028, 211, 56, 2, 2),
        PARAM(0, 766), PARAM(1, 767),
    // 212 kSetupMIDITxEnable
    ELEMENT(0x30000828, 212, 1, 7, 7),
        PARAM(0, 768), PARAM(1, 768), PARAM(2, 768), PARAM(3, 768), PARAM(4, 768), PARAM(5, 768),
        PARAM(6, 769),
    // 213 kSetupMIDIRxEnable
    ELEMENT(0x30000828, 213, 1, 6, 6),
        PARAM(0, 770), PARAM(1, 770), PARAM(2, 770), PARAM(3, 770), PARAM(4, 770), PARAM(5, 770),
    // 214 kSetupMIDIOmniEnable
    ELEMENT(0x30000828, 214, 1, 6, 6),
        PARAM(0, 771), PARAM(1, 771), PARAM(2, 771), PARAM(3, 771), PARAM(4, 771), PARAM(5, 771),
    // 215 kSetupMIDIEchoEnable
    ELEMENT(0x30000828, 215, 1, 6, 6),
        PARAM(0, 772), PARAM(1, 772), PARAM(2, 772), PARAM(3, 772), PARAM(4, 772), PARAM(5, 772),
    // 216 kSetupMIDIControl
    ELEMENT(0x30000828, 216, 1, 1, 1),
        PARAM(0, 773),
    // 217 kSetupPGMChangeTable
    ELEMENT(0x30000828, 217, 128, 1, 1),
        PARAM(0, 774),
    // 218 kSetupCntrlChangeTable
    ELEMENT(0x30000828, 218, 114, 16, 48),
        PARAM(0, 775), PARAM(0, 775), PARAM(0, 775), PARAM(1, 775), PARAM(1, 775), PARAM(1, 775),
        PARAM(2, 775), PARAM(2, 775), PARAM(2, 775), PARAM(3, 775), PARAM(3, 775), PARAM(3, 775),
        PARAM(4, 775), PARAM(4, 775), PARAM(4, 775), PARAM(5, 775), PARAM(5, 775), PARAM(5, 775),
        PARAM(6, 775), PARAM(6, 775), PARAM(6, 775), PARAM(7, 775), PARAM(7, 775), PARAM(7, 775),
        PARAM(8, 775), PARAM(8, 775), PARAM(8, 775), PARAM(9, 775), PARAM(9, 775), PARAM(9, 775),
        PARAM(10, 775), PARAM(10, 775), PARAM(10, 775), PARAM(11, 775), PARAM(11, 775), PARAM(11, 775),
        PARAM(12, 775), PARAM(12, 775), PARAM(12, 775), PARAM(13, 775), PARAM(13, 775), PARAM(13, 775),
        PARAM(14, 775), PARAM(14, 775), PARAM(14, 775), PARAM(15, 775), PARAM(15, 775), PARAM(15, 775),
    // 219 kSetupSurrBusAssign
    ELEMENT(0x3000002D, 219, 8, 3, 3),
        PARAM(0, 776), PARAM(1, 776), PARAM(2, 776),
    // 220 kSetupGPIInFunc
    ELEMENT(0x3000006C, 220, 0, 2, 2),
        PARAM(0, 630), PARAM(1, 630),
    // 221 kSetupMIDISetup
    ELEMENT(0x3000002C, 221, 1, 1, 1),
        PARAM(0, 777),
    // 222 kUserAssignableLayer
    ELEMENT(0x3000003E, 222, 4, 1, 16),
        PARAM(0, 778), PARAM(0, 778), PARAM(0, 778), PARAM(0, 778), PARAM(0, 778), PARAM(0, 778),
        PARAM(0, 778), PARAM(0, 778), PARAM(0, 778), PARAM(0, 778), PARAM(0, 778), PARAM(0, 778),
        PARAM(0, 778), PARAM(0, 778), PARAM(0, 778), PARAM(0, 778),
    // 223 kSetupUserAssignLayer
    ELEMENT(0x3000003E, 223, 1, 1, 1),
        PARAM(0, 779),
    // 224 kSetupMIDICasLink
    ELEMENT(0x30000028, 224, 1, 2, 2),
        PARAM(0, 780), PARAM(1, 780),
    // 225 kSetupSurrLRtoSTOut
    ELEMENT(0x3000003D, 225, 1, 1, 1),
        PARAM(0, 781),
    // 226 kOutPortAttLevel
    ELEMENT(0x3000002D, 226, 34, 1, 1),
        PARAM(0, 782),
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
        PARAM(0, 586),
    // 231 kGlobalRecallSafeStereo
    ELEMENT(0x3000002C, 231, 1, 1, 1),
        PARAM(0, 17),
    // 232 kGlobalRecallSafeEffect
    ELEMENT(0x3000002C, 232, 1, 1, 1),
        PARAM(0, 17),
    // 233 kGlobalRecallSafeGEQ
    ELEMENT(0x3000002C, 233, 0, 1, 1),
        PARAM(0, 586),
    // 234 kGlobalRecallSafeEnable
    ELEMENT(0x3000002C, 234, 1, 2, 3),
        PARAM(0, 24), PARAM(0, 24), PARAM(1, 26),
    // 235 kGlobalInputFadeTime
    ELEMENT(0x3000003D, 235, 40, 1, 1),
        PARAM(0, 783),
    // 236 kGlobalBusFadeTime
    ELEMENT(0x3000003D, 236, 8, 1, 1),
        PARAM(0, 783),
    // 237 kGlobalAUXFadeTime
    ELEMENT(0x3000003D, 237, 8, 1, 1),
        PARAM(0, 783),
    // 238 kGlobalMatrixFadeTime
    ELEMENT(0x3000003D, 238, 0, 1, 1),
        PARAM(0, 784),
    // 239 kGlobalStereoFadeTime
    ELEMENT(0x3000003D, 239, 2, 1, 1),
        PARAM(0, 783),
    // 240 kGlobalInGroupFadeTime
    ELEMENT(0x3000003D, 240, 0, 1, 1),
        PARAM(0, 784),
    // 241 kGlobalOutGroupFadeTime
    ELEMENT(0x3000003D, 241, 0, 1, 1),
        PARAM(0, 784),
    // 242 kAutomixEditInputGroup
    ELEMENT(0x30000028, 242, 0, 1, 1),
        PARAM(0, 785),
    // 243 kAutomixEditOutputGroup
    ELEMENT(0x30000028, 243, 0, 1, 1),
        PARAM(0, 785),
    // 244 kAutomixSafeInputGroup
    ELEMENT(0x30000028, 244, 0, 1, 1),
        PARAM(0, 786),
    // 245 kAutomixSafeOutputGroup
    ELEMENT(0x30000028, 245, 0, 1, 1),
        PARAM(0, 786),
    // 246 kSetupGroupSoloChOn
    ELEMENT(0x3000003C, 246, 0, 1, 1),
        PARAM(0, 787),
    // 247 kSetupGroupSoloMasterOn
    ELEMENT(0x3000003C, 247, 0, 2, 2),
        PARAM(0, 723), PARAM(1, 724),
    // 248 kGlobalRecallSafeRemote
    ELEMENT(0x3000002C, 248, 0, 1, 1),
        PARAM(0, 586),
    // 249 kGlobalRecallSafePlugIn
    ELEMENT(0x3000002C, 249, 0, 1, 1),
        PARAM(0, 586),
    // 250 kGlobalRecallSafeMirt816
    ELEMENT(0x3000002C, 250, 0, 1, 1),
        PARAM(0, 586),
    // 251 kGlobalRecallSafeInMasterFader
    ELEMENT(0x3000002C, 251, 0, 1, 1),
        PARAM(0, 586),
    // 252 kGlobalRecallSafeInMasterMute
    ELEMENT(0x3000002C, 252, 0, 1, 1),
        PARAM(0, 586),
    // 253 kGlobalRecallSafeOutMasterFader
    ELEMENT(0x3000002C, 253, 0, 1, 1),
        PARAM(0, 586),
    // 254 kGlobalRecallSafeOutMasterMute
    ELEMENT(0x3000002C, 254, 0, 1, 1),
        PARAM(0, 586),
    // 255 kSetupCheckSum
    ELEMENT(0x30000020, 255, 1, 1, 1),
        PARAM(0, 788),
    // 256 kBackupLCD
    ELEMENT(0x40000058, 256, 1, 6, 6),
        PARAM(0, 789), PARAM(1, 789), PARAM(2, 789), PARAM(3, 789), PARAM(4, 789), PARAM(5, 790),
    // 257 kBackupLCDPage
    ELEMENT(0x40000058, 257, 32, 1, 1),
        PARAM(0, 791),
    // 258 kBackupLCDCursorPos
    ELEMENT(0x40000018, 258, 512, 1, 1),
        PARAM(0, 792),
    // 259 kBackupGEQCursorPos
    ELEMENT(0x40000008, 259, 0, 1, 1),
        PARAM(0, 793),
    // 260 kBackupEffectCursorPos
    ELEMENT(0x40000008, 260, 4, 1, 1),
        PARAM(0, 794),
    // 261 kBackupPluginCursorPos
    ELEMENT(0x40000008, 261, 1, 1, 1),
        PARAM(0, 795),
    // 262 kBackupLCDHistory
    ELEMENT(0x40000008, 262, 8, 2, 2),
        PARAM(0, 796), PARAM(1, 796),
    // 263 kBackupSurrLCDPage
    ELEMENT(0x40000008, 263, 1, 1, 1),
        PARAM(0, 797),
    // 264 kBackupKeySelect
    ELEMENT(0x4400007A, 264, 1, 9, 42),
        PARAM(0, 798), PARAM(0, 798), PARAM(0, 798), PARAM(0, 799), PARAM(0, 799), PARAM(1, 798),
        PARAM(1, 798), PARAM(1, 798), PARAM(1, 798), PARAM(1, 800), PARAM(2, 800), PARAM(2, 798),
        PARAM(2, 798), PARAM(2, 798), PARAM(3, 798), PARAM(3, 798), PARAM(3, 799), PARAM(3, 798),
        PARAM(3, 799), PARAM(4, 798), PARAM(4, 798), PARAM(4, 798), PARAM(4, 798), PARAM(4, 799),
        PARAM(5, 798), PARAM(5, 798), PARAM(5, 798), PARAM(5, 798), PARAM(6, 800), PARAM(6, 798),
        PARAM(6, 798), PARAM(6, 798), PARAM(6, 798), PARAM(7, 798), PARAM(7, 800), PARAM(7, 798),
        PARAM(7, 798), PARAM(7, 798), PARAM(8, 798), PARAM(8, 799), PARAM(8, 798), PARAM(8, 798),
    // 265 kBackupMemoryScene
    ELEMENT(0x4400007C, 265, 1, 6, 6),
        PARAM(0, 801), PARAM(1, 802), PARAM(2, 500), PARAM(3, 802), PARAM(4, 802), PARAM(5, 803),
    // 266 kBackupMemoryInPatch
    ELEMENT(0x40000018, 266, 1, 6, 6),
        PARAM(0, 804), PARAM(1, 804), PARAM(2, 805), PARAM(3, 804), PARAM(4, 804), PARAM(5, 806),
    // 267 kBackupMemoryOutPatch
    ELEMENT(0x40000018, 267, 1, 6, 6),
        PARAM(0, 807), PARAM(1, 807), PARAM(2, 808), PARAM(3, 808), PARAM(4, 808), PARAM(5, 808),
    // 268 kBackupMemoryChLibrary
    ELEMENT(0x44000018, 268, 1, 6, 6),
        PARAM(0, 809), PARAM(1, 809), PARAM(2, 810), PARAM(3, 809), PARAM(4, 810), PARAM(5, 811),
    // 269 kBackupMemoryEQLibrary
    ELEMENT(0x44000018, 269, 1, 6, 6),
        PARAM(0, 812), PARAM(1, 813), PARAM(2, 813), PARAM(3, 812), PARAM(4, 812), PARAM(5, 812),
    // 270 kBackupMemoryGtLibrary
    ELEMENT(0x44000018, 270, 1, 6, 6),
        PARAM(0, 814), PARAM(1, 815), PARAM(2, 816), PARAM(3, 815), PARAM(4, 815), PARAM(5, 816),
    // 271 kBackupMemoryCoLibrary
    ELEMENT(0x44000018, 271, 1, 6, 6),
        PARAM(0, 817), PARAM(1, 817), PARAM(2, 818), PARAM(3, 817), PARAM(4, 818), PARAM(5, 817),
    // 272 kBackupMemoryEfLibrary
    ELEMENT(0x44000018, 272, 4, 6, 6),
        PARAM(0, 819), PARAM(1, 820), PARAM(2, 819), PARAM(3, 819), PARAM(4, 819), PARAM(5, 819),
    // 273 kBackupMemoryGEQLibrary
    ELEMENT(0x44000018, 273, 1, 6, 6),
        PARAM(0, 821), PARAM(1, 821), PARAM(2, 822), PARAM(3, 823), PARAM(4, 822), PARAM(5, 821),
    // 274 kBackupMemoryB2SLibrary
    ELEMENT(0x40000018, 274, 1, 6, 6),
        PARAM(0, 824), PARAM(1, 824), PARAM(2, 825), PARAM(3, 824), PARAM(4, 825), PARAM(5, 824),
    // 275 kBackupMemoryMonLibrary
    ELEMENT(0x40000018, 275, 1, 6, 6),
        PARAM(0, 826), PARAM(1, 826), PARAM(2, 827), PARAM(3, 826), PARAM(4, 826), PARAM(5, 826),
    // 276 kBackupMonitor
    ELEMENT(0x4000003D, 276, 1, 10, 24),
        PARAM(0, 828), PARAM(0, 828), PARAM(0, 828), PARAM(1, 828), PARAM(1, 829), PARAM(2, 829),
        PARAM(2, 829), PARAM(2, 829), PARAM(3, 829), PARAM(3, 828), PARAM(4, 828), PARAM(4, 828),
        PARAM(5, 828), PARAM(5, 828), PARAM(5, 830), PARAM(6, 828), PARAM(6, 829), PARAM(7, 828),
        PARAM(7, 828), PARAM(7, 829), PARAM(8, 829), PARAM(8, 829), PARAM(9, 831), PARAM(9, 829),
    // 277 kBackupOscAsignAUX
    ELEMENT(0x4000003D, 277, 8, 1, 1),
        PARAM(0, 832),
    // 278 kBackupOscAsignMatrix
    ELEMENT(0x4000003D, 278, 0, 1, 1),
        PARAM(0, 833),
    // 279 kBackupOscAsignBus
    ELEMENT(0x4000003D, 279, 8, 1, 1),
        PARAM(0, 834),
    // 280 kBackupOscAsignStereo
    ELEMENT(0x4000003D, 280, 2, 1, 1),
        PARAM(0, 835),
    // 281 kBackupOscSetting
    ELEMENT(0x4000003D, 281, 1, 3, 3),
        PARAM(0, 836), PARAM(1, 837), PARAM(2, 837),
    // 282 kBackupAutomix
    ELEMENT(0x40000048, 282, 0, 2, 2),
        PARAM(0, 838), PARAM(1, 838),
    // 283 kBackupCascade
    ELEMENT(0x40000049, 283, 1, 3, 3),
        PARAM(0, 839), PARAM(1, 840), PARAM(2, 841),
    // 284 kBackupFadCalibFlag
    ELEMENT(0x40000000, 284, 1, 1, 1),
        PARAM(0, 842),
    // 285 kBackupFadCalibFdRank
    ELEMENT(0x40000000, 285, 16, 1, 1),
        PARAM(0, 843),
    // 286 kBackupDIOSlot
    ELEMENT(0x40000208, 286, 2, 12, 68),
        PARAM(0, 844), PARAM(0, 845), PARAM(0, 845), PARAM(0, 845), PARAM(0, 844), PARAM(0, 845),
        PARAM(1, 845), PARAM(1, 845), PARAM(1, 844), PARAM(1, 845), PARAM(1, 845), PARAM(1, 845),
        PARAM(2, 845), PARAM(2, 844), PARAM(2, 845), PARAM(2, 845), PARAM(2, 845), PARAM(3, 845),
        PARAM(3, 845), PARAM(3, 845), PARAM(3, 845), PARAM(3, 846), PARAM(3, 845), PARAM(4, 845),
        PARAM(4, 845), PARAM(4, 845), PARAM(4, 845), PARAM(4, 845), PARAM(4, 845), PARAM(5, 845),
        PARAM(5, 845), PARAM(5, 845), PARAM(5, 844), PARAM(5, 845), PARAM(6, 845), PARAM(6, 844),
        PARAM(6, 845), PARAM(6, 844), PARAM(6, 845), PARAM(6, 845), PARAM(7, 845), PARAM(7, 845),
        PARAM(7, 845), PARAM(7, 846), PARAM(7, 845), PARAM(7, 844), PARAM(8, 846), PARAM(8, 846),
        PARAM(8, 846), PARAM(8, 846), PARAM(8, 846), PARAM(9, 844), PARAM(9, 844), PARAM(9, 844),
        PARAM(9, 846), PARAM(9, 846), PARAM(9, 844), PARAM(10, 844), PARAM(10, 844), PARAM(10, 846),
        PARAM(10, 844), PARAM(10, 846), PARAM(10, 844), PARAM(11, 846), PARAM(11, 846), PARAM(11, 846),
        PARAM(11, 846), PARAM(11, 846),
    // 287 kBackupIntClock
    ELEMENT(0x40000008, 287, 4, 1, 1),
        PARAM(0, 847),
    // 288 kBackupWCIn
    ELEMENT(0x40000008, 288, 1, 1, 1),
        PARAM(0, 848),
    // 289 kBackupCascadeIn
    ELEMENT(0x40000008, 289, 1, 1, 1),
        PARAM(0, 849),
    // 290 kBackupD2TrIn
    ELEMENT(0x40000018, 290, 1, 9, 9),
        PARAM(0, 850), PARAM(1, 850), PARAM(2, 850), PARAM(3, 850), PARAM(4, 850), PARAM(5, 850),
        PARAM(6, 851), PARAM(7, 851), PARAM(8, 851),
    // 291 kBackupCurrentFs
    ELEMENT(0x40000038, 291, 1, 2, 2),
        PARAM(0, 852), PARAM(1, 853),
    // 292 kBackupBLUKCategory
    ELEMENT(0x40000008, 292, 1, 5, 20),
        PARAM(0, 854), PARAM(0, 854), PARAM(0, 854), PARAM(0, 854), PARAM(1, 854), PARAM(1, 855),
        PARAM(1, 854), PARAM(1, 854), PARAM(2, 856), PARAM(2, 854), PARAM(2, 855), PARAM(2, 854),
        PARAM(3, 854), PARAM(3, 854), PARAM(3, 854), PARAM(3, 854), PARAM(4, 855), PARAM(4, 854),
        PARAM(4, 856), PARAM(4, 854),
    // 293 kBackupTrackArm
    ELEMENT(0x40000118, 293, 2, 1, 32),
        PARAM(0, 857), PARAM(0, 858), PARAM(0, 858), PARAM(0, 857), PARAM(0, 858), PARAM(0, 858),
        PARAM(0, 858), PARAM(0, 858), PARAM(0, 857), PARAM(0, 858), PARAM(0, 858), PARAM(0, 857),
        PARAM(0, 858), PARAM(0, 858), PARAM(0, 857), PARAM(0, 858), PARAM(0, 858), PARAM(0, 857),
        PARAM(0, 858), PARAM(0, 857), PARAM(0, 857), PARAM(0, 857), PARAM(0, 857), PARAM(0, 857),
        PARAM(0, 858), PARAM(0, 857), PARAM(0, 857), PARAM(0, 857), PARAM(0, 858), PARAM(0, 857),
        PARAM(0, 858), PARAM(0, 859),
    // 294 kBackupMachine
    ELEMENT(0x40000118, 294, 4, 10, 29),
        PARAM(0, 860), PARAM(0, 860), PARAM(0, 861), PARAM(1, 860), PARAM(1, 860), PARAM(1, 860),
        PARAM(2, 860), PARAM(2, 861), PARAM(2, 861), PARAM(3, 860), PARAM(3, 861), PARAM(3, 860),
        PARAM(4, 860), PARAM(4, 860), PARAM(4, 860), PARAM(5, 860), PARAM(5, 860), PARAM(5, 860),
        PARAM(6, 860), PARAM(6, 861), PARAM(6, 862), PARAM(7, 861), PARAM(7, 861), PARAM(7, 861),
        PARAM(8, 861), PARAM(8, 860), PARAM(8, 860), PARAM(9, 861), PARAM(9, 861),
    // 295 kBackupTrackMaster
    ELEMENT(0x40000118, 295, 1, 1, 1),
        PARAM(0, 863),
    // 296 kBackupLocateMaster
    ELEMENT(0x40000118, 296, 1, 1, 1),
        PARAM(0, 864),
    // 297 kHuiChannel
    ELEMENT(0xA0000038, 297, 24, 12, 16),
        PARAM(0, 865), PARAM(0, 865), PARAM(1, 865), PARAM(2, 866), PARAM(3, 865), PARAM(3, 867),
        PARAM(4, 865), PARAM(5, 867), PARAM(6, 867), PARAM(6, 868), PARAM(7, 868), PARAM(8, 868),
        PARAM(9, 868), PARAM(9, 867), PARAM(10, 867), PARAM(11, 865),
    // 298 kHuiPanel
    ELEMENT(0xA0000018, 298, 1, 120, 120),
        PARAM(0, 869), PARAM(1, 870), PARAM(2, 869), PARAM(3, 870), PARAM(4, 869), PARAM(5, 870),
        PARAM(6, 870), PARAM(7, 871), PARAM(8, 870), PARAM(9, 870), PARAM(10, 869), PARAM(11, 871),
        PARAM(12, 869), PARAM(13, 870), PARAM(14, 871), PARAM(15, 871), PARAM(16, 869), PARAM(17, 870),
        PARAM(18, 869), PARAM(19, 869), PARAM(20, 869), PARAM(21, 870), PARAM(22, 870), PARAM(23, 871),
        PARAM(24, 870), PARAM(25, 871), PARAM(26, 869), PARAM(27, 869), PARAM(28, 869), PARAM(29, 870),
        PARAM(30, 871), PARAM(31, 871), PARAM(32, 870), PARAM(33, 871), PARAM(34, 869), PARAM(35, 871),
        PARAM(36, 870), PARAM(37, 869), PARAM(38, 870), PARAM(39, 869), PARAM(40, 871), PARAM(41, 869),
        PARAM(42, 870), PARAM(43, 869), PARAM(44, 870), PARAM(45, 871), PARAM(46, 870), PARAM(47, 871),
        PARAM(48, 869), PARAM(49, 869), PARAM(50, 870), PARAM(51, 871), PARAM(52, 870), PARAM(53, 871),
        PARAM(54, 870), PARAM(55, 869), PARAM(56, 869), PARAM(57, 870), PARAM(58, 870), PARAM(59, 870),
        PARAM(60, 870), PARAM(61, 871), PARAM(62, 869), PARAM(63, 871), PARAM(64, 870), PARAM(65, 871),
        PARAM(66, 871), PARAM(67, 869), PARAM(68, 869), PARAM(69, 869), PARAM(70, 871), PARAM(71, 871),
        PARAM(72, 870), PARAM(73, 869), PARAM(74, 870), PARAM(75, 870), PARAM(76, 869), PARAM(77, 870),
        PARAM(78, 871), PARAM(79, 870), PARAM(80, 869), PARAM(81, 870), PARAM(82, 870), PARAM(83, 869),
        PARAM(84, 871), PARAM(85, 869), PARAM(86, 870), PARAM(87, 870), PARAM(88, 870), PARAM(89, 869),
        PARAM(90, 869), PARAM(91, 869), PARAM(92, 870), PARAM(93, 871), PARAM(94, 869), PARAM(95, 869),
        PARAM(96, 869), PARAM(97, 871), PARAM(98, 870), PARAM(99, 871), PARAM(100, 870), PARAM(101, 869),
        PARAM(102, 870), PARAM(103, 870), PARAM(104, 871), PARAM(105, 871), PARAM(106, 870), PARAM(107, 871),
        PARAM(108, 869), PARAM(109, 871), PARAM(110, 870), PARAM(111, 871), PARAM(112, 870), PARAM(113, 870),
        PARAM(114, 871), PARAM(115, 870), PARAM(116, 871), PARAM(117, 870), PARAM(118, 871), PARAM(119, 870),
    // 299 kHuiDisplay
    ELEMENT(0xA0000018, 299, 1, 4, 96),
        PARAM(0, 872), PARAM(0, 872), PARAM(0, 872), PARAM(0, 872), PARAM(0, 872), PARAM(0, 872),
        PARAM(0, 872), PARAM(0, 872), PARAM(0, 872), PARAM(0, 872), PARAM(0, 872), PARAM(0, 872),
        PARAM(0, 872), PARAM(0, 872), PARAM(0, 872), PARAM(0, 872), PARAM(0, 872), PARAM(0, 872),
        PARAM(0, 872), PARAM(0, 872), PARAM(0, 872), PARAM(0, 872), PARAM(0, 872), PARAM(0, 872),
        PARAM(1, 872), PARAM(1, 872), PARAM(1, 872), PARAM(1, 872), PARAM(1, 872), PARAM(1, 872),
        PARAM(1, 872), PARAM(1, 872), PARAM(1, 872), PARAM(1, 872), PARAM(1, 872), PARAM(1, 872),
        PARAM(1, 872), PARAM(1, 872), PARAM(1, 872), PARAM(1, 872), PARAM(1, 872), PARAM(1, 872),
        PARAM(1, 872), PARAM(1, 872), PARAM(1, 872), PARAM(1, 872), PARAM(1, 872), PARAM(1, 872),
        PARAM(2, 872), PARAM(2, 872), PARAM(2, 872), PARAM(2, 872), PARAM(2, 872), PARAM(2, 872),
        PARAM(2, 872), PARAM(2, 872), PARAM(2, 872), PARAM(2, 872), PARAM(2, 872), PARAM(2, 872),
        PARAM(2, 872), PARAM(2, 872), PARAM(2, 872), PARAM(2, 872), PARAM(2, 872), PARAM(2, 872),
        PARAM(2, 872), PARAM(2, 872), PARAM(2, 872), PARAM(2, 872), PARAM(2, 872), PARAM(2, 872),
        PARAM(3, 872), PARAM(3, 872), PARAM(3, 872), PARAM(3, 872), PARAM(3, 872), PARAM(3, 872),
        PARAM(3, 872), PARAM(3, 872), PARAM(3, 872), PARAM(3, 872), PARAM(3, 872), PARAM(3, 872),
        PARAM(3, 872), PARAM(3, 872), PARAM(3, 872), PARAM(3, 872), PARAM(3, 873), PARAM(3, 874),
        PARAM(3, 874), PARAM(3, 875), PARAM(3, 873), PARAM(3, 874), PARAM(3, 874), PARAM(3, 873),
    // 300 kBackupEffect
    ELEMENT(0x40000039, 300, 4, 11, 45),
        PARAM(0, 876), PARAM(0, 877), PARAM(0, 877), PARAM(0, 877), PARAM(0, 755), PARAM(1, 878),
        PARAM(1, 876), PARAM(1, 878), PARAM(1, 876), PARAM(2, 876), PARAM(2, 878), PARAM(2, 878),
        PARAM(2, 876), PARAM(3, 876), PARAM(3, 878), PARAM(3, 878), PARAM(3, 878), PARAM(4, 878),
        PARAM(4, 876), PARAM(4, 876), PARAM(4, 878), PARAM(5, 876), PARAM(5, 878), PARAM(5, 876),
        PARAM(5, 876), PARAM(6, 876), PARAM(6, 878), PARAM(6, 878), PARAM(6, 876), PARAM(7, 878),
        PARAM(7, 878), PARAM(7, 878), PARAM(7, 876), PARAM(8, 876), PARAM(8, 876), PARAM(8, 876),
        PARAM(8, 878), PARAM(9, 878), PARAM(9, 876), PARAM(9, 876), PARAM(9, 878), PARAM(10, 876),
        PARAM(10, 878), PARAM(10, 876), PARAM(10, 876),
    // 301 kBackupEffectKnobLine
    ELEMENT(0x4400003D, 301, 4, 2, 2),
        PARAM(0, 879), PARAM(1, 879),
    // 302 kBackupJoyStick
    ELEMENT(0x40000018, 302, 1, 2, 2),
        PARAM(0, 880), PARAM(1, 880),
    // 303 kBackupSolo
    ELEMENT(0x40000071, 303, 1, 4, 4),
        PARAM(0, 881), PARAM(1, 882), PARAM(2, 881), PARAM(3, 882),
    // 304 kBackupInPatchTitle
    ELEMENT(0x40000008, 304, 1, 1, 16),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
    // 305 kBackupOutPatchTitle
    ELEMENT(0x40000008, 305, 1, 1, 16),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
    // 306 kBackupChLibraryTitle
    ELEMENT(0x40000008, 306, 1, 1, 16),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
    // 307 kBackupEQLibraryTitle
    ELEMENT(0x40000008, 307, 1, 1, 16),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
    // 308 kBackupGtLibraryTitle
    ELEMENT(0x40000008, 308, 1, 1, 16),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
    // 309 kBackupCoLibraryTitle
    ELEMENT(0x40000008, 309, 1, 1, 16),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
    // 310 kBackupEfLibraryTitle
    ELEMENT(0x40000008, 310, 1, 1, 16),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
    // 311 kBackupGEQLibraryTitle
    ELEMENT(0x40000008, 311, 1, 1, 16),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
    // 312 kBackupB2SLibraryTitle
    ELEMENT(0x40000008, 312, 1, 1, 16),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
    // 313 kBackupMonLibraryTitle
    ELEMENT(0x40000008, 313, 1, 1, 16),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
        PARAM(0, 883), PARAM(0, 883), PARAM(0, 883), PARAM(0, 883),
    // 314 kBackupPanelPrefs
    ELEMENT(0x40000018, 314, 1, 2, 2),
        PARAM(0, 884), PARAM(0, 885),
    // 315 kAutomixScene
    ELEMENT(0x44000002, 315, 0, 1, 1),
        PARAM(0, 886),
    // 316 kAutomixInPatchLib
    ELEMENT(0x44000002, 316, 0, 1, 1),
        PARAM(0, 887),
    // 317 kAutomixOutPatchLib
    ELEMENT(0x44000002, 317, 0, 1, 1),
        PARAM(0, 888),
    // 318 kAutomixInputLib
    ELEMENT(0x44000002, 318, 0, 4, 4),
        PARAM(0, 889), PARAM(1, 889), PARAM(2, 889), PARAM(3, 889),
    // 319 kAutomixBusLib
    ELEMENT(0x44000002, 319, 0, 4, 4),
        PARAM(0, 889), PARAM(1, 889), PARAM(2, 889), PARAM(3, 889),
    // 320 kAutomixAUXLib
    ELEMENT(0x44000002, 320, 0, 4, 4),
        PARAM(0, 889), PARAM(1, 889), PARAM(2, 889), PARAM(3, 889),
    // 321 kAutomixMatrixLib
    ELEMENT(0x44000002, 321, 0, 4, 4),
        PARAM(0, 889), PARAM(1, 889), PARAM(2, 889), PARAM(3, 889),
    // 322 kAutomixStereoLib
    ELEMENT(0x44000002, 322, 0, 4, 4),
        PARAM(0, 889), PARAM(1, 889), PARAM(2, 889), PARAM(3, 889),
    // 323 kAutomixEffectLib
    ELEMENT(0x44000002, 323, 0, 1, 1),
        PARAM(0, 890),
    // 324 kAutomixGEQLib
    ELEMENT(0x44000002, 324, 0, 1, 1),
        PARAM(0, 891),
    // 325 kAutomixB2SLib
    ELEMENT(0x44000002, 325, 0, 1, 1),
        PARAM(0, 892),
    // 326 kAutomixMonLib
    ELEMENT(0x44000002, 326, 0, 1, 1),
        PARAM(0, 893),
    // 327 kOutPortTrimParam
    ELEMENT(0x44000008, 327, 1, 2, 2),
        PARAM(0, 894), PARAM(1, 895),
    // 328 kOutPortTrimLevel
    ELEMENT(0x44000009, 328, 34, 1, 1),
        PARAM(0, 896),
    // 329 kBackupSurroundFast
    ELEMENT(0x44000018, 329, 1, 1, 1),
        PARAM(0, 897),
    // 330 kBackupDimmBack
    ELEMENT(0x40000000, 330, 1, 1, 1),
        PARAM(0, 898),
    // 331 kEQBand
    ELEMENT(0x40000000, 331, 1, 1, 1),
        PARAM(0, 899),
    // 332 kSetupMachineDaw
    ELEMENT(0x30000000, 332, 1, 1, 1),
        PARAM(0, 900),
    // 333 kOperationLock
    ELEMENT(0x40000018, 333, 1, 3, 17),
        PARAM(0, 901), PARAM(0, 901), PARAM(0, 901), PARAM(0, 901), PARAM(0, 902), PARAM(0, 903),
        PARAM(1, 904), PARAM(1, 904), PARAM(1, 904), PARAM(1, 903), PARAM(1, 902), PARAM(1, 903),
        PARAM(2, 902), PARAM(2, 902), PARAM(2, 902), PARAM(2, 903), PARAM(2, 904),
    // 334 kBackupLCDGeneral
    ELEMENT(0x4000002C, 334, 1, 5, 6),
        PARAM(0, 905), PARAM(0, 906), PARAM(1, 906), PARAM(2, 905), PARAM(3, 906), PARAM(4, 907),
    // 335 kInputAutoStatus
    ELEMENT(0xA0000030, 335, 40, 1, 1),
        PARAM(0, 908),
    // 336 kBusAutoStatus
    ELEMENT(0xA0000030, 336, 8, 1, 1),
        PARAM(0, 908),
    // 337 kAUXAutoStatus
    ELEMENT(0xA0000030, 337, 8, 1, 1),
        PARAM(0, 908),
    // 338 kMatrixAutoStatus
    ELEMENT(0xA0000030, 338, 0, 1, 1),
        PARAM(0, 909),
    // 339 kStereoAutoStatus
    ELEMENT(0xA0000030, 339, 2, 1, 1),
        PARAM(0, 910),
    // 340 kRemoteAutoStatus
    ELEMENT(0xA0000030, 340, 1, 1, 24),
        PARAM(0, 911), PARAM(0, 912), PARAM(0, 912), PARAM(0, 911), PARAM(0, 911), PARAM(0, 913),
        PARAM(0, 913), PARAM(0, 911), PARAM(0, 913), PARAM(0, 913), PARAM(0, 912), PARAM(0, 911),
        PARAM(0, 911), PARAM(0, 913), PARAM(0, 912), PARAM(0, 912), PARAM(0, 913), PARAM(0, 911),
        PARAM(0, 912), PARAM(0, 913), PARAM(0, 911), PARAM(0, 913), PARAM(0, 913), PARAM(0, 913),
    // 341 kAutomixInfo
    ELEMENT(0xA0000038, 341, 0, 2, 4),
        PARAM(0, 914), PARAM(0, 914), PARAM(1, 914), PARAM(1, 914),
    // 342 kInGrpMasterAutoStatus
    ELEMENT(0xA0000030, 342, 0, 1, 1),
        PARAM(0, 909),
    // 343 kOutGrpMasterAutoStatus
    ELEMENT(0xA0000030, 343, 0, 1, 1),
        PARAM(0, 909),
    // 344 kEffectAddOnEnable
    ELEMENT(0x40000009, 344, 86, 1, 1),
        PARAM(0, 915),
    // 345 kInputChannelDSPOn
    ELEMENT(0x40000039, 345, 0, 1, 1),
        PARAM(0, 229),
    // 346 kBusChannelDSPOn
    ELEMENT(0x40000039, 346, 0, 1, 1),
        PARAM(0, 229),
    // 347 kAUXChannelDSPOn
    ELEMENT(0x40000039, 347, 0, 1, 1),
        PARAM(0, 229),
    // 348 kMatrixChannelDSPOn
    ELEMENT(0x40000039, 348, 0, 1, 1),
        PARAM(0, 229),
    // 349 kStereoChannelDSPOn
    ELEMENT(0x40000039, 349, 0, 1, 1),
        PARAM(0, 229),
    // 350 kGlobalPasteIn
    ELEMENT(0x40000008, 350, 0, 1, 1),
        PARAM(0, 916),
    // 351 kGlobalPasteBus
    ELEMENT(0x40000008, 351, 0, 1, 1),
        PARAM(0, 916),
    // 352 kGlobalPasteAUX
    ELEMENT(0x40000008, 352, 0, 1, 1),
        PARAM(0, 916),
    // 353 kGlobalPasteMatrix
    ELEMENT(0x40000008, 353, 0, 1, 1),
        PARAM(0, 916),
    // 354 kGlobalPasteStereo
    ELEMENT(0x40000008, 354, 0, 1, 1),
        PARAM(0, 916),
    // 355 kGlobalPasteEffect
    ELEMENT(0x40000008, 355, 0, 1, 1),
        PARAM(0, 916),
    // 356 kGlobalPasteGEQ
    ELEMENT(0x40000008, 356, 0, 1, 1),
        PARAM(0, 916),
    // 357 kGlobalPasteRemote
    ELEMENT(0x40000008, 357, 0, 1, 1),
        PARAM(0, 916),
    // 358 kGlobalPastePlugIn
    ELEMENT(0x40000008, 358, 0, 1, 1),
        PARAM(0, 916),
    // 359 kGlobalPasteMirt816
    ELEMENT(0x40000008, 359, 0, 1, 1),
        PARAM(0, 916),
    // 360 kGlobalPasteInMasterFader
    ELEMENT(0x40000008, 360, 0, 1, 1),
        PARAM(0, 916),
    // 361 kGlobalPasteInMasterMute
    ELEMENT(0x40000008, 361, 0, 1, 1),
        PARAM(0, 916),
    // 362 kGlobalPasteOutMasterFader
    ELEMENT(0x40000008, 362, 0, 1, 1),
        PARAM(0, 916),
    // 363 kGlobalPasteOutMasterMute
    ELEMENT(0x40000008, 363, 0, 1, 1),
        PARAM(0, 916),
    // 364 kGlobalPasteEnable
    ELEMENT(0x40000008, 364, 0, 2, 4),
        PARAM(0, 917), PARAM(0, 917), PARAM(1, 917), PARAM(1, 917),
    // 365 kCardFiler
    ELEMENT(0xA0000000, 365, 0, 1, 1),
        PARAM(0, 918),
    // 366 kTouchSenseSel
    ELEMENT(0xA0000000, 366, 0, 1, 1),
        PARAM(0, 919),
    // 367 kMeterInputRaw
    ELEMENT(0xA0000000, 367, 40, 4, 6),
        PARAM(0, 920), PARAM(0, 921), PARAM(1, 920), PARAM(2, 921), PARAM(2, 920), PARAM(3, 920),
    // 368 kMeterInput12P
    ELEMENT(0xA0000000, 368, 40, 4, 6),
        PARAM(0, 920), PARAM(0, 921), PARAM(1, 921), PARAM(2, 921), PARAM(2, 921), PARAM(3, 921),
    // 369 kMeterInput12H
    ELEMENT(0xA0000000, 369, 40, 4, 4),
        PARAM(0, 922), PARAM(1, 922), PARAM(2, 922), PARAM(3, 923),
    // 370 kMeterBusRaw
    ELEMENT(0xA0000000, 370, 8, 3, 4),
        PARAM(0, 924), PARAM(0, 925), PARAM(1, 924), PARAM(2, 924),
    // 371 kMeterBus12P
    ELEMENT(0xA0000000, 371, 8, 3, 4),
        PARAM(0, 925), PARAM(0, 925), PARAM(1, 924), PARAM(2, 925),
    // 372 kMeterBus12H
    ELEMENT(0xA0000000, 372, 8, 3, 3),
        PARAM(0, 926), PARAM(1, 927), PARAM(2, 926),
    // 373 kMeterAUXRaw
    ELEMENT(0xA0000000, 373, 8, 3, 4),
        PARAM(0, 924), PARAM(0, 925), PARAM(1, 925), PARAM(2, 925),
    // 374 kMeterAUX12P
    ELEMENT(0xA0000000, 374, 8, 3, 4),
        PARAM(0, 924), PARAM(0, 924), PARAM(1, 924), PARAM(2, 925),
    // 375 kMeterAUX12H
    ELEMENT(0xA0000000, 375, 8, 3, 3),
        PARAM(0, 926), PARAM(1, 926), PARAM(2, 926),
    // 376 kMeterMatrixRaw
    ELEMENT(0xA0000000, 376, 0, 3, 4),
        PARAM(0, 925), PARAM(0, 925), PARAM(1, 925), PARAM(2, 925),
    // 377 kMeterMatrix12P
    ELEMENT(0xA0000000, 377, 0, 3, 4),
        PARAM(0, 925), PARAM(0, 925), PARAM(1, 925), PARAM(2, 925),
    // 378 kMeterMatrix12H
    ELEMENT(0xA0000000, 378, 0, 3, 3),
        PARAM(0, 926), PARAM(1, 926), PARAM(2, 926),
    // 379 kMeterStereoRaw
    ELEMENT(0xA0000000, 379, 2, 3, 4),
        PARAM(0, 924), PARAM(0, 928), PARAM(1, 925), PARAM(2, 924),
    // 380 kMeterStereo12P
    ELEMENT(0xA0000000, 380, 2, 3, 4),
        PARAM(0, 928), PARAM(0, 924), PARAM(1, 928), PARAM(2, 928),
    // 381 kMeterStereo12H
    ELEMENT(0xA0000000, 381, 2, 3, 3),
        PARAM(0, 927), PARAM(1, 929), PARAM(2, 926),
    // 382 kMeterStereo32P
    ELEMENT(0xA0000000, 382, 2, 3, 4),
        PARAM(0, 928), PARAM(0, 928), PARAM(1, 924), PARAM(2, 928),
    // 383 kMeterStereo32H
    ELEMENT(0xA0000000, 383, 2, 3, 3),
        PARAM(0, 926), PARAM(1, 927), PARAM(2, 927),
    // 384 kMeterEffectRaw
    ELEMENT(0xA0000000, 384, 4, 3, 20),
        PARAM(0, 930), PARAM(0, 931), PARAM(0, 930), PARAM(0, 930), PARAM(0, 932), PARAM(0, 930),
        PARAM(0, 932), PARAM(1, 930), PARAM(1, 930), PARAM(1, 931), PARAM(1, 932), PARAM(1, 930),
        PARAM(1, 930), PARAM(1, 930), PARAM(2, 931), PARAM(2, 931), PARAM(2, 930), PARAM(2, 931),
        PARAM(2, 931), PARAM(2, 932),
    // 385 kMeterEffect12P
    ELEMENT(0xA0000000, 385, 4, 3, 20),
        PARAM(0, 931), PARAM(0, 931), PARAM(0, 931), PARAM(0, 931), PARAM(0, 931), PARAM(0, 931),
        PARAM(0, 931), PARAM(1, 930), PARAM(1, 931), PARAM(1, 930), PARAM(1, 930), PARAM(1, 930),
        PARAM(1, 932), PARAM(1, 930), PARAM(2, 932), PARAM(2, 930), PARAM(2, 931), PARAM(2, 930),
        PARAM(2, 930), PARAM(2, 930),
    // 386 kMeterEffect12H
    ELEMENT(0xA0000000, 386, 4, 2, 16),
        PARAM(0, 933), PARAM(0, 934), PARAM(0, 934), PARAM(0, 934), PARAM(0, 935), PARAM(0, 934),
        PARAM(0, 934), PARAM(0, 933), PARAM(1, 933), PARAM(1, 935), PARAM(1, 933), PARAM(1, 933),
        PARAM(1, 934), PARAM(1, 934), PARAM(1, 934), PARAM(1, 933),
    // 387 kMeterGEQRaw
    ELEMENT(0xA0000000, 387, 0, 2, 2),
        PARAM(0, 936), PARAM(1, 936),
    // 388 kMeterGEQ12P
    ELEMENT(0xA0000000, 388, 0, 2, 2),
        PARAM(0, 936), PARAM(1, 936),
    // 389 kMeterGEQ12H
    ELEMENT(0xA0000000, 389, 0, 2, 2),
        PARAM(0, 936), PARAM(1, 936),
    // 390 kMeterCRRaw
    ELEMENT(0xA0000000, 390, 2, 1, 1),
        PARAM(0, 937),
    // 391 kMeterCR32P
    ELEMENT(0xA0000000, 391, 2, 1, 1),
        PARAM(0, 937),
    // 392 kMeterCR32H
    ELEMENT(0xA0000000, 392, 2, 1, 1),
        PARAM(0, 937),
    // 393 kMeterMonitorRaw
    ELEMENT(0xA0000000, 393, 8, 1, 1),
        PARAM(0, 938),
    // 394 kMeterMonitor12P
    ELEMENT(0xA0000000, 394, 8, 1, 1),
        PARAM(0, 937),
    // 395 kMeterMonitor12H
    ELEMENT(0xA0000000, 395, 8, 1, 1),
        PARAM(0, 939),
    // 396 kMeterOscRaw
    ELEMENT(0xA0000000, 396, 1, 1, 1),
        PARAM(0, 940),
    // 397 kMeterOsc12P
    ELEMENT(0xA0000000, 397, 1, 1, 1),
        PARAM(0, 941),
    // 398 kMeterOsc12H
    ELEMENT(0xA0000000, 398, 1, 1, 1),
        PARAM(0, 940),
    // 399 kFaderTouchSens
    ELEMENT(0xA0000010, 399, 0, 1, 1),
        PARAM(0, 942),
    // 400 kDawOpPhase
    ELEMENT(0xA0000018, 400, 0, 1, 1),
        PARAM(0, 943),
    // 401 kDawOpInsert
    ELEMENT(0xA0000018, 401, 0, 1, 1),
        PARAM(0, 944),
    // 402 kDawOpDelay
    ELEMENT(0xA0000018, 402, 0, 1, 4),
        PARAM(0, 945), PARAM(0, 946), PARAM(0, 946), PARAM(0, 946),
    // 403 kDawOpRouting
    ELEMENT(0xA0000018, 403, 0, 1, 35),
        PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947),
        PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947),
        PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947),
        PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947),
        PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947),
        PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947), PARAM(0, 947),
    // 404 kDawOpGate
    ELEMENT(0xA0000018, 404, 0, 1, 6),
        PARAM(0, 948), PARAM(0, 949), PARAM(0, 949), PARAM(0, 949), PARAM(0, 949), PARAM(0, 949),
    // 405 kDawOpComp
    ELEMENT(0xA0000018, 405, 0, 1, 6),
        PARAM(0, 950), PARAM(0, 951), PARAM(0, 951), PARAM(0, 951), PARAM(0, 951), PARAM(0, 951),
    // 406 kDawOpAtt
    ELEMENT(0xA0000018, 406, 0, 1, 1),
        PARAM(0, 952),
    // 407 kDawOpAllEq
    ELEMENT(0xA0000018, 407, 0, 1, 1),
        PARAM(0, 953),
    // 408 kDawOpEq
    ELEMENT(0xA0000018, 408, 0, 4, 16),
        PARAM(0, 954), PARAM(0, 955), PARAM(0, 955), PARAM(0, 955), PARAM(0, 955), PARAM(0, 955),
        PARAM(1, 955), PARAM(1, 955), PARAM(1, 955), PARAM(1, 955), PARAM(1, 955), PARAM(2, 955),
        PARAM(2, 955), PARAM(2, 955), PARAM(2, 955), PARAM(2, 955),
    // 409 kDawOpSend
    ELEMENT(0xA0000018, 409, 0, 1, 3),
        PARAM(0, 956), PARAM(0, 957), PARAM(0, 957),
    // 410 kDawOpPanSurround
    ELEMENT(0xA0000018, 410, 0, 1, 7),
        PARAM(0, 958), PARAM(0, 958), PARAM(0, 958), PARAM(0, 958), PARAM(0, 958), PARAM(0, 959),
        PARAM(0, 958),
    // 411 kMCSPanner
    ELEMENT(0xA0000010, 411, 0, 1, 10),
        PARAM(0, 960), PARAM(0, 960), PARAM(0, 960), PARAM(0, 960), PARAM(0, 960), PARAM(0, 960),
        PARAM(0, 960), PARAM(0, 960), PARAM(0, 961), PARAM(0, 960),
    // 412 kMorraWindow
    ELEMENT(0xA0000030, 412, 0, 1, 12),
        PARAM(0, 962), PARAM(0, 962), PARAM(0, 962), PARAM(0, 962), PARAM(0, 962), PARAM(0, 962),
        PARAM(0, 962), PARAM(0, 962), PARAM(0, 962), PARAM(0, 962), PARAM(0, 962), PARAM(0, 962),
};

extern const quint32 gElementDescDataSize = sizeof(gElementDescData);
static_assert(sizeof(gElementDescData) == kElementDescDataBytes, "element description table size");

#undef PARAM
#undef ELEMENT
#undef DESC_U16
#undef DESC_U32
