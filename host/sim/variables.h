// The host's variable table: every host variable the gauges read, with its
// role, unit, how it sits in the value slot and its value at start.
// readVar and element sources read from it; scenarios and the flight model
// write it.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/gauge_records.h"
#include "host/core/simulation_port.h"

namespace host {

struct VariableInfo {
    int32_t id;
    const char* name;   // role, as used in scenarios ("altitude")
    const char* unit;
    VarType type;       // Number or Whole
    double initial;
    // The range of a control (a lever, the trim, a switch, a tank): a value
    // written outside it is taken as the nearer end. Readings have none.
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
};

// The table of every known variable, ordered by id.
const std::vector<VariableInfo>& variableCatalogue();
const VariableInfo* findVariable(int32_t id);
const VariableInfo* findVariable(const std::string& name);

class VariableTable {
public:
    VariableTable();

    // Reads a variable into a value slot in its own form. Unknown ids give 0.
    VarValue read(int32_t id) const;
    double number(int32_t id) const;
    uint32_t whole(int32_t id) const;
    // The variable's type; Unknown for an id the table does not know.
    VarType type(int32_t id) const;

    // Writes a variable; a value outside the variable's range is clamped to
    // it (never wrapped), and a whole-number variable takes the value rounded.
    // A NaN is no reading: it is refused and the variable keeps its last value,
    // so a live feed's dropped sample changes nothing. Returns false when
    // nothing was written: an id the table does not know, or a NaN.
    bool set(int32_t id, double value);

    void reset();

private:
    struct Slot {
        const VariableInfo* info = nullptr;
        double value = 0.0;
    };
    const Slot* slot(int32_t id) const;
    std::vector<Slot> slots_;  // indexed by id
};

}  // namespace host
