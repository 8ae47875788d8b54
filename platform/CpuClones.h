#pragma once
// Hot pixel loops are built twice, for AVX2 and for any x86-64, and the loader
// picks one on the machine at hand. That needs ifunc: GCC or Clang making ELF
// for glibc. Elsewhere (arm64 has its own wide registers by default, MinGW,
// WebAssembly) the loop is built once for the target.
#include <cstdint>  // defines __GLIBC__ where there is one

#if defined(__x86_64__) && defined(__ELF__) && defined(__GLIBC__) && (defined(__GNUC__) || defined(__clang__))
#define TARVIK_CPU_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TARVIK_CPU_CLONES
#endif
