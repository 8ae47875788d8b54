// The tape file: what the builder makes of a run, the round trip through the
// file, and the refusal of every kind of damage.
#include <gtest/gtest.h>

#include "ui/Controls.h"
#include "platform/Keys.h"
#include "tape/Tape.h"

using namespace platform;
using namespace ui;
using namespace tape;

namespace {

// Encodes the expected key answers in the order they were asked, since the tests compare them byte
// by byte.
std::vector<std::uint8_t> Answers(std::initializer_list<std::pair<int, bool>> keys) {
  std::vector<std::uint8_t> bytes;
  for (auto [vk, down] : keys) bytes.push_back(KeyAnswer(vk, down));
  return bytes;
}

// A window with one of each kind of control the result keeps.
struct TwoControlForm : Form {
  Edit Name;
  RadioButton Fast;
  Button Done;
  // The order of these calls fixes the order of the recorded values: 0 is the name, 1 the radio
  // button, 2 the button, which carries no value of its own.
  TwoControlForm() {
    Add(Name);
    Add(Fast);
    Add(Done);
  }
};

// Tick 0: Escape up. Ticks 1-2: Right down. Tick 3 shows a window in which
// tick 4 runs; the window returns a name. Then the mouse moves and clicks.
Tape SampleTape() {
  Tape tape;
  tape.Seed = 0x12345678;
  tape.Levels = Tape::Stamp{202512, 0xCAFEF00D};
  // The explicit length is needed because the text holds zero bytes. The 16 bytes are the length
  // 4, "Qen" with its zero, level 0 and score 10.
  tape.RecordBefore = std::string("\x04\0\0\0Qen\0\0\0\0\0\x0a\0\0\0", 16);
  // Laid out the same way: length 7, "Bobrik" with its zero, level 0 and score 80, 19 bytes in
  // all.
  tape.RecordAfter = std::string("\x07\0\0\0Bobrik\0\0\0\0\0\x50\0\0\0", 19);
  TapeBuilder b(tape);
  b.BeginTick();
  b.Answer(VK_ESCAPE, false);
  b.EndTick();
  for (int i = 0; i < 2; ++i) {
    b.BeginTick();
    b.Answer(VK_RIGHT, true);
    b.EndTick();
  }
  // This outer tick stays open across the window below. The Return answer comes before the window
  // and the Up answer after it, so the builder has to keep the two apart.
  b.BeginTick();
  b.Answer(VK_RETURN, true);
  b.ModalBegin();
  // A nested tick takes its own number, 4, while tick 3 is still unfinished.
  b.BeginTick();
  b.Answer(VK_ESCAPE, false);
  b.EndTick();
  TwoControlForm form;
  form.Name.Text = "Бобрик";
  form.Fast.Checked = true;
  form.ModalResult = mrOk;
  b.ModalEnd(DialogResult::Of(form));
  b.Answer(VK_UP, false);
  b.EndTick();
  // Negative coordinates check that the sign survives the file.
  b.Mouse(TapeEvent::BoxMove, 150, -3);
  b.Mouse(TapeEvent::FonMove, -1, 700);
  b.Mouse(TapeEvent::Click);
  // These are ticks 5 to 35, which brings the total to 1 + 2 + 1 + 1 + 31 = 36.
  for (int i = 0; i < 31; ++i) {
    const std::uint32_t tick = b.BeginTick();
    b.EndTick();
    // A checksum is offered for each of these ticks. The value 1000 + tick shows which one the
    // builder kept.
    b.Checksum(tick, 1000 + tick);
  }
  b.Finish();
  return tape;
}

std::string Encoded() { return EncodeTape(SampleTape()); }

// Bytes with a fresh CRC, so the damage under it is what the reader meets.
std::string Resealed(std::string bytes) {
  // The last four bytes are the CRC of all the bytes before them, lowest byte first. The input
  // must therefore hold at least four bytes.
  bytes.resize(bytes.size() - 4);
  const std::uint32_t crc = Crc32(bytes);
  for (int i = 0; i < 4; ++i) bytes.push_back(char(crc >> (8 * i)));
  return bytes;
}

Tape Changed(void (*change)(Tape&)) {
  Tape tape = SampleTape();
  change(tape);
  return tape;
}

// The sample with its events changed.
Tape EventsChanged(void (*change)(std::vector<TapeEvent>&, Tape&)) {
  Tape tape = SampleTape();
  // The change works on a copy of the events, which SetEvents puts back afterwards. The tape is
  // passed along too, so that a case can bring the tick count and checksums into line with its
  // edited events.
  std::vector<TapeEvent> events = tape.Events();
  change(events, tape);
  tape.SetEvents(events);
  return tape;
}

}  // namespace

TEST(Tape, Crc32IsTheZlibOne) {
  // The usual check value for CRC-32, the checksum of the digits 1 to 9.
  EXPECT_EQ(Crc32(std::string("123456789")), 0xCBF43926u);
  EXPECT_EQ(Crc32(std::string()), 0u);
}

TEST(Tape, BuilderCollapsesPlainTicksAndWritesOutATickThatShowsAWindow) {
  const Tape tape = SampleTape();
  EXPECT_EQ(tape.TickCount, 36u);
  const std::vector<TapeEvent> e = tape.Events();
  ASSERT_EQ(e.size(), 12u);
  // The last argument is the run length; a single plain tick is still a run, of length 1.
  EXPECT_EQ(e[0], TapeEvent::Of(TapeEvent::Ticks, Answers({{VK_ESCAPE, false}}), 1));
  EXPECT_EQ(e[1], TapeEvent::Of(TapeEvent::Ticks, Answers({{VK_RIGHT, true}}), 2));
  // A tick that shows a window cannot be a run, so it appears as a Tick event with its key answers
  // in separate Keys events before and after the window.
  EXPECT_EQ(e[2].Type, TapeEvent::Tick);
  EXPECT_EQ(e[3], TapeEvent::Of(TapeEvent::Keys, Answers({{VK_RETURN, true}})));
  EXPECT_EQ(e[4].Type, TapeEvent::Modal);
  EXPECT_EQ(e[5], TapeEvent::Of(TapeEvent::Ticks, Answers({{VK_ESCAPE, false}}), 1));
  EXPECT_EQ(e[6].Type, TapeEvent::ModalEnd);
  EXPECT_EQ(e[6].Result.ModalResult, mrOk);
  ASSERT_EQ(e[6].Result.Values.size(), 3u);
  EXPECT_EQ(e[6].Result.Values[0].Text, "Бобрик");
  EXPECT_TRUE(e[6].Result.Values[1].Checked);
  EXPECT_EQ(e[6].Result.Values[2].Type, DialogResult::Value::Nothing);
  EXPECT_EQ(e[7], TapeEvent::Of(TapeEvent::Keys, Answers({{VK_UP, false}})));
  EXPECT_EQ(e[8].Type, TapeEvent::BoxMove);
  EXPECT_EQ(e[8].Y, -3);
  EXPECT_EQ(e[10].Type, TapeEvent::Click);
  // Thirty-one ticks without key answers make one event; the checksums offered between them do not
  // split the run.
  EXPECT_EQ(e[11], TapeEvent::Of(TapeEvent::Ticks, {}, 31));
  // Only the 35th tick (number 34) keeps a checksum.
  EXPECT_EQ(tape.Checksums, std::vector<std::uint32_t>{1034});
}

TEST(Tape, ReadsBackWhatWasWritten) {
  Tape read;
  std::string error;
  ASSERT_TRUE(DecodeTape(Encoded(), &read, &error)) << error;
  EXPECT_EQ(read, SampleTape());

  // `read` still holds the sample here, so this also shows that decoding replaces the old
  // contents.
  Tape bare;  // no data files, no ticks
  ASSERT_TRUE(DecodeTape(EncodeTape(bare), &read, &error)) << error;
  EXPECT_EQ(read, bare);
}

TEST(Tape, DialogResultGoesBackOnlyIntoTheSameControls) {
  TwoControlForm recorded;
  recorded.Name.Text = "Бобрик";
  recorded.Fast.Checked = true;
  recorded.ModalResult = 2;
  const DialogResult result = DialogResult::Of(recorded);

  TwoControlForm replayed;
  ASSERT_TRUE(result.ApplyTo(replayed));
  EXPECT_EQ(replayed.Name.Text, "Бобрик");
  EXPECT_TRUE(replayed.Fast.Checked);
  EXPECT_EQ(replayed.ModalResult, 2);

  // Has the same three kinds of control, but with the first two swapped, so a check of the number
  // of controls alone would not be enough.
  struct OtherForm : Form {
    RadioButton First;
    Edit Second;
    Button Third;
    OtherForm() {
      Add(First);
      Add(Second);
      Add(Third);
    }
  } other;
  EXPECT_FALSE(result.ApplyTo(other));
  // A refused result must leave the form untouched, its modal result included.
  EXPECT_EQ(other.Second.Text, "");
  EXPECT_EQ(other.ModalResult, mrNone);
}

TEST(Tape, EveryKindOfDamageIsRefusedWithItsReason) {
  const std::string good = Encoded();
  // Offsets into the sample: magic 0-7, version 8-9, flags 10-11, seed 12-15,
  // the level stamp 16-24, the starting record 25-45, the tick count 46-49,
  // the event count 50.
  std::string version2 = good;
  // Not resealed on purpose: the expected reason is the version, so the reader must look at it
  // before the CRC.
  version2[8] = 2;
  std::string flagged = good;
  flagged[10] = 1;
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x10;
  std::string unknownKind = good;
  // The 12 events fit their count into byte 50, so byte 51 is the kind of the first event.
  unknownKind[51] = 9;
  std::string hugeRecord = good;
  // The size lies in bytes 26-29, lowest first. Setting the third one turns 16 into 0x0F0010,
  // which is 983056.
  hugeRecord[28] = 0x0F;  // the size 983056: within bounds, past the file
  std::string longNumber = good;
  // Six bytes replace the one-byte event count, giving a number too large for 32 bits.
  longNumber.replace(50, 1, "\xff\xff\xff\xff\xff\x01");

  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } damaged[] = {
      {"empty", "", "not a Tarvik tape"},
      {"foreign", std::string("\x89PNG\r\n\x1a\n") + good.substr(8), "not a Tarvik tape"},
      {"newer version", version2, "tape version 2"},
      {"cut in half", good.substr(0, good.size() / 2), "CRC-32"},
      {"one bit flipped", flipped, "CRC-32"},
      {"unknown flags", Resealed(flagged), "unknown flags"},
      {"unknown event", Resealed(unknownKind), "unknown event kind 9"},
      {"record larger than the tape", Resealed(hugeRecord), "cut short in the starting record file"},
      {"number past 32 bits", Resealed(longNumber), "out of range"},
      {"trailing bytes", Resealed(good.substr(0, good.size() - 4) + "xyz" + good.substr(good.size() - 4)),
       "bytes after the end"},
      {"tick count off", EncodeTape(Changed([](Tape& t) { ++t.TickCount; })), "its header says 37"},
      {"checksum missing", EncodeTape(Changed([](Tape& t) { t.Checksums.clear(); })), "0 checksums for 36 ticks"},
      {"window never closed", EncodeTape(EventsChanged([](std::vector<TapeEvent>& e, Tape& t) {
         // Keeps the events up to the tick inside the window and drops the ModalEnd at index 6.
         e.resize(6);
         t.TickCount = 4;
         t.Checksums.clear();
       })),
       "never closed"},
      {"window closed twice",
       EncodeTape(EventsChanged([](std::vector<TapeEvent>& e, Tape&) { e.push_back(e[6]); })), "never shown"},
      {"keys outside a tick",
       EncodeTape(EventsChanged([](std::vector<TapeEvent>& e, Tape&) { e.insert(e.begin() + 9, e[7]); })),
       "key answers outside a tick"},
      {"empty run", EncodeTape(EventsChanged([](std::vector<TapeEvent>& e, Tape& t) {
         // The count drops from 36 to 5 along with the run, too few ticks for a checksum, so the
         // empty run is what the reader objects to.
         e[11].Count = 0;
         t.TickCount -= 31;
         t.Checksums.clear();
       })),
       "an empty run"},
  };
  for (const auto& d : damaged) {
    Tape tape = SampleTape();
    // The sample's seed is a different number, so a decoder that wrote its result before finishing
    // the checks would show up below.
    tape.Seed = 7;
    std::string error;
    EXPECT_FALSE(DecodeTape(d.bytes, &tape, &error)) << d.what;
    // Only part of the message is compared, as the reason may stand inside a longer sentence.
    EXPECT_NE(error.find(d.reason), std::string::npos) << d.what << ": " << error;
    EXPECT_EQ(tape.Seed, 7u) << d.what << ": a refused tape changed the result";
  }
}
