#pragma once
// The data files keep their integers as signed 32-bit little-endian values.
#include <cstdint>
#include <cstring>

// The four bytes are fetched at once and then put in order: under the
// sanitizers one check of the four instead of one per byte, and small enough
// to inline into the loops over a level's cells.
inline std::int32_t ReadLe32(const unsigned char* bytes) {
  unsigned char b[4];
  std::memcpy(b, bytes, sizeof b);
  const std::uint32_t bits =
      std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
  return static_cast<std::int32_t>(bits);
}

inline void WriteLe32(unsigned char* bytes, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
}
