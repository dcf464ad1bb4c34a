// The radio stack plug-in, loaded for real through the host core, tuned by
// clicks on its areas through the simulator's answers to its key events; its
// clicks on the scripted sound backend.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "framework/ids.h"
#include "framework/wave_file.h"
#include "platform/resources.h"
#include "platform/sound_script.h"
#include "radios_layout.h"
#include "tests/support/loaded_gauge.h"

namespace {

using namespace radios_layout;

const std::string kName = "TALMIR-ZUNDA-Basic-Radios-2k2-v1s";

// Elements in tree order: the lamps hang under the NAV1 label.
enum {
    // The order must match the tree walk of the gauge, since the values index its element and
    // display lists directly. The three lamps form a chain, each the child of the one before, and
    // therefore come ahead of the NAV1 fields. ElementCount stays last, as the expected size.
    Face,
    Nav1Label,
    AdfLamp,
    Nav2Lamp,
    Nav1Lamp,
    Nav1Active,
    Nav1Standby,
    Nav2Label,
    Nav2Active,
    Nav2Standby,
    AdfLabel,
    AdfActive,
    AdfStandby,
    ComLabel,
    Com1Active,
    Com1Standby,
    Com2Active,
    Com2Standby,
    XpdrLabel,
    XpdrCode,
    TimerSeconds,
    TimerMinutes,
    ElementCount
};

struct Point {
    int x, y;
};
// Integer halves round down, so an area 5 wide at x 10 is clicked at x 12, still inside it. Being
// constexpr it needs no setup and can be used on the layout's boxes directly.
constexpr Point centre(const Box& b) { return {b.x + b.width / 2, b.y + b.height / 2}; }

// Tests work here in a loop of click, frame and check: press sends the click to an area, the
// plug-in answers with key events, the simulator changes its variable, and the next frame rewrites
// the texts. A check made before that frame would still see the old text. The script backend
// records the sounds instead of playing them, which lets clicksPlayed count them.
class Radios : public panel_test::GaugeTest {
protected:
    void SetUp() override {
        // The scripted backend is chosen before the gauge is opened, so that any sound the plug-in
        // makes from its loading on lands in the script. The first frame runs here as well, so
        // every test starts with the texts already drawn.
        soundScriptBegin();
        open(kName);
        host.frame();
    }
    void TearDown() override { soundSelectBackend(SoundBackendNone); }

    const std::string& text(int index) const { return item(index).text; }
    void press(const Box& area) { click(centre(area).x, centre(area).y); }
    void set(int32_t id, double value) { vars().set(id, value); }
    uint32_t whole(int32_t id) { return vars().whole(id); }
    // What the last update's text callback of an element returned.
    double returned(int index) { return state(index).value[0]; }
    // First and last lit character, both included, counted from 0 in the field's text. In "118.30"
    // the pair 0 and 2 covers the whole megahertz and 4 and 5 the fraction; -1 and -1 means that
    // nothing is lit.
    std::pair<int, int> lit(int index) const { return {item(index).highlightFirst, item(index).highlightLast}; }
    size_t clicksPlayed() { return soundScriptPlayCount(); }
};

TEST_F(Radios, RecordsTreeAndFields) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 140u);
    EXPECT_EQ(std::string(header.name), kName);
    EXPECT_EQ(gauge->width, kFaceWidth);
    EXPECT_EQ(gauge->height, kFaceHeight);
    ASSERT_EQ(gauge->display.items.size(), size_t(ElementCount));

    // The face's children are the labels and fields; the lamps nest under the NAV1 label.
    struct Nesting {
        int index, depth, parent;
    } nesting[] = {{Nav1Label, 1, Face}, {AdfLamp, 2, Nav1Label}, {Nav2Lamp, 3, AdfLamp},
                   {Nav1Lamp, 4, Nav2Lamp}, {Nav1Active, 1, Face}, {TimerMinutes, 1, Face}};
    // Depth counts from the face at 0. The NAV1 lamp sits at 4 because of the chain of lamps above
    // it, while the field after it is back at 1 directly under the face.
    for (const Nesting& n : nesting) {
        EXPECT_EQ(state(n.index).depth, n.depth) << n.index;
        EXPECT_EQ(state(n.index).parent, n.parent) << n.index;
    }

    // Every string element: where, how large, its colours, face, length and
    // the failure key of its radio (after key 1, which blanks all).
    struct Field {
        // One expected string element. A radioFailure of 0 means the element has no failure beyond
        // key 1: the second entry's key is then the 0 that ends the list, so its action is not
        // checked. The two timer fields are of this kind.
        int index, x, y, w, h;
        uint32_t text, background, highlight;
        const char* font;
        uint32_t maxChars, radioFailure;
    } fields[] = {
        {Nav1Label, 1030, 9, 40, 18, 0x00FF00, 0x080808, 0x00FFFF, "quartz", 5, 14},
        {Nav1Active, 270, 19, 105, 36, 0x0064FF, 0, 0x00FFFF, "quartz", 6, 14},
        {Nav1Standby, 380, 19, 105, 36, 0, 0, 0, "quartz", 6, 14},
        {Nav2Label, 1030, 34, 40, 18, 0x00FF00, 0x080808, 0x00FFFF, "quartz", 5, 15},
        {Nav2Active, 770, 19, 105, 36, 0x0064FF, 0, 0x00FFFF, "quartz", 6, 15},
        {Nav2Standby, 880, 19, 105, 36, 0, 0, 0, "quartz", 6, 15},
        {AdfLabel, 1030, 59, 40, 18, 0x00FF00, 0x080808, 0x00FFFF, "quartz", 5, 5},
        {AdfActive, 20, 165, 105, 36, 0x0064FF, 0, 0x00FFFF, "quartz", 6, 5},
        {AdfStandby, 150, 165, 105, 36, 0, 0, 0, "quartz", 6, 5},
        {ComLabel, 1030, 84, 40, 18, 0x00FF00, 0x080808, 0x00FFFF, "quartz", 5, 9},
        {Com1Active, 10, 19, 105, 36, 0x0064FF, 0, 0x00FFFF, "quartz", 6, 9},
        {Com1Standby, 130, 19, 105, 36, 0, 0, 0, "quartz", 6, 9},
        {Com2Active, 510, 19, 105, 36, 0x0064FF, 0, 0x00FFFF, "quartz", 6, 9},
        {Com2Standby, 630, 19, 105, 36, 0, 0, 0, "quartz", 6, 9},
        {XpdrLabel, 1030, 109, 40, 18, 0x00FF00, 0x080808, 0x00FFFF, "quartz", 5, 17},
        {XpdrCode, 650, 180, 510, 36, 0xADADAD, 0, 0xADADAD, "Arial Black", 6, 17},
        {TimerSeconds, 365, 165, 58, 36, 0x0060F8, 0, 0x5C5C5C, "quartz", 3, 0},
        {TimerMinutes, 310, 165, 58, 36, 0x0060F8, 0, 0x5C5C5C, "quartz", 3, 0},
    };
    for (const Field& f : fields) {
        const auto& e = element<StringElement>(f.index);
        EXPECT_EQ(e.header.kind, String) << f.index;
        EXPECT_EQ(e.header.position.x, f.x) << f.index;
        EXPECT_EQ(e.header.position.y, f.y) << f.index;
        EXPECT_EQ(e.boxWidth, uint32_t(f.w)) << f.index;
        EXPECT_EQ(e.boxHeight, uint32_t(f.h)) << f.index;
        EXPECT_EQ(e.textColour, f.text) << f.index;
        EXPECT_EQ(e.backgroundColour, f.background) << f.index;
        EXPECT_EQ(e.highlightColour, f.highlight) << f.index;
        EXPECT_STREQ(e.fontFace, f.font) << f.index;
        EXPECT_EQ(e.maxChars, f.maxChars) << f.index;
        EXPECT_EQ(e.fontWeight, 400u);
        EXPECT_EQ(e.drawTextFlags, 0x25u);
        EXPECT_EQ(e.header.imageFlags, ImageErase | ImageBright) << f.index;
        ASSERT_NE(e.header.failures, nullptr);
        // The common failure 1 stands first with action 3, and the radio's own follows with action
        // 1. The failure test further down shows the effects: the first blanks the text, the
        // second holds the last one.
        EXPECT_EQ(e.header.failures[0].key, 1u);
        EXPECT_EQ(e.header.failures[0].action, 3u);
        EXPECT_EQ(e.header.failures[1].key, f.radioFailure) << f.index;
        if (f.radioFailure) {
            EXPECT_EQ(e.header.failures[1].action, 1u);
        }
    }
    for (int lamp : {AdfLamp, Nav2Lamp, Nav1Lamp}) {
        const auto& icon = element<IconElement>(lamp);
        EXPECT_EQ(icon.header.resource, 2000);
        EXPECT_EQ(icon.stateCount, 2u);
        EXPECT_EQ(icon.header.imageFlags, ImageTransparent | ImageErase | ImageBright);
    }
    // Compares the pointers, not the contents: both COM windows use the very same highlight table,
    // so a selected digit group lights in both at once.
    EXPECT_EQ(element<StringElement>(Com1Active).highlightTable, element<StringElement>(Com2Active).highlightTable);
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

// Builds the value from the last byte back to the first, so the first byte ends up lowest whatever
// the byte order of the host. The bytes 0x11 0x2B give 0x2B11, which is 11025. Sizes above 4 would
// push the high bytes out of the result.
uint32_t littleEndian(const uint8_t* bytes, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | bytes[i];
    return v;
}

// The face and the lamp pictures are 8-bit; the click is played from wave
// 9001, and 9101 is carried at its own format.
TEST_F(Radios, ResourcesAtTheirSizesAndFormats) {
    struct Bitmap {
        uint32_t number;
        int width, height;
    } bitmaps[] = {{1000, 1004, 288}, {2000, 10, 10}, {2003, 10, 10}};
    for (const Bitmap& b : bitmaps) {
        ResourceHandle r = platformFindResource(module->instance(), RESOURCE_BITMAP, b.number);
        ASSERT_NE(r, nullptr) << b.number;
        const auto* bytes =
            static_cast<const uint8_t*>(platformLockResource(platformLoadResource(module->instance(), r)));
        // 54 bytes are the bitmap file header of 14 and the info header of 40. The reads below at
        // offsets 18, 22 and 28 (width, height, bits per pixel) lie within them, so the size has
        // to be checked first.
        ASSERT_GE(platformResourceSize(module->instance(), r), 54u);
        EXPECT_EQ(int32_t(littleEndian(bytes + 18, 4)), b.width) << b.number;
        // The height in a bitmap header may be negative, which marks rows stored from the top
        // down. The size alone matters here, so the sign is dropped.
        EXPECT_EQ(std::abs(int32_t(littleEndian(bytes + 22, 4))), b.height) << b.number;
        EXPECT_EQ(littleEndian(bytes + 28, 2), 8u) << b.number;
    }
    struct Wave {
        uint32_t number, rate, dataBytes;
    } waves[] = {{9001, 11025, 1534}, {9101, 22050, 1712}};
    for (const Wave& w : waves) {
        ResourceHandle r = platformFindResource(module->instance(), RESOURCE_WAVE, w.number);
        ASSERT_NE(r, nullptr) << w.number;
        ParsedWave wave;
        // Parsing must succeed before the fields are read, since it fills in the format pointer
        // and the data length. The format is then read at the standard offsets: tag at 0, channels
        // at 2, rate at 4, bits per sample at 14. With 16-bit mono, 1534 bytes are 767 samples,
        // about 0.07 seconds.
        ASSERT_TRUE(parseWave(platformLockResource(platformLoadResource(module->instance(), r)),
                              platformResourceSize(module->instance(), r), wave));
        EXPECT_EQ(littleEndian(wave.format, 2), 1u) << w.number;        // PCM
        EXPECT_EQ(littleEndian(wave.format + 2, 2), 1u) << w.number;    // mono
        EXPECT_EQ(littleEndian(wave.format + 4, 4), w.rate) << w.number;
        EXPECT_EQ(littleEndian(wave.format + 14, 2), 16u) << w.number;
        EXPECT_EQ(wave.dataLength, w.dataBytes) << w.number;
    }
}

TEST_F(Radios, StartingTexts) {
    struct Shown {
        int index;
        const char* text;
    } shown[] = {{Nav1Label, "NAV1 "}, {Nav2Label, "NAV2 "}, {AdfLabel, "ADF  "},  {ComLabel, "COM  "},
                 {XpdrLabel, "XPDR "}, {Nav1Active, "108.70"}, {Nav2Active, "116.80"}, {Com1Active, "118.30"},
                 {Com2Active, "118.30"}, {AdfActive, " 362"}, {XpdrCode, "1200  "}, {Nav1Standby, "108.00"},
                 {Nav2Standby, "108.00"}, {Com1Standby, "118.00"}, {Com2Standby, "118.00"}, {AdfStandby, " 200"},
                 {TimerMinutes, "000"},  {TimerSeconds, ":00"}};
    // Spaces are part of the expected texts: labels are padded to five characters and the code to
    // six, and the plain ADF form has a leading space. The lit positions in the other tests count
    // these characters too.
    for (const Shown& s : shown) EXPECT_EQ(text(s.index), s.text) << s.index;
    // No group is selected yet; the lamps are dark.
    for (int field : {Nav1Active, Nav2Active, AdfActive, Com1Active, XpdrCode}) {
        EXPECT_EQ(lit(field), std::make_pair(-1, -1)) << field;
    }
    // State 1 is the dark picture and 0 the lit one, the reverse of the lamp variables, where
    // nonzero means lit.
    for (int lamp : {AdfLamp, Nav2Lamp, Nav1Lamp}) EXPECT_EQ(item(lamp).state, 1) << lamp;
}

// Each digit group tuned across its wrap points by a click on its area: the
// field's text afterwards, the characters lit, and the other group untouched.
TEST_F(Radios, EveryDigitGroupWrapsWithinItself) {
    // One click on one digit group. `before` is the raw variable, one decimal digit to a nibble,
    // without the leading 1 of a NAV or COM frequency: 0x1795 stands for 117.95. Raising its whole
    // part gives 108.95, so the wrap neither carries into the fraction nor takes anything from it.
    struct Case {
        const char* what;
        int32_t variable;
        uint32_t before;
        Box area;
        int field;
        const char* shown;
        std::pair<int, int> lit;
    } cases[] = {
        {"NAV1 117 up", var::nav1Frequency, 0x1795, kNav1WholeUp, Nav1Active, "108.95", {0, 2}},
        {"NAV1 .95 up", var::nav1Frequency, 0x1795, kNav1FractionUp, Nav1Active, "117.00", {4, 5}},
        {"NAV1 108 down", var::nav1Frequency, 0x0800, kNav1WholeDown, Nav1Active, "117.00", {0, 2}},
        {"NAV1 .00 down", var::nav1Frequency, 0x0800, kNav1FractionDown, Nav1Active, "108.95", {4, 5}},
        {"NAV1 .70 up", var::nav1Frequency, 0x0870, kNav1FractionUp, Nav1Active, "108.75", {4, 5}},
        {"NAV2 117 up", var::nav2Frequency, 0x1795, kNav2WholeUp, Nav2Active, "108.95", {0, 2}},
        {"NAV2 .95 up", var::nav2Frequency, 0x1795, kNav2FractionUp, Nav2Active, "117.00", {4, 5}},
        {"NAV2 108 down", var::nav2Frequency, 0x0800, kNav2WholeDown, Nav2Active, "117.00", {0, 2}},
        {"NAV2 .00 down", var::nav2Frequency, 0x0800, kNav2FractionDown, Nav2Active, "108.95", {4, 5}},
        {"COM 136 up", var::comFrequency, 0x3697, kCom1WholeUp, Com1Active, "118.97", {0, 2}},
        {"COM .97 up", var::comFrequency, 0x3697, kCom1FractionUp, Com1Active, "136.00", {4, 5}},
        {"COM 118 down", var::comFrequency, 0x1800, kCom2WholeDown, Com2Active, "136.00", {0, 2}},
        {"COM .00 down", var::comFrequency, 0x1800, kCom2FractionDown, Com2Active, "118.97", {4, 5}},
        // 25 kHz steps as shown: .00 .02 .05 .07 .10, and back.
        {"COM .00 up", var::comFrequency, 0x1800, kCom1FractionUp, Com1Active, "118.02", {4, 5}},
        {"COM .02 up", var::comFrequency, 0x1802, kCom2FractionUp, Com2Active, "118.05", {4, 5}},
        {"COM .07 up", var::comFrequency, 0x1807, kCom1FractionUp, Com1Active, "118.10", {4, 5}},
        {"COM .10 down", var::comFrequency, 0x1810, kCom1FractionDown, Com1Active, "118.07", {4, 5}},
        {"ADF hundreds 9 up", var::adfFrequency, 0x999, kAdfHundreds, AdfActive, " 099", {0, 1}},
        {"ADF tens 9 up", var::adfFrequency, 0x999, kAdfTens, AdfActive, " 909", {2, 2}},
        {"ADF units 9 up", var::adfFrequency, 0x999, kAdfUnits, AdfActive, " 990", {3, 5}},
        {"ADF units 0 up", var::adfFrequency, 0x360, kAdfUnits, AdfActive, " 361", {3, 5}},
        {"code digit 1 7 up", var::transponderCode, 0x7777, kTransponderDigit1, XpdrCode, "0777  ", {0, 0}},
        {"code digit 2 7 up", var::transponderCode, 0x7777, kTransponderDigit2, XpdrCode, "7077  ", {1, 1}},
        {"code digit 3 7 up", var::transponderCode, 0x7777, kTransponderDigit3, XpdrCode, "7707  ", {2, 2}},
        {"code digit 4 7 up", var::transponderCode, 0x7777, kTransponderDigit4, XpdrCode, "7770  ", {3, 3}},
        {"code digit 4 0 up", var::transponderCode, 0x0000, kTransponderDigit4, XpdrCode, "0001  ", {3, 3}},
        // Nibbles no radio holds: shown as they are, and a step lands on a
        // valid frequency (a group off its values starts afresh).
        {"NAV1 0x1A5F up", var::nav1Frequency, 0x1A5F, kNav1FractionUp, Nav1Active, "108.00", {4, 5}},
        {"COM 0x1A5F up", var::comFrequency, 0x1A5F, kCom1WholeUp, Com1Active, "118.00", {0, 2}},
        {"COM .03 up", var::comFrequency, 0x1803, kCom1FractionUp, Com1Active, "118.00", {4, 5}},
        {"ADF 0xA5F tens", var::adfFrequency, 0xA5F, kAdfTens, AdfActive, " 060", {2, 2}},
        {"code 0x1A5F digit 1", var::transponderCode, 0x1A5F, kTransponderDigit1, XpdrCode, "2050  ", {0, 0}},
        {"code 0x8888 digit 3", var::transponderCode, 0x8888, kTransponderDigit3, XpdrCode, "0000  ", {2, 2}},
    };
    // Every row writes its variable anew, so the result of an earlier click does not matter. The
    // selection does carry over from row to row, but each click replaces it with the group it
    // tuned, which is what the lit characters show.
    for (const Case& c : cases) {
        set(c.variable, double(c.before));
        host.frame();
        const size_t eventsBefore = simulation.keyEvents().size();
        press(c.area);
        host.frame();
        // One click sends exactly one event, wraps included: the plug-in asks for a step and the
        // group's wrapping shows in the variable afterwards. A second event would mean an extra
        // select or a step on another group.
        EXPECT_EQ(simulation.keyEvents().size(), eventsBefore + 1) << c.what;
        EXPECT_EQ(text(c.field), c.shown) << c.what;
        EXPECT_EQ(lit(c.field), c.lit) << c.what;
    }
    EXPECT_EQ(clicksPlayed(), 0u);   // tuning is silent
}

TEST_F(Radios, BothComWindowsTuneAndShowTheOneComRadio) {
    // The radio starts at 118.30. One step up from each window makes 120.30, and a fraction step
    // down from the second gives 120.27, as the 25 kHz steps are shown with two digits. Adding up
    // to 0x2027 proves that neither window keeps a frequency of its own.
    press(kCom1WholeUp);
    press(kCom2WholeUp);
    press(kCom2FractionDown);
    host.frame();
    EXPECT_EQ(eventsSent(key::comWholeUp), 2u);
    EXPECT_EQ(eventsSent(key::comFractionDown), 1u);
    EXPECT_EQ(whole(var::comFrequency), 0x2027u);
    EXPECT_EQ(text(Com1Active), "120.27");
    EXPECT_EQ(text(Com2Active), "120.27");
    // Both fields light the selected group; the other radios' fields none.
    EXPECT_EQ(lit(Com1Active), std::make_pair(4, 5));
    EXPECT_EQ(lit(Com2Active), std::make_pair(4, 5));
    EXPECT_EQ(lit(Nav1Active), std::make_pair(-1, -1));
}

TEST_F(Radios, FieldTextsForEveryKindOfValue) {
    // Values written straight into the variables, without a click, to show how the texts treat
    // digits beyond the field. NAV and COM use the low four nibbles after a fixed 1, so 0x12345
    // reads 123.45; the code uses four and the plain ADF form three. Nibbles above 9 appear as hex
    // letters.
    struct Case {
        const char* what;
        int32_t variable;
        double value;
        int field;
        const char* shown;
    } cases[] = {
        {"NAV 0", var::nav1Frequency, 0, Nav1Active, "100.00"},
        {"NAV 0x1080", var::nav2Frequency, 0x1080, Nav2Active, "110.80"},
        {"COM 0x3697", var::comFrequency, 0x3697, Com1Active, "136.97"},
        {"hex nibbles", var::nav1Frequency, 0x1A5F, Nav1Active, "11A.5F"},
        {"five nibbles: the low four", var::nav1Frequency, 0x12345, Nav1Active, "123.45"},
        {"largest whole", var::comFrequency, 4294967295.0, Com1Active, "1FF.FF"},
        {"code 0x7777", var::transponderCode, 0x7777, XpdrCode, "7777  "},
        {"code 0x12", var::transponderCode, 0x12, XpdrCode, "0012  "},
        {"code five nibbles", var::transponderCode, 0x14271, XpdrCode, "4271  "},
        {"ADF 0x345", var::adfFrequency, 0x345, AdfActive, " 345"},
        {"ADF four nibbles: the low three", var::adfFrequency, 0x1345, AdfActive, " 345"},
    };
    for (const Case& c : cases) {
        set(c.variable, c.value);
        host.frame();
        EXPECT_EQ(text(c.field), c.shown) << c.what;
    }
}

TEST_F(Radios, AdfExtendedForm) {
    // The extended part holds the thousands above its low byte and the tenths in that byte: 0x105
    // gives 1 and 5, so 0x345 reads 1345.5. The text is cut to six characters, so tenths of 12
    // show as .1 and 255 as .2. Any nonzero switch value, even -1, selects this form.
    struct Case {
        uint32_t frequency;
        double extendedReading;
        uint32_t extendedPart;
        const char* shown;
    } cases[] = {
        {0x345, 1, 0x105, "1345.5"}, {0x345, 1, 0x100, "1345.0"}, {0x200, 1, 0, "0200.0"},
        {0x345, 0, 0x105, " 345"},   // the plain form while the switch is off
        {0x345, 1, 0x0C, "0345.1"},  // tenths above 9 are cut to the field
        {0x345, -1, 0x1FF, "1345.2"},
    };
    for (const Case& c : cases) {
        set(var::adfFrequency, c.frequency);
        set(var::adfExtendedReading, c.extendedReading);
        set(var::adfExtendedPart, c.extendedPart);
        host.frame();
        EXPECT_EQ(text(AdfActive), c.shown) << std::hex << c.frequency << " " << c.extendedPart;
    }
}

// The standby fields keep their defaults and rewrite their text (returning
// 1) only at the first update and the first after a tuning or knob click.
TEST_F(Radios, StandbyFieldsRewriteOnlyAfterAClick) {
    const int standby[] = {Nav1Standby, Nav2Standby, AdfStandby, Com1Standby, Com2Standby};
    // Checks all five standby fields at once, because a rewrite is wanted for all of them
    // together, whichever radio was clicked. The text in `when` tells the calls apart in a failure
    // message.
    auto returnedAll = [&](double expected, const char* when) {
        for (int field : standby) EXPECT_EQ(returned(field), expected) << when << " " << field;
    };
    // SetUp ran the first frame.
    host.frame();
    returnedAll(0, "second frame");
    for (int field : standby) {
        EXPECT_EQ(lit(field), std::make_pair(-1, -1));
        // Text and background have the same colour, so the standby digits are in the display list
        // but cannot be seen. The test therefore reads the text itself and the callback's return
        // value.
        EXPECT_EQ(item(field).textColour, item(field).backgroundColour);   // black on black
    }

    press(kNav2FractionUp);
    host.frame();
    returnedAll(1, "after a tuning click");
    EXPECT_EQ(text(Nav1Standby), "108.00");
    EXPECT_EQ(text(Com2Standby), "118.00");
    host.frame();
    returnedAll(0, "the frame after");

    // The ADF standby field takes the active field's form, when it is rewritten.
    set(var::adfExtendedReading, 1);
    host.frame();
    // Changing the switch alone does not touch the field, since no click has asked for a rewrite.
    // The new form shows up after the mode knob's click, although that knob belongs to another
    // radio.
    EXPECT_EQ(text(AdfStandby), " 200");
    press(kTransponderModeKnob);
    host.frame();
    returnedAll(1, "after the mode knob");
    EXPECT_EQ(text(AdfStandby), "0200.0");

    // Ident knobs and the timer's buttons leave the standby fields alone.
    press(kNav1Ident);
    press(kTimerStart);
    host.frame();
    returnedAll(0, "after ident and timer");
}

TEST_F(Radios, AdfButtonStepsThroughTheDigits) {
    set(var::adfFrequency, 0x251);
    // Each press: the next digit's step-up and select events, in that order.
    struct Press {
        uint32_t step, select;
        const char* shown;
        std::pair<int, int> lit;
    } presses[] = {
        {key::adfHundredsUp, key::adfHundredsSelect, " 351", {0, 1}},
        {key::adfTensUp, key::adfTensSelect, " 361", {2, 2}},
        {key::adfUnitsUp, key::adfUnitsSelect, " 362", {3, 5}},
        {key::adfHundredsUp, key::adfHundredsSelect, " 462", {0, 1}},
    };
    // Starting from 251 the presses give 351, 361, 362 and 462: each raises the next digit and
    // then selects it. The pairs compare the event's value as well, which must be 0.
    for (const Press& p : presses) {
        const size_t before = simulation.keyEvents().size();
        press(kAdfButton);
        host.frame();
        const auto& events = simulation.keyEvents();
        ASSERT_EQ(events.size(), before + 2);
        EXPECT_EQ(events[before], std::make_pair(p.step, 0));
        EXPECT_EQ(events[before + 1], std::make_pair(p.select, 0));
        EXPECT_EQ(text(AdfActive), p.shown);
        EXPECT_EQ(lit(AdfActive), p.lit);
    }
    // After another group (NAV2 fraction) or the ADF units digit, it goes to
    // the hundreds.
    for (const Box& last : {kNav2FractionUp, kAdfUnits}) {
        // The digit to step depends on the group selected last, not on a count of the button's
        // presses. The loop above ended on the hundreds, so the tens would be next; choosing a
        // NAV2 group or the ADF units in between sends it back to the hundreds.
        press(last);
        press(kAdfButton);
        EXPECT_EQ(simulation.keyEvents().back(), std::make_pair(key::adfHundredsSelect, 0));
    }
    // Four presses in the loop and two afterwards are the button's own. The two presses on tuning
    // areas between them add nothing, because tuning makes no sound.
    EXPECT_EQ(clicksPlayed(), 6u);
}

TEST_F(Radios, ModeKnobStepsEachCodeDigitOnceRound) {
    set(var::transponderCode, 0x4271);
    // The fifth row repeats the first, which shows that the knob returns to digit 1 after digit 4.
    const std::pair<uint32_t, std::pair<int, int>> presses[] = {
        {key::transponderDigit1Up, {0, 0}}, {key::transponderDigit2Up, {1, 1}}, {key::transponderDigit3Up, {2, 2}},
        {key::transponderDigit4Up, {3, 3}}, {key::transponderDigit1Up, {0, 0}}};
    for (const auto& [digit, digitChars] : presses) {
        const size_t before = simulation.keyEvents().size();
        press(kTransponderModeKnob);
        host.frame();
        const auto& events = simulation.keyEvents();
        // A press sends the same step-up event eight times. Code digits run from 0 to 7 and wrap
        // without a carry, so 4 goes through 5, 6, 7, 0, 1, 2, 3 and is 4 again. What remains of
        // the press is the newly lit digit.
        ASSERT_EQ(events.size(), before + 8);
        for (size_t i = before; i < events.size(); ++i) EXPECT_EQ(events[i].first, digit);
        // Eight steps of a digit of eight values: the code is as it was.
        EXPECT_EQ(text(XpdrCode), "4271  ");
        EXPECT_EQ(lit(XpdrCode), digitChars);
    }
    // After the last digit tuned by its own knob, the mode knob goes to digit 1.
    press(kTransponderDigit4);
    press(kTransponderModeKnob);
    EXPECT_EQ(simulation.keyEvents().back().first, key::transponderDigit1Up);
}

TEST_F(Radios, IdentKnobsClickAndLightTheirLamps) {
    struct Case {
        Box knob;
        uint32_t event;
        int lamp;
        int32_t variable;
    } cases[] = {{kNav1Ident, key::nav1IdentToggle, Nav1Lamp, var::nav1Lamp},
                 {kNav2Ident, key::nav2IdentToggle, Nav2Lamp, var::nav2Lamp},
                 {kAdfVolumeKnob, key::adfIdentToggle, AdfLamp, var::adfLamp}};
    size_t clicks = 0;
    for (const Case& c : cases) {
        // The first press switches the ident on and the second off, each with one click sound. The
        // frame between press and check lets the lamp take up the variable that the event changed.
        press(c.knob);
        host.frame();
        EXPECT_EQ(eventsSent(c.event), 1u);
        EXPECT_EQ(clicksPlayed(), ++clicks);
        EXPECT_EQ(vars().number(c.variable), 1.0);
        EXPECT_EQ(item(c.lamp).state, 0);   // lit
        press(c.knob);
        host.frame();
        EXPECT_EQ(item(c.lamp).state, 1);   // dark again
        ++clicks;
    }
    // A lamp lights for any nonzero flag, and the selection stays.
    set(var::adfLamp, -0.5);
    press(kNav1WholeUp);
    press(kNav1Ident);
    host.frame();
    EXPECT_EQ(item(AdfLamp).state, 0);
    EXPECT_EQ(lit(Nav1Active), std::make_pair(0, 2));
}

TEST_F(Radios, HeldTuningAreaRepeatsButtonsFireOnce) {
    const Point down = centre(kNav1WholeDown);
    // Press and release are separate calls, so the area stays held while the clock moves between
    // them. Both are given the simulated time, which the repeats are measured by, so the result
    // does not depend on how fast the test runs.
    ASSERT_TRUE(host.input().press(*gauge, down.x, down.y, host::MouseButton::Left, simulation.time()));
    for (int i = 0; i < 18; ++i) step(1.0 / 18.0);   // one second held
    host.input().release(simulation.time());
    // At the press, at 0.4 s, then ten a second: 8 in the first second.
    EXPECT_EQ(eventsSent(key::nav1WholeDown), 8u);
    EXPECT_EQ(text(Nav1Active), "110.70");   // 108 down eight: 117, 116, ... 110

    const Point start = centre(kTimerStart);
    ASSERT_TRUE(host.input().press(*gauge, start.x, start.y, host::MouseButton::Left, simulation.time()));
    for (int i = 0; i < 18; ++i) step(1.0 / 18.0);
    host.input().release(simulation.time());
    // Held just as long as the tuning area, the start button acts once. The count also covers the
    // tuning repeats before it, which were silent.
    EXPECT_EQ(clicksPlayed(), 1u);
}

TEST_F(Radios, FailuresBlankAllOrFreezeOneRadio) {
    // Each radio's own failure freezes its fields; the others go on.
    struct Case {
        uint32_t failure;
        int32_t variable;
        int field;
        const char* frozen;
        int other;
    } cases[] = {{14, var::nav1Frequency, Nav1Active, "108.70", Nav2Active},
                 {15, var::nav2Frequency, Nav2Active, "116.80", Nav1Active},
                 {9, var::comFrequency, Com2Active, "118.30", AdfActive},
                 {5, var::adfFrequency, AdfActive, " 362", XpdrCode},
                 {17, var::transponderCode, XpdrCode, "1200  ", Com1Active}};
    for (const Case& c : cases) {
        // A field of another radio, remembered to show that the failure stays with its own radio.
        // It must not depend on the variable written in the same row.
        const std::string otherBefore = text(c.other);
        simulation.setFailure(c.failure, true);
        // Saves the frequency, then writes a different one while the radio has failed. The display
        // must hold the old text until the repair, after which the next frame shows the new value;
        // ADF, for example, goes from 362 to 555. The saved value is put back so that later rows
        // start from the usual texts.
        const uint32_t held = whole(c.variable);
        set(c.variable, 0x0555);
        host.frame();
        EXPECT_EQ(text(c.field), c.frozen) << c.failure;
        EXPECT_EQ(text(c.other), otherBefore) << c.failure;
        simulation.setFailure(c.failure, false);
        host.frame();
        EXPECT_NE(text(c.field), c.frozen) << c.failure;
        set(c.variable, held);
        host.frame();
    }
    // Failure 1 blanks every field and label.
    simulation.setFailure(1, true);
    // Blanking leaves the text empty instead of held, and it takes in the timer fields as well,
    // which have no failure of their own. After the repair the NAV1 text is back with the next
    // frame.
    host.frame();
    for (int field : {Nav1Label, Nav1Active, Nav2Active, AdfActive, Com1Active, Com2Active, XpdrCode, TimerSeconds,
                      TimerMinutes}) {
        EXPECT_TRUE(text(field).empty()) << field;
    }
    simulation.setFailure(1, false);
    host.frame();
    EXPECT_EQ(text(Nav1Active), "108.70");
}

// The elapsed timer counts the clock's seconds across the minute's rollover.
TEST_F(Radios, TimerStartStopAndZero) {
    // Three seconds before the minute's end, so the five steps that follow cross from :59 to :00.
    // A timer that just subtracted the seconds of the clock would go wrong there: 2 - 57 instead
    // of 5.
    simulation.setTimeOfDay(12 * 3600 + 57);
    host.frame();
    auto shown = [&] { return text(TimerMinutes) + text(TimerSeconds); };
    press(kTimerStart);
    for (int s = 0; s < 5; ++s) step(1.0);   // :58 :59 :00 :01 :02
    EXPECT_EQ(shown(), "000:05");
    // The one button stops first and zeroes second. The first press keeps the 5 seconds on show,
    // and starting again adds to them: 5 + 56 = 61, shown as 001:01. Later two presses in a row
    // are needed to reach 000:00.
    press(kTimerStopZero);
    for (int s = 0; s < 3; ++s) step(1.0);
    EXPECT_EQ(shown(), "000:05");
    press(kTimerStart);   // on from the shown time
    for (int s = 0; s < 56; ++s) step(1.0);
    EXPECT_EQ(shown(), "001:01");
    press(kTimerStopZero);
    press(kTimerStopZero);
    host.frame();
    EXPECT_EQ(shown(), "000:00");
    // Start, stop, start, stop and zero: five presses and five sounds. The timer's counting itself
    // plays nothing.
    EXPECT_EQ(clicksPlayed(), 5u);
    const std::string calls = soundScriptLog();
    // The click is wave 9001: 1534 bytes of 16-bit mono at 11025 Hz.
    EXPECT_NE(calls.find("bytes 1534 format 1/1/11025/16"), std::string::npos) << calls;
}

// Install, a frame and kill make the standard calls; the module's state
// (the selection, the standby copies, the timer) outlives a kill, and a new
// install goes on with it.
TEST_F(Radios, LifeCycleAndStateOutlivingKill) {
    // The trace holds the calls since SetUp opened the gauge and drew one frame, so the list is
    // the complete order of an install followed by a frame. The mouse areas are registered before
    // the elements are initialised.
    EXPECT_EQ(trace.operations(),
              "queryElements installElements installMouseAreas registerMouseAreas initializeElements "
              "updateElements generateElements drawElements");
    // Guards the index below: the third call is installMouseAreas, whose arguments carry the
    // gauge's name and the face's size of 1004 by 288.
    ASSERT_GE(trace.calls.size(), 3u);
    EXPECT_EQ(trace.calls[2].arguments, "areas=set gauge=" + kName + " size=1004x288");

    press(kAdfButton);   // to the hundreds
    press(kTimerStart);
    for (int s = 0; s < 3; ++s) step(1.0);
    // Empties the trace so that the next comparison sees the kill alone. The areas are
    // unregistered before the elements are killed, the reverse of the order of installing.
    trace.clear();
    host.kill(gauge);
    EXPECT_EQ(trace.operations(), "unregisterMouseAreas killElements");

    // Installs from the module that is still loaded, so its globals are not set up again. The
    // timer goes on from 3 to 5 seconds, the standby fields have nothing to rewrite, and the ADF
    // button moves from the hundreds, selected before the kill, to the tens.
    ASSERT_NE(install(kName), nullptr) << firstLogLine();
    for (int s = 0; s < 2; ++s) step(1.0);
    EXPECT_EQ(text(TimerMinutes) + text(TimerSeconds), "000:05");
    // The standby fields showed their texts before: nothing to rewrite.
    EXPECT_EQ(returned(Nav1Standby), 0);
    press(kAdfButton);
    EXPECT_EQ(simulation.keyEvents().back(), std::make_pair(key::adfTensSelect, 0));
}

}  // namespace
