// The readable listing of `panelhost inspect`.
#include <cstdio>

#include "host/check/inspection.h"
#include "host/check/record_names.h"
#include "host/rules/element_kinds.h"

namespace host::check {

namespace {

// %g keeps six significant digits: 0.5 stays "0.5" but 1234567 becomes "1.23457e+06". The JSON
// form keeps the full value. The longest such text is well under the 32 bytes.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string point(int32_t x, int32_t y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The bracket opened here is closed by each of the three returns, giving for example "7 (missing)"
// or "7 (64 x 32, 8-bit)". Presence is tested first, because a missing picture has no decoder
// error to show.
std::string picture(const PictureView& p) {
    std::string out = std::to_string(p.number) + " (";
    if (!p.bitmap.present) return out + "missing)";
    if (!p.bitmap.decoded) return out + "does not decode: " + p.bitmap.error + ")";
    return out + std::to_string(p.bitmap.width) + " x " + std::to_string(p.bitmap.height) + ", " +
           std::to_string(p.bitmap.bitsPerPixel) + "-bit)";
}

// Describes one source on one line. Id 0 means no source; another id without a name is one the
// host's table lacks, and is shown by number so that it can be looked up.
std::string sourceText(const SourceView& s) {
    std::string out = s.axis + ": ";
    if (s.id == 0) {
        out += "none";
    } else if (s.variable.empty()) {
        out += "host variable " + std::to_string(s.id) + " (not in the host's table)";
    } else {
        out += std::to_string(s.id) + " " + s.variable + " (" + s.unit + ")";
    }
    // For axes "1", "2" and "3" the callback is not mentioned at all. For the others its absence
    // is stated as well as its presence.
    if (s.axis != "1" && s.axis != "2" && s.axis != "3") out += s.callback ? ", value callback" : ", no callback";
    if (s.scale) out += ", scale " + number(*s.scale);
    // As in the JSON form, a minimum without a maximum must not occur.
    if (s.minimum) out += ", range " + number(*s.minimum) + " to " + number(*s.maximum);
    return out;
}

// The element's first line: kind, pictures and where it sits.
std::string headLine(const ElementView& e) {
    std::string out = "#" + std::to_string(e.index) + " " + rules::elementKindName(e.kind);
    // The indexes rest on how the pictures are filled: at least one for StaticImage, Slider and
    // Needle, and two for MovingImage and Sprite. Their order has to be that of picturesNeeded()
    // in resource_info.cpp, strip before window and texture before mask, or the labels would name
    // the wrong picture.
    switch (e.kind) {
        case StaticImage:
        case Slider: out += " bitmap " + picture(e.pictures[0]) + " at " + point(e.position.x, e.position.y); break;
        case Needle:
            // A needle has two points that are laid over each other: the position on the gauge
            // face and the offset inside its own picture.
            out += " bitmap " + picture(e.pictures[0]) + ", pivot " + point(e.position.x, e.position.y) + " on the face, " +
                   point(e.offset.x, e.offset.y) + " in the picture";
            break;
        case String:
            out += " at " + point(e.position.x, e.position.y) + ", box " + std::to_string(e.text->boxWidth) + " x " +
                   std::to_string(e.text->boxHeight);
            break;
        case Icon:
            out += " at " + point(e.position.x, e.position.y) + ", " + std::to_string(e.stateCount) + " states:";
            // The first picture follows the colon after a space and the later ones follow a comma,
            // so no separator is left at the end. The number printed before the colon is
            // stateCount, not the length of this list.
            for (size_t k = 0; k < e.pictures.size(); ++k) out += (k ? ", " : " ") + picture(e.pictures[k]);
            break;
        case MovingImage:
            out += " strip " + picture(e.pictures[0]) + ", window " + picture(e.pictures[1]) + " at " +
                   point(e.position.x, e.position.y);
            break;
        case Sprite:
            out += " texture " + picture(e.pictures[0]) + ", mask " + picture(e.pictures[1]) + " at " +
                   point(e.position.x, e.position.y) + ", texture centre " + point(e.offset.x, e.offset.y);
            break;
    }
    return out;
}

// Appends a head line and then the details, indented further. The order is flags, sources, update
// callback and last what only this kind has.
void element(std::string& out, const ElementView& e) {
    // Each level of depth adds two spaces: depth 0 starts at column 4 and depth 1 at column 6.
    // Detail lines go three further, which puts them under the kind name when the index has one
    // digit.
    const std::string indent(size_t(4 + 2 * e.depth), ' ');
    const std::string more = indent + "   ";
    out += indent + headLine(e) + "\n";
    // This line is written even without flags, as "flags 0x0 none". Instrument flags and failures
    // join it only when there are some.
    std::string flags = "flags " + hex(e.imageFlags) + " " + imageFlagNames(e.imageFlags);
    if (e.instrumentFlags) flags += ", instrument flags " + hex(e.instrumentFlags);
    if (!e.failures.empty()) {
        flags += "; failures";
        // Each failure reads key:action and then the effect, so "3:1 freeze" is key 3 with action
        // 1. An action without a name of its own also says "freeze", and the number shows the
        // difference.
        for (size_t k = 0; k < e.failures.size(); ++k) {
            flags += (k ? ", " : " ") + std::to_string(e.failures[k].key) + ":" + std::to_string(e.failures[k].action) +
                     " " + failureActionName(e.failures[k].action);
        }
    }
    out += more + flags + "\n";
    for (const SourceView& s : e.sources) out += more + "source " + sourceText(s) + "\n";
    if (e.updateCallback) out += more + "update callback\n";
    switch (e.kind) {
        case Needle: {
            // A limit of 0 or below counts as no limit.
            std::string line = e.maxDegreesPerUpdate > 0 ? "at most " + std::to_string(e.maxDegreesPerUpdate) + " degrees per update"
                                                         : "no turning limit";
            if (e.calibration.empty()) {
                line += "; no calibration table: the value is the angle in degrees";
            } else {
                line += "; calibration table, " + std::to_string(e.calibration.size()) + " points:";
                // One entry per point, such as "(10, 20) -> 45", in the order of the table and not
                // sorted.
                for (size_t k = 0; k < e.calibration.size(); ++k) {
                    line += std::string(k ? "; " : " ") + point(e.calibration[k].x, e.calibration[k].y) + " -> " +
                            number(e.calibration[k].value);
                }
            }
            out += more + line + "\n";
            break;
        }
        case String: {
            // Relies on the text being set for this kind, as headLine() does for the box.
            const StringView& t = *e.text;
            out += more + (t.callback ? "string callback" : "no string callback") + ", at most " +
                   std::to_string(t.maxChars) + " characters, draw-text flags " + hex(t.drawTextFlags) + "\n";
            out += more + "text " + colourText(t.textColour) + " on " + colourText(t.backgroundColour) + ", highlight " +
                   colourText(t.highlightColour) + " for characters " + std::to_string(t.highlightFirst) + " to " +
                   std::to_string(t.highlightLast) + "\n";
            // The quotes make an empty face name visible. A name that fills its field without an
            // end mark is shown with a note, not left out.
            out += more + "font \"" + t.fontFace + "\"" + (t.fontFaceTerminated ? "" : " (not NUL-terminated)") +
                   ", weight " + std::to_string(t.fontWeight) + ", character set " + std::to_string(t.characterSet) + "\n";
            // This table is separate from the single highlight range above, which is printed
            // whether or not a table exists.
            if (!t.highlightTable.empty()) {
                std::string line = "highlight table:";
                for (size_t k = 0; k < t.highlightTable.size(); ++k) {
                    const HighlightEntry& h = t.highlightTable[k];
                    line += std::string(k ? "; " : " ") + "selection " + std::to_string(h.selectionCode) + " characters " +
                            std::to_string(h.firstChar) + " to " + std::to_string(h.lastChar);
                }
                out += more + line + "\n";
            }
            break;
        }
        case Sprite:
            out += more + "texture scale " + number(e.textureScaleX) + " x " + number(e.textureScaleY) + ", extra words " +
                   std::to_string(e.extra[0]) + ", " + std::to_string(e.extra[1]) + "\n";
            break;
        // The head line has already said all there is for these kinds.
        case StaticImage:
        case Slider:
        case Icon:
        case MovingImage: break;
    }
}

// One line per area, indented by depth in the same way as the elements.
void area(std::string& out, const AreaView& a) {
    std::string line(size_t(4 + 2 * a.depth), ' ');
    line += "#" + std::to_string(a.index) + " " + areaKindName(a.kind);
    // For an area covering the whole gauge only the absolute box is given, after words that tell
    // it from an explicit box.
    if (a.wholeGauge) {
        line += ", whole gauge " + describeBox(a.absolute);
    } else {
        line += " " + describeBox(a.relative);
        // The second box is added only when its origin differs from the first, so an area with
        // equal origins shows one box.
        if (a.absolute.x != a.relative.x || a.absolute.y != a.relative.y) line += " at " + describeBox(a.absolute);
    }
    const char* cursor = cursorName(a.cursor);
    // A cursor without a name is shown by its number. The explicit std::string gives both branches
    // of the conditional the same type.
    line += ", cursor " + (cursor ? std::string(cursor) : std::to_string(a.cursor));
    if (a.helpId) line += ", help id " + hex(a.helpId);
    // Only a child area has its flags, key event and callback listed; for the other kinds the line
    // ends with the cursor or the help id.
    if (a.kind == AreaChild) {
        line += ", flags " + hex(a.mouseFlags) + " " + mouseFlagNames(a.mouseFlags);
        if (a.keyEvent) {
            line += ", key event " + hex(a.keyEvent) + " " +
                    (a.keyEventName.empty() ? std::string("(not in the host's table)") : a.keyEventName);
        }
        if (a.callback) line += ", mouse callback";
        // Said only when there is neither a key event nor a callback; the flags before it may
        // still be set.
        if (!a.keyEvent && !a.callback) line += ", no action";
    }
    out += line + "\n";
}

}  // namespace

// The listing has three parts: a summary line, a block for each gauge, and the module's resources.
// Only a count of exactly 1 takes the singular, so an empty module reads "0 gauges, 0 resources".
std::string inspectionText(const ModuleView& m) {
    std::string out = m.fileName + ": module id " + hex(m.moduleId) + ", " + std::to_string(m.gauges.size()) +
                      (m.gauges.size() == 1 ? " gauge, " : " gauges, ") + std::to_string(m.resources.size()) +
                      (m.resources.size() == 1 ? " resource\n" : " resources\n");
    for (const GaugeView& g : m.gauges) {
        out += "\ngauge \"" + g.name + "\"\n";
        out += "  header version " + std::to_string(g.headerVersion) + ", default width " + std::to_string(g.defaultWidth) +
               " mm, background " + std::to_string(g.backgroundWidth) + " x " + std::to_string(g.backgroundHeight) +
               ", help ids";
        // With no ids the loop below adds nothing, so "none" completes the phrase; otherwise the
        // loop supplies the space before the first id.
        if (g.helpIds.empty()) out += " none";
        for (size_t k = 0; k < g.helpIds.size(); ++k) out += (k ? ", " : " ") + hex(g.helpIds[k]);
        out += "\n  elements (" + std::to_string(g.elements.size()) + "):\n";
        for (const ElementView& e : g.elements) element(out, e);
        out += "  click areas";
        // The heading is finished in one of two ways, ": none" or a count and a colon. The
        // elements heading above has no such case and shows "(0)".
        if (g.areas.empty()) out += ": none\n";
        else out += " (" + std::to_string(g.areas.size()) + "):\n";
        for (const AreaView& a : g.areas) area(out, a);
    }
    out += "\nresources (" + std::to_string(m.resources.size()) + "):\n";
    for (const ResourceView& r : m.resources) {
        char head[64];
        // The columns line up for types of up to 6 characters, numbers of up to 5 digits and sizes
        // of up to 8. Longer values push the rest to the right, and snprintf cuts the head at 63
        // characters.
        std::snprintf(head, sizeof head, "  %-6s %5u %8u bytes  ", r.type.c_str(), r.number, r.size);
        std::string line = head;
        // A resource that is neither a bitmap nor a wave keeps just the head. The bitmap is asked
        // first, so one with both would show only its picture.
        if (r.bitmap) {
            line += r.bitmap->decoded ? std::to_string(r.bitmap->width) + " x " + std::to_string(r.bitmap->height) + ", " +
                                            std::to_string(r.bitmap->bitsPerPixel) + "-bit"
                                      : "does not decode: " + r.bitmap->error;
        } else if (r.wave) {
            // The wave error begins with a verb, "is not ..." or "has no ...", and "the file "
            // gives it its subject. New error texts in describeWave() must keep that form.
            line += r.wave->parsed ? describeWaveFormat(*r.wave) : "does not parse: the file " + r.wave->error;
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace host::check
