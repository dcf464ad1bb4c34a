// Compiled with -m32 only: the static_asserts in the headers fix the
// documented 32-bit layout of every record.
#include "framework/host_services.h"

static_assert(sizeof(void*) == 4, "this check is meant for a 32-bit build");
static_assert(sizeof(MouseArea) == 11 * 4);
static_assert(sizeof(HostVar) == 28);
int main() { return 0; }
