#include "controls/ControlFixture.h"
#include "controls/NVAButtons.h"
#include "controls/NVAGrafx.h"
#include "controls/NVAResource.h"
#include "controls/ShadowImage.h"
#include "gui/Panel.h"

namespace keelhall {
namespace {

const TLegend kRings = {{'W', clWhite}, {'O', clRed}, {'I', clBlue}, {'.', clGreen}};

class TPaper : public TBitmap {
 public:
  explicit TPaper(TSize size) : TBitmap(size) { Canvas().FillRect({{}, size}, clGreen); }
};

TEST(RoundFrame, HasTwoRingsAndWhiteCorners) {
  TPaper paper({11, 10});
  DrawRoundFrame(paper.Canvas(), {1, 1, 10, 10}, clBlue, clRed);
  EXPECT_TRUE(Shows(paper.Canvas(),
                    {"...........", ".WWWOOOWWW.", ".WWOIIIOWW.", ".WOIO.OIOW.", ".OIO...OIO.", ".OI.....IO.",
                     ".OIO...OIO.", ".WOIO.OIOW.", ".WWOIIIOWW.", ".WWWOOOWWW."},
                    kRings));
}

TEST(RoundFrame, TheTopRightCornerWinsWhereAllOverlap) {
  TPaper paper({4, 4});
  DrawRoundFrame(paper.Canvas(), {0, 0, 4, 4}, clBlue, clRed);
  EXPECT_TRUE(Shows(paper.Canvas(), {"OWWW", "IOWW", "OIOW", "OOIO"}, kRings));
}

TEST(RoundCorners, FollowKindAndFrameColourToTheRectanglesEdges) {
  const struct {
    TModalButtonKind kind;
    bool enabled;
    TColor frame;
    std::vector<TColor> pixels;
  } cases[] = {
      {mbkNormal, true, 0xDB7435, {0xFCF2EC, 0xF9E9DF, 0xF1CCB5, 0xF6DCCC, clGreen, clWhite}},
      {mbkCancel, false, 0xE8E4E3, {0xFBF9F9, 0xF8F8F6, 0xF2EEEE, 0xF5F3F3, clGreen, clWhite}},
      {mbkCancel, true, 0xDB7435, {clWhite, clWhite, clWhite, clWhite, clRed, clWhite}},
      {mbGray, true, clBlue, {clGreen, clGreen, clGreen, clGreen, clGreen, clGreen}},
  };
  for (const auto& c : cases) {
    TPaper paper({21, 21});
    TCanvas& canvas = paper.Canvas();
    DrawRoundCorners(canvas, {0, 0, 21, 21}, c.frame, clRed, c.kind, c.enabled);
    EXPECT_THAT(c.pixels,
                testing::ElementsAre(canvas.Pixel(1, 0), canvas.Pixel(20, 1), canvas.Pixel(19, 20),
                                     canvas.Pixel(0, 19), canvas.Pixel(10, 20), canvas.Pixel(20, 20)));
  }
}

TEST(ButtonContent, PlacesTheGlyphByLayoutAndAlignment) {
  TBitmap glyph(TSize(10, 10));
  glyph.Canvas().FillRect({0, 0, 10, 10}, clRed);
  const TSize text = TFont().TextExtent(L" OK");
  const struct {
    TNVASpeedButtonLayout layout;
    TAlignment alignment;
    TPoint place;
  } cases[] = {
      {blGlyphLeft, taLeftJustify, {4, 25}},
      {blGlyphLeft, taRightJustify, {86 - text.cx, 25}},
      {blGlyphLeft, taCenter, {(90 - text.cx) / 2, 25}},
      {blGlyphRight, taLeftJustify, {4 + text.cx, 25}},
      {blGlyphRight, taRightJustify, {86, 25}},
      {blGlyphTop, taCenter, {45, (50 - text.cy) / 2}},
      {blGlyphBottom, taRightJustify, {86, (50 - text.cy) / 2 + text.cy}},
  };
  for (const auto& c : cases) {
    for (const int down : {0, 1}) {
      TPaper paper({100, 60});
      DrawButtonContent(paper.Canvas(),
                        {.size = paper.Size(),
                         .alignment = c.alignment,
                         .layout = c.layout,
                         .caption = L"OK",
                         .down = down == 1,
                         .glyph = &glyph,
                         .glyph_frames = 1},
                        clGreen);
      EXPECT_TRUE(Shows(paper.Canvas(), {"..", ".O"}, kRings, c.place + TPoint(down - 1, down - 1)))
          << c.layout << " " << c.alignment << " " << down;
    }
  }
}

using ParentBackground = TControlFixture;

TEST_F(ParentBackground, ShowsWhatLiesBeneathAndSurvivesAFailingParent) {
  auto& panel = Put<TPanel>(Bounds(50, 60, 10, 10));
  TPaper paper({10, 10});
  const ScopeExit stop([this] { form_->OnPaint = nullptr; });
  form_->OnPaint = [this](TObject*) {
    form_->Canvas().SetPixel(52, 63, clRed);
    throw Exception(L"Out of paint");
  };
  DrawParentBackground(panel, paper.Canvas().Handle());
  EXPECT_EQ(paper.Canvas().Pixel(2, 3), clRed);
  EXPECT_EQ(paper.Canvas().Pixel(3, 3), kFormColor);
}

// A folder under the picture's name stands in for a place where no file can be written.
TEST(ResourcePicture, LoadsWithoutAFileAndReportsAMissingOne) {
  const std::wstring obstacle = LibraryFolder() + L"MulSelect1.png";
  CreateDirectoryW(obstacle.c_str(), nullptr);
  const ScopeExit tidy([&] { RemoveDirectoryW(obstacle.c_str()); });
  TPicture picture;
  LoadPictureFromResource(picture, L"MulSelect1", L"PNG");
  EXPECT_EQ(picture.Size(), TSize(90, 18));
  EXPECT_THROW(LoadPictureFromResource(picture, L"MulSelect3", L"PNG"), EResNotFound);
}

TEST(ShadowImage, BlursInPlaceFromTheDiagonals) {
  TBitmap bitmap(TSize(3, 3), pf32bit);
  bitmap.Pixels(1)[1] = {200, 100, 40, 7};
  BlurBitmap(bitmap, 1);
  EXPECT_EQ(bitmap.Pixels(0)[0], (TPixel{50, 25, 10, 0}));
  // From (0, 0) and (2, 0), which the first row has set to 50 and 50.
  EXPECT_EQ(bitmap.Pixels(1)[1], (TPixel{25, 12, 5, 7}));
}

TEST(ShadowImage, IsAnUnbrokenBorderThatFadesOutwards) {
  TBitmap pattern(pf32bit);
  MakeShadowTemplate(pattern, 0x0080FF, 2);
  TBitmap image(TSize(300, 200), pf32bit);
  StitchShadow(pattern, image);
  const auto at = [&](TPoint point) { return image.Pixels(point.y)[point.x]; };

  const struct {
    TPoint start, along, outwards;
    int length;
  } edges[] = {{{31, 15}, {1, 0}, {0, -1}, 238},
               {{31, 184}, {1, 0}, {0, 1}, 238},
               {{15, 31}, {0, 1}, {-1, 0}, 138},
               {{284, 31}, {0, 1}, {1, 0}, 138}};
  for (const auto& edge : edges) {
    const TPixel first = at(edge.start);
    EXPECT_GT(first.alpha, 30);
    EXPECT_EQ(first, (TPixel{0, static_cast<uint8_t>(first.alpha * 128 / 255), first.alpha, first.alpha}));
    TPoint point = edge.start;
    for (int i = 0; i < edge.length; ++i, point = point + edge.along)
      ASSERT_NEAR(at(point).alpha, first.alpha, 2);
    for (int i = 0; i < 15; ++i) point = point + edge.outwards;
    EXPECT_EQ(at(point).alpha, 0);
  }
}

}  // namespace
}  // namespace keelhall
