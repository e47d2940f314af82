#pragma once
// The busiest loops are built twice, for the baseline processor and for
// processors with AVX2, and the loader picks one when the program starts.
// Both builds compute the same integers, so results never depend on the
// processor.

// Not under a sanitizer: the clones' resolver runs while the dynamic loader
// relocates, before the sanitizer's runtime is set up.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)                   \
    && !defined(__SANITIZE_ADDRESS__)
#define TESSALY_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TESSALY_VECTOR_CLONES
#endif
