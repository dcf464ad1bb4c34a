// A trainer's airspeed indicator: one needle over a dial of 0 to 200 knots.
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "trainer_airspeed_dial.h"

namespace {

extern GaugeHeader airspeedGauge;

// The needle's angle for the airspeed in its source record.
double needleAngle(HostVar* source) { return trainer_airspeed::needleDegrees(source->value.number); }

NeedleElement needle = {
    .header = {.kind = Needle, .resource = trainer_airspeed::kNeedleBitmap, .position = trainer_airspeed::kPivot,
               .offset = trainer_airspeed::kNeedlePivot, .gauge = &airspeedGauge,
               .imageFlags = ImageTransparent | ImageLuminous},
    .source = {.id = var::airspeed},
    .callback = needleAngle,
    .maxDegreesPerUpdate = 10,
};
ElementHeader* const faceChildren[] = {&needle.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = trainer_airspeed::kFaceBitmap, .gauge = &airspeedGauge,
               .children = faceChildren, .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

void query() { lifecycle::query(airspeedGauge); }
void install(InstanceHandle resourceModule) { lifecycle::install(airspeedGauge, resourceModule); }
void initialize() { lifecycle::initialize(airspeedGauge); }
void update() { lifecycle::update(airspeedGauge); }
void generate(uint32_t phase) { lifecycle::generate(airspeedGauge, phase); }
void draw() { lifecycle::draw(airspeedGauge); }
void kill() { lifecycle::kill(airspeedGauge); }

GaugeHeader airspeedGauge = {
    .headerVersion = HeaderVersion610,
    .name = "Trainer_Airspeed",
    .elements = rootList,
    .query = query,
    .install = install,
    .initialize = initialize,
    .update = update,
    .generate = generate,
    .draw = draw,
    .kill = kill,
    .defaultWidth = 50,
};
GaugeHeader* const gauges[] = {&airspeedGauge, nullptr};

void moduleHook() {}

}  // namespace

GaugeModule Linkage = {
    .moduleId = GaugeModuleId,
    .init = moduleHook,
    .deinit = moduleHook,
    .gauges = gauges,
};
