/*
 * Turns a tape into bytes and back, and checks the bytes before a replay uses them. Writer and
 * Reader hold the number formats, WriteEvent and ReadEvent the layout of one event, so each pair
 * must change together. EncodeTape copies the already encoded events whole; DecodeTape walks them
 * once through ReadEvent and Nesting, then keeps only their bytes. TapeEventReader decodes those
 * bytes again, one event at a time. DialogResult carries control values between a form and a
 * ModalEnd event.
 */
#include "tape/Tape.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "ui/Controls.h"
#include "ui/Form.h"

using namespace platform;
using namespace ui;

namespace tape {

namespace {

// There is no closing zero, so sizeof Magic is exactly the length on the tape.
const char Magic[8] = {'T', 'a', 'r', 'v', 'T', 'a', 'p', 'e'};
// Bounds that no real run comes near; they keep a damaged count from asking
// for gigabytes.
constexpr std::uint32_t MaxAnswers = 64;      // key answers in one tick
constexpr std::uint32_t MaxControls = 256;    // controls of one window
constexpr std::uint32_t MaxTextBytes = 4096;  // an edit's text

// Entry n is the CRC step for one whole byte, worked out bit by bit from the low end. For n = 128,
// seven shifts leave 1 and the eighth gives 0xEDB88320.
std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

class Writer {
 public:
  std::string Bytes;
  void U8(std::uint8_t v) { Bytes.push_back(char(v)); }
  void U16(std::uint16_t v) { Fixed(v, 2); }
  void U32(std::uint32_t v) { Fixed(v, 4); }
  // Seven bits go out per byte, lowest first, and the high bit says that more follow: 300 becomes
  // 0xAC 0x02.
  void Var(std::uint32_t v) {
    while (v >= 0x80) {
      U8(std::uint8_t(v | 0x80));
      v >>= 7;
    }
    U8(std::uint8_t(v));
  }
  // The shift by 31 spreads the sign over all bits, so small numbers of either sign stay short: -1
  // becomes 1, 1 becomes 2, -2 becomes 3.
  void Zigzag(std::int32_t v) { Var((std::uint32_t(v) << 1) ^ std::uint32_t(v >> 31)); }
  void Raw(const std::string& s) { Bytes += s; }
  void Raw(const std::vector<std::uint8_t>& v) { Bytes.append(v.begin(), v.end()); }
  // A missing file is a lone 0 byte; an empty one is a 1 and a zero size, so the two stay apart.
  void File(const std::optional<std::string>& file) {
    U8(file.has_value());
    if (!file) return;
    U32(std::uint32_t(file->size()));
    Raw(*file);
  }

 private:
  // The low byte goes first whatever the machine's own order: 0x0102 in two bytes is 02 01.
  void Fixed(std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) U8(std::uint8_t(v >> (8 * i)));
  }
};

// Reads with bounds checks; the first failure sticks and names what was read.
class Reader {
 public:
  // Keeps a reference to `bytes`, which must outlive the reader. `end` must not exceed its size,
  // since reads are checked against `end` alone.
  Reader(const std::string& bytes, std::size_t end) : bytes_(bytes), end_(end) {}
  std::string Error;
  bool Ok() const { return Error.empty(); }
  std::size_t Left() const { return end_ - pos_; }
  bool AtEnd() const { return pos_ == end_; }
  std::size_t Pos() const { return pos_; }
  // Stops at the end, so Left() cannot wrap below zero.
  void Skip(std::size_t bytes) { pos_ = std::min(end_, pos_ + bytes); }

  // Keeps the first reason only: later failures merely follow from it.
  bool Fail(const std::string& why) {
    if (Error.empty()) Error = why;
    return false;
  }
  // After a failure this returns 0 and does not move, so a caller may read several fields in a row
  // and test Ok() once.
  std::uint8_t U8(const char* what) {
    if (!Ok() || Left() < 1) {
      Fail(std::string("cut short in ") + what);
      return 0;
    }
    return std::uint8_t(bytes_[pos_++]);
  }
  std::uint32_t Fixed(int size, const char* what) {
    if (!Ok() || Left() < std::size_t(size)) {
      Fail(std::string("cut short in ") + what);
      return 0;
    }
    std::uint32_t v = 0;
    // The inner cast matters where char is signed: a byte of 0x80 or more would otherwise extend
    // its sign over the higher bytes.
    for (int i = 0; i < size; ++i) v |= std::uint32_t(std::uint8_t(bytes_[pos_++])) << (8 * i);
    return v;
  }
  // Takes at most five bytes. They carry up to 35 bits, so the sum is kept in 64 to let an
  // overflow show: FF FF FF FF 0F is the largest number accepted, and a fifth byte of 10 makes
  // 2^32 and fails.
  std::uint32_t Var(const char* what) {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const std::uint8_t b = U8(what);
      if (!Ok()) return 0;
      v |= std::uint64_t(b & 0x7F) << shift;
      if (!(b & 0x80)) {
        if (v > 0xFFFFFFFFu) break;
        return std::uint32_t(v);
      }
    }
    Fail(std::string("a number out of range in ") + what);
    return 0;
  }
  // Undoes Writer::Zigzag: the low bit selects a mask of all ones or none, so 1 gives 0 ^
  // 0xFFFFFFFF = -1 and 2 gives 1.
  std::int32_t Zigzag(const char* what) {
    const std::uint32_t v = Var(what);
    return std::int32_t((v >> 1) ^ (0u - (v & 1)));
  }
  // False can also mean a failed read; Ok() tells the difference.
  bool Flag(const char* what) {
    const std::uint8_t b = U8(what);
    if (b > 1) Fail(std::string("a flag that is neither 0 nor 1 in ") + what);
    return b == 1;
  }
  // The size is compared with what is left before copying, so a damaged length allocates nothing.
  std::string Bytes(std::uint32_t size, const char* what) {
    if (!Ok() || Left() < size) {
      Fail(std::string("cut short in ") + what);
      return {};
    }
    std::string s = bytes_.substr(pos_, size);
    pos_ += size;
    return s;
  }
  // Returns nullopt both for an absent file and for a failure, so the caller has to look at Ok().
  std::optional<std::string> File(const char* what) {
    if (!Flag(what)) return std::nullopt;
    const std::uint32_t size = Fixed(4, what);
    if (size > TapeMaxFileBytes) {
      Fail(std::string("too large a file in ") + what);
      return std::nullopt;
    }
    std::string bytes = Bytes(size, what);
    if (!Ok()) return std::nullopt;
    return bytes;
  }

 private:
  const std::string& bytes_;
  std::size_t pos_ = 0;
  std::size_t end_;
};

// Writes the kind and only the fields that kind uses; anything set in the others is lost.
// ReadEvent must take the same fields in the same order.
void WriteEvent(Writer& w, const TapeEvent& e) {
  w.U8(e.Type);
  switch (e.Type) {
    case TapeEvent::Ticks:
      w.Var(e.Count);
      // A run is a count followed by the same answer list that Keys has.
      [[fallthrough]];
    case TapeEvent::Keys:
      w.Var(std::uint32_t(e.Answers.size()));
      w.Raw(e.Answers);
      break;
    case TapeEvent::ModalEnd:
      w.Zigzag(e.Result.ModalResult);
      w.Var(std::uint32_t(e.Result.Values.size()));
      for (const DialogResult::Value& value : e.Result.Values) {
        w.U8(value.Type);
        if (value.Type == DialogResult::Value::Check) w.U8(value.Checked);
        if (value.Type == DialogResult::Value::Edit) {
          w.Var(std::uint32_t(value.Text.size()));
          w.Raw(value.Text);
        }
      }
      break;
    case TapeEvent::BoxMove:
    case TapeEvent::FonMove:
      w.Zigzag(e.X);
      w.Zigzag(e.Y);
      break;
    default:
      break;
  }
}

// `min` is 0 for a run, whose ticks may ask no key, and 1 for Keys, which would be pointless when
// empty.
void ReadAnswers(Reader& r, std::uint32_t min, std::vector<std::uint8_t>& answers) {
  const std::uint32_t k = r.Var("a tick's key answers");
  if (r.Ok() && (k < min || k > MaxAnswers)) r.Fail("a tick with " + std::to_string(k) + " key answers");
  // An answer is one byte, so the bytes left bound the count before the resize. If the count was
  // already refused, this Fail changes nothing.
  if (!r.Ok() || r.Left() < k) {
    r.Fail("cut short in a tick's key answers");
    return;
  }
  answers.resize(k);
  for (std::uint32_t i = 0; i < k; ++i) answers[i] = r.U8("a tick's key answers");
}

// Reads one event into `e`, reusing its storage: a reader walks millions of them.
void ReadEvent(Reader& r, TapeEvent& e) {
  // Each field is reset because a kind fills in only its own; otherwise values of the previous
  // event would show through.
  e.Count = 0;
  e.Answers.clear();
  e.X = e.Y = 0;
  e.Result.ModalResult = 0;
  e.Result.Values.clear();
  const std::uint8_t kind = r.U8("an event");
  // The raw byte is tested before the cast. The test relies on the kinds being numbered without
  // gaps from Ticks to Click.
  if (kind < TapeEvent::Ticks || kind > TapeEvent::Click) {
    r.Fail("an unknown event kind " + std::to_string(kind));
    return;
  }
  e.Type = TapeEvent::Kind(kind);
  switch (e.Type) {
    case TapeEvent::Ticks:
      e.Count = r.Var("a run of ticks");
      if (r.Ok() && e.Count == 0) r.Fail("an empty run of ticks");
      ReadAnswers(r, 0, e.Answers);
      break;
    case TapeEvent::Keys:
      ReadAnswers(r, 1, e.Answers);
      break;
    case TapeEvent::ModalEnd: {
      e.Result.ModalResult = r.Zigzag("a window's result");
      const std::uint32_t n = r.Var("a window's result");
      if (n > MaxControls) r.Fail("a window with " + std::to_string(n) + " controls");
      // Ok() in the condition also stops the loop at once when the count itself was refused.
      for (std::uint32_t i = 0; i < n && r.Ok(); ++i) {
        DialogResult::Value value;
        const std::uint8_t type = r.U8("a control's value");
        if (type > DialogResult::Value::Edit) r.Fail("an unknown control value kind " + std::to_string(type));
        value.Type = DialogResult::Value::Kind(type);
        if (value.Type == DialogResult::Value::Check) value.Checked = r.Flag("a radio button's check");
        if (value.Type == DialogResult::Value::Edit) {
          const std::uint32_t size = r.Var("an edit's text");
          if (size > MaxTextBytes) r.Fail("too long a text in a window's result");
          // After a refused length it asks for zero bytes, so the oversized text is never copied.
          value.Text = r.Bytes(r.Ok() ? size : 0, "an edit's text");
        }
        e.Result.Values.push_back(std::move(value));
      }
      break;
    }
    case TapeEvent::BoxMove:
    case TapeEvent::FonMove:
      e.X = r.Zigzag("a mouse position");
      e.Y = r.Zigzag("a mouse position");
      break;
    default:
      break;
  }
}

// The order the events must come in, checked one event at a time. A tick shows
// its windows inside itself, a click on the menu shows one at the top level;
// the mouse moves only there.
class Nesting {
 public:
  // Wider than the header's count, so that long runs cannot wrap into a match: two runs of 2^31
  // ticks would add up to 0 in 32 bits.
  std::uint64_t Ticks = 0;

  // Empty when `e`, the event numbered `index`, may come here.
  std::string Add(const TapeEvent& e, std::uint32_t index) {
    // Both facts are taken before the event changes them. afterClick_ lasts for one event, so a
    // window belongs to a click only when it comes directly after it.
    const bool top = depth_ == 0;
    const bool afterClick = afterClick_;
    afterClick_ = e.Type == TapeEvent::Click;
    switch (e.Type) {
      case TapeEvent::Ticks:
        Ticks += e.Count;
        // These ticks are complete in themselves, so neither Keys nor a window may attach to them.
        SetTickOpen(false);
        return "";
      case TapeEvent::Tick:
        Ticks += 1;
        // A tick has no closing event: it stays open at this depth until the next tick or mouse
        // event.
        SetTickOpen(true);
        return "";
      case TapeEvent::Keys:
        if (!TickOpen()) return "key answers outside a tick" + At(index);
        return "";
      case TapeEvent::Modal:
        // Inside a window only an open tick may show another; the click exception holds at the top
        // level alone.
        if (!TickOpen() && !(top && afterClick)) return "a window shown outside a tick or a click" + At(index);
        // The depth is bounded by the events, so this stack is too.
        open_.push_back(false);
        ++depth_;
        return "";
      case TapeEvent::ModalEnd:
        // Tested before the pop, so the top-level entry stays and open_.back() is valid.
        if (top) return "a window closed that was never shown" + At(index);
        // Brings back the state of the tick outside. In Tick, Modal, Ticks, ModalEnd, Keys the
        // inner run closes only its own level, so the Keys still belong to the first Tick.
        open_.pop_back();
        --depth_;
        return "";
      default:  // the mouse
        if (!top) return "a mouse event inside a window" + At(index);
        SetTickOpen(false);
        return "";
    }
  }
  std::string AtEnd() const { return depth_ != 0 ? "a window that never closed" : ""; }

 private:
  static std::string At(std::uint32_t index) { return " (event " + std::to_string(index) + ")"; }
  // Per window depth, top level first: a Tick under way.
  bool TickOpen() const { return open_.back(); }
  void SetTickOpen(bool open) { open_.back() = open; }

  // Holds depth_ + 1 entries, the first for the top level.
  std::vector<bool> open_{false};
  std::size_t depth_ = 0;
  bool afterClick_ = false;
};

}  // namespace

// Inverting on entry and exit lets a finished CRC be passed back as `crc`: the CRC of a, given
// when summing b, yields that of a followed by b. No data returns `crc` unchanged.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
  static const std::array<std::uint32_t, 256> table = MakeCrcTable();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Controls without a kept value still get a Nothing entry, so positions match form.Controls when
// ApplyTo goes through them.
DialogResult DialogResult::Of(const Form& form) {
  DialogResult result;
  result.ModalResult = form.ModalResult;
  for (const Control* control : form.Controls) {
    Value value;
    if (const auto* radio = dynamic_cast<const RadioButton*>(control)) {
      value.Type = Value::Check;
      value.Checked = radio->Checked;
    } else if (const auto* edit = dynamic_cast<const Edit*>(control)) {
      value.Type = Value::Edit;
      value.Text = edit->Text;
    }
    result.Values.push_back(std::move(value));
  }
  return result;
}

// The first pass only compares, so a form that does not match is left untouched. The second writes
// the values.
bool DialogResult::ApplyTo(Form& form) const {
  if (Values.size() != form.Controls.size()) return false;
  for (std::size_t i = 0; i < Values.size(); ++i) {
    Control* control = form.Controls[i];
    auto* radio = dynamic_cast<RadioButton*>(control);
    auto* edit = dynamic_cast<Edit*>(control);
    // Radio button before edit, the same order of tests as in Of.
    const Value::Kind kind = radio ? Value::Check : edit ? Value::Edit : Value::Nothing;
    if (kind != Values[i].Type) return false;
  }
  for (std::size_t i = 0; i < Values.size(); ++i) {
    if (auto* radio = dynamic_cast<RadioButton*>(form.Controls[i])) radio->Checked = Values[i].Checked;
    if (auto* edit = dynamic_cast<Edit*>(form.Controls[i])) edit->Text = Values[i].Text;
  }
  form.ModalResult = ModalResult;
  return true;
}

// Writes the fields without checking them; DecodeTape reads them in this same order.
std::string EncodeTape(const Tape& tape) {
  Writer w;
  w.Raw(std::string(Magic, sizeof Magic));
  w.U16(TapeVersion);
  w.U16(0);
  w.U32(tape.Seed);
  w.U8(tape.Levels.has_value());
  if (tape.Levels) {
    w.U32(tape.Levels->Size);
    w.U32(tape.Levels->Crc);
  }
  w.File(tape.RecordBefore);
  w.U32(tape.TickCount);
  w.Var(tape.EventCount);
  // EventCount, written just before, has to agree with these bytes, as Append keeps it.
  w.Raw(tape.EventBytes);
  w.Var(std::uint32_t(tape.Checksums.size()));
  for (std::uint32_t sum : tape.Checksums) w.U32(sum);
  w.File(tape.RecordAfter);
  // The sum is taken before U32 appends it, so it does not cover itself.
  w.U32(Crc32(w.Bytes));
  return w.Bytes;
}

// The version is tested before the CRC, so a tape of another version is reported as such and not
// as damaged. The tape is built in a local and moved to `out` only after the last check.
bool DecodeTape(const std::string& bytes, Tape* out, std::string* error) {
  if (bytes.size() < sizeof Magic || bytes.compare(0, sizeof Magic, Magic, sizeof Magic) != 0) {
    *error = "not a Tarvik tape";
    return false;
  }
  constexpr std::size_t CrcBytes = 4;
  // Fourteen bytes are the least that hold the magic, a version and a CRC; below that the
  // subtraction for `body` could wrap.
  if (bytes.size() < sizeof Magic + 2 + CrcBytes) {
    *error = "the tape is cut short";
    return false;
  }
  Reader r(bytes, bytes.size());
  r.Bytes(sizeof Magic, "the magic");
  const std::uint32_t version = r.Fixed(2, "the version");
  if (version != TapeVersion) {
    *error = "tape version " + std::to_string(version) + ", this game reads version " + std::to_string(TapeVersion);
    return false;
  }
  const std::size_t body = bytes.size() - CrcBytes;
  // The reader refers to a temporary string, which lives until the end of this statement, just
  // long enough for the read.
  const std::uint32_t stored = Reader(bytes.substr(body), CrcBytes).Fixed(4, "the CRC");
  if (stored != Crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), body)) {
    *error = "the tape is damaged (its CRC-32 does not match)";
    return false;
  }

  // This reader ends where the CRC begins, so a damaged length cannot take the CRC for data.
  Reader in(bytes, body);
  in.Bytes(sizeof Magic + 2, "the header");
  Tape tape;
  if (in.Fixed(2, "the header") != 0) in.Fail("unknown flags in the header");
  tape.Seed = in.Fixed(4, "the header");
  if (in.Flag("the level file's stamp")) {
    tape.Levels = Tape::Stamp{};
    tape.Levels->Size = in.Fixed(4, "the level file's stamp");
    tape.Levels->Crc = in.Fixed(4, "the level file's stamp");
  }
  tape.RecordBefore = in.File("the starting record file");
  tape.TickCount = in.Fixed(4, "the header");
  tape.EventCount = in.Var("the event count");
  // Every event takes at least a byte: a count past that is damage.
  if (in.Ok() && tape.EventCount > in.Left()) in.Fail("more events than the tape has bytes");
  const std::size_t eventsStart = in.Pos();
  Nesting nesting;
  std::string order;
  TapeEvent event;
  // Stops at the first unreadable or misplaced event; Nesting sees only events that were read
  // whole.
  for (std::uint32_t i = 0; i < tape.EventCount && in.Ok() && order.empty(); ++i) {
    ReadEvent(in, event);
    if (in.Ok()) order = nesting.Add(event, i);
  }
  if (in.Ok() && order.empty()) order = nesting.AtEnd();
  // Only errors of order return here. A read failure sticks, makes the reads below do nothing, and
  // is reported after them.
  if (!order.empty()) {
    *error = "the tape is damaged: " + order;
    return false;
  }
  const std::size_t eventsEnd = in.Pos();
  const std::uint32_t sums = in.Var("the checksum count");
  // Dividing the bytes left, instead of multiplying the count, cannot overflow.
  if (in.Ok() && sums > in.Left() / 4) in.Fail("more checksums than the tape has bytes");
  for (std::uint32_t i = 0; i < sums && in.Ok(); ++i) tape.Checksums.push_back(in.Fixed(4, "the checksums"));
  tape.RecordAfter = in.File("the final record file");
  // The fields must end exactly at the CRC.
  if (in.Ok() && !in.AtEnd()) in.Fail("bytes after the end");
  if (!in.Ok()) {
    *error = "the tape is damaged: " + in.Error;
    return false;
  }

  if (nesting.Ticks != tape.TickCount) {
    *error = "the tape is damaged: its events hold " + std::to_string(nesting.Ticks) + " ticks, its header says " +
             std::to_string(tape.TickCount);
    return false;
  }
  // ReplayPlatform::RunTick indexes Checksums by tick number and relies on this count: 100 ticks
  // need 100 / 35 = 2.
  if (tape.Checksums.size() != tape.TickCount / TapeChecksumTicks) {
    *error = "the tape is damaged: " + std::to_string(tape.Checksums.size()) + " checksums for " +
             std::to_string(tape.TickCount) + " ticks";
    return false;
  }
  tape.EventBytes = bytes.substr(eventsStart, eventsEnd - eventsStart);
  *out = std::move(tape);
  return true;
}

// Bytes and count grow together, since readers stop by the count. The order of events is not
// checked here and TickCount stays as it was.
void Tape::Append(const TapeEvent& event) {
  Writer w;
  WriteEvent(w, event);
  EventBytes += w.Bytes;
  ++EventCount;
}

std::vector<TapeEvent> Tape::Events() const {
  std::vector<TapeEvent> events;
  for (TapeEventReader reader(*this); !reader.AtEnd();) events.push_back(reader.Next());
  return events;
}

// Replaces only the events. TickCount and Checksums keep their values and must still fit, or
// DecodeTape refuses the encoded tape.
void Tape::SetEvents(const std::vector<TapeEvent>& events) {
  EventBytes.clear();
  EventCount = 0;
  for (const TapeEvent& e : events) Append(e);
}

// Resumes at pos_ with a fresh Reader. The position moves only after a good read, so an exception
// leaves the reader where it was.
TapeEvent TapeEventReader::Next() {
  if (AtEnd()) throw std::logic_error("read past the tape's last event");
  Reader r(tape_.EventBytes, tape_.EventBytes.size());
  r.Skip(pos_);
  TapeEvent e;
  ReadEvent(r, e);
  if (!r.Ok()) throw std::logic_error("a tape's events do not read back: " + r.Error);
  pos_ = r.Pos();
  ++read_;
  return e;
}

}  // namespace tape
