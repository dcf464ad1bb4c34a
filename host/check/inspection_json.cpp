// The JSON form of `panelhost inspect --json`: the same as the readable
// listing, field by field.
#include "host/check/inspection.h"
#include "host/check/json_writer.h"
#include "host/check/record_names.h"
#include "host/rules/element_kinds.h"

namespace host::check {

namespace {

// Opens and closes its object in one chain, so the writer is back at the caller's level afterwards
// and the next member lands beside this one.
void point(JsonWriter& j, const std::string& name, int32_t x, int32_t y) {
    j.key(name).beginObject().field("x", x).field("y", y).endObject();
}

void box(JsonWriter& j, const std::string& name, const Box& b) {
    j.key(name).beginObject().field("x", b.x).field("y", b.y).field("width", b.width).field("height", b.height).endObject();
}

// Writes bare members, so the caller must already have an object open. That lets a picture entry
// carry "role" and "number" beside these members, while a resource wraps them in an object of its
// own.
void bitmap(JsonWriter& j, const BitmapInfo& b) {
    j.field("present", b.present);
    // A missing picture has no size or decoder error worth showing, so "present": false is the
    // last of its members.
    if (!b.present) return;
    j.field("bytes", b.bytes);
    // Either the three size members or "error" is written, not both, so a reader can tell the two
    // cases apart by which members are there.
    if (b.decoded) {
        j.field("width", b.width).field("height", b.height).field("bitsPerPixel", b.bitsPerPixel);
    } else {
        j.field("error", b.error);
    }
}

// Like bitmap(), this adds members to an object that the caller has opened and will close.
void wave(JsonWriter& j, const WaveInfo& w) {
    j.field("parsed", w.parsed);
    if (!w.parsed) {
        j.field("error", w.error);
        return;
    }
    j.field("formatTag", uint32_t(w.formatTag))
        .field("channels", uint32_t(w.channels))
        .field("samplesPerSecond", w.samplesPerSecond)
        .field("bitsPerSample", uint32_t(w.bitsPerSample))
        .field("blockAlign", uint32_t(w.blockAlign))
        .field("averageBytesPerSecond", w.averageBytesPerSecond)
        .field("dataBytes", w.dataBytes);
    // A wave can parse and still be in a format the check rejects. Format tag 2, for instance,
    // gives "parsed": true together with "problem": "format tag 2 is not PCM (1)". The member is
    // left out when there is nothing to report.
    const std::string problem = waveFormatProblem(w);
    if (!problem.empty()) j.field("problem", problem);
}

// Red is the lowest byte of the word. 0x00123456 is written as word 1193046, red 86, green 52 and
// blue 18; the top byte shows only in "word".
void colour(JsonWriter& j, const std::string& name, ColourWord c) {
    j.key(name).beginObject().field("word", c).field("red", c & 0xFFu).field("green", (c >> 8) & 0xFFu)
        .field("blue", (c >> 16) & 0xFFu).endObject();
}

// Elements form one flat array; the tree is told by "depth" and "parent", not by nested objects.
// Members that every kind has come first, and the switch at the end adds those of the one kind.
void element(JsonWriter& j, const ElementView& e) {
    j.beginObject();
    j.field("index", e.index).field("depth", e.depth).field("parent", e.parent);
    j.field("kind", rules::elementKindName(e.kind)).field("resource", e.resource);
    point(j, "position", e.position.x, e.position.y);
    point(j, "offset", e.offset.x, e.offset.y);
    j.field("imageFlags", e.imageFlags).field("imageFlagNames", imageFlagNames(e.imageFlags));
    j.field("instrumentFlags", e.instrumentFlags);
    j.key("failures").beginArray();
    for (const FailureBinding& f : e.failures) {
        // failureActionName() answers "freeze" for numbers it does not know, so the raw "action"
        // has to stay beside "effect": action 9 and action 1 have the same effect text.
        j.beginObject().field("key", f.key).field("action", f.action).field("effect", failureActionName(f.action)).endObject();
    }
    j.endArray();
    j.key("sources").beginArray();
    for (const SourceView& s : e.sources) {
        j.beginObject().field("axis", s.axis).field("id", s.id);
        // The name is empty both when there is no source and when the id is not in the host's
        // table. "variable" is then null and "unit" is left out; "id" tells the cases apart, being
        // 0 for no source.
        if (s.variable.empty()) {
            j.key("variable").null();
        } else {
            j.field("variable", s.variable).field("unit", s.unit);
        }
        j.field("callback", s.callback);
        // The test is for presence, not for the value, so a scale of 0 is still written.
        if (s.scale) j.field("scale", *s.scale);
        // The maximum is read on the strength of the minimum alone, so whoever fills a SourceView
        // must set both or neither.
        if (s.minimum) j.field("minimum", *s.minimum).field("maximum", *s.maximum);
        j.endObject();
    }
    j.endArray();
    j.field("updateCallback", e.updateCallback);
    j.key("pictures").beginArray();
    for (const PictureView& p : e.pictures) {
        j.beginObject().field("role", p.role).field("number", p.number);
        bitmap(j, p.bitmap);
        j.endObject();
    }
    j.endArray();
    // Members that belong to a single kind. A kind with no case here gets the common members above
    // and nothing more.
    switch (e.kind) {
        case Needle:
            j.field("maxDegreesPerUpdate", e.maxDegreesPerUpdate);
            // Written even when it has no points: an empty array says that the needle has no
            // calibration table.
            j.key("calibration").beginArray();
            for (const NonlinearityPoint& p : e.calibration) {
                j.beginObject().field("x", p.x).field("y", p.y).field("value", p.value).endObject();
            }
            j.endArray();
            break;
        case String: {
            // The text part is dereferenced untested, so an element of kind String must arrive
            // with it filled in.
            const StringView& t = *e.text;
            j.field("stringCallback", t.callback);
            j.key("box").beginObject().field("width", t.boxWidth).field("height", t.boxHeight).endObject();
            colour(j, "textColour", t.textColour);
            colour(j, "backgroundColour", t.backgroundColour);
            colour(j, "highlightColour", t.highlightColour);
            j.key("font").beginObject().field("face", t.fontFace).field("terminated", t.fontFaceTerminated)
                .field("weight", t.fontWeight).field("characterSet", t.characterSet).endObject();
            j.field("drawTextFlags", t.drawTextFlags).field("maxChars", t.maxChars);
            j.key("highlight").beginObject().field("first", t.highlightFirst).field("last", t.highlightLast).endObject();
            // An empty table still appears as an empty array here, while the readable listing
            // drops the line.
            j.key("highlightTable").beginArray();
            for (const HighlightEntry& h : t.highlightTable) {
                j.beginObject().field("selectionCode", h.selectionCode).field("firstChar", h.firstChar)
                    .field("lastChar", h.lastChar).endObject();
            }
            j.endArray();
            break;
        }
        case Icon: j.field("states", e.stateCount); break;
        case Sprite:
            j.key("textureScale").beginObject().field("x", double(e.textureScaleX)).field("y", double(e.textureScaleY))
                .endObject();
            j.key("extra").beginArray().value(e.extra[0]).value(e.extra[1]).endArray();
            break;
        case StaticImage:
        case Slider:
        case MovingImage: break;
    }
    j.endObject();
}

// Areas too are a flat array with "depth" for the nesting. Both boxes are written each time, even
// when they are equal, and so are the mouse members, whatever the kind of area.
void area(JsonWriter& j, const AreaView& a) {
    j.beginObject();
    j.field("index", a.index).field("depth", a.depth).field("kind", areaKindName(a.kind));
    box(j, "box", a.relative);
    box(j, "absolute", a.absolute);
    j.field("wholeGauge", a.wholeGauge).field("cursor", a.cursor);
    // The number is kept as "cursor" in any case. A number without a name gives "cursorName":
    // null, so the member is there for every area.
    const char* cursor = cursorName(a.cursor);
    if (cursor) {
        j.field("cursorName", cursor);
    } else {
        j.key("cursorName").null();
    }
    j.field("helpId", a.helpId).field("mouseFlags", a.mouseFlags).field("mouseFlagNames", mouseFlagNames(a.mouseFlags));
    j.field("keyEvent", a.keyEvent);
    // Empty means either no key event or one without a known name; "keyEvent" is 0 in the first
    // case only.
    if (a.keyEventName.empty()) {
        j.key("keyEventName").null();
    } else {
        j.field("keyEventName", a.keyEventName);
    }
    j.field("callback", a.callback);
    j.endObject();
}

}  // namespace

// Builds the whole document in one writer, so the order of calls is the order of the members.
// Every begin needs its end on the same path through the loops, or all that follows is nested one
// level too deep.
std::string inspectionJson(const ModuleView& m) {
    JsonWriter j;
    j.beginObject();
    j.field("file", m.fileName).field("moduleId", m.moduleId);
    j.key("gauges").beginArray();
    for (const GaugeView& g : m.gauges) {
        j.beginObject();
        j.field("name", g.name).field("headerVersion", g.headerVersion).field("defaultWidth", g.defaultWidth);
        j.key("background").beginObject().field("width", g.backgroundWidth).field("height", g.backgroundHeight).endObject();
        j.key("helpIds").beginArray();
        for (uint32_t id : g.helpIds) j.value(id);
        j.endArray();
        j.key("elements").beginArray();
        for (const ElementView& e : g.elements) element(j, e);
        j.endArray();
        j.key("clickAreas").beginArray();
        for (const AreaView& a : g.areas) area(j, a);
        j.endArray();
        j.endObject();
    }
    j.endArray();
    j.key("resources").beginArray();
    for (const ResourceView& r : m.resources) {
        j.beginObject().field("type", r.type).field("number", r.number).field("size", r.size);
        // Only a resource that carries a description gets the matching member; others stop at
        // type, number and size. The object is opened here because bitmap() and wave() write bare
        // members.
        if (r.bitmap) {
            j.key("bitmap").beginObject();
            bitmap(j, *r.bitmap);
            j.endObject();
        }
        if (r.wave) {
            j.key("wave").beginObject();
            wave(j, *r.wave);
            j.endObject();
        }
        j.endObject();
    }
    j.endArray();
    j.endObject();
    // Closing the outermost object has already added the final newline. The text is copied out, as
    // the writer ends with this function.
    return j.text();
}

}  // namespace host::check
