/*
 * Hands out revision numbers and writes a display list as text. The dump starts with a line for
 * the gauge, then gives each item a line: indentation by depth, index and kind, the fields that
 * kind uses, and last the flags that are set. Hidden items are listed as well, marked as such.
 */
#include "host/core/display_list.h"

#include <atomic>
#include <cstdio>

namespace host {

uint64_t newRevision() {
    static std::atomic<uint64_t> last{0};
    // The atomic increment gives concurrent callers different numbers. The first is 1, which
    // leaves 0 free for lists without a revision.
    return ++last;
}

namespace {
const char* kindName(DrawKind kind) {
    switch (kind) {
        case DrawKind::Picture: return "Picture";
        case DrawKind::Needle: return "Needle";
        case DrawKind::Text: return "Text";
        case DrawKind::Slider: return "Slider";
        case DrawKind::Icon: return "Icon";
        case DrawKind::Strip: return "Strip";
        case DrawKind::Sprite: return "Sprite";
    }
    return "Unknown";
}

void append(std::string& out, const char* format, auto... args) {
    // One call adds at most 255 characters; snprintf cuts off the rest. The arguments pass through
    // C varargs, so a std::string has to be given as c_str().
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, args...);
    out += buffer;
}
}  // namespace

std::string DisplayList::dump() const {
    std::string out;
    append(out, "gauge %s %dx%d\n", gauge.c_str(), width, height);
    for (const DisplayItem& item : items) {
        out.append(size_t(item.depth) * 2, ' ');
        append(out, "%d %s", item.index, kindName(item.kind));
        // Text has no picture. For the other kinds a null image shows as "res=1300(missing)"; a
        // null second image is not marked.
        if (item.kind != DrawKind::Text) append(out, " res=%d%s", item.resource, item.image ? "" : "(missing)");
        switch (item.kind) {
            // Positions are rounded to whole pixels, 12.6 printing as 13, so smaller differences
            // do not show in the dump.
            case DrawKind::Picture: append(out, " at=(%.0f,%.0f)", item.x, item.y); break;
            case DrawKind::Needle:
                append(out, " pivot=(%.0f,%.0f) offset=(%.0f,%.0f) angle=%.3f", item.x, item.y, item.pivotX,
                       item.pivotY, item.angle);
                break;
            case DrawKind::Text:
                append(out, " at=(%.0f,%.0f) box=%ux%u text=\"%s\" colour=%08X background=%08X font=\"%s\"", item.x,
                       item.y, item.boxWidth, item.boxHeight, item.text.c_str(), item.textColour,
                       item.backgroundColour, item.fontFace.c_str());
                // A negative first character means no highlight, and the whole field is left out.
                if (item.highlightFirst >= 0) {
                    append(out, " highlight=%d..%d/%08X", item.highlightFirst, item.highlightLast,
                           item.highlightColour);
                }
                break;
            case DrawKind::Slider: append(out, " at=(%.0f,%.0f) shift=(%.3f,%.3f)", item.x, item.y, item.shiftX, item.shiftY); break;
            case DrawKind::Icon: append(out, " at=(%.0f,%.0f) state=%d", item.x, item.y, item.state); break;
            case DrawKind::Strip:
                append(out, " window=%d at=(%.0f,%.0f) travel=(%.3f,%.3f)", item.secondResource, item.x, item.y,
                       item.travelX, item.travelY);
                break;
            case DrawKind::Sprite:
                append(out, " mask=%d at=(%.0f,%.0f) centre=(%.0f,%.0f) scale=(%.3f,%.3f) shift=(%.3f,%.3f) turn=%.3f",
                       item.secondResource, item.x, item.y, item.pivotX, item.pivotY, item.textureScaleX,
                       item.textureScaleY, item.shiftX, item.shiftY, item.angle);
                break;
        }
        // Each flag brings its own leading space, so an item with none set ends without a trailing
        // blank.
        append(out, "%s%s%s%s\n", item.transparent ? " transparent" : "", item.luminous ? " luminous" : "",
               item.bright ? " bright" : "", item.hidden ? " hidden" : "");
    }
    return out;
}

}  // namespace host
