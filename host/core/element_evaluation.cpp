#include "host/core/element_evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/core/element_tree.h"
#include "host/core/failures.h"
#include "host/core/module.h"
#include "host/core/plugin_calls.h"
#include "host/rules/calibration.h"
#include "host/rules/gauge_extent.h"
#include "host/rules/pictures.h"

namespace host {

namespace {

template <class Record>
Record& as(ElementHeader* element) {
    return *reinterpret_cast<Record*>(element);
}

// Keeps a value that cannot be drawn from reaching the drawing.
double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// The value one axis shows: the callback's result, or the record's value.
// A callback's result is kept in the record, where module code may read it.
double axisValue(HostVar& source, ValueCallback callback, const SimulationPort& sim) {
    readSource(source, sim);
    if (!callback) return source.value.number;
    const double result = callback(&source);
    source.value.number = result;
    return result;
}

const Image* loadPicture(GaugeInstance& gauge, InstanceHandle resources, int32_t number, int elementIndex, Log& log) {
    for (const auto& picture : gauge.images) {
        if (picture->image.resource == number) return &picture->image;
    }
    const std::string where = gauge.module().fileName() + ": gauge \"" + gauge.name() + "\": element " +
                              std::to_string(elementIndex) + ": bitmap " + std::to_string(number);
    if (number < 0) {
        log.once(Severity::Error, where + ": no such resource number");
        return nullptr;
    }
    ResourceHandle found = platformFindResource(resources, RESOURCE_BITMAP, uint32_t(number));
    const void* bytes = found ? platformLockResource(platformLoadResource(resources, found)) : nullptr;
    if (!bytes) {
        log.once(Severity::Error, where + ": not found in the module");
        return nullptr;
    }
    auto picture = std::make_unique<InstalledPicture>();
    Image& image = picture->image;
    std::string why;
    if (!decodeBitmap(static_cast<const uint8_t*>(bytes), platformResourceSize(resources, found), image, why)) {
        log.once(Severity::Error, where + ": " + why);
        return nullptr;
    }
    image.resource = number;
    picture->record = {image.width(), image.height()};
    gauge.images.push_back(std::move(picture));
    return &image;
}

// The record module code reads for one of the gauge's pictures.
InstalledImage* installed(GaugeInstance& gauge, const Image* image) {
    for (const auto& picture : gauge.images) {
        if (&picture->image == image) return &picture->record;
    }
    return nullptr;
}

}  // namespace

void readSource(HostVar& var, const SimulationPort& sim) {
    if (var.id == 0) return;
    var.previous = var.value;
    var.value = sim.readVariable(var.id);
    var.type = uint32_t(sim.variableType(var.id));
}

bool indexElements(GaugeInstance& gauge, Log& log) {
    auto& states = gauge.elements();
    states.clear();
    std::string why;
    const bool ok = walkElementTree(gauge.root(), TreeLimits{}, [&](ElementHeader* element, int depth, int parent) {
        ElementState state;
        state.element = element;
        state.depth = depth;
        state.parent = parent;
        states.push_back(std::move(state));
    }, why);
    if (!ok) log.error(gauge.module().fileName() + ": gauge \"" + gauge.name() + "\": element tree: " + why);
    return ok;
}

void installPictures(GaugeInstance& gauge, InstanceHandle resources, Log& log) {
    const uint32_t version = gauge.version();
    int index = 0;
    for (ElementState& state : gauge.elements()) {
        ElementHeader* element = state.element;
        const int32_t number = element->resource;
        state.pictures.clear();
        state.second = nullptr;
        switch (element->kind) {
            case StaticImage: {
                state.pictures.push_back(loadPicture(gauge, resources, number, index, log));
                as<StaticImageElement>(element).image = installed(gauge, state.pictures[0]);
                break;
            }
            case Needle:
                state.pictures.push_back(loadPicture(gauge, resources, number, index, log));
                as<NeedleElement>(element).image = installed(gauge, state.pictures[0]);
                break;
            case Slider:
                state.pictures.push_back(loadPicture(gauge, resources, number, index, log));
                as<SliderElement>(element).image = installed(gauge, state.pictures[0]);
                break;
            case Icon: {
                auto& icon = as<IconElement>(element);
                for (uint32_t k = 0; k < std::max(icon.stateCount, 1u); ++k) {
                    const int32_t picture = rules::iconStatePicture(version, number, int32_t(k));
                    state.pictures.push_back(loadPicture(gauge, resources, picture, index, log));
                }
                icon.image = installed(gauge, state.pictures[0]);
                break;
            }
            case MovingImage:
                state.pictures.push_back(loadPicture(gauge, resources, number, index, log));
                state.second = loadPicture(gauge, resources, rules::movingImageWindowPicture(number), index, log);
                as<MovingImageElement>(element).image = installed(gauge, state.pictures[0]);
                break;
            case Sprite:
                state.pictures.push_back(loadPicture(gauge, resources, number, index, log));
                state.second = loadPicture(gauge, resources, rules::spriteMaskPicture(version, number), index, log);
                as<SpriteElement>(element).image = installed(gauge, state.pictures[0]);
                break;
            case String: {
                auto& text = as<StringElement>(element);
                // The buffer holds the maximum characters, the NUL, and room to
                // spare; the host cuts the text at the maximum after each call.
                state.text.assign(size_t(text.maxChars) + 1 + 16, '\0');
                text.text = state.text.data();
                break;
            }
        }
        ++index;
    }
    // The gauge's size is its background's, widened for any further static
    // picture laid beside it, here and nowhere else.
    const auto& background = gauge.elements().front();
    const Image* picture = background.pictures.empty() ? nullptr : background.pictures[0];
    rules::GaugeExtent extent;
    if (picture) {
        extent = {picture->width(), picture->height()};
        for (const ElementState& state : gauge.elements()) {
            if (&state == &background || state.element->kind != StaticImage || state.pictures.empty() ||
                !state.pictures[0])
                continue;
            extent = rules::widenedFor(extent, state.element->position, state.pictures[0]->width(),
                                       state.pictures[0]->height());
        }
    }
    gauge.width = int(extent.width);
    gauge.height = int(extent.height);
}

void releasePictures(GaugeInstance& gauge) {
    for (ElementState& state : gauge.elements()) {
        ElementHeader* element = state.element;
        switch (element->kind) {
            case StaticImage: as<StaticImageElement>(element).image = nullptr; break;
            case Needle: as<NeedleElement>(element).image = nullptr; break;
            case Slider: as<SliderElement>(element).image = nullptr; break;
            case Icon: as<IconElement>(element).image = nullptr; break;
            case MovingImage: as<MovingImageElement>(element).image = nullptr; break;
            case Sprite: as<SpriteElement>(element).image = nullptr; break;
            case String: as<StringElement>(element).text = nullptr; break;
        }
        state.pictures.clear();
        state.second = nullptr;
        state.text.clear();
        state.text.shrink_to_fit();
    }
    gauge.images.clear();
}

void resetElements(GaugeInstance& gauge) {
    for (ElementState& state : gauge.elements()) {
        state.placed = false;
        state.hidden = false;
        // A failure's hold outlives initialize: the instrument stays failed
        // as it was until the failure clears.
    }
}

namespace {

// Reads an element's sources, calls its callbacks and works out what it
// shows live. A failure does not stop this: the module's logic runs on.
void evaluateElement(ElementState& state, uint32_t version, const SimulationPort& sim) {
    ElementHeader* element = state.element;
    state.hidden = false;
    const UpdateCallback update = updateCallbackOf(element, version);
    // A slider or moving image: two axes, the update callback giving x.
    const auto twoAxes = [&](auto& moving) {
        double x = axisValue(moving.xSource, moving.xCallback, sim);
        const double y = axisValue(moving.ySource, moving.yCallback, sim);
        if (update) x = update(element);
        state.value[0] = finiteOr(x, state.value[0]);
        state.value[1] = finiteOr(y, state.value[1]);
    };

    switch (element->kind) {
        case StaticImage: break;

        case Needle: {
            auto& needle = as<NeedleElement>(element);
            double value = axisValue(needle.source, update ? nullptr : needle.callback, sim);
            if (update) value = update(element);
            value = finiteOr(value, state.value[0]);
            state.value[0] = value;
            // Without a table the value is the angle, a direction the
            // needle turns to the short way; on a table it travels along
            // the scale.
            const double target = rules::calibratedAngle(needle.table, needle.pointCount, element->position, value);
            const double limit = needle.maxDegreesPerUpdate;
            if (!state.placed) {
                state.angle = target;
            } else if (needle.table && needle.pointCount > 0) {
                state.angle = rules::limitTurn(state.angle, target, limit);
            } else {
                state.angle = rules::limitTurnToDirection(state.angle, target, limit);
            }
            break;
        }

        case String: {
            auto& text = as<StringElement>(element);
            for (HostVar& source : text.sources) readSource(source, sim);
            if (text.callback && text.text) {
                state.value[0] = text.callback(&text);
                text.text[text.maxChars] = '\0';
            }
            break;
        }

        case Slider: twoAxes(as<SliderElement>(element)); break;

        case Icon: {
            auto& icon = as<IconElement>(element);
            double value = axisValue(icon.source, update ? nullptr : icon.callback, sim);
            if (update) value = update(element);
            state.value[0] = finiteOr(value, state.value[0]);
            // A state below 0 hides the icon; one past the last shows the last.
            const long k = std::lround(state.value[0]);
            const long last = long(std::max(icon.stateCount, 1u)) - 1;
            state.hidden = state.hidden || k < 0;
            state.state = int(std::clamp(k, 0L, last));
            break;
        }

        case MovingImage: twoAxes(as<MovingImageElement>(element)); break;

        case Sprite: {
            auto& sprite = as<SpriteElement>(element);
            double x = axisValue(sprite.xSource, sprite.xCallback, sim);
            double y = axisValue(sprite.ySource, sprite.yCallback, sim);
            double turn = axisValue(sprite.rotationSource, sprite.rotationCallback, sim);
            if (update) y = update(element);
            state.value[0] = finiteOr(x, state.value[0]);
            state.value[1] = finiteOr(y, state.value[1]);
            state.value[2] = finiteOr(turn, state.value[2]);
            break;
        }
    }
    state.placed = true;
    state.evaluated = true;
}

}  // namespace

void updateGaugeElements(GaugeInstance& gauge, const SimulationPort& sim) {
    const uint32_t version = gauge.version();
    const double now = sim.time();
    PluginCall call(gauge.module().fileName().c_str(), gauge.name(), gauge.origin.c_str(), "a callback");
    int index = 0;
    for (ElementState& state : gauge.elements()) {
        call.element(index++);
        const FailureEffect failure = activeFailure(*state.element, sim);
        if (failure == state.failure.effect) {
            evaluateElement(state, version, sim);
        } else {
            // What the element showed until now is what the failure holds;
            // an element that has shown nothing yet holds its first live
            // picture.
            const bool placed = state.evaluated;
            ElementState before;
            if (placed) {
                std::copy(std::begin(state.value), std::end(state.value), std::begin(before.value));
                before.angle = state.angle;
                before.state = state.state;
                before.text = state.text;
            }
            evaluateElement(state, version, sim);
            holdFailure(state, failure, now, placed ? before : state);
        }
        showFailure(state, now);
    }
}

namespace {

// A moving image's strip offset on one axis: the value's place between the
// axis limits, times how far the strip can travel under its window.
double travel(double value, double minimum, double maximum, int stripSize, int windowSize) {
    if (maximum == minimum) return 0;
    const double fraction = std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0);
    return fraction * double(std::max(stripSize - windowSize, 0));
}

// The highlight range drawn: the entry of the element's highlight table for
// the host's current selection code, else the range a callback set. (0, 0),
// which every definition stores, and (-1, -1) mean none.
void highlight(const StringElement& text, uint32_t selection, DisplayItem& item) {
    if (text.highlightTable && selection != 0) {
        for (int i = 0; i < 64 && text.highlightTable[i].selectionCode != 0; ++i) {
            const HighlightEntry& entry = text.highlightTable[i];
            if (entry.selectionCode == selection) {
                item.highlightFirst = int(entry.firstChar);
                item.highlightLast = int(entry.lastChar);
                return;
            }
        }
    }
    const bool set = text.highlightFirst >= 0 && text.highlightLast >= text.highlightFirst &&
                     !(text.highlightFirst == 0 && text.highlightLast == 0);
    if (set) {
        item.highlightFirst = text.highlightFirst;
        item.highlightLast = text.highlightLast;
    }
}

DrawKind drawKind(ElementKind kind) {
    switch (kind) {
        case StaticImage: return DrawKind::Picture;
        case Needle: return DrawKind::Needle;
        case String: return DrawKind::Text;
        case Slider: return DrawKind::Slider;
        case Icon: return DrawKind::Icon;
        case MovingImage: return DrawKind::Strip;
        case Sprite: return DrawKind::Sprite;
    }
    return DrawKind::Picture;
}

// The draw-text flags: 0x1 centred across, else 0x2 right; 0x4 centred
// down, else 0x8 bottom; otherwise left and top.
TextAlign alignOf(uint32_t flags, uint32_t centre, uint32_t end) {
    if (flags & centre) return TextAlign::Centre;
    if (flags & end) return TextAlign::End;
    return TextAlign::Start;
}

// The night lighting rule, as a cockpit's instrument lighting works: what
// lies on a lit face is lit with it (an element whose parent is luminous is
// luminous too, so a setting window or a needle on a glowing dial stays as
// readable as the dial), and a gauge that lights nothing of its own, whose
// elements carry no luminous flag at all, is lit as a whole by the cockpit's
// flood light. Bright elements (lamps, displays with their own light) keep
// full brightness either way.
bool floodLit(const GaugeInstance& gauge) {
    for (const ElementState& state : gauge.elements()) {
        if (state.element->imageFlags & ImageLuminous) return false;
    }
    return true;
}

}  // namespace

void buildDisplayList(GaugeInstance& gauge, uint32_t selection) {
    DisplayList& list = gauge.display;
    // Each item is built afresh and kept only where it differs from the one
    // it replaces: the list takes a new revision only when something changed.
    bool changed = list.revision == 0 || list.gauge != gauge.name() || list.width != gauge.width ||
                   list.height != gauge.height || list.items.size() != gauge.elements().size();
    list.gauge = gauge.name();
    list.width = gauge.width;
    list.height = gauge.height;
    list.items.resize(gauge.elements().size());
    const bool flood = floodLit(gauge);
    int index = 0;
    DisplayItem item;
    for (ElementState& state : gauge.elements()) {
        ElementHeader* element = state.element;
        DisplayItem& kept = list.items[size_t(index)];
        item = DisplayItem{};
        item.kind = drawKind(element->kind);
        item.index = index++;
        item.depth = state.depth;
        item.hidden = state.hidden;
        item.transparent = element->imageFlags & ImageTransparent;
        const bool onLitFace = state.parent >= 0 && list.items[size_t(state.parent)].luminous;
        item.luminous = flood || (element->imageFlags & ImageLuminous) || onLitFace;
        item.bright = element->imageFlags & ImageBright;
        item.resource = element->resource;
        item.image = state.pictures.empty() ? nullptr : state.pictures[0];
        item.x = element->position.x;
        item.y = element->position.y;

        switch (element->kind) {
            case StaticImage: break;
            case Needle:
                item.pivotX = element->offset.x;
                item.pivotY = element->offset.y;
                item.angle = state.angle;
                break;
            case String: {
                const auto& text = as<StringElement>(element);
                if (state.blanked) {
                    item.text.clear();
                } else if (state.failure.effect == FailureEffect::Freeze) {
                    item.text = state.failure.text.substr(0, text.maxChars);
                } else {
                    item.text = text.text ? std::string(text.text, strnlen(text.text, text.maxChars)) : std::string();
                }
                item.boxWidth = text.boxWidth;
                item.boxHeight = text.boxHeight;
                item.textColour = text.textColour;
                item.backgroundColour = text.backgroundColour;
                item.highlightColour = text.highlightColour;
                item.fontFace = std::string(text.fontFace, strnlen(text.fontFace, sizeof text.fontFace));
                item.fontWeight = text.fontWeight;
                item.alignX = alignOf(text.drawTextFlags, 0x1, 0x2);
                item.alignY = alignOf(text.drawTextFlags, 0x4, 0x8);
                highlight(text, selection, item);
                break;
            }
            case Slider: {
                const auto& slider = as<SliderElement>(element);
                item.shiftX = state.value[0] * slider.xScale;
                item.shiftY = state.value[1] * slider.yScale;
                break;
            }
            case Icon: {
                item.state = state.state;
                item.resource = rules::iconStatePicture(gauge.version(), element->resource, state.state);
                item.image = size_t(state.state) < state.pictures.size() ? state.pictures[size_t(state.state)] : nullptr;
                break;
            }
            case MovingImage: {
                const auto& moving = as<MovingImageElement>(element);
                item.secondResource = rules::movingImageWindowPicture(element->resource);
                item.secondImage = state.second;
                const int stripW = item.image ? item.image->width() : 0;
                const int stripH = item.image ? item.image->height() : 0;
                const int windowW = state.second ? state.second->width() : 0;
                const int windowH = state.second ? state.second->height() : 0;
                item.travelX = travel(state.value[0], moving.xMin, moving.xMax, stripW, windowW);
                item.travelY = travel(state.value[1], moving.yMin, moving.yMax, stripH, windowH);
                break;
            }
            case Sprite: {
                const auto& sprite = as<SpriteElement>(element);
                item.secondResource = rules::spriteMaskPicture(gauge.version(), element->resource);
                item.secondImage = state.second;
                item.pivotX = element->offset.x;
                item.pivotY = element->offset.y;
                // The list gives a texture scale as texture pixels per face
                // pixel, the way version-610 records give it (0.45 draws a
                // 256-pixel card 569 pixels wide). Version-700 records give it
                // the other way round, face pixels per texture pixel (2.25
                // draws a 256-pixel texture 576 pixels wide behind a 133-pixel
                // window), so the list carries their reciprocal.
                const bool magnified = gauge.version() == HeaderVersion700;
                item.textureScaleX = magnified ? 1.0 / double(sprite.textureScaleX) : sprite.textureScaleX;
                item.textureScaleY = magnified ? 1.0 / double(sprite.textureScaleY) : sprite.textureScaleY;
                item.shiftX = state.value[0] * sprite.xScale;
                item.shiftY = state.value[1] * sprite.yScale;
                item.angle = state.value[2] * sprite.rotationScale;
                break;
            }
        }
        if (!(item == kept)) {
            std::swap(kept, item);
            changed = true;
        }
    }
    if (changed) list.revision = newRevision();
}

}  // namespace host
