#pragma once
// The record file "Rec.dat": the best score, its holder and level.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr const char* RecordFileName = "Rec.dat";

constexpr int RecordNameBuffer = 20;  // bytes, the terminating zero included
// No record file is anywhere near this long; a longer one is read as its beginning.
constexpr std::size_t MaxRecordFileBytes = 1 << 20;

// The fields a record file holds; a field it does not hold stays empty.
struct RecordFields {
  std::optional<std::string> Name;  // Windows-1251
  std::optional<std::int32_t> Level, Score;
};

// A damaged file never reaches past the name buffer: the name is what the
// file holds of its N bytes, at most 19 and up to the first zero, and the
// level and the score are read only where the file holds them whole.
RecordFields ParseRecord(const std::string& bytes);
// The bytes of a record file. The name (Windows-1251) is cut at its first zero
// and to the 19 bytes the buffer holds.
std::string RecordBytes(const std::string& name, std::int32_t level, std::int32_t score);
