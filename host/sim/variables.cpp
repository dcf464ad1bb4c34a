/*
 * Joins the instrument groups' variable lists into one catalogue sorted by id, and keeps the
 * current values in a table indexed by that id. The catalogue is built once, on first use, and the
 * table's slots point into it for type, range and initial value. Reads and writes by id go through
 * slot(), which turns away unknown ids, and set() brings a value into its legal form before
 * storing it, so the readers need no checks of their own.
 */
#include "host/sim/variables.h"

#include "host/sim/tables.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

std::vector<VariableInfo> joinVariables() {
    std::vector<VariableInfo> all;
    for (auto part : {coreVariables, flightVariables, radioVariables, navigationVariables, systemsVariables, jetVariables}) {
        for (const VariableInfo& v : part()) all.push_back(v);
    }
    // findVariable(id) searches by halves and the VariableTable constructor takes the last entry's
    // id as the highest, so both depend on this order.
    std::stable_sort(all.begin(), all.end(), [](const VariableInfo& a, const VariableInfo& b) { return a.id < b.id; });
    return all;
}

}  // namespace

const std::vector<VariableInfo>& variableCatalogue() {
    static const std::vector<VariableInfo> all = joinVariables();
    return all;
}

const VariableInfo* findVariable(int32_t id) {
    auto it = std::lower_bound(variableCatalogue().begin(), variableCatalogue().end(), id,
                               [](const VariableInfo& v, int32_t wanted) { return v.id < wanted; });
    return it != variableCatalogue().end() && it->id == id ? &*it : nullptr;
}

// Names are not sorted, so this walks the catalogue and compares exactly, case included; null when
// no name matches.
const VariableInfo* findVariable(const std::string& name) {
    for (const VariableInfo& v : variableCatalogue()) {
        if (name == v.name) return &v;
    }
    return nullptr;
}

VariableTable::VariableTable() {
    const int32_t maxId = variableCatalogue().empty() ? 0 : variableCatalogue().back().id;
    // One slot for each number up to the highest id; numbers the catalogue skips keep a null info,
    // which slot() treats as unknown.
    slots_.resize(size_t(maxId) + 1);
    for (const VariableInfo& v : variableCatalogue()) slots_[size_t(v.id)].info = &v;
    reset();
}

void VariableTable::reset() {
    // Initial values are copied as listed, without the clamping and rounding of set().
    for (Slot& s : slots_) {
        if (s.info) s.value = s.info->initial;
    }
}

const VariableTable::Slot* VariableTable::slot(int32_t id) const {
    if (id < 0 || size_t(id) >= slots_.size() || !slots_[size_t(id)].info) return nullptr;
    return &slots_[size_t(id)];
}

VarType VariableTable::type(int32_t id) const {
    const Slot* s = slot(id);
    return s ? s->info->type : VarType::Unknown;
}

VarValue VariableTable::read(int32_t id) const {
    VarValue v{};
    const Slot* s = slot(id);
    if (!s) return v;
    // Only the member that matches the type is filled, so the caller must read the slot by the
    // variable's type.
    if (s->info->type == VarType::Whole) {
        v.whole = uint32_t(s->value);
    } else {
        v.number = s->value;
    }
    return v;
}

double VariableTable::number(int32_t id) const {
    const Slot* s = slot(id);
    return s ? s->value : 0.0;
}

uint32_t VariableTable::whole(int32_t id) const {
    const Slot* s = slot(id);
    return s ? uint32_t(s->value) : 0u;
}

bool VariableTable::set(int32_t id, double value) {
    const Slot* s = slot(id);
    if (!s || std::isnan(value)) return false;
    Slot& writable = slots_[size_t(id)];
    value = std::clamp(value, s->info->lowest, s->info->highest);
    if (s->info->type == VarType::Whole) {
        // The casts to uint32_t in read() and whole() are defined only for values that fit, so
        // negative and infinite values become 0 and large ones stop at 4294967295; 2.6 is stored
        // as 3.
        if (!std::isfinite(value) || value < 0) value = 0;
        value = std::min(std::round(value), 4294967295.0);
    }
    writable.value = value;
    return true;
}

}  // namespace host
