#include "data/RecordFile.h"

#include <algorithm>

#include "data/LittleEndian.h"

namespace {

constexpr std::size_t MaxNameBytes = RecordNameBuffer - 1;  // the buffer keeps room for the zero byte

// The 32-bit field at `offset` when the file holds all of it.
std::optional<std::int32_t> FieldAt(const std::string& bytes, std::uint64_t offset) {
  if (offset + 4 > bytes.size()) return std::nullopt;
  return ReadLe32(reinterpret_cast<const unsigned char*>(bytes.data()) + offset);
}

std::string CutName(const std::string& name) {
  return name.substr(0, std::min(name.find('\0'), MaxNameBytes));
}

}  // namespace

RecordFields ParseRecord(const std::string& bytes) {
  RecordFields fields;
  const std::optional<std::int32_t> n = FieldAt(bytes, 0);
  if (!n) return fields;
  const std::uint64_t nameSize = std::uint64_t(std::max<std::int32_t>(*n, 0));
  // What the buffer receives: the N bytes as far as the file and the buffer go.
  const std::size_t held = std::min<std::uint64_t>({nameSize, RecordNameBuffer, bytes.size() - 4});
  fields.Name = CutName(bytes.substr(4, held));
  fields.Level = FieldAt(bytes, 4 + nameSize);
  fields.Score = FieldAt(bytes, 8 + nameSize);
  return fields;
}

std::string RecordBytes(const std::string& name, std::int32_t level, std::int32_t score) {
  const std::string kept = CutName(name);
  const std::int32_t n = std::int32_t(kept.size()) + 1;
  std::string bytes(12 + std::size_t(n), '\0');
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  WriteLe32(out, n);
  std::copy(kept.begin(), kept.end(), bytes.begin() + 4);
  WriteLe32(out + 4 + n, level);
  WriteLe32(out + 8 + n, score);
  return bytes;
}
