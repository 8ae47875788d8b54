#pragma once
// A recorded game: everything the game took from outside, in the order it took
// it, so that a replay can answer the game exactly as the player's system did.
//
// The file, all integers little-endian:
//
//   "TarvTape"     8 bytes of magic
//   version        u16, 1
//   flags          u16, 0
//   seed           u32, the generator's seed at start-up
//   Levels.dat     file stamp: present u8 (0/1); then size u32 and CRC-32 u32
//   Rec.dat        file bytes: present u8; then size u32 and the bytes (at start)
//   ticks          u32, how many ticks ran
//   events         varint count, then the events (below)
//   checksums      varint count (ticks / 35), then u32 each: the game's state
//                  at the end of ticks 35, 70, 105 ...
//   Rec.dat        file bytes, as the run left it
//   CRC-32         u32 of every byte before it (the zlib polynomial)
//
// varint: unsigned LEB128, at most 5 bytes. zigzag: a signed value as a varint.
// A key answer is one byte: the key code (below 128), plus 128 when the key was down.
//
// Events, each a kind byte and its fields:
//   1 Ticks      varint n >= 1, varint k, k answers: n ticks that each asked
//                exactly these k keys and got these answers, and did nothing else
//   2 Tick       one tick whose key answers and dialogs follow as events
//   3 Keys       varint k >= 1, k answers, in the tick under way
//   4 Modal      a modal window comes up; ticks that ran inside follow
//   5 ModalEnd   the window closed: zigzag modal result, varint n, n control
//                values in the window's control order: 0 (nothing kept),
//                1 and a byte (a radio button's check), 2, varint length and
//                UTF-8 bytes (an edit's text)
//   6 BoxMove    zigzag x, zigzag y: the mouse over the play area
//   7 FonMove    zigzag x, zigzag y: the mouse over the backdrop
//   8 Click      a click on the play area
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Form;
}

namespace tape {

constexpr int TapeVersion = 1;
constexpr std::uint32_t TapeChecksumTicks = 35;  // a checksum after every 35th tick
constexpr std::size_t TapeMaxFileBytes = 1 << 20;  // the largest Rec.dat a tape keeps

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
inline std::uint32_t Crc32(const std::string& bytes) {
  return Crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// The values a modal window's controls held when it closed: what a dialog returns.
struct DialogResult {
  struct Value {
    enum Kind : std::uint8_t { Nothing = 0, Check = 1, Edit = 2 };
    Kind Type = Nothing;
    bool Checked = false;
    std::string Text;
    bool operator==(const Value&) const = default;
  };
  int ModalResult = 0;
  std::vector<Value> Values;
  bool operator==(const DialogResult&) const = default;

  static DialogResult Of(const ui::Form& form);
  // Puts the values back into `form`; false when its controls are not the recorded ones.
  bool ApplyTo(ui::Form& form) const;
};

struct TapeEvent {
  enum Kind : std::uint8_t { Ticks = 1, Tick, Keys, Modal, ModalEnd, BoxMove, FonMove, Click };
  Kind Type = Ticks;
  std::uint32_t Count = 0;             // Ticks
  std::vector<std::uint8_t> Answers;   // Ticks, Keys
  std::int32_t X = 0, Y = 0;           // BoxMove, FonMove
  DialogResult Result;                 // ModalEnd
  bool operator==(const TapeEvent&) const = default;

  static TapeEvent Of(Kind type, std::vector<std::uint8_t> answers = {}, std::uint32_t count = 0) {
    TapeEvent event;
    event.Type = type;
    event.Answers = std::move(answers);
    event.Count = count;
    return event;
  }
};

// The ticks after which the tape keeps the game's state, counted from 0.
inline bool IsChecksumTick(std::uint32_t tick) { return (tick + 1) % TapeChecksumTicks == 0; }

inline std::uint8_t KeyAnswer(int vk, bool down) { return std::uint8_t(vk | (down ? 0x80 : 0)); }

// A tape in memory. The events stay encoded as in the file: a long game, or a
// hostile file of a million one-byte events, costs its own size and no more.
struct Tape {
  std::uint32_t Seed = 0;
  struct Stamp {
    std::uint32_t Size = 0, Crc = 0;
    bool operator==(const Stamp&) const = default;
  };
  std::optional<Stamp> Levels;             // Levels.dat as the run found it
  std::optional<std::string> RecordBefore;  // Rec.dat at start
  std::optional<std::string> RecordAfter;   // Rec.dat at the end
  std::uint32_t TickCount = 0;
  std::uint32_t EventCount = 0;
  std::string EventBytes;  // the events, encoded
  std::vector<std::uint32_t> Checksums;
  bool operator==(const Tape&) const = default;

  void Append(const TapeEvent& event);
  // Every event at once: for tools and tests on tapes of a sane size.
  std::vector<TapeEvent> Events() const;
  void SetEvents(const std::vector<TapeEvent>& events);
};

// The events of a tape that passed DecodeTape (or was built here), one at a time.
class TapeEventReader {
 public:
  explicit TapeEventReader(const Tape& tape) : tape_(tape) {}
  bool AtEnd() const { return read_ == tape_.EventCount; }
  // The next event; only when !AtEnd().
  TapeEvent Next();

 private:
  const Tape& tape_;
  std::uint32_t read_ = 0;
  std::size_t pos_ = 0;
};

std::string EncodeTape(const Tape& tape);
// Reads and checks a whole tape: CRC, structure, counts. On failure says why
// in `error` and leaves `tape` alone.
bool DecodeTape(const std::string& bytes, Tape* tape, std::string* error);

// Builds a tape's events as a run goes: ticks with only key answers collapse
// into runs; a tick that shows a window is written out event by event.
class TapeBuilder {
 public:
  explicit TapeBuilder(Tape& tape) : tape_(tape) {}
  // Returns the tick's number, counted from 0.
  std::uint32_t BeginTick();
  void EndTick();
  void Answer(int vk, bool down);
  void ModalBegin();
  void ModalEnd(const DialogResult& result);
  void Mouse(TapeEvent::Kind kind, int x = 0, int y = 0);
  // The game's state at the end of tick `tick`; kept for every 35th tick.
  void Checksum(std::uint32_t tick, std::uint32_t value);
  // Ends the event list.
  void Finish() { FlushRun(); }

 private:
  struct OpenTick {
    bool Simple = true;  // nothing but key answers so far
    std::vector<std::uint8_t> Answers;
  };
  void FlushRun();
  void FlushAnswers();
  void Add(TapeEvent event);

  Tape& tape_;
  std::vector<OpenTick> open_;  // the ticks under way, outermost first
  TapeEvent run_;               // simple ticks not yet written
};

}  // namespace tape
