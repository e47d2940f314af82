#pragma once
// The busiest loops are built twice, for the baseline processor and for
// processors with AVX2, and the loader picks one when the program starts.
// Both builds compute the same integers, so results never depend on the
// processor.

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define TESSALY_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TESSALY_VECTOR_CLONES
#endif
