// One installed gauge: the host's side of a gauge header. It owns the
// pictures and text buffers the host hands the gauge, the evaluated state of
// every element, the registered click areas and the display list of the last
// draw. A gauge is installed once per module load, however often a panel
// places it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/gauge_records.h"
#include "host/core/bitmap.h"
#include "host/core/display_list.h"
#include "host/core/failures.h"

namespace host {

class Module;

// A picture installed for a gauge: the decoded picture the display list
// draws, and the record the elements' image fields point at, where module
// code reads the picture's size.
struct InstalledPicture {
    Image image;
    InstalledImage record{0, 0};
};

// Host-side state of one element, in tree order.
struct ElementState {
    ElementHeader* element = nullptr;
    int depth = 0;
    int parent = -1;

    // Installed pictures: [0] the element's own; icons one per state; moving
    // images and sprites their window or mask in `second`.
    std::vector<const Image*> pictures;
    const Image* second = nullptr;
    std::vector<char> text;     // a String's buffer: at least maxChars + 1 bytes

    // Results of the last update.
    double value[3] = {0, 0, 0};  // per axis (x, y, rotation), or the single value
    double angle = 0;             // needle angle as drawn
    bool placed = false;          // false until the first update after initialize
    bool evaluated = false;       // false until the first update after install
    int state = 0;                // icon state
    bool hidden = false;          // an icon whose state is below 0

    // A failure in force (failures.h): what the element showed when it
    // began, from which its failed picture is drawn; and whether a text
    // display draws its box without its text.
    FailureHold failure;
    bool blanked = false;
};

class GaugeInstance {
public:
    GaugeInstance(Module& module, GaugeHeader& header) : module_(module), header_(header) {}

    Module& module() const { return module_; }
    GaugeHeader& header() const { return header_; }
    const char* name() const { return header_.name; }
    uint32_t version() const { return header_.headerVersion; }
    ElementHeader* root() const { return header_.elements[0]; }

    std::vector<ElementState>& elements() { return elements_; }
    const std::vector<ElementState>& elements() const { return elements_; }

    // Where the gauge was asked for (a panel file and line), or empty.
    std::string origin;

    // Lifecycle flags the services keep.
    bool queried = false;
    bool installed = false;

    // Pictures, owned here, shared by the elements that name them.
    std::vector<std::unique_ptr<InstalledPicture>> images;

    // Click areas as handed over by installMouseAreas.
    MouseArea* areas = nullptr;
    bool areasRegistered = false;

    // The gauge's size: its background picture's, in pixels, widened for any
    // further static picture laid beside or below it (rules::widenedFor); 0 x
    // 0 without one. Picture installation writes it and nothing else does: the size a
    // module hands installMouseAreas is not used (its areas are in background
    // pixels all the same). The display list, the areas' whole-gauge box and
    // a panel's aspect ratios all read it.
    int width = 0, height = 0;

    DisplayList display;
    uint64_t drawCount = 0;      // draws so far; placements compare it to see change
    bool displayStale = false;   // drawn since `display` was built (lists on demand)

private:
    Module& module_;
    GaugeHeader& header_;
    std::vector<ElementState> elements_;
};

}  // namespace host
