// The records a gauge plug-in hands to the panel host.
//
// Everything in this header crosses the plug-in boundary, so the field order is
// fixed and locked below with static_asserts, both for this build and for the
// documented 32-bit layout. Scalars are fixed-width; pointers are native.
// docs/plugin-abi.md describes every field, who writes it and when.
#pragma once

#include <cstddef>
#include <cstdint>

struct GaugeHeader;
struct ElementHeader;
struct HostServices;

// ---------------------------------------------------------------------------
// Enumerations and flag words

enum ElementKind : uint32_t {
    StaticImage = 0,
    Needle = 1,
    String = 2,
    Slider = 3,
    Icon = 4,
    MovingImage = 5,
    Sprite = 6,
};

enum AreaKind : uint32_t {
    AreaEnd = 0,
    AreaParent = 1,
    AreaChild = 2,
    AreaEndParent = 3,
};

enum Cursor : int32_t {
    CursorNone = -1,
    CursorUp = 1,
    CursorDown = 2,
    CursorLeft = 3,
    CursorRight = 4,
    CursorHand = 5,
};

// Mouse-flag bits: an area's mask, and the event flags a mouse callback receives.
constexpr uint32_t MouseLeftSingle = 0x20000000u;
constexpr uint32_t MouseDownRepeat = 0x00200000u;
constexpr uint32_t MouseLeftDrag = 0x00800000u;
constexpr uint32_t MouseRightSingle = 0x80000000u;
constexpr uint32_t MouseMiddleSingle = 0x40000000u;

// Image flags of an element.
constexpr uint32_t ImageTransparent = 0x1u;   // pure black (0, 0, 0) is not drawn
constexpr uint32_t ImageErase = 0x2u;         // the host redraws what lies under it when it moves
constexpr uint32_t ImageBright = 0x4u;        // keeps full brightness at night
constexpr uint32_t ImageBilinear = 0x80u;     // filtered when turned or scaled
constexpr uint32_t ImageLuminous = 0x4000u;   // lit by the panel light at night

// Colour words are 0x00BBGGRR, red in the low byte.
using ColourWord = uint32_t;
constexpr ColourWord colourWord(uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t(red) | (uint32_t(green) << 8) | (uint32_t(blue) << 16);
}

using KeyEventId = uint32_t;

// Header versions.
constexpr uint32_t HeaderVersion610 = 610;
constexpr uint32_t HeaderVersion700 = 700;

// Module id carried in every GaugeModule.
constexpr uint32_t GaugeModuleId = 0x13;

// Id of the ImportTable entry that carries the host's service table.
constexpr uint32_t ServiceTableImportId = 0x0F;

// ---------------------------------------------------------------------------
// Host variables

// The 64-bit value slot: most variables are 64-bit floats; whole-number
// variables (BCD frequencies and codes, TO/FROM, magnetos) are read as the
// unsigned 32-bit integer at the start of the slot.
union VarValue {
    double number;
    uint32_t whole;
    int32_t signedWhole;
    uint8_t bytes[8];
};
static_assert(sizeof(VarValue) == 8);

#pragma pack(push, 1)
struct HostVar {
    int32_t id;          // host variable number, set in the definition
    void* binding;       // host working state
    uint32_t type;       // host working state
    VarValue value;      // current value, fresh after the host reads the record
    VarValue previous;   // value before the last read
};
#pragma pack(pop)

// ---------------------------------------------------------------------------
// Callbacks

struct MousePoint {
    int32_t x;
    int32_t y;
};

struct StringElement;

// Receives the element's source for one axis, its value fresh; returns the
// value shown. May write the record (a limiter writing back its limit).
using ValueCallback = double (*)(HostVar* source);
// Receives the string element it serves (its input is that element's first
// source value); writes a NUL-ended text of at most the element's maximum
// characters into a text buffer and may set the highlight range.
using StringCallback = double (*)(StringElement* element);
// Receives the click point in background pixels and the event's mouse flags.
using MouseCallback = int32_t (*)(const MousePoint* point, uint32_t mouseFlags);
// Version 700: receives the element; the result is shown in place of its source.
using UpdateCallback = double (*)(ElementHeader* element);

// Life-cycle routines of a gauge.
using InstanceHandle = struct PlatformInstance*;
using QueryRoutine = void (*)();
using InstallRoutine = void (*)(InstanceHandle resourceModule);
using InitializeRoutine = void (*)();
using UpdateRoutine = void (*)();
using GenerateRoutine = void (*)(uint32_t phase);
using DrawRoutine = void (*)();
using KillRoutine = void (*)();
using ModuleHook = void (*)();

// ---------------------------------------------------------------------------
// Module records

struct ImportEntry {
    uint32_t id;                    // 0 ends the table
    const HostServices* services;   // stored by the host before any routine runs
};

struct MouseArea;

struct GaugeHeader {
    uint32_t headerVersion;             // 610 or 700
    const char* name;                   // the name a panel asks for
    ElementHeader* const* elements;     // root element list; entry 0 is the background
    QueryRoutine query;
    InstallRoutine install;
    InitializeRoutine initialize;
    UpdateRoutine update;
    GenerateRoutine generate;
    DrawRoutine draw;
    KillRoutine kill;
    uint32_t reserved;
    uint32_t defaultWidth;              // millimetres on a panel
    void* hostInstance;                 // host working field
    uint32_t hostFlags;                 // host working field
    MouseArea* mouseAreas;              // version 700 only; null in 610
};

struct GaugeModule {
    uint32_t moduleId;                  // 0x13
    ModuleHook init;
    ModuleHook deinit;
    uint32_t flags;
    uint32_t reserved[2];
    GaugeHeader* const* gauges;         // ended by a null entry
};

// ---------------------------------------------------------------------------
// Elements

struct FailureBinding {
    uint32_t key;        // 0 ends the list
    uint32_t action;
    uint32_t reserved;
};

struct NonlinearityPoint {
    int32_t x;           // face pixel the needle tip points at for value
    int32_t y;
    double value;
};

struct ElementPoint {
    int32_t x;
    int32_t y;
};

struct ElementHeader {
    ElementKind kind;
    int32_t resource;                   // bitmap resource number; -1 for a String
    ElementPoint position;              // top-left on the face; a needle's pivot on the face
    ElementPoint previousPosition;      // host working state
    ElementPoint offset;                // needle: pivot in its bitmap; sprite: texture centre
    GaugeHeader* gauge;                 // the gauge that owns the element
    ElementHeader* previous;            // host working state
    ElementHeader* const* children;     // ended by null, or null
    const FailureBinding* failures;     // ended by key 0, or null
    uint32_t imageFlags;
    uint32_t instrumentFlags;
    uint32_t reserved;
};

// The record an installed picture points to. The host's own image record
// starts with these two fields.
struct InstalledImage {
    int32_t width;
    int32_t height;
};

struct StaticImageElement {
    ElementHeader header;
    InstalledImage* image;              // filled by installElements
    void* hostWorking;
};

struct NeedleElement {
    ElementHeader header;
    HostVar source;
    ValueCallback callback;
    int32_t hostWorking[2];             // host working words (some definitions preset them)
    const NonlinearityPoint* table;     // or null: the value is the angle in degrees
    uint32_t pointCount;
    int32_t maxDegreesPerUpdate;        // 0: no limit
    InstalledImage* image;              // host working
};

struct HighlightEntry {
    uint32_t selectionCode;             // 0 ends the table
    uint32_t firstChar;
    uint32_t lastChar;
};

struct StringElement {
    ElementHeader header;
    HostVar sources[3];                 // a source not needed carries id 0
    StringCallback callback;
    char* text;                         // provided by the host: maxChars + 1 bytes at least
    uint32_t boxWidth;
    uint32_t boxHeight;
    ColourWord textColour;
    ColourWord backgroundColour;
    ColourWord highlightColour;
    char fontFace[32];                  // NUL-ended, at most 31 characters
    uint32_t fontWeight;                // 400
    uint32_t characterSet;              // 1
    uint32_t drawTextFlags;             // 0x25: one line, centred both ways
    uint32_t maxChars;
    int16_t highlightFirst;             // -1, -1: no highlight
    int16_t highlightLast;
    const HighlightEntry* highlightTable;
};

struct SliderElement {
    ElementHeader header;
    HostVar xSource;
    ValueCallback xCallback;
    double xScale;
    HostVar ySource;
    ValueCallback yCallback;
    double yScale;
    InstalledImage* image;              // host working
};

struct IconElement {
    ElementHeader header;
    HostVar source;
    ValueCallback callback;
    uint32_t stateCount;
    InstalledImage* image;              // host working
};

struct MovingImageElement {
    ElementHeader header;
    HostVar xSource;
    ValueCallback xCallback;
    double xMin;
    double xMax;
    HostVar ySource;
    ValueCallback yCallback;
    double yMin;
    double yMax;
    InstalledImage* image;              // host working
};

struct SpriteElement {
    ElementHeader header;
    HostVar xSource;
    ValueCallback xCallback;
    double xScale;
    HostVar ySource;
    ValueCallback yCallback;
    double yScale;
    HostVar rotationSource;
    ValueCallback rotationCallback;
    double rotationScale;
    float textureScaleX;
    float textureScaleY;
    int32_t extra[2];                   // read by no module code
    InstalledImage* image;              // host working
};

// Version 700: every element record carries an UpdateCallback after the
// fields of its kind, then host working fields.
template <class Record>
struct Element700 {
    Record element;
    UpdateCallback update;
    void* hostWorking;
};

// ---------------------------------------------------------------------------
// Click areas

struct MouseArea {
    AreaKind kind;
    int32_t x;                          // child: relative to its parent's top-left
    int32_t y;
    int32_t width;
    int32_t height;
    Cursor cursor;
    uint32_t helpId;
    uint32_t mouseFlags;
    KeyEventId keyEvent;                // or 0
    MouseCallback callback;             // or null
    uint32_t reserved;
};

// ---------------------------------------------------------------------------
// Layout locks. P is the native pointer size; the 32-bit figures are the
// documented layout, the 64-bit ones follow from natural alignment.

namespace gauge_layout {
constexpr size_t P = sizeof(void*);
constexpr bool is32 = P == 4;
constexpr size_t pick(size_t bits32, size_t bits64) { return is32 ? bits32 : bits64; }

static_assert(P == 4 || P == 8, "pointers are 32 or 64 bits");

static_assert(sizeof(HostVar) == pick(28, 32));
static_assert(alignof(HostVar) == 1);
static_assert(offsetof(HostVar, binding) == 4);
static_assert(offsetof(HostVar, type) == 4 + P);
static_assert(offsetof(HostVar, value) == 8 + P);
static_assert(offsetof(HostVar, previous) == 16 + P);

static_assert(sizeof(ImportEntry) == pick(8, 16));
static_assert(offsetof(ImportEntry, services) == pick(4, 8));

static_assert(offsetof(GaugeModule, init) == pick(4, 8));
static_assert(offsetof(GaugeModule, deinit) == pick(8, 16));
static_assert(offsetof(GaugeModule, flags) == pick(12, 24));
static_assert(offsetof(GaugeModule, reserved) == pick(16, 28));
static_assert(offsetof(GaugeModule, gauges) == pick(24, 40));

static_assert(offsetof(GaugeHeader, name) == pick(4, 8));
static_assert(offsetof(GaugeHeader, elements) == pick(8, 16));
static_assert(offsetof(GaugeHeader, query) == pick(12, 24));
static_assert(offsetof(GaugeHeader, kill) == pick(36, 72));
static_assert(offsetof(GaugeHeader, reserved) == pick(40, 80));
static_assert(offsetof(GaugeHeader, defaultWidth) == pick(44, 84));
static_assert(offsetof(GaugeHeader, hostInstance) == pick(48, 88));
static_assert(offsetof(GaugeHeader, hostFlags) == pick(52, 96));
static_assert(offsetof(GaugeHeader, mouseAreas) == pick(56, 104));

static_assert(offsetof(ElementHeader, resource) == 4);
static_assert(offsetof(ElementHeader, position) == 8);
static_assert(offsetof(ElementHeader, previousPosition) == 16);
static_assert(offsetof(ElementHeader, offset) == 24);
static_assert(offsetof(ElementHeader, gauge) == 32);
static_assert(offsetof(ElementHeader, previous) == 32 + P);
static_assert(offsetof(ElementHeader, children) == 32 + 2 * P);
static_assert(offsetof(ElementHeader, failures) == 32 + 3 * P);
static_assert(offsetof(ElementHeader, imageFlags) == 32 + 4 * P);
static_assert(offsetof(ElementHeader, instrumentFlags) == 36 + 4 * P);
static_assert(offsetof(ElementHeader, reserved) == 40 + 4 * P);
static_assert(sizeof(ElementHeader) == pick(60, 80));

static_assert(sizeof(FailureBinding) == 12);
static_assert(sizeof(NonlinearityPoint) == 16);
static_assert(offsetof(NonlinearityPoint, value) == 8);
static_assert(sizeof(HighlightEntry) == 12);

static_assert(offsetof(NeedleElement, source) == sizeof(ElementHeader));
static_assert(offsetof(NeedleElement, callback) == sizeof(ElementHeader) + sizeof(HostVar));
static_assert(offsetof(NeedleElement, hostWorking) == offsetof(NeedleElement, callback) + P);
static_assert(offsetof(NeedleElement, table) == offsetof(NeedleElement, hostWorking) + 8);

static_assert(offsetof(StringElement, sources) == sizeof(ElementHeader));
static_assert(offsetof(StringElement, callback) == sizeof(ElementHeader) + 3 * sizeof(HostVar));
static_assert(offsetof(StringElement, fontFace) == offsetof(StringElement, callback) + 2 * P + 20);
static_assert(offsetof(StringElement, maxChars) == offsetof(StringElement, fontFace) + 44);
static_assert(offsetof(StringElement, highlightFirst) == offsetof(StringElement, maxChars) + 4);
static_assert(offsetof(StringElement, highlightTable) == offsetof(StringElement, maxChars) + 8);

static_assert(offsetof(SliderElement, xSource) == sizeof(ElementHeader));
static_assert(offsetof(IconElement, source) == sizeof(ElementHeader));
static_assert(offsetof(MovingImageElement, xSource) == sizeof(ElementHeader));
static_assert(offsetof(SpriteElement, xSource) == sizeof(ElementHeader));
static_assert(offsetof(Element700<NeedleElement>, update) == sizeof(NeedleElement));

static_assert(sizeof(MouseArea) == pick(44, 56), "eleven 32-bit words in a 32-bit build");
static_assert(offsetof(MouseArea, cursor) == 20);
static_assert(offsetof(MouseArea, helpId) == 24);
static_assert(offsetof(MouseArea, mouseFlags) == 28);
static_assert(offsetof(MouseArea, keyEvent) == 32);
static_assert(offsetof(MouseArea, callback) == pick(36, 40));
static_assert(offsetof(MouseArea, reserved) == pick(40, 48));
}  // namespace gauge_layout
