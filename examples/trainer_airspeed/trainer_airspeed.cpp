// A trainer's airspeed indicator: one needle over a dial of 0 to 200 knots.
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "trainer_airspeed_dial.h"

namespace {

// Declared ahead of its definition because the references form a ring: the elements point at the
// gauge, and the gauge's definition needs the element list.
extern GaugeHeader airspeedGauge;

// The needle's angle for the airspeed in its source record.
double needleAngle(HostVar* source) { return trainer_airspeed::needleDegrees(source->value.number); }

// The callback turns the source record's number into degrees with needleDegrees, which also places
// the marks in face_artwork.cpp, so needle and scale change together.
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
// Only the face stands at the root; the needle is reached through the face's children. Both lists
// end with a null pointer.
ElementHeader* const rootList[] = {&face.header, nullptr};

GaugeHeader airspeedGauge = kit::gauge610<kit::Routines610<airspeedGauge>>(
    {.name = "Trainer_Airspeed", .elements = rootList, .defaultWidth = 50});
GaugeHeader* const gauges[] = {&airspeedGauge, nullptr};

}  // namespace

// Stands outside the unnamed namespace, which gives it external linkage.
GaugeModule Linkage = kit::module(gauges);
