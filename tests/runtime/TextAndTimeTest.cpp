/*
 * Pins down how text fields break, shrink, parse and edit their text, and how timers and the mixer
 * deal with passing time. The text tests build a clip from YAML through the shared fixture, and
 * several read the result back from a draw list or a bitmap. The timer and mixer tests drive a
 * bare object by hand, so time moves only when they say so.
 */
#include "runtime/Studio.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

namespace rt {
namespace {

using testing::ElementsAre;
using Text = Studio;

std::vector<std::string> runsOf(const TextField& field) {
  DrawList list;
  field.appendContent(list, {});
  std::vector<std::string> runs;
  // Throws on a command that draws anything but text, so the field must yield text runs alone.
  for (const DrawCommand& command : list) runs.push_back(std::get<TextRun>(command.picture->source()).text);
  return runs;
}

TEST_F(Text, BreaksAtCrAndWrapsWithoutStrandingPunctuationOrSplittingWords) {
  TextField& field = show("main: {parts: [{name: note, text: '', size: 20, wrap: 85}]}").textField("note");
  field.setText("一二三四，五\rひらがなです\rtap to play");
  // Four characters of 20 fit into 85, but a comma must not begin a line, so 四 moves down with it.
  // The widest line is ひらがな, at 80.
  EXPECT_THAT(runsOf(field), ElementsAre("一二三", "四，五", "ひらがな", "です", "tap to ", "play"));
  EXPECT_DOUBLE_EQ(field.textHeight(), 6 * 20 * 1.35);
  EXPECT_NEAR(field.textWidth(), 80, 1);
}

TEST_F(Text, AFrameRecordedOverTheLastIsWhatAFreshListWouldHold) {
  Clip& main = show("main: {parts: [{name: a, text: one}, {name: b, text: two}]}");
  DrawList reused;
  runtime->record(reused);
  ASSERT_EQ(reused.size(), 2u);
  main.textField("a").hide();
  main.textField("b").setText("three");
  runtime->record(reused);
  DrawList fresh;
  runtime->record(fresh);
  EXPECT_EQ(reused, fresh);
  ASSERT_EQ(reused.size(), 1u);
  EXPECT_EQ(std::get<TextRun>(reused[0].picture->source()).text, "three");
}

TEST_F(Text, ReadsSimpleHtmlAndShrinksToFit) {
  TextField& field = show("main: {parts: [{name: note, text: '', size: 20, fit: 100}]}").textField("note");
  field.setHtml("<font size='40' color=\"#ff0000\">&amp;lt;</font><br>a &lt; <b>b");
  // Entities are decoded once only, so an escaped entity stays readable as one in the text. The
  // tag left open does no harm.
  EXPECT_EQ(field.text(), "&lt;\ra < b");
  EXPECT_DOUBLE_EQ(field.textHeight(), (40 + 20) * 1.35);
  field.setText("一二三四五六七八九十");
  // Ten characters of 20 would take 200, so they shrink to about half.
  EXPECT_NEAR(field.textWidth(), 100, 2);
}

TEST_F(Text, AnEditableFieldTakesTheKeyboardOnAPressAndOnlyWhatItAllows) {
  TextField& field = show("main: {parts: [{name: code, text: ''}]}").textField("code");
  field.makeEditable({0, 0, 50, 50}, "12码", 3);
  runtime->pointerPressed({10, 10});
  ASSERT_EQ(runtime->focus(), &field);
  // The x is not allowed, and the last 2 would be a fourth character. Erasing then takes the whole
  // of 码, not just one of its bytes.
  field.type("1x2码2");
  field.eraseLast();
  EXPECT_EQ(field.text(), "12");
  field.hide();
  EXPECT_EQ(runtime->focus(), nullptr);
}

TEST_F(Text, IsFrozenIntoABitmapWithItsClip) {
  Clip& plate = show("main: {parts: [{name: title, text: '■', size: 40, color: red, x: 100}]}");
  const auto bitmap = BitmapData::capture(plate, {50, -25, 100.9, 50}, 1);
  plate.textField("title").setText("");
  EXPECT_EQ(bitmap.width(), 100);
  // This pixel is the clip's point (100, 0), since the capture starts at (50, -25).
  EXPECT_EQ(rasteriser.paint(*bitmap.picture(), 1).at(50, 25), 0xffff0000);
  EXPECT_TRUE(bitmap.hitTest({45, 20, 10, 10}));
  EXPECT_FALSE(bitmap.hitTest({0, 0, 20, 50}));
}

TEST(Timers, RunInOrderSkipMissedPeriodsAndEndWithTheirSubscription) {
  Timers timers;
  std::string ran;
  const auto repeating = timers.every(10, [&] { ran += 'r'; });
  Subscription doomed = timers.after(6, [&] { ran += 'x'; });
  timers.post(5, [&] {
    ran += 'p';
    doomed.cancel();
  });
  timers.runUntil(45);
  // At 5 the post cancels the timer due at 6. The repeating one, due at 10, 20, 30 and 40, runs
  // once and is next due at 50.
  EXPECT_EQ(ran, "pr");
  EXPECT_EQ(timers.nextDue(), 50);
}

std::shared_ptr<const Sound> mono(const std::vector<std::int16_t>& samples) {
  const std::string bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
  return std::make_shared<const Sound>(std::make_unique<std::istringstream>(bytes), 1, samples.size());
}

std::vector<int> leftSamples(Mixer& mixer, std::size_t frames) {
  std::vector<std::int16_t> stereo(frames * 2);
  mixer.mix(stereo);
  std::vector<int> left;
  for (std::size_t i = 0; i < frames; ++i) left.push_back(stereo[2 * i]);
  return left;
}

TEST(Mixer, SumsAmplifiesAndJoinsPassesAtTheirOffset) {
  constexpr double kOneSample = 1000.1 / kSampleRate;
  Mixer mixer;
  mixer.setDeviceDriven(true);
  int passes = 0;
  const auto loop =
      mixer.play(mono({10, 20, 30, 40}), {2 * kOneSample, 2.5, 1, kOneSample, [&] { ++passes; }});
  auto other = mixer.play(mono({1, 1, 1, 1}));
  // The loop enters at its third sample: 30 × 2.5 + 1 = 76, then 40 × 2.5 + 1 = 101. Its second
  // pass enters at the second sample: 50, 75, 100, then silence.
  EXPECT_THAT(leftSamples(mixer, 2), ElementsAre(76, 101));
  other.stop();
  EXPECT_THAT(leftSamples(mixer, 4), ElementsAre(50, 75, 100, 0));
  EXPECT_EQ(passes, 0) << "never from the audio thread";
  mixer.poll(0);
  EXPECT_EQ(passes, 2);

  const auto loud = mixer.play(mono({30000, -30000}), {.volume = 2.5});
  // 30000 × 2.5 exceeds 16 bits, and must be clamped rather than wrap to the other sign.
  EXPECT_THAT(leftSamples(mixer, 2), ElementsAre(testing::Gt(32000), testing::Lt(-32000)));
}

TEST(Mixer, WithoutADevicePlaysMoveOnWithTheClock) {
  Mixer mixer;
  int ended = 0;
  const auto second = mono(std::vector<std::int16_t>(kSampleRate));
  const auto kept = mixer.play(second, {.fromMs = 100, .onPassEnded = [&] { ++ended; }});
  auto cut = mixer.play(second, {.onPassEnded = [&] { ended += 10; }});
  mixer.poll(400);
  EXPECT_DOUBLE_EQ(kept.positionMs(), 500);
  // Dropping the handle ends the play, so its callback never adds its 10.
  cut = {};
  mixer.poll(2000);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace rt
