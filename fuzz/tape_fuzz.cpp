// Feeds bytes to the tape reader as they come, and once more with a CRC that
// fits them, so that the fuzzer reaches the structure behind the CRC. Whatever
// the reader takes must write back to a tape that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzGame.h"
#include "tape/Tape.h"

namespace {

void ReadAndWriteBack(const std::string& bytes) {
  platform::Tape tape;
  std::string error;
  if (!platform::DecodeTape(bytes, &tape, &error)) {
    fuzz::Require(!error.empty(), "a refused tape without a reason");
    return;
  }
  platform::Tape again;
  fuzz::Require(platform::DecodeTape(platform::EncodeTape(tape), &again, &error), "a written tape cannot be read");
  fuzz::Require(again == tape, "a written tape reads back different");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  ReadAndWriteBack(bytes);
  if (size < 4) return 0;
  const std::uint32_t crc = platform::Crc32(data, size - 4);
  for (int i = 0; i < 4; ++i) bytes[size - 4 + i] = char(crc >> (8 * i));
  ReadAndWriteBack(bytes);
  return 0;
}
