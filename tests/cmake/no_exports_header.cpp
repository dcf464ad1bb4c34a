// A gauge source that defines its module record without including
// framework/plugin_exports.h: Linkage then keeps the hidden visibility of
// every other symbol, and the build must refuse the plug-in.
#include "framework/gauge_records.h"

namespace {
GaugeHeader* const gauges[] = {nullptr};
}  // namespace

GaugeModule Linkage = {
    .moduleId = GaugeModuleId,
    .gauges = gauges,
};
