// Element evaluation: the host's contract with a gauge's callbacks. Update
// reads every element's sources and calls its callbacks in tree order
// (depth first, children after their parent) and computes what it shows;
// draw turns that into the gauge's display list.
#pragma once

#include "host/core/gauge_instance.h"
#include "host/base/log.h"
#include "platform/resources.h"

namespace host {

class Simulation;

// Fills the element states of a gauge in tree order (at query).
bool indexElements(GaugeInstance& gauge, Log& log);

// Loads every picture the elements name from the module's resources, and the
// text buffers of string elements. Missing or malformed pictures are logged
// once each and drawn as nothing.
void installPictures(GaugeInstance& gauge, InstanceHandle resources, Log& log);
void releasePictures(GaugeInstance& gauge);

// Reads a host variable record from the simulation (id 0 records are left
// alone: their value is the module's own).
void readSource(HostVar& var, const Simulation& sim);

void resetElements(GaugeInstance& gauge);
void updateGaugeElements(GaugeInstance& gauge, Simulation& sim);
// `selection` is the host's current selection code for highlight tables
// (0: none).
void buildDisplayList(GaugeInstance& gauge, uint32_t selection);

}  // namespace host
