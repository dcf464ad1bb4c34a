/*
 * Loads a plug-in through the host and copies what it holds into view structs that the caller
 * keeps. inspectModule drives the work: for each gauge it walks the element tree through
 * describeElement, then passes the click areas to describeAreas, and last it lists the module's
 * resources. The background size has to be read before the areas, since their absolute boxes are
 * worked out from it. All reading happens between load and unload, because the records belong to
 * the loaded module.
 */
#include "host/check/inspection.h"

#include <algorithm>
#include <cstring>

#include "host/check/limits.h"
#include "host/core/element_tree.h"
#include "host/core/host.h"
#include "host/sim/key_events.h"
#include "host/sim/simulation.h"
#include "host/sim/variables.h"

namespace host::check {

namespace {

// Views the element in place as its full record, without a copy. The caller must have checked the
// kind first, as the cases in describeElement do; a wrong Record would read unrelated memory.
template <class Record>
const Record& as(const ElementHeader& element) {
    return *reinterpret_cast<const Record*>(&element);
}

// An id of 0 skips the lookup, and an id the host does not know keeps its number; in both cases
// variable and unit stay empty. The callback is kept as a yes or no, which still means something
// once the module is unloaded.
SourceView source(const std::string& axis, const HostVar& var, ValueCallback callback) {
    SourceView view;
    view.axis = axis;
    view.id = var.id;
    view.callback = callback != nullptr;
    if (const VariableInfo* info = var.id ? findVariable(var.id) : nullptr) {
        view.variable = info->name;
        view.unit = info->unit;
    }
    return view;
}

// Takes the view by value so that it can wrap a call to source. An axis that never passes through
// here has no scale at all, which differs from a scale of 0.
SourceView scaled(SourceView view, double scale) {
    view.scale = scale;
    return view;
}

SourceView ranged(SourceView view, double minimum, double maximum) {
    view.minimum = minimum;
    view.maximum = maximum;
    return view;
}

// Fills the fields shared by all kinds first, then lets the switch add what only one kind has.
// Fields of other kinds keep their defaults, and text stays unset for anything but a String.
ElementView describeElement(const ElementHeader& element, int index, int depth, int parent, uint32_t version,
                            BitmapCache& bitmaps) {
    ElementView view;
    view.index = index;
    view.depth = depth;
    view.parent = parent;
    view.kind = element.kind;
    view.resource = element.resource;
    view.position = element.position;
    view.offset = element.offset;
    view.imageFlags = element.imageFlags;
    view.instrumentFlags = element.instrumentFlags;
    // The list ends at the first key of 0, and a null list means no failures.
    for (const FailureBinding* f = element.failures; f && f->key != 0; ++f) view.failures.push_back(*f);
    view.updateCallback = updateCallbackOf(&element, version) != nullptr;
    for (const PictureNeed& need : picturesNeeded(element, version)) {
        view.pictures.push_back({need.role, need.number, bitmaps.get(need.number)});
    }
    switch (element.kind) {
        case StaticImage: break;
        case Needle: {
            const auto& e = as<NeedleElement>(element);
            view.sources.push_back(source("value", e.source, e.callback));
            // Without a table the calibration stays empty, whatever pointCount says.
            if (e.table) view.calibration.assign(e.table, e.table + e.pointCount);
            view.maxDegreesPerUpdate = e.maxDegreesPerUpdate;
            break;
        }
        case String: {
            const auto& e = as<StringElement>(element);
            for (int k = 0; k < 3; ++k) {
                // Empty slots are skipped but the axis keeps the slot number, so a text using only
                // the first and third slots gets sources "1" and "3".
                if (e.sources[k].id != 0) view.sources.push_back(source(std::to_string(k + 1), e.sources[k], nullptr));
            }
            StringView text;
            text.callback = e.callback != nullptr;
            text.boxWidth = e.boxWidth;
            text.boxHeight = e.boxHeight;
            text.textColour = e.textColour;
            text.backgroundColour = e.backgroundColour;
            text.highlightColour = e.highlightColour;
            // strnlen stops at the end of the array, so a name that fills it without a NUL is
            // still read within bounds. In that case face equals the array size and
            // fontFaceTerminated becomes false; "Arial" gives 5 and true.
            const size_t face = strnlen(e.fontFace, sizeof e.fontFace);
            text.fontFace.assign(e.fontFace, face);
            text.fontFaceTerminated = face < sizeof e.fontFace;
            text.fontWeight = e.fontWeight;
            text.characterSet = e.characterSet;
            text.drawTextFlags = e.drawTextFlags;
            text.maxChars = e.maxChars;
            text.highlightFirst = e.highlightFirst;
            text.highlightLast = e.highlightLast;
            // Ends at a null table, at a selection code of 0 or at kMaxHighlightEntries, whichever
            // comes first, so a table without its end mark cannot run on forever.
            for (int k = 0; e.highlightTable && k < kMaxHighlightEntries && e.highlightTable[k].selectionCode != 0; ++k) {
                text.highlightTable.push_back(e.highlightTable[k]);
            }
            view.text = text;
            break;
        }
        case Slider: {
            const auto& e = as<SliderElement>(element);
            // Both axes are added even when their id is 0, unlike the slots of a String, so x is
            // always the first source and y the second.
            view.sources.push_back(scaled(source("x", e.xSource, e.xCallback), e.xScale));
            view.sources.push_back(scaled(source("y", e.ySource, e.yCallback), e.yScale));
            break;
        }
        case Icon: {
            const auto& e = as<IconElement>(element);
            view.sources.push_back(source("value", e.source, e.callback));
            view.stateCount = e.stateCount;
            break;
        }
        case MovingImage: {
            const auto& e = as<MovingImageElement>(element);
            view.sources.push_back(ranged(source("x", e.xSource, e.xCallback), e.xMin, e.xMax));
            view.sources.push_back(ranged(source("y", e.ySource, e.yCallback), e.yMin, e.yMax));
            break;
        }
        case Sprite: {
            const auto& e = as<SpriteElement>(element);
            view.sources.push_back(scaled(source("x", e.xSource, e.xCallback), e.xScale));
            view.sources.push_back(scaled(source("y", e.ySource, e.yCallback), e.yScale));
            view.sources.push_back(scaled(source("rotation", e.rotationSource, e.rotationCallback), e.rotationScale));
            view.textureScaleX = e.textureScaleX;
            view.textureScaleY = e.textureScaleY;
            view.extra[0] = e.extra[0];
            view.extra[1] = e.extra[1];
            break;
        }
    }
    return view;
}

// Needs the gauge's background size to be set already. Rows come in list order, and index is the
// record number in that list, which also counts the end-of-parent records that produce no row.
void describeAreas(const MouseArea* areas, GaugeView& gauge) {
    for (const AreaRow& row : layOutAreas(areas, gauge.backgroundWidth, gauge.backgroundHeight)) {
        const MouseArea& area = *row.area;
        AreaView view;
        view.index = row.index;
        view.depth = row.depth;
        view.kind = area.kind;
        view.relative = row.relative;
        view.absolute = row.absolute;
        view.wholeGauge = row.wholeGauge;
        view.cursor = area.cursor;
        view.helpId = area.helpId;
        view.mouseFlags = area.mouseFlags;
        view.keyEvent = area.keyEvent;
        if (const KeyEventInfo* info = area.keyEvent ? findKeyEvent(area.keyEvent) : nullptr) view.keyEventName = info->name;
        view.callback = area.callback != nullptr;
        // Each help id is kept once, in order of first use: areas with 7, 0, 9 and 7 leave 7 and
        // 9.
        if (area.helpId && std::find(gauge.helpIds.begin(), gauge.helpIds.end(), area.helpId) == gauge.helpIds.end()) {
            gauge.helpIds.push_back(area.helpId);
        }
        gauge.areas.push_back(view);
    }
}

}  // namespace

// When the load fails, out is left as it was and error gets the last line the host logged, or a
// general message if it logged nothing.
bool inspectModule(const std::string& path, ModuleView& out, std::string& error) {
    CapturedLog log;
    Simulation simulation(log);
    Host host(log, simulation);
    // A bare name such as gauge.so becomes ./gauge.so, which names the current directory; a path
    // with a slash is passed on unchanged.
    const std::string openPath = path.find('/') == std::string::npos ? "./" + path : path;
    Module* module = host.load(openPath);
    if (!module) {
        error = log.lines.empty() ? path + ": the host refused the plug-in" : log.lines.back().text;
        return false;
    }
    out = ModuleView{};
    out.fileName = module->fileName();
    out.moduleId = module->linkage().moduleId;
    // The cache works on the module's own resources, so it must not be used after the unload
    // below.
    BitmapCache bitmaps(&module->resources());

    for (GaugeHeader* header : module->gauges()) {
        GaugeView gauge;
        gauge.name = header->name;
        gauge.headerVersion = header->headerVersion;
        gauge.defaultWidth = header->defaultWidth;
        // The picture of the root element is the gauge's background, and its size is the gauge's
        // size.
        const BitmapInfo& background = bitmaps.get(header->elements[0]->resource);
        gauge.backgroundWidth = background.width;
        gauge.backgroundHeight = background.height;
        std::string why;
        walkElementTree(header->elements[0], TreeLimits{}, [&](ElementHeader* element, int depth, int parent) {
            // The size is taken before the push, so the index equals the element's place in
            // gauge.elements, starting at 0.
            gauge.elements.push_back(describeElement(*element, int(gauge.elements.size()), depth, parent,
                                                     header->headerVersion, bitmaps));
        }, why);
        // A version-610 gauge hands its click areas over at install.
        if (header->headerVersion == HeaderVersion700) {
            // This version carries the areas in its header, so they can be read without installing
            // the gauge.
            describeAreas(header->mouseAreas, gauge);
        } else if (GaugeInstance* instance = host.install(*module, gauge.name)) {
            // The areas are read while the instance exists, before kill. If install returns null,
            // the gauge is still listed, with no areas.
            describeAreas(instance->areas, gauge);
            host.kill(instance);
        }
        out.gauges.push_back(std::move(gauge));
    }

    const ModuleResources& directory = module->resources();
    for (uint32_t i = 0; i < directory.count; ++i) {
        const ResourceEntry& entry = directory.entries[i];
        ResourceView view;
        view.type = resourceType(entry);
        view.number = entry.number;
        view.size = entry.size;
        // An entry without data still gets its type, number and size; bitmap and wave stay unset.
        if (entry.data && view.type == RESOURCE_BITMAP) view.bitmap = describeBitmap(entry);
        if (entry.data && view.type == RESOURCE_WAVE) view.wave = describeWave(entry);
        out.resources.push_back(view);
    }
    host.unload(module);
    return true;
}

}  // namespace host::check
