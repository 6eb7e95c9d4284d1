// The tables a designer form is built from: one row per child widget, in creation order (a later
// sibling lies above an earlier one), and one row per fixed signal connection. NS_FormBuilder walks
// them; the rows live in the form's data file, apart from the code.
#pragma once

#include <QtGlobal>

namespace NS_FormTable {

// The class of a child. A button group is a frame with a QButtonGroup of the same name holding the
// group's radio buttons, numbered in creation order.
enum EFormClass : quint8 {
  kFrame,
  kButtonGroup,
  kLabel,
  kLabelDisplay,
  kDial,
  kRadioButton,
  kOnOffButton,
  kToggle,
  kSurround,
  kMeter,
  kStateDisplay,
  kNameEditor,
  kProgressBar,
  kPixmapMeter,  // a picture-strip meter: onValue cells, extra the server's meter table
  kPopup,
  kCompositeRouter,
  kCompositeAux,
  kAux,
  kTextSlider,
  kThresholdMeter,
  kCompCurve,
  kEqCurve,
  kFader,
  kSurroundPanel,  // the surround room picture; pictures: stereo, 3-1, 5.1, 6.1
  kHardware,  // the channel selector of a console window
  kPixmapSwitcher,  // a picture switcher; pictures: its image list (one name each, or a ';'-list in the first), onValue
                    // nSubImages (0 keeps 1), extra 1 the palette bitmap mode
  kWidgetStack,  // a stack of pages: each child row is one page, identifiers in creation order
  kGateCurve,
  kPullDownMenu,  // pictures[0] its ';'-list, text its ';'-entries, onValue nSubImages
  kAnimMenu,  // pictures[0] the close picture, pictures[1] the move picture
  kReverbGraph,  // onValue the reverb type given to it, -1 none
  kMovie,  // picture sequences named in pictures[0]
  kGEQCurve,  // the graphic-EQ response curve
  kHotspotLabel,  // a label with a clickable rectangle; pictures[0] the picture shown
  kVEQGraph,  // the vintage equaliser's response graph; pictures[0] its background, drawn from the top
};

// Settings of a child, any combination.
enum EFormStyle : quint32 {
  kPanelFrame = 1u << 0,  // StyledPanel, Raised, line width 0
  kNoFrame = 1u << 1,  // NoFrame, Plain
  kStyledPlain = 1u << 2,  // StyledPanel, Plain, line width 0
  kLineWidthZero = 1u << 3,
  kMidLineZero = 1u << 4,
  kMinimumSize = 1u << 5,  // the geometry's size is also the minimum size
  kAncestorOrigin = 1u << 6,  // the background continues the ancestor's picture (show-through)
  kParentOrigin = 1u << 7,  // the same, from the parent
  kClickFocus = 1u << 8,
  kNoFocus = 1u << 9,
  kFixedSize = 1u << 10,  // minimum and maximum size are the geometry's size
  kDisabled = 1u << 11,
  kAlignCenter = 1u << 12,
  kValueDisplay = 1u << 13,  // value text colours
  kNameLabel = 1u << 14,  // white on black, centred, a font of its own
  kTitleText = 1u << 15,  // title colours and family, a font of its own
  kTitleColours = 1u << 16,
  kTitleFamily = 1u << 17,
  kPictureButton = 1u << 18,  // drawn wholly from its pictures
  kKnob = 1u << 19,  // picture strip of 31 positions
  kPathPrefix = 1u << 20,  // pictures the library lacks come from "images/"
  kEditorLook = 1u << 21,  // no drops, no dragging, line width 0, maximum length = extra
  kMessageLine = 1u << 22,  // white text on the window's background colour
  kBlankLabel = 1u << 23,  // white on black, title family, centred
  kCompareButton = 1u << 24,  // toggle, release triggers, not select mode, undo on
  kNotToggle = 1u << 25,
  kUndoOff = 1u << 26,
  kReductionMode = 1u << 27,
  kProgressLook = 1u << 28,  // the freeze progress bar's frame and palette; total steps = extra
  kStripDial = 1u << 29,  // picture strip of onValue cells looked up by value, table id = extra
  kPlateLabel = 1u << 30,  // white text centred on the dark plate colour of the add-on panels, sized to the label
  kOutStates = 1u << 31,  // a push toggle stepping through extra out states, written as the value
};

struct TFormChild {
  EFormClass kind;
  const char* name;
  const char* parent;  // null: the window itself
  struct {
    qint16 x, y, width, height;
  } geometry;
  const char* background;  // picture behind the child, or null
  quint32 style;
  // Radio and on/off buttons: off, tracking and on pictures. Toggles, state pictures and knobs:
  // their image list. Meters: bar and reduction pictures. Pads: background and puck. Labels: the
  // picture shown.
  const char* pictures[5];
  const char* tracking;  // a toggle's pressed picture
  const char* address;  // named address: null none, "" explicitly empty
  const char* text;  // null: no text set; "" the toolkit's null string
  int onValue;
  int operation;  // a toggle's operation mode
  int extra;  // label indent, editor maximum length, progress steps, button popup delay
};

// A property of a child set by its toolkit name after the child is built.
enum EFormPropertyKind : quint8 {
  kPropInt,  // a
  kPropBool,  // a != 0
  kPropText,  // text
  kPropSize,  // a x b
  kPropPicture,  // the picture named text
  kPropForeground,  // colour a = 0xRRGGBB
  kPropBackground,  // colour a = 0xRRGGBB
  kPropColour,  // a colour property, a = 0xRRGGBB
};

struct TFormProperty {
  const char* child;
  const char* property;  // null for the two colours
  EFormPropertyKind kind;
  int a;
  int b;
  const char* text;
};

struct TFormConnection {
  const char* sender;  // null: the window
  const char* signal;  // normalised signature
  const char* receiver;  // null: the window
  const char* slot;
};

}  // namespace NS_FormTable
