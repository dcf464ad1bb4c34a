// Engine instrument pair: a tachometer on the left and a manifold-pressure
// dial on the right, each with one needle per engine. Engine 1's needles lie
// over engine 2's. While an engine's gate value is at or below 6000 its
// manifold needle ignores the manifold reading and shows the engine-stopped
// figure instead. The gauge has no click areas and plays no sounds.
#include <cmath>

#include "engine_set_layout.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"

namespace {

using namespace engine_set;

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Engine-Set-2k2-v1s";

extern GaugeHeader engineGauge;

// The gate values the manifold needles look at, held by the module: bound at
// install and read at every update before the elements are.
HostVar engine1GateVar = {.id = var::engine1Gate};
HostVar engine2GateVar = {.id = var::engine2Gate};

// Every reading is scaled alike: 16384 gives 2400.
double scaledReading(const HostVar* reading) { return reading->value.number * 0.006103515625 * 24; }

// The fractional part of q.
double fraction(double q) { return q - std::trunc(q); }

// Engine speed from 0 to 3500; past 3500 the needle goes round again from
// the 0 mark (3600 shows as 100).
double tachNeedleValue(HostVar* speed) {
    const double x = scaledReading(speed);
    if (x < 0) return 0;
    if (x <= 3500) return x;
    return fraction(x * 0.00028571428571428574) * 3500;
}

// The manifold needle of an engine whose gate value is `gate`. At or below
// 6000 the engine counts as stopped: the needle shows 2250 less 0.11 per unit
// of gate value, whatever the reading. Above it the needle shows the reading,
// at least 500; past 6000 it shows the fractional part of a ten-thousandth of
// the reading times 6000 (7000 shows as 4200).
double manifoldValue(const HostVar* manifold, double gate) {
    const double x = scaledReading(manifold);
    if (!(gate > 6000)) return 2250 - 0.11 * gate;
    if (x < 500) return 500;
    if (x <= 6000) return x;
    return fraction(x * 0.0001) * 6000;
}

double engine1ManifoldValue(HostVar* manifold) { return manifoldValue(manifold, engine1GateVar.value.number); }
double engine2ManifoldValue(HostVar* manifold) { return manifoldValue(manifold, engine2GateVar.value.number); }

// Each needle holds its own copy of its dial's table.
constexpr auto engine2TachometerTable = kTachometerScale;
constexpr auto engine1TachometerTable = kTachometerScale;
constexpr auto engine2ManifoldTable = kManifoldScale;
constexpr auto engine1ManifoldTable = kManifoldScale;

constexpr uint32_t kNeedleFlags = ImageTransparent | ImageErase | ImageLuminous;
constexpr uint32_t kFaceFlags = ImageTransparent | ImageLuminous;

// The chain of elements, last drawn first: each is the single child of the
// one above it (tachometer face, manifold face, then the four needles).
NeedleElement engine1ManifoldNeedle = {
    .header = {.kind = Needle, .resource = kManifoldNeedle1, .position = kManifoldPivot, .offset = kNeedlePivot,
               .gauge = &engineGauge, .imageFlags = kNeedleFlags},
    .source = {.id = var::engine1Manifold},
    .callback = engine1ManifoldValue,
    .table = engine1ManifoldTable.data(),
    .pointCount = engine1ManifoldTable.size(),
    .maxDegreesPerUpdate = 360,
};
ElementHeader* const engine2ManifoldChildren[] = {&engine1ManifoldNeedle.header, nullptr};

NeedleElement engine2ManifoldNeedle = {
    .header = {.kind = Needle, .resource = kManifoldNeedle2, .position = kManifoldPivot, .offset = kNeedlePivot,
               .gauge = &engineGauge, .children = engine2ManifoldChildren, .imageFlags = kNeedleFlags},
    .source = {.id = var::engine2Manifold},
    .callback = engine2ManifoldValue,
    .table = engine2ManifoldTable.data(),
    .pointCount = engine2ManifoldTable.size(),
    .maxDegreesPerUpdate = 360,
};
ElementHeader* const engine1TachometerChildren[] = {&engine2ManifoldNeedle.header, nullptr};

NeedleElement engine1TachometerNeedle = {
    .header = {.kind = Needle, .resource = kTachometerNeedle1, .position = kTachometerPivot, .offset = kNeedlePivot,
               .gauge = &engineGauge, .children = engine1TachometerChildren, .imageFlags = kNeedleFlags},
    .source = {.id = var::engine1Speed},
    .callback = tachNeedleValue,
    .table = engine1TachometerTable.data(),
    .pointCount = engine1TachometerTable.size(),
    .maxDegreesPerUpdate = 360,
};
ElementHeader* const engine2TachometerChildren[] = {&engine1TachometerNeedle.header, nullptr};

NeedleElement engine2TachometerNeedle = {
    .header = {.kind = Needle, .resource = kTachometerNeedle2, .position = kTachometerPivot, .offset = kNeedlePivot,
               .gauge = &engineGauge, .children = engine2TachometerChildren, .imageFlags = kNeedleFlags},
    .source = {.id = var::engine2Speed},
    .callback = tachNeedleValue,
    .table = engine2TachometerTable.data(),
    .pointCount = engine2TachometerTable.size(),
    .maxDegreesPerUpdate = 360,
};
ElementHeader* const manifoldFaceChildren[] = {&engine2TachometerNeedle.header, nullptr};

StaticImageElement manifoldFace = {
    .header = {.kind = StaticImage, .resource = kManifoldFace, .position = kManifoldFacePosition,
               .gauge = &engineGauge, .children = manifoldFaceChildren, .imageFlags = kFaceFlags},
};
ElementHeader* const tachometerFaceChildren[] = {&manifoldFace.header, nullptr};

StaticImageElement tachometerFace = {
    .header = {.kind = StaticImage, .resource = kTachometerFace, .gauge = &engineGauge,
               .children = tachometerFaceChildren, .imageFlags = kFaceFlags},
};
ElementHeader* const rootList[] = {&tachometerFace.header, nullptr};

// No click areas. Install binds the gate records before the pictures are
// handed over; update reads them before the elements, so the manifold
// callbacks of the same update see them fresh.
using Standard = kit::Routines610<engineGauge>;
struct Routines : Standard {
    static void install(InstanceHandle resourceModule) {
        initVar(&engine1GateVar);
        initVar(&engine2GateVar);
        Standard::install(resourceModule);
    }
    static void update() {
        readVar(&engine1GateVar);
        readVar(&engine2GateVar);
        Standard::update();
    }
};

GaugeHeader engineGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 100});
GaugeHeader* const gauges[] = {&engineGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
