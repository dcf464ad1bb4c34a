#include "host/sim/variables.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

using T = VarType;

// Every host variable the gauges read. Keep it ordered by id.
const std::vector<VariableInfo> kVariables = {
    {3, "clock_hours", "hours", T::Number, 12.0},
    {4, "clock_minutes", "minutes", T::Number, 0.0},
    {5, "clock_seconds", "seconds", T::Number, 0.0},
    {74, "altitude", "feet", T::Number, 0.0},
    {75, "pressure_setting_mb", "millibars", T::Number, 1013.25},
    {76, "pressure_setting_inhg", "inches of mercury", T::Number, 29.92},
    {335, "pressure_units", "0 inches of mercury, else millibars", T::Number, 0.0},
    {604, "running_time", "seconds", T::Number, 0.0},
};

}  // namespace

const std::vector<VariableInfo>& variableCatalogue() { return kVariables; }

const VariableInfo* findVariable(int32_t id) {
    auto it = std::lower_bound(kVariables.begin(), kVariables.end(), id,
                               [](const VariableInfo& v, int32_t wanted) { return v.id < wanted; });
    return it != kVariables.end() && it->id == id ? &*it : nullptr;
}

const VariableInfo* findVariable(const std::string& name) {
    for (const VariableInfo& v : kVariables) {
        if (name == v.name) return &v;
    }
    return nullptr;
}

VariableTable::VariableTable() {
    const int32_t maxId = kVariables.empty() ? 0 : kVariables.back().id;
    slots_.resize(size_t(maxId) + 1);
    for (const VariableInfo& v : kVariables) slots_[size_t(v.id)].info = &v;
    reset();
}

void VariableTable::reset() {
    for (Slot& s : slots_) {
        if (s.info) s.value = s.info->initial;
    }
}

const VariableTable::Slot* VariableTable::slot(int32_t id) const {
    if (id < 0 || size_t(id) >= slots_.size() || !slots_[size_t(id)].info) return nullptr;
    return &slots_[size_t(id)];
}

VarValue VariableTable::read(int32_t id) const {
    VarValue v{};
    const Slot* s = slot(id);
    if (!s) return v;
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
    if (!s) return false;
    Slot& writable = slots_[size_t(id)];
    if (s->info->type == VarType::Whole) {
        if (!std::isfinite(value) || value < 0) value = 0;
        value = std::min(std::round(value), 4294967295.0);
    }
    writable.value = value;
    return true;
}

}  // namespace host
