// Named shared blocks: fixed-size blocks of memory that the plug-ins of one
// process find by name, so that every copy of a gauge, in whichever module,
// works on the same bytes.
//
// A plug-in opens a block by name and size: the first opener creates it,
// zero-filled, and every later opener with the same name and size gets the
// same block. It then maps a full-access view of the block, and unmaps the
// view when it is done; the block itself is never closed and lasts until the
// process ends, whether or not any view is mapped.
//
// Blocks belong to the process alone: they are plain memory of the platform
// library, with no file in /dev/shm or anywhere else, so no other process or
// user can open, read or change them. A child process starts with none.
//
// Every operation may be called from any thread.
#pragma once

#include <cstdint>

#include "platform/resources.h"

extern "C" {

struct SharedBlock;

// What an open says, in the status out-parameter. The first two are
// successes; every other status comes with a null block.
using SharedBlockStatus = int32_t;
constexpr SharedBlockStatus SharedBlockCreated = 0;          // a new block, zero-filled
constexpr SharedBlockStatus SharedBlockAlreadyExists = 183;  // an existing block of that name and size
constexpr SharedBlockStatus SharedBlockNoMemory = 8;         // the size cannot be had
constexpr SharedBlockStatus SharedBlockInvalidSize = 87;     // size 0, or above SharedBlockMaxBytes
constexpr SharedBlockStatus SharedBlockInvalidName = 123;    // null, empty, too long, or holding a backslash
constexpr SharedBlockStatus SharedBlockSizeDiffers = 1224;   // the name is taken by a block of another size

constexpr uint32_t SharedBlockMaxBytes = 1u << 24;      // 16 MiB
constexpr uint32_t SharedBlockMaxNameLength = 255;

// Creates or opens the block called `name` of `size` bytes. `status`, when
// not null, is set to one of the codes above. An existing block is never
// resized: asked for with another size, it is refused with
// SharedBlockSizeDiffers and stays as it is.
PLATFORM_API SharedBlock* platformOpenSharedBlock(const char* name, uint32_t size, SharedBlockStatus* status);

// A view of the whole block, readable and writable; null for a null block or
// when the view cannot be had. Every view of a block shows the same bytes.
PLATFORM_API void* platformMapSharedBlock(SharedBlock* block);

// Unmaps a view that platformMapSharedBlock gave; the block and its bytes
// stay for the next opener. Returns 0, or -1 for a pointer that is no mapped
// view (null, never mapped, or already unmapped as often as it was mapped).
PLATFORM_API int32_t platformUnmapSharedBlock(void* view);

// The number of views now mapped, for tests and the validator.
PLATFORM_API uint32_t platformMappedSharedBlockViews();

// Failure injection, for tests: the next `times` opens fail with `status`
// (one of the failure codes above), or the next `times` maps give null.
// Times 0 clears what was planned.
PLATFORM_API void platformSharedBlockFailOpens(SharedBlockStatus status, uint32_t times);
PLATFORM_API void platformSharedBlockFailMaps(uint32_t times);

}  // extern "C"
