#pragma once

// Left to itself, the C library keeps the memory of every large picture that was ever rasterised.
// Where it is not glibc, these do nothing.
namespace engine {

/// From now on, large blocks go back to the system as soon as they are freed.
void ReturnLargeBlocksAtOnce();
/// Gives back the holes in the heap.
void TrimHeap();

} // namespace engine
