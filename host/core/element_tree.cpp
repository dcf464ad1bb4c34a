#include "host/core/element_tree.h"

#include <vector>

namespace host {

namespace {
size_t recordSize(uint32_t kind) {
    switch (kind) {
        case StaticImage: return sizeof(StaticImageElement);
        case Needle: return sizeof(NeedleElement);
        case String: return sizeof(StringElement);
        case Slider: return sizeof(SliderElement);
        case Icon: return sizeof(IconElement);
        case MovingImage: return sizeof(MovingImageElement);
        case Sprite: return sizeof(SpriteElement);
        default: return 0;
    }
}

bool checkElement(ElementHeader* element, int index, const TreeLimits& limits, std::string& error) {
    const std::string where = "element " + std::to_string(index);
    if (element->kind > Sprite) {
        error = where + " has unknown kind " + std::to_string(element->kind);
        return false;
    }
    if (element->failures) {
        int n = 0;
        while (element->failures[n].key != 0) {
            if (++n >= limits.maxFailureBindings) {
                error = where + ": failure list not terminated within " + std::to_string(limits.maxFailureBindings) +
                        " records";
                return false;
            }
        }
    }
    if (element->kind == Needle) {
        const auto* needle = reinterpret_cast<const NeedleElement*>(element);
        if (needle->pointCount > limits.maxCalibrationPoints) {
            error = where + ": calibration table of " + std::to_string(needle->pointCount) + " points";
            return false;
        }
        if (needle->pointCount > 0 && !needle->table) {
            error = where + ": " + std::to_string(needle->pointCount) + " calibration points but no table";
            return false;
        }
    }
    if (element->kind == Icon) {
        const auto* icon = reinterpret_cast<const IconElement*>(element);
        if (icon->stateCount > 1024) {
            error = where + ": icon with " + std::to_string(icon->stateCount) + " states";
            return false;
        }
    }
    if (element->kind == String) {
        const auto* text = reinterpret_cast<const StringElement*>(element);
        if (text->maxChars > 4096) {
            error = where + ": string of at most " + std::to_string(text->maxChars) + " characters";
            return false;
        }
    }
    return true;
}
}  // namespace

bool walkElementTree(ElementHeader* root, const TreeLimits& limits,
                     const std::function<void(ElementHeader*, int, int)>& visit, std::string& error) {
    if (!root) {
        error = "root element is null";
        return false;
    }
    struct Frame {
        ElementHeader* const* list;
        int next;
        int parent;
    };
    int count = 0;
    if (!checkElement(root, 0, limits, error)) return false;
    visit(root, 0, -1);
    ++count;
    std::vector<Frame> stack;
    if (root->children) stack.push_back({root->children, 0, 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next >= limits.maxListEntries) {
            error = "child list of element " + std::to_string(top.parent) + " not terminated within " +
                    std::to_string(limits.maxListEntries) + " entries";
            return false;
        }
        ElementHeader* element = top.list[top.next++];
        if (!element) {
            stack.pop_back();
            continue;
        }
        if (count >= limits.maxElements) {
            error = "more than " + std::to_string(limits.maxElements) + " elements";
            return false;
        }
        if (int(stack.size()) > limits.maxDepth) {
            error = "element tree deeper than " + std::to_string(limits.maxDepth);
            return false;
        }
        const int index = count++;
        if (!checkElement(element, index, limits, error)) return false;
        const int parent = top.parent;
        visit(element, int(stack.size()), parent);
        if (element->children) stack.push_back({element->children, 0, index});
    }
    return true;
}

bool checkMouseAreas(const MouseArea* areas, const TreeLimits& limits, std::string& error) {
    if (!areas) {
        error = "mouse-area list is null";
        return false;
    }
    int open = 0;
    for (int i = 0; i < limits.maxMouseAreas; ++i) {
        const MouseArea& area = areas[i];
        switch (area.kind) {
            case AreaParent: ++open; break;
            case AreaChild:
                if (open == 0) {
                    error = "mouse area " + std::to_string(i) + " is a child outside any parent";
                    return false;
                }
                break;
            case AreaEndParent:
                if (open == 0) {
                    error = "mouse area " + std::to_string(i) + " closes a parent that is not open";
                    return false;
                }
                --open;
                break;
            case AreaEnd:
                if (open != 0) {
                    error = "mouse-area list ends with " + std::to_string(open) + " parent(s) still open";
                    return false;
                }
                return true;
            default:
                error = "mouse area " + std::to_string(i) + " has unknown kind " + std::to_string(area.kind);
                return false;
        }
        if (i == 0 && area.kind != AreaParent) {
            error = "mouse-area list does not open with a parent";
            return false;
        }
    }
    error = "mouse-area list not terminated within " + std::to_string(limits.maxMouseAreas) + " records";
    return false;
}

UpdateCallback updateCallbackOf(const ElementHeader* element, uint32_t headerVersion) {
    if (headerVersion != HeaderVersion700) return nullptr;
    const size_t size = recordSize(element->kind);
    if (size == 0) return nullptr;
    UpdateCallback callback;
    __builtin_memcpy(&callback, reinterpret_cast<const char*>(element) + size, sizeof callback);
    return callback;
}

}  // namespace host
