/*
 * Checks the element tree and mouse-area list found in a module's memory before the host relies on
 * them. The tree walk goes depth first with its own stack, and a record reaches the visitor only
 * after its own checks pass. Both walks stop at the first fault, describe it in the error string
 * and return false, so a visitor may already have seen part of a rejected tree. Without a memory
 * map in the limits, the address and code checks are skipped, while the count and structure checks
 * still run.
 */
#include "host/core/element_tree.h"

#include <vector>

namespace host {

namespace {
// An unknown kind gives 0, which updateCallbackOf takes to mean that there is no record to read
// past.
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

// The record's bytes as the header version lays them out: a version-700
// element carries its update callback and a working field after its kind's.
size_t recordBytes(uint32_t kind, uint32_t headerVersion) {
    // The update callback comes first after the kind's own fields, at the offset where
    // updateCallbackOf reads it.
    const size_t size = recordSize(kind);
    return headerVersion == HeaderVersion700 ? size + sizeof(UpdateCallback) + sizeof(void*) : size;
}

// The callbacks an element's record names, each null or code of the module.
bool callbacksInCode(const ElementHeader* element, const ModuleMemory& memory, uint32_t headerVersion) {
    auto code = [&](const void* routine) { return !routine || memory.holdsCode(routine); };
    bool ok = true;
    switch (element->kind) {
        case Needle: ok = code(reinterpret_cast<const void*>(reinterpret_cast<const NeedleElement*>(element)->callback)); break;
        case String: ok = code(reinterpret_cast<const void*>(reinterpret_cast<const StringElement*>(element)->callback)); break;
        case Icon: ok = code(reinterpret_cast<const void*>(reinterpret_cast<const IconElement*>(element)->callback)); break;
        case Slider: {
            const auto* slider = reinterpret_cast<const SliderElement*>(element);
            ok = code(reinterpret_cast<const void*>(slider->xCallback)) &&
                 code(reinterpret_cast<const void*>(slider->yCallback));
            break;
        }
        case MovingImage: {
            const auto* moving = reinterpret_cast<const MovingImageElement*>(element);
            ok = code(reinterpret_cast<const void*>(moving->xCallback)) &&
                 code(reinterpret_cast<const void*>(moving->yCallback));
            break;
        }
        case Sprite: {
            const auto* sprite = reinterpret_cast<const SpriteElement*>(element);
            ok = code(reinterpret_cast<const void*>(sprite->xCallback)) &&
                 code(reinterpret_cast<const void*>(sprite->yCallback)) &&
                 code(reinterpret_cast<const void*>(sprite->rotationCallback));
            break;
        }
        default: break;
    }
    // The update callback lies past the kind's own record, so this read relies on checkElement
    // having tested the longer version-700 size first.
    if (ok && headerVersion == HeaderVersion700) {
        ok = code(reinterpret_cast<const void*>(updateCallbackOf(element, headerVersion)));
    }
    return ok;
}

// The order of the checks matters: the header must be readable before its kind is read, the kind
// must be known before the record's size can be worked out, and the whole record must be in range
// before its kind's fields are used.
bool checkElement(ElementHeader* element, int index, const TreeLimits& limits, std::string& error) {
    const std::string where = "element " + std::to_string(index);
    const ModuleMemory* memory = limits.memory;
    // The host writes its working fields into every element record.
    constexpr unsigned kRecord = ModuleMemory::Read | ModuleMemory::Write;
    if (memory && !memory->holds(element, sizeof(ElementHeader), kRecord)) {
        error = where + " lies outside the module's writable data";
        return false;
    }
    if (element->kind > Sprite) {
        error = where + " has unknown kind " + std::to_string(element->kind);
        return false;
    }
    if (memory && !memory->holds(element, recordBytes(element->kind, limits.headerVersion), kRecord)) {
        error = where + "'s record runs out of the module's writable data";
        return false;
    }
    if (element->failures) {
        int n = 0;
        // Each binding is tested before its key is read, and a zero key ends the list. The
        // terminator counts towards the limit: with a limit of 8, seven bindings and the
        // terminator pass, while a nonzero eighth key makes n reach 8 and fails.
        for (;;) {
            if (memory && !memory->holds(&element->failures[n], sizeof(FailureBinding))) {
                error = where + ": failure list lies outside the module";
                return false;
            }
            if (element->failures[n].key == 0) break;
            if (++n >= limits.maxFailureBindings) {
                error = where + ": failure list not terminated within " + std::to_string(limits.maxFailureBindings) +
                        " records";
                return false;
            }
        }
    }
    if (element->kind == Needle) {
        const auto* needle = reinterpret_cast<const NeedleElement*>(element);
        // The count is bounded before it is multiplied into a byte size below.
        if (needle->pointCount > limits.maxCalibrationPoints) {
            error = where + ": calibration table of " + std::to_string(needle->pointCount) + " points";
            return false;
        }
        // A table with zero points is accepted; evaluateElement then treats the needle as having
        // no table.
        if (needle->pointCount > 0 && !needle->table) {
            error = where + ": " + std::to_string(needle->pointCount) + " calibration points but no table";
            return false;
        }
        if (memory && needle->pointCount > 0 &&
            !memory->holds(needle->table, needle->pointCount * sizeof(NonlinearityPoint))) {
            error = where + ": calibration table lies outside the module";
            return false;
        }
    }
    if (element->kind == Icon) {
        const auto* icon = reinterpret_cast<const IconElement*>(element);
        // installPictures loads one picture per state, so this caps that loop. A count of 0 passes
        // and is handled there as one state.
        if (icon->stateCount > 1024) {
            error = where + ": icon with " + std::to_string(icon->stateCount) + " states";
            return false;
        }
    }
    if (element->kind == String) {
        const auto* text = reinterpret_cast<const StringElement*>(element);
        // The maximum sizes the text buffer in installPictures: 4096 characters give 4096 + 1 + 16
        // = 4113 bytes.
        if (text->maxChars > 4096) {
            error = where + ": string of at most " + std::to_string(text->maxChars) + " characters";
            return false;
        }
        // Unlike the failure list, a table with no terminator in its 64 entries passes, because
        // highlight stops at the same count. A shorter table needs memory only up to its zero
        // code.
        if (memory && text->highlightTable) {
            // The host reads at most 64 entries of it.
            for (int i = 0; i < 64; ++i) {
                if (!memory->holds(&text->highlightTable[i], sizeof(HighlightEntry))) {
                    error = where + ": highlight table lies outside the module";
                    return false;
                }
                if (text->highlightTable[i].selectionCode == 0) break;
            }
        }
    }
    if (memory && !callbacksInCode(element, *memory, limits.headerVersion)) {
        error = where + " names a callback that is not code of the module";
        return false;
    }
    return true;
}
}  // namespace

// Indexes are given in visiting order, so a parent's index is lower than its children's, which
// buildDisplayList needs when it looks up the parent's item. If the root lists A and B, and A
// lists C, the visits are root (depth 0, parent -1), A (1, 0), C (2, 1), B (1, 0). A record listed
// twice is visited twice, and a cycle ends at the depth or element limit.
bool walkElementTree(ElementHeader* root, const TreeLimits& limits,
                     const std::function<void(ElementHeader*, int, int)>& visit, std::string& error) {
    if (!root) {
        error = "root element is null";
        return false;
    }
    // One child list still being read: the entry to read next, and the index of the element that
    // owns the list.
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
        // The null terminator counts as an entry: a limit of 4 allows three children and the null.
        if (top.next >= limits.maxListEntries) {
            error = "child list of element " + std::to_string(top.parent) + " not terminated within " +
                    std::to_string(limits.maxListEntries) + " entries";
            return false;
        }
        if (limits.memory && !limits.memory->holds(&top.list[top.next], sizeof(ElementHeader*))) {
            error = "child list of element " + std::to_string(top.parent) + " lies outside the module";
            return false;
        }
        // The position advances before any descent, so the list resumes at the next sibling once
        // the child's own list is popped.
        ElementHeader* element = top.list[top.next++];
        if (!element) {
            stack.pop_back();
            continue;
        }
        if (count >= limits.maxElements) {
            error = "more than " + std::to_string(limits.maxElements) + " elements";
            return false;
        }
        // The root's list is the first frame, so the stack size equals this element's depth; an
        // element exactly at the limit is accepted.
        if (int(stack.size()) > limits.maxDepth) {
            error = "element tree deeper than " + std::to_string(limits.maxDepth);
            return false;
        }
        const int index = count++;
        if (!checkElement(element, index, limits, error)) return false;
        const int parent = top.parent;
        visit(element, int(stack.size()), parent);
        // Pushing can move the frames in memory, so top must not be used after this; the next pass
        // fetches it again.
        if (element->children) stack.push_back({element->children, 0, index});
    }
    return true;
}

// The list is flat, with nesting expressed by parent and end-parent records. Reading stops at the
// end record, so nothing beyond it has to lie in the module.
bool checkMouseAreas(const MouseArea* areas, const TreeLimits& limits, std::string& error) {
    if (!areas) {
        error = "mouse-area list is null";
        return false;
    }
    // Counts parents begun but not yet closed. Parent, parent, child, end-parent, end-parent takes
    // it through 1, 2, 2, 1, 0, and the end record is then accepted.
    int open = 0;
    for (int i = 0; i < limits.maxMouseAreas; ++i) {
        if (limits.memory && !limits.memory->holds(&areas[i], sizeof(MouseArea))) {
            error = "mouse area " + std::to_string(i) + " lies outside the module";
            return false;
        }
        const MouseArea& area = areas[i];
        if (limits.memory && area.callback && !limits.memory->holdsCode(reinterpret_cast<const void*>(area.callback))) {
            error = "mouse area " + std::to_string(i) + " names a callback that is not code of the module";
            return false;
        }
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

// Null means that the record has no update callback, either by its version or its own choice. For
// version 700 the caller must pass a record that extends past its kind's fields.
UpdateCallback updateCallbackOf(const ElementHeader* element, uint32_t headerVersion) {
    if (headerVersion != HeaderVersion700) return nullptr;
    const size_t size = recordSize(element->kind);
    if (size == 0) return nullptr;
    UpdateCallback callback;
    // The field is reached by byte offset rather than as a declared member, so its bytes are
    // copied out, which assumes nothing about alignment.
    __builtin_memcpy(&callback, reinterpret_cast<const char*>(element) + size, sizeof callback);
    return callback;
}

}  // namespace host
