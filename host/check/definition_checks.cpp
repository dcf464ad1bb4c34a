// The definition checks: what the element trees ask of the host, read from the
// records and the resource directory without running the module.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <set>

#include "host/check/check_stages.h"
#include "host/check/geometry.h"
#include "host/check/record_names.h"
#include "host/sim/variables.h"

namespace host::check {

namespace {

// Views an element as the full record of its kind. The caller must choose Record from
// element.kind, since the cast checks nothing, and the record must begin with its ElementHeader.
template <class Record>
const Record& as(const ElementHeader& element) {
    return *reinterpret_cast<const Record*>(&element);
}

// The message in checkStrings spells this limit out as text, so the two must change together.
constexpr uint32_t kMaxFontWeight = 1000;

std::string sizeText(const BitmapInfo& bitmap) {
    return std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height);
}

// The shortest text that reads back as the same value: 100, 0.5, -1250.
std::string valueText(double value) {
    char text[32];
    // to_chars writes no terminating NUL, so the string is built from the returned end pointer.
    // The shortest form of a double needs at most 24 characters, as in -1.7976931348623157e+308,
    // so the buffer holds it.
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string pointText(int32_t x, int32_t y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The background's size, or 0 x 0 when its picture is missing (the pictures
// check says so).
Box backgroundBox(Subject& s, const GaugeSubject& gauge) {
    // The gauge must have at least one element here, because front() on an empty list is
    // undefined. The first element supplies the background.
    const BitmapInfo& bitmap = s.bitmaps.get(gauge.elements.front().element->resource);
    return bitmap.decoded ? Box{0, 0, bitmap.width, bitmap.height} : Box{};
}

// The HostVar sources of an element.
std::vector<const HostVar*> sourcesOf(const ElementHeader& element) {
    // The pointers returned lead into the element itself, so they must not outlive the module's
    // records. All the sources of a kind are returned whether or not they name a variable;
    // checkVariables passes over those with id 0.
    switch (element.kind) {
        case Needle: return {&as<NeedleElement>(element).source};
        case String: {
            const auto& e = as<StringElement>(element);
            return {&e.sources[0], &e.sources[1], &e.sources[2]};
        }
        case Slider: return {&as<SliderElement>(element).xSource, &as<SliderElement>(element).ySource};
        case Icon: return {&as<IconElement>(element).source};
        case MovingImage: return {&as<MovingImageElement>(element).xSource, &as<MovingImageElement>(element).ySource};
        case Sprite: {
            const auto& e = as<SpriteElement>(element);
            return {&e.xSource, &e.ySource, &e.rotationSource};
        }
        case StaticImage: return {};
    }
    // Reached for a kind outside the enumeration, which then counts as reading no variables.
    return {};
}

}  // namespace

// Goes through each needle's table once, comparing a point with the one before it. The first step
// between two different values fixes the direction, and later steps must follow it, so rising and
// falling tables are both accepted.
std::string checkCalibration(Subject& s, Findings& findings) {
    size_t tables = 0;
    for (const GaugeSubject& gauge : s.gauges) {
        for (size_t i = 0; i < gauge.elements.size(); ++i) {
            const ElementHeader& element = *gauge.elements[i].element;
            if (element.kind != Needle) continue;
            const auto& needle = as<NeedleElement>(element);
            // A needle may do without a table; it is then neither counted nor judged.
            if (!needle.table) continue;
            ++tables;
            const std::string label = elementLabel(element, int(i)) + ": calibration table";
            const uint32_t n = needle.pointCount;
            // Such a table has already been counted, and the loop below is skipped for it because
            // there is no pair of points to compare.
            if (n < 2) {
                findings.fail(gauge.name, label + " of " + std::to_string(n) + (n == 1 ? " point" : " points") +
                                              "; a table needs two points or more to turn the needle");
                continue;
            }
            int direction = 0;  // +1 increasing, -1 decreasing, once two values differ
            for (uint32_t k = 0; k < n; ++k) {
                const NonlinearityPoint& p = needle.table[k];
                // A NaN has to end the loop: it is neither equal to nor greater than its
                // neighbour, so the code below would take it for a step down.
                if (!std::isfinite(p.value)) {
                    findings.fail(gauge.name, label + ": point " + std::to_string(k) + " has a value that is not a number");
                    direction = 2;
                    break;
                }
                // There is no break here, since the point's value can still be tested for order.
                // One table can therefore report several points on the pivot.
                if (p.x == element.position.x && p.y == element.position.y) {
                    findings.fail(gauge.name, label + ": point " + std::to_string(k) + " " + pointText(p.x, p.y) +
                                                  " lies on the needle's pivot, so it gives no direction");
                }
                // Point 0 has no predecessor, but it has been through the two tests above.
                if (k == 0) continue;
                const double before = needle.table[k - 1].value;
                // Equal values neither set nor break the direction: 0, 10, 10, 20 gets a note for
                // points 1 and 2 and still counts as increasing.
                if (p.value == before) {
                    findings.note(gauge.name, label + ": points " + std::to_string(k - 1) + " and " + std::to_string(k) +
                                                  " share the value " + valueText(p.value) +
                                                  "; the needle jumps from one direction to the other there");
                    continue;
                }
                const int step = p.value > before ? 1 : -1;
                if (direction == 0) direction = step;
                // With the values 0, 50, 40, point 1 sets the direction to 1, and point 2 steps by
                // -1 and fails.
                if (step != direction) {
                    findings.fail(gauge.name, label + " is not ordered by value: point " + std::to_string(k) + " (" +
                                                  valueText(p.value) + ") follows point " + std::to_string(k - 1) +
                                                  " (" + valueText(before) + ") in a table that " +
                                                  (direction > 0 ? "increases" : "decreases"));
                    // Stops at the first point out of order, so a table gives at most one failure
                    // of this sort.
                    break;
                }
            }
        }
    }
    return tables ? count(tables, "calibration table", "calibration tables") + ", each ordered by value"
                  : "no calibration tables";
}

// Works in two passes. The first goes through the elements, judges the pictures they need and
// gathers the bitmap numbers in needed. The second goes through the resource directory and decodes
// just the bitmaps outside that set, since the others have been judged already.
std::string checkPictures(Subject& s, Findings& findings) {
    std::set<uint32_t> needed;
    size_t pictures = 0, elements = 0;
    for (const GaugeSubject& gauge : s.gauges) {
        const uint32_t version = gauge.header->headerVersion;
        for (size_t i = 0; i < gauge.elements.size(); ++i) {
            const ElementHeader& element = *gauge.elements[i].element;
            const std::vector<PictureNeed> needs = picturesNeeded(element, version);
            // Past this line needs has at least one entry, which the use of found[0] below depends
            // on.
            if (needs.empty()) continue;
            ++elements;
            const std::string label = elementLabel(element, int(i));
            std::vector<const BitmapInfo*> found;
            for (const PictureNeed& need : needs) {
                ++pictures;
                // The low 16 bits form the key that entry.number is looked up by in the second
                // pass: 0x10514 is stored as 0x0514, which is 1300. Negative numbers are left out
                // of the set.
                if (need.number >= 0) needed.insert(uint32_t(need.number) & 0xFFFFu);
                const BitmapInfo& bitmap = s.bitmaps.get(need.number);
                // A picture that does not decode still takes a slot, as null, so that the indexes
                // of found match those of needs. Without it, a missing first picture would move
                // the second into its place.
                found.push_back(bitmap.decoded ? &bitmap : nullptr);
                const std::string what = need.role == "picture" ? "its picture" : "its " + need.role;
                if (!bitmap.present) {
                    findings.fail(gauge.name, label + ": " + what + " needs bitmap " + std::to_string(need.number) +
                                                  ", which the module does not carry");
                } else if (!bitmap.decoded) {
                    findings.fail(gauge.name, label + ": " + what + ", bitmap " + std::to_string(need.number) +
                                                  ", does not decode: " + bitmap.error);
                }
            }
            // Sizes that make sense for what the picture does.
            const BitmapInfo* first = found[0];
            // Null pictures have been reported above, so the size rules test their pointers first
            // and stay silent about them.
            switch (element.kind) {
                case Needle:
                    // Offsets inside the picture run from 0 to the size less one: in a 20 x 100
                    // picture, x = 19 is inside and x = 20 is not.
                    if (first && (element.offset.x < 0 || element.offset.y < 0 || element.offset.x >= first->width ||
                                  element.offset.y >= first->height)) {
                        findings.note(gauge.name, label + ": the pivot " + pointText(element.offset.x, element.offset.y) +
                                                      " lies outside the " + sizeText(*first) +
                                                      " picture, so it swings around a point off the needle");
                    }
                    break;
                case Icon:
                    // The states are compared with state 0 and not with their neighbours, so when
                    // state 0 is missing no sizes are compared.
                    for (size_t k = 1; k < found.size(); ++k) {
                        if (first && found[k] && (found[k]->width != first->width || found[k]->height != first->height)) {
                            findings.note(gauge.name, label + ": state " + std::to_string(k) + " is " + sizeText(*found[k]) +
                                                          ", state 0 is " + sizeText(*first));
                        }
                    }
                    break;
                case MovingImage:
                    // picturesNeeded has to give two entries for a moving image, the strip first
                    // and the window second, or found[1] would be out of range.
                    if (first && found[1] && (found[1]->width > first->width || found[1]->height > first->height)) {
                        // On an axis the strip does not travel (minimum equal to
                        // maximum), a wider window only shows an empty margin.
                        const auto& moving = as<MovingImageElement>(element);
                        // With an 80-wide strip and a 100-wide window, xShort is true if xMin and
                        // xMax differ; if they are equal, the width leads to a note at most.
                        const bool xShort = found[1]->width > first->width && moving.xMin != moving.xMax;
                        const bool yShort = found[1]->height > first->height && moving.yMin != moving.yMax;
                        const std::string what = label + ": the " + sizeText(*found[1]) + " window is larger than the " +
                                                 sizeText(*first) + " strip";
                        // One short axis that travels is enough for a failure, even if the other
                        // axis merely leaves a margin.
                        if (xShort || yShort) {
                            findings.fail(gauge.name, what + ", which cannot fill it");
                        } else {
                            findings.note(gauge.name, what + " across an axis it does not travel: an empty margin");
                        }
                    }
                    break;
                case Sprite: {
                    const auto& sprite = as<SpriteElement>(element);
                    // The texture centre is the face point the texture turns about.
                    const BitmapInfo& face = s.bitmaps.get(gauge.elements[0].element->resource);
                    // The centre is measured against the picture of element 0 and not against the
                    // sprite's own texture. If the face does not decode, the test is left out.
                    if (face.decoded && (element.offset.x < 0 || element.offset.y < 0 ||
                                         element.offset.x >= face.width || element.offset.y >= face.height)) {
                        findings.note(gauge.name, label + ": the texture centre " +
                                                      pointText(element.offset.x, element.offset.y) + " lies outside the " +
                                                      sizeText(face) + " face, so the sprite turns about a point off it");
                    }
                    for (float scale : {sprite.textureScaleX, sprite.textureScaleY}) {
                        // Negative scales pass; zero, infinity and NaN do not.
                        if (!std::isfinite(scale) || scale == 0.0f) {
                            findings.fail(gauge.name, label + ": texture scale " + valueText(scale) +
                                                          " draws the texture at no size");
                            // Leaves the scale loop after one failure, so a sprite with two bad
                            // scales is reported once.
                            break;
                        }
                    }
                    break;
                }
                case StaticImage:
                case Slider:
                case String: break;
            }
        }
    }
    // Every bitmap the module carries decodes, and is there for an element.
    size_t carried = 0;
    // Reads the directory directly, relying on the structure checks having run first and on
    // checkModule stopping there when they set blocked.
    for (uint32_t i = 0; i < s.resources->count; ++i) {
        const ResourceEntry& entry = s.resources->entries[i];
        // Entries of another type or without data are not counted as carried.
        if (resourceType(entry) != RESOURCE_BITMAP || !entry.data) continue;
        ++carried;
        if (!needed.count(entry.number)) {
            // Decodes from the directory entry itself, because no element asked for this number
            // and the first pass never looked it up.
            const BitmapInfo bitmap = describeBitmap(entry);
            if (!bitmap.decoded) {
                findings.fail("", "bitmap " + std::to_string(entry.number) + " does not decode: " + bitmap.error);
            }
            // Given for a bitmap that failed to decode as well, so a broken bitmap that no element
            // shows yields both a failure and a note.
            findings.note("", "bitmap " + std::to_string(entry.number) + " is carried but no element shows it");
        }
    }
    // May claim that all is present and decodable, because checkModule drops the summary when a
    // failure was recorded.
    return count(pictures, "picture", "pictures") + " for " + count(elements, "element", "elements") + " (" +
           count(carried, "bitmap", "bitmaps") + " carried), present, decodable and of sizes that fit";
}

std::string checkWaves(Subject& s, Findings& findings) {
    size_t waves = 0;
    for (uint32_t i = 0; i < s.resources->count; ++i) {
        const ResourceEntry& entry = s.resources->entries[i];
        if (resourceType(entry) != RESOURCE_WAVE || !entry.data) continue;
        ++waves;
        // An empty text means the format is accepted. Otherwise the text must read on from "wave"
        // and the number to complete the message.
        const std::string problem = waveFormatProblem(describeWave(entry));
        if (!problem.empty()) findings.fail("", "wave " + std::to_string(entry.number) + " " + problem);
    }
    return waves ? count(waves, "wave", "waves") + ", each RIFF/WAVE PCM that the click player plays"
                 : "no waves carried";
}

// The tests on a string element are independent, with no early exit between them, so one element
// can collect several failures in a single run.
std::string checkStrings(Subject& s, Findings& findings) {
    size_t strings = 0;
    for (const GaugeSubject& gauge : s.gauges) {
        for (size_t i = 0; i < gauge.elements.size(); ++i) {
            const ElementHeader& element = *gauge.elements[i].element;
            if (element.kind != String) continue;
            ++strings;
            const auto& text = as<StringElement>(element);
            const std::string label = elementLabel(element, int(i));
            if (text.maxChars == 0) findings.fail(gauge.name, label + " may show at most 0 characters, so it shows nothing");
            if (text.boxWidth == 0 || text.boxHeight == 0) {
                findings.fail(gauge.name, label + " has an empty box (" + std::to_string(text.boxWidth) + " x " +
                                              std::to_string(text.boxHeight) + ")");
            }
            // strnlen stops at the end of the array. A face without a NUL therefore gives exactly
            // the array's size, where strlen would read on past the field.
            const size_t face = strnlen(text.fontFace, sizeof text.fontFace);
            if (face == sizeof text.fontFace) {
                findings.fail(gauge.name, label + ": the font face is not NUL-terminated within its 32 bytes");
            } else if (face == 0) {
                findings.fail(gauge.name, label + " names no font face");
            }
            if (text.fontWeight > kMaxFontWeight) {
                findings.fail(gauge.name, label + ": font weight " + std::to_string(text.fontWeight) + " (0 to 1000)");
            }
        }
    }
    return strings ? count(strings, "string", "strings") + " with a maximum length, a box and a font face"
                   : "no strings";
}

// Gives each element after the background a box in the background's coordinates and grades it by
// how much of it lies there. Needles are judged by their pivot alone, and sliders are passed over
// and not counted.
std::string checkPlacement(Subject& s, Findings& findings) {
    size_t placed = 0;
    for (const GaugeSubject& gauge : s.gauges) {
        const Box background = backgroundBox(s, gauge);
        // The whole gauge is passed over, so its elements do not appear in the count of the PASS
        // line.
        if (background.empty()) continue;
        const std::string backgroundText = std::to_string(background.width) + " x " + std::to_string(background.height) +
                                           " background";
        const uint32_t version = gauge.header->headerVersion;
        // Starts at 1 because element 0 is the background itself.
        for (size_t i = 1; i < gauge.elements.size(); ++i) {
            const ElementHeader& element = *gauge.elements[i].element;
            const std::string label = elementLabel(element, int(i));
            // Widened to 64 bits so that adding a size to a position near the 32-bit limit cannot
            // overflow.
            const int64_t x = element.position.x, y = element.position.y;
            Box box{x, y, 0, 0};
            switch (element.kind) {
                case Needle:
                    // A needle turns about its pivot; only the pivot is placed.
                    if (!background.contains({x, y, 1, 1})) {
                        findings.note(gauge.name, label + ": the pivot " + pointText(element.position.x, element.position.y) +
                                                      " lies outside the " + backgroundText);
                    }
                    ++placed;
                    // This continues the element loop and does not just leave the switch, so a
                    // needle never reaches the box grading below.
                    continue;
                case Slider: continue;  // it moves with its value
                case String:
                    box.width = as<StringElement>(element).boxWidth;
                    box.height = as<StringElement>(element).boxHeight;
                    break;
                case StaticImage:
                case Icon:
                case MovingImage:
                case Sprite: {
                    // The picture seen on the face: the image, each icon state,
                    // the moving image's window, the sprite's mask.
                    const std::vector<PictureNeed> needs = picturesNeeded(element, version);
                    // For these two kinds the first picture is the strip or the texture, whose
                    // size is not the area covered on the face, so measuring starts at the second.
                    const size_t from = element.kind == MovingImage || element.kind == Sprite ? 1 : 0;
                    for (size_t k = from; k < needs.size(); ++k) {
                        const BitmapInfo& bitmap = s.bitmaps.get(needs[k].number);
                        // Width and height grow separately: icon states of 20 x 10 and 15 x 30
                        // give a box of 20 x 30.
                        box.width = std::max<int64_t>(box.width, bitmap.width);
                        box.height = std::max<int64_t>(box.height, bitmap.height);
                    }
                    break;
                }
            }
            // A string with a 0 x 0 box is dropped here too, and checkStrings reports it.
            if (box.empty()) continue;  // no picture: the pictures check says so
            ++placed;
            const std::string where = label + " at " + describeBox(box);
            const std::string share = std::to_string(percentOn(box, background)) + "% of it lies on it";
            // Of the four cases, MostlyOutside alone fails. On a 200 x 100 background, a 40 x 10
            // box at (-10, 0) keeps 30 of its 40 columns, a share of 75%, and gets a note; at
            // (-30, 0) the share is 25% and it fails. A box with no part on the background gets a
            // note again.
            switch (lieOf(box, background)) {
                case Lie::Inside: break;
                case Lie::Outside:
                    findings.note(gauge.name, where + " lies entirely outside the " + backgroundText + ", so it is never seen");
                    break;
                case Lie::MostlyInside:
                    findings.note(gauge.name, where + " reaches past the " + backgroundText + " (" + share + ")");
                    break;
                case Lie::MostlyOutside:
                    findings.fail(gauge.name, where + " lies mostly outside the " + backgroundText + " (only " + share + ")");
                    break;
            }
        }
    }
    return count(placed, "element", "elements") + " placed on their backgrounds";
}

// Records notes but no failures, so its PASS line is always reported.
std::string checkVariables(Subject& s, Findings& findings) {
    // Shared by all the gauges, so a variable read by several of them counts once. The reported
    // set starts afresh for each gauge, so an unknown id gets a note in each gauge that reads it.
    std::set<int32_t> known;
    for (const GaugeSubject& gauge : s.gauges) {
        std::set<int32_t> reported;
        for (size_t i = 0; i < gauge.elements.size(); ++i) {
            for (const HostVar* source : sourcesOf(*gauge.elements[i].element)) {
                const int32_t id = source->id;
                // A source with id 0 is neither counted nor reported, so a string that sets one of
                // its three sources and leaves 0 in the others draws no notes for those.
                if (id == 0) continue;
                if (findVariable(id)) {
                    // The second member of insert's result is true the first time the id is added,
                    // so the note names the first element of the gauge that reads it.
                    known.insert(id);
                } else if (reported.insert(id).second) {
                    findings.note(gauge.name, elementLabel(*gauge.elements[i].element, int(i)) + " reads host variable " +
                                                  std::to_string(id) + " (" + hex(uint32_t(id)) +
                                                  "), which the host's variable table does not know; it reads 0");
                }
            }
        }
    }
    return count(known.size(), "host variable", "host variables") + " read by the elements, known to the host";
}

}  // namespace host::check
