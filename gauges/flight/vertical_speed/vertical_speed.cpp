// Vertical speed indicator: one needle that points left at zero, turns up
// for climb and down for descent, and stops at the right-hand end of either
// half of the dial. Its click-area list holds no clickable box.
#include <iterator>

#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "vertical_speed_scale.h"

namespace {

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Basic-VSI-2k2-v1s";

extern GaugeHeader verticalSpeedGauge;

constexpr FailureBinding kInstrumentFailure[] = {{1, 1, 0}, {0, 0, 0}};

// Limits the needle's own source record to the ends of the scale, so the
// record holds the limited value too.
double verticalSpeedLimiter(HostVar* source) {
    if (source->value.number > vertical_speed::kLimit) source->value.number = vertical_speed::kLimit;
    if (source->value.number < -vertical_speed::kLimit) source->value.number = -vertical_speed::kLimit;
    return source->value.number;
}

NeedleElement needle = {
    .header = {.kind = Needle, .resource = vertical_speed::kNeedleBitmap, .position = vertical_speed::kPivot,
               .offset = vertical_speed::kNeedlePivot, .gauge = &verticalSpeedGauge,
               .failures = kInstrumentFailure, .imageFlags = ImageTransparent | ImageErase | ImageLuminous},
    .source = {.id = var::verticalSpeed},
    .callback = verticalSpeedLimiter,
    .table = vertical_speed::kScale,
    .pointCount = std::size(vertical_speed::kScale),
    .maxDegreesPerUpdate = 0,  // follows its value at once
};
ElementHeader* const faceChildren[] = {&needle.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = vertical_speed::kFaceBitmap, .gauge = &verticalSpeedGauge,
               .children = faceChildren, .failures = kInstrumentFailure,
               .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

// One parent standing for the whole gauge, closed at once: nothing to click.
MouseArea verticalSpeedAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

void query() { lifecycle::query(verticalSpeedGauge); }
void install(InstanceHandle resourceModule) {
    lifecycle::install(verticalSpeedGauge, verticalSpeedAreas, resourceModule);
}
void initialize() { lifecycle::initialize(verticalSpeedGauge); }
void update() { lifecycle::update(verticalSpeedGauge); }
void generate(uint32_t phase) { lifecycle::generate(verticalSpeedGauge, phase); }
void draw() { lifecycle::draw(verticalSpeedGauge); }
// This gauge takes its elements back before its areas.
void kill() {
    killElements(lifecycle::rootOf(verticalSpeedGauge));
    unregisterMouseAreas(verticalSpeedAreas, &verticalSpeedGauge);
}

GaugeHeader verticalSpeedGauge = {
    .headerVersion = HeaderVersion610,
    .name = kGaugeName,
    .elements = rootList,
    .query = query,
    .install = install,
    .initialize = initialize,
    .update = update,
    .generate = generate,
    .draw = draw,
    .kill = kill,
    .defaultWidth = 57,
};
GaugeHeader* const gauges[] = {&verticalSpeedGauge, nullptr};

void moduleHook() {}

}  // namespace

GaugeModule Linkage = {
    .moduleId = GaugeModuleId,
    .init = moduleHook,
    .deinit = moduleHook,
    .gauges = gauges,
};
