/*
 * Loads pictures from files, memory and resources, copies them and edits PNG pixels, checking what
 * a drawing then shows. The test images have known halves, so one sample on either side tells
 * whether decoding and transparency worked. PixelOverGreen supplies a background that makes
 * transparent pixels come out lime. Failed loads must throw and leave the previous picture in
 * place.
 */
#include "gui/Picture.h"

#include <gtest/gtest.h>

#include "gui/PNGObject.h"
#include "rtl/Files.h"
#include "support/TestFolders.h"

namespace keelhall {
namespace {

// Each file is 16 by 16, red on the left, and blue or transparent on the right.
std::string FileBytes(const char* name) { return ReadFileBytes(TestDataPath(name).wstring()); }

TColor PixelOverGreen(const TGraphic& graphic, int x, int y) {
  TBitmap bitmap(graphic.Size());
  bitmap.Canvas().FillRect({{}, bitmap.Size()}, clLime);
  bitmap.Canvas().Draw(0, 0, graphic);
  return bitmap.Canvas().Pixel(x, y);
}

void ExpectNear(TColor actual, TColor expected) {
  // Compares the three colour bytes one by one. The tolerance of 3 allows for lossy JPEG and for
  // rounding when alpha is blended.
  for (int shift : {0, 8, 16}) EXPECT_NEAR(actual >> shift & 0xFF, expected >> shift & 0xFF, 3);
}

TEST(Picture, LoadsEveryFormatWhateverTheFileIsCalled) {
  // The colour is the one expected on the right half: lime where the image is transparent and the
  // background shows through.
  const std::pair<const char*, TColor> files[] = {{"halves.png", clBlue},
                                                  {"halves.jpg", clBlue},
                                                  {"halves.bmp", clBlue},
                                                  {"keyed.gif", clLime},
                                                  {"palette.png", clLime}};
  const long handles = LiveHandleCount();
  for (const auto& [name, right] : files) {
    SCOPED_TRACE(name);
    // The same name serves for the whole list, so the format can only be recognised from the
    // contents.
    WriteFileBytes(L"图片.dat", FileBytes(name));
    TPicture picture;
    picture.LoadFromFile(L"图片.dat");
    ASSERT_EQ(picture.Size(), TSize(16, 16));
    ExpectNear(PixelOverGreen(*picture.Graphic(), 2, 2), clRed);
    ExpectNear(PixelOverGreen(*picture.Graphic(), 13, 13), right);
  }
  EXPECT_EQ(LiveHandleCount(), handles);
}

TEST(Picture, ADamagedFileRaisesAndChangesNothing) {
  TPicture picture;
  picture.LoadFromResource(nullptr, L"Info");
  // Set after the good picture has been loaded, so that any report from here on is a failure.
  picture.OnChange = [](TObject*) { ADD_FAILURE(); };
  for (const char* name : {"halves.png", "halves.jpg", "halves.bmp", "keyed.gif"}) {
    const std::string bytes = FileBytes(name);
    for (size_t length : {size_t{0}, size_t{4}, bytes.size() / 2, bytes.size() - 8}) {
      EXPECT_THROW(picture.LoadFromMemory(bytes.substr(0, length)), EInvalidGraphic) << name << " " << length;
    }
  }
  std::string garbled = FileBytes("halves.png");
  // Skips the four letters of the chunk type and the two-byte zlib header, then overwrites eight
  // bytes without changing the length. The chunk structure stays whole, and the damage lies in the
  // compressed data.
  garbled.replace(garbled.find("IDAT") + 6, 8, 8, 'x');
  EXPECT_THROW(picture.LoadFromMemory(garbled), EInvalidGraphic);
  EXPECT_THROW(picture.LoadFromFile(L"missing.png"), EFOpenError);
  EXPECT_THROW(picture.LoadFromResource(nullptr, L"Missing"), EResNotFound);
  EXPECT_EQ(picture.Size(), TSize(24, 24));
}

TEST(Picture, AssignMakesAnIndependentCopyAndReportsChanges) {
  TPNGObject png;
  png.LoadFromMemory(FileBytes("palette.png"));
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&](TObject*) { ++changes; };
  picture.Assign(png);
  png.Clear();
  // Assigning a picture to itself must not empty it. The source was cleared just before, so the
  // palette image checked below has to be the picture's own copy.
  picture.Assign(picture);
  EXPECT_EQ(dynamic_cast<TPNGObject&>(*picture.Graphic()).ColorType(), TPngColorType::Palette);
  EXPECT_EQ(picture.Width(), 16);

  changes = 0;
  picture.Graphic()->Clear();
  picture.Assign(TPicture());
  // One change comes from clearing the graphic directly, which the picture passes on, and one from
  // assigning an empty picture.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(picture.Graphic(), nullptr);
}

TEST(PNGObject, ChangedAlphaShowsInTheNextDrawingAndSurvivesEncoding) {
  TPNGObject png;
  png.LoadFromMemory(FileBytes("halves.png"));
  EXPECT_EQ(png.ColorType(), TPngColorType::Rgb);
  EXPECT_EQ(PixelOverGreen(png, 0, 5), clRed);
  png.CreateAlpha();
  EXPECT_EQ(png.ColorType(), TPngColorType::RgbAlpha);
  // An alpha of 85 is one third: 255 / 3 = 85 of red and 170 of the green beneath. The image was
  // already drawn above, so a drawing kept from then would give the wrong colour.
  png.Pixels(5)[0].alpha = 85;
  ExpectNear(PixelOverGreen(png, 0, 5), RGB(85, 170, 0));

  TPNGObject decoded;
  decoded.LoadFromMemory(png.EncodePng());
  EXPECT_EQ(decoded.Pixels(5)[0], (TPixel{0, 0, 255, 85}));
}

TEST(PNGObject, DrawToPngCopiesScalesAndClips) {
  TPNGObject source(TPngColorType::RgbAlpha, {4, 1});
  for (int x = 0; x < 4; ++x) source.Pixels(0)[x].alpha = x + 1;
  const auto alphas = [&](TRect to, TRect from) {
    TPNGObject target(TPngColorType::RgbAlpha, {6, 1});
    source.DrawToPng(target, to, from);
    std::string digits;
    // Alpha values stay below 10 here, so one digit stands for one target pixel and 0 means
    // untouched.
    for (TPixel pixel : target.Pixels(0)) digits += '0' + pixel.alpha;
    return digits;
  };
  EXPECT_EQ(alphas({1, 0, 5, 1}, {0, 0, 4, 1}), "012340");
  EXPECT_EQ(alphas({0, 0, 6, 1}, {1, 0, 3, 1}), "222333");
  // When halving, a target pixel takes the second of its two source pixels, hence 2 and 4.
  EXPECT_EQ(alphas({0, 0, 2, 1}, {0, 0, 4, 1}), "240000");
  // The scale is 1 and the target starts at -1, so column 0 shows source pixel 1, whose alpha is
  // 2. Columns past the source's end stay empty.
  EXPECT_EQ(alphas({-1, 0, 7, 9}, {0, 0, 8, 1}), "234000");
  // A source rectangle with its right edge before its left copies nothing.
  EXPECT_EQ(alphas({0, 0, 6, 1}, {3, 0, 1, 1}), "000000");
}

}  // namespace
}  // namespace keelhall
