/*
 * Checks the arithmetic of the guide's steps without a window: reading a rectangle from text, and
 * finding a step's place from its settings. The place depends on the module, the step's index, the
 * state of the main form and the step's alignment, so a table covers these together. The last test
 * feeds the largest integers to the same calculation.
 */
#include "ui/GuideSteps.h"

#include <gtest/gtest.h>

namespace keelhall {
namespace {

TEST(GuideSteps, ARectangleIsFourIntegersOrEmpty) {
  EXPECT_EQ(StrToRect(L"1, -2,30,40"), TRect(1, -2, 30, 40));
  // Too few or too many numbers, a letter, a gap or a number beyond 32 bits void the whole text;
  // no part of it is kept.
  for (const wchar_t* text : {L"", L"1,2,3", L"1,2,3,4,5", L"1,2,x,4", L"1,,3,4", L"1,2,3,99999999999"})
    EXPECT_EQ(StrToRect(text), TRect()) << text;
}

TEST(GuideSteps, ArePlacedByTheRulesOfTheirModule) {
  // Flags to be combined with |, so that a row names only what differs from a plain window.
  enum { kCompact = 1, kMaximized = 2, kSkipped = 4, kCentred = 8 };
  const struct {
    const wchar_t* module;
    int index;
    int flags;
    TPoint place;
  } cases[] = {
      {L"other", 0, 0, {400, 250}},
      {L"other", 0, kCompact, {260, 250}},
      {L"other", 0, kMaximized, {77, 250}},
      {L"other", 0, kCentred | kCompact, {650, 350}},
      {L"GZHS", 0, kCompact, {400, 250}},
      {L"GZHS", 0, kMaximized | kCompact, {1570, 250}},
      {L"GZHS", 2, kMaximized | kCompact | kSkipped, {300, 250}},
      {L"GZHS", 3, kMaximized | kCompact, {160, 250}},
      {L"KXSZ", 4, kMaximized, {300, 250}},
      {L"KXSZ", 5, kMaximized, {1570, 250}},
      {L"KXSZ", 6, kMaximized, {1570, 250}},
      // Half of 1001 goes to the even 500.
      {L"ZZGZXJ1", 0, kMaximized, {470, 250}},
      {L"ZZGZXJ2", 0, kMaximized, {470, 250}},
      {L"update", 0, kMaximized | kCompact, {330, 250}},
      {L"about", 0, kCompact, {801, 540}},
      {L"about", 0, kCentred, {801, 540}},
  };
  for (const auto& [module, index, flags, place] : cases) {
    TStepInfo step;
    step.Position = {300, 200};
    step.RightWidth = 30;
    step.align = flags & kCentred ? 1 : 2;
    const TRect bounds = PlaceStep(step, {.ModuleName = module,
                                          .Index = index,
                                          .Skipped = (flags & kSkipped) != 0,
                                          .CompactNavPanel = (flags & kCompact) != 0,
                                          .Maximized = (flags & kMaximized) != 0,
                                          .MainForm = Bounds(100, 50, 1001, 700),
                                          .Screen = {1600, 900},
                                          .Window = Bounds(77, 88, 10, 10)});
    EXPECT_EQ(bounds.TopLeft(), place) << module << " " << index << " " << flags;
  }
}

TEST(GuideSteps, AHugePositionDoesNotOverflow) {
  TStepSetting setting;
  setting.MainForm = Bounds(100, 50, 800, 600);
  TStepInfo step;
  // Adding the main form's corner to this would overflow an int. The place stops at 32767 instead,
  // and with the other alignment it comes out near the origin.
  step.Position = {INT_MAX, INT_MAX};
  EXPECT_EQ(PlaceStep(step, setting).TopLeft(), TPoint(32767, 32767));
  step.align = 1;
  EXPECT_EQ(PlaceStep(step, setting).TopLeft(), TPoint(0, 2));
}

}  // namespace
}  // namespace keelhall
