/*
 * Puts panels on a form and checks what they paint, how they lay out their children and what state
 * they keep. Most tests set properties and then compare the panel with a sketch, sample single
 * pixels, or take the bounds of whatever differs from a background colour. Sizes are a few pixels
 * where a frame or grid is drawn, so that a sketch can show the whole of it. The last tests cover
 * handle leaks and the search for a component by name.
 */
#include "controls/ControlFixture.h"
#include "controls/f_UICommon.h"
#include "controls/trovScrollPanel.h"
#include "gui/AlphaImage.h"
#include "gui/Label.h"
#include "gui/Shape.h"
#include "rtl/Text.h"

// After the Windows headers, which it relies on.
#include <uxtheme.h>

namespace keelhall {
namespace {

using Panel = TControlFixture;

// Stands for the flat frames of panels that keep their default colours.
const TColor kFlat = ShiftLightness(clBtnShadow, 30);

// Form definitions leave out what equals the declared default, so a wrong one silently loses a setting.
TEST_F(Panel, DeclaredDefaultsAreTheInitialValues) {
  std::vector<std::string> differing;
  const auto check = [&](TPersistent& object, const TClassInfo& base) {
    for (const TPropInfo* property : object.ClassInfo().Properties()) {
      // A property is skipped if the base class yields the very same record for its name. One with
      // a record of its own is compared.
      if (!property->declared_default || property == base.FindProperty(property->name)) continue;
      // The cast throws for another type, so a property with a declared default has to deliver its
      // value as int64_t.
      if (std::any_cast<int64_t>(property->Get(object)) == *property->declared_default) continue;
      differing.push_back(ToUtf8(object.ClassName() + L"." + std::wstring(property->name)));
    }
  };
  check(form_->Add<TTrovScrollPanel>(), TCustomControl::Class());
  check(form_->Add<TTrovScrollPanel>().VertScrollBar(), TPersistent::Class());
  check(form_->Add<TTranPanel>(), TCustomControl::Class());
  check(form_->Add<TSBProgressBar>(), TGraphicControl::Class());
  check(form_->Add<TTrovFrameController>(), TComponent::Class());
  check(form_->Add<TTrovRegIniFile>(), TComponent::Class());
  // The one expected difference is named, so the test fails both when another appears and when
  // this one goes away.
  EXPECT_THAT(differing, testing::ElementsAre("TTrovScrollBar.Color"));
}

TEST_F(Panel, TheFrameLiesOutsideTheClientAreaAndChildrenKeepAsMuchAgain) {
  auto& panel = Put<TTrovPanel>(Bounds(10, 10, 5, 6));
  auto& child = Put<TLabel>({}, &panel);
  child.SetAutoSize(false);
  child.SetAlign(alClient);
  panel.SetColor(clLime);
  panel.SetBorderSides({sdBottom});
  panel.SetBorderOuter(fsFlat);
  const TLegend legend = {{'.', clLime}, {'F', kFlat}, {'B', 0x8E8E8E}};
  EXPECT_TRUE(Paints(panel, {".....", ".....", ".....", ".....", ".....", "FFFFF"}, legend));
  // The flat band takes the lowest of the six rows away from the client area. The aligned child
  // then stays one more row clear of it, which gives the height of 4 below.
  EXPECT_EQ(panel.ClientRect(), TRect(0, 0, 5, 5));
  EXPECT_EQ(child.BoundsRect(), TRect(0, 0, 5, 4));

  panel.SetBorderOuter(fsNone);
  panel.SetBorderWidth(1);
  EXPECT_TRUE(Paints(panel, {".....", ".....", ".....", ".....", ".....", "BBBBB"}, legend));
  // The border width also takes two columns from the child, though neither the left nor the right
  // side is drawn.
  EXPECT_EQ(child.BoundsRect(), TRect(0, 0, 3, 4));
}

TEST_F(Panel, ATranPanelHasTwoFlatBandsAroundItsBorder) {
  auto& panel = Put<TTranPanel>(Bounds(10, 10, 7, 7));
  const TLegend legend = {{'.', clBtnFace}, {'F', kFlat}, {'B', 0x8E8E8E}};
  // With no border between them the two bands of one pixel meet and look like one of two. The
  // sketch stops after three rows, and the rest is not compared.
  EXPECT_TRUE(Paints(panel, {"FFFFFFF", "FFFFFFF", "FF...FF"}, legend));
  panel.SetBorderWidth(1);
  EXPECT_TRUE(
      Paints(panel, {"FFFFFFF", "FBBBBBF", "FBFFFBF", "FBF.FBF", "FBFFFBF", "FBBBBBF", "FFFFFFF"}, legend));

  panel.SetBorderSides({sdRight});
  panel.SetBevelWidth(2);
  // At once, and not with the next message.
  TWindowCanvas canvas(panel);
  // The bevel width widens both bands to two pixels, and the border stays at one: 2 + 1 + 2 = 5 of
  // the 7 columns.
  EXPECT_TRUE(Shows(canvas, {"..FFBFF", "..FFBFF"}, legend));
}

TEST_F(Panel, TheGridIsDrawnInEachStyle) {
  auto& panel = Put<TTranPanel>(Bounds(10, 10, 7, 5));
  panel.SetBorderSides({});
  panel.SetTransparent(true);
  panel.SetGridColor(clRed);
  // Lines fall on the last pixel of a cell, so cells of 3 by 5 put them at columns 2 and 5 and at
  // row 4.
  panel.SetGridXSize(3);
  panel.SetGridYSize(5);
  panel.SetShowGrid(true);
  const TLegend legend = {{'.', kFormColor}, {'#', clRed}};
  EXPECT_TRUE(Paints(panel, {".......", ".......", ".......", ".......", "..#..#."}, legend));
  panel.SetGridStyle(gsDottedLines);
  // The dots sit on odd coordinates: column 2 has them in rows 1 and 3, and row 4 has them in
  // columns 1, 3 and 5.
  EXPECT_TRUE(Paints(panel, {".......", "..#..#.", ".......", "..#..#.", ".#.#.#."}, legend));
  panel.SetGridStyle(gsSolidLines);
  EXPECT_TRUE(Paints(panel, {"..#..#.", "..#..#.", "..#..#.", "..#..#.", "#######"}, legend));
  // A size of zero drops the lines of that direction and leaves the others as they were.
  panel.SetGridXSize(0);
  EXPECT_TRUE(Paints(panel, {".......", ".......", ".......", ".......", "#######"}, legend));
}

// The system's theme is on, and reaches a program's controls only where its manifest asks for the common
// controls that draw it. This test runs in a program of each kind.
TEST_F(Panel, AThemeReplacesTheGradientsColors) {
  // Without an active theme the comparison below would say nothing about theming, so the test
  // stops here.
  ASSERT_TRUE(IsThemeActive());
  using TEnds = std::pair<TColor, TColor>;
  int left = 0;
  const auto gradient = [&](TColor start, TColor stop) -> TTrovPanel& {
    auto& panel = Put<TTrovPanel>(Bounds(left += 30, 0, 20, 20));
    panel.SetGradientColorStart(start);
    panel.SetGradientColorStop(stop);
    panel.SetUseGradients(true);
    return panel;
  };
  // Rows 0 and 19 are the first and last of a panel 20 high, where the default direction has its
  // two end colours.
  const auto ends = [&](TTrovPanel& panel) { return TEnds(PixelOf(panel, 5, 0), PixelOf(panel, 5, 19)); };
  TTrovPanel& own = gradient(clLime, clRed);
  TTrovPanel& system = gradient(clInactiveCaptionText, clInactiveCaption);
  own.SetThemeAware(false);
  system.SetThemeAware(false);
  // If both references looked alike, the checks below would pass whichever colours the panel used.
  ASSERT_NE(ends(own), ends(system));

  TTrovPanel& panel = gradient(clLime, clRed);
  // The panel has the colours of one reference and, in a themed program, must look like the other.
  EXPECT_EQ(ends(panel), ends(THEMED_CONTROLS ? system : own));
  panel.SetThemeAware(false);
  EXPECT_EQ(ends(panel), ends(own));
}

TEST_F(Panel, ATransparentPanelShowsItsParentWithoutASeam) {
  auto& back = Put<TTranPanel>(Bounds(0, 0, 200, 200));
  back.SetBorderSides({});
  // Keeps a theme from replacing the gradient's colours.
  back.SetThemeAware(false);
  back.SetGradientColorStop(clNavy);
  back.SetGradientDirection(gdDiagonalUp);
  back.SetUseGradient(true);
  Put<TShape>(Bounds(60, 60, 10, 10), &back).Brush().SetColor(clRed);
  // This point is (38, 28) on the inner panel: 30, 2 for the groove and 20 make 52, and 52 + 38 =
  // 90. The gradient is diagonal, so an offset that is wrong in one direction changes the colour.
  const TColor beneath = PixelOf(back, 90, 80);

  for (const bool buffered : {true, false}) {
    // The end of the previous pass switched the gradient off.
    back.SetUseGradient(true);
    auto& outer = Put<TTrovPanel>(Bounds(30, 30, 100, 100), &back);
    auto& inner = Put<TTranPanel>(Bounds(20, 20, 60, 60), &outer);
    outer.SetBorderOuter(fsGroove);
    outer.SetTransparent(true);
    inner.SetDoubleBuffered(buffered);
    inner.SetTransparent(true);
    // The inner window starts at 52 on the back panel.
    EXPECT_EQ(PixelOf(inner, 38, 28), beneath);
    // The shape starts at 60 on the back panel, which is 8 here. It shows that controls on the
    // parent come through as well as its background.
    EXPECT_TRUE(Paints(inner, {"###", "#rr"}, {{'#', clBlack}, {'r', clRed}}, {8, 8}));

    // A change two levels up must reach the inner panel, which has no setting changed itself.
    back.SetUseGradient(false);
    EXPECT_EQ(PixelOf(inner, 38, 28), ColorToRGB(clBtnFace));
    outer.Free();
  }
}

TEST_F(Panel, ARoundedFrameOfATransparentPanelLeavesItsCornersToTheParent) {
  auto& panel = Put<TTrovPanel>(Bounds(10, 10, 5, 5));
  // The shape reaches under the last pixel of the panel, (14, 14) on the form, so that one corner
  // has something other than the form's colour to show.
  Put<TShape>(Bounds(14, 14, 9, 9));
  panel.SetTransparent(true);
  panel.SetBorderOuter(fsFlatRounded);
  EXPECT_TRUE(Paints(panel, {"..F..", ".F.F.", "F...F", ".F.F.", "..F.#"},
                     {{'.', kFormColor}, {'F', kFlat}, {'#', clBlack}}));
  panel.SetTransparent(false);
  // An opaque panel fills its corners with the parent's plain colour, so the shape's pixel is
  // gone.
  EXPECT_TRUE(Paints(panel, {"..F..", ".FcF.", "FcccF", ".FcF.", "..F.."},
                     {{'.', kFormColor}, {'F', kFlat}, {'c', clBtnFace}}));
}

TEST_F(Panel, AHugeParentShowsThroughToItsFarCorner) {
  // Only the last 100 by 100 pixels of this panel lie on the form, and the child sits in them at
  // (50, 50). Its background must come from beyond 4000 in the parent's coordinates.
  auto& back = Put<TTrovPanel>(Bounds(-4100, -3100, 4200, 3200));
  back.SetDoubleBuffered(false);
  back.SetColor(clLime);
  auto& panel = Put<TTrovPanel>(Bounds(4150, 3150, 20, 20), &back);
  panel.SetTransparent(true);
  EXPECT_EQ(PixelOf(panel, 10, 10), clLime);
}

TEST_F(Panel, ThePictureLiesOnWhiteOrOnTheParent) {
  auto& panel = Put<TTrovPanel>(Bounds(10, 10, 4, 2));
  TAlphaImage image(TSize(2, 1));
  // The second pixel is left as it was and lets the background through: white, or the parent if
  // the panel is transparent.
  image.Pixels(0)[0] = {.red = 255, .alpha = 255};
  panel.BackgroundPicture().Assign(image);
  const TLegend legend = {{'r', clRed}, {'w', clWhite}, {'p', kFormColor}, {'.', clBtnFace}};
  EXPECT_TRUE(Paints(panel, {"rwww", "wwww"}, legend));
  panel.SetTransparent(true);
  EXPECT_TRUE(Paints(panel, {"rppp", "pppp"}, legend));
  panel.SetBackgroundOptions({poStretch});
  // Stretching two pixels over four blends the middle columns, so '?' leaves them open and the
  // outer ones are compared.
  EXPECT_TRUE(Paints(panel, {"r??p", "r??p"}, legend));

  // The data begins as a PNG does, so the error must come from what follows the signature.
  EXPECT_THROW(panel.BackgroundPicture().LoadFromMemory("\x89PNG\r\n\x1A\nbroken"), EInvalidGraphic);
  panel.SetTransparent(false);
  // An empty bitmap counts as no picture, and the panel's own colour replaces the white.
  panel.BackgroundPicture().Assign(TBitmap());
  EXPECT_TRUE(Paints(panel, {"....", "...."}, legend));
}

TEST_F(Panel, TheCaptionFollowsBothAlignments) {
  const TRect all(0, 0, 120, 60);
  auto& panel = Put<TTrovPanel>(all);
  panel.SetColor(clLime);
  panel.SetCaption(L"Tax");
  const TSize text = panel.Font().TextExtent(L"Tax");
  const TRect centered = InkBounds(panel, all, clLime);
  panel.SetAlignment(taLeftJustify);
  panel.SetAlignmentVertical(avTop);
  const TRect ink = InkBounds(panel, all, clLime);
  ASSERT_FALSE(ink.Empty());
  // The ink starts somewhere inside the text's cell, by an amount that depends on the font.
  // Comparing two positions of the same ink cancels it out.
  EXPECT_EQ(centered.top - ink.top, (60 - text.cy) / 2);
  EXPECT_NEAR(centered.left - ink.left, (119 - text.cx) / 2, 1);

  panel.SetAlignment(taRightJustify);
  panel.SetAlignmentVertical(avBottom);
  const TRect corner = InkBounds(panel, all, clLime);
  // Text at the bottom keeps one row free below it, hence the 1.
  EXPECT_EQ(corner.top - ink.top, 60 - text.cy - 1);
  EXPECT_NEAR(corner.left - ink.left, 119 - text.cx, 1);
  panel.SetEnabled(false);
  // A disabled caption has ink one pixel lower than an enabled one.
  EXPECT_EQ(InkBounds(panel, all, clLime).bottom, corner.bottom + 1);

  panel.SetAlignmentVertical(avCenter);
  // One row too few for the text, and the caption is left out rather than cut.
  panel.SetHeight(text.cy - 1);
  EXPECT_TRUE(InkBounds(panel, panel.ClientRect(), clLime).Empty());
}

TEST_F(Panel, ChildrenGetTheirOwnEnabledStateBack) {
  auto& panel = Put<TTranPanel>(Bounds(0, 0, 50, 50));
  auto &on = Put<TLabel>({}, &panel), &off = Put<TLabel>({}, &panel), &gone = Put<TLabel>({}, &panel);
  off.SetEnabled(false);
  gone.SetEnabled(false);
  panel.SetEnabled(false);
  EXPECT_FALSE(on.Enabled());

  // The panel must forget a child that is freed while the panel is disabled, or enabling it would
  // touch a dead object.
  gone.Free();
  auto& late = Put<TLabel>({}, &panel);
  // This child came after the panel was disabled, so no earlier state is on record for it and it
  // ends up enabled.
  late.SetEnabled(false);
  panel.SetEnabled(true);
  EXPECT_TRUE(on.Enabled());
  EXPECT_FALSE(off.Enabled());
  EXPECT_TRUE(late.Enabled());
}

TEST_F(Panel, APanelAtTheFarEdgeGrowsAwayFromItAndKeepsItsPlaceInLine) {
  auto &last = Put<TTranPanel>(Bounds(0, 290, 10, 10)), &above = Put<TTranPanel>(Bounds(0, 280, 10, 10));
  last.SetAlign(alBottom);
  above.SetAlign(alBottom);
  // The bottom edge stays at 290 and the top moves to 240. Growing downward would take it to 330,
  // past the other panel, and could swap the two.
  above.SetHeight(50);
  EXPECT_EQ(above.BoundsRect(), TRect(0, 240, 400, 290));
  last.SetAlign(alRight);
  above.SetAlign(alRight);
  const int right = above.BoundsRect().right;
  // The new width exceeds the form's 400, and the right edge must hold even then.
  above.SetWidth(above.Width() + 500);
  EXPECT_EQ(above.BoundsRect().right, right);
}

TEST_F(Panel, WithoutFullRepaintGrowingPaintsOnlyTheEdge) {
  auto& panel = Put<TTrovPanel>(Bounds(0, 0, 100, 100));
  panel.SetBorderOuter(fsFlatBold);
  TRect painted;
  panel.OnPaint = [&](TObject*) { GetClipBox(panel.Canvas().Handle(), &painted); };
  for (const bool full : {true, false}) {
    panel.FullRepaint = full;
    // Finishes pending painting, so that the clip box recorded next belongs to the growth alone.
    Application().ProcessMessages();
    const int old_width = panel.ClientWidth();
    panel.SetWidth(panel.Width() + 10);
    // The frame is two pixels wide, so this column held its right side before the panel grew: 96 +
    // 2 = 98 of 100. It must be painted over even without a full repaint.
    EXPECT_EQ(PixelOf(panel, old_width + 2, 50), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelOf(panel, panel.Width() - 1, 50), kFlat);
    EXPECT_EQ(painted, TRect(full ? 0 : old_width, 0, old_width + 10, 96));
  }
}

TEST_F(Panel, ADockedControlGetsATitleBarAndOpensAnEmptySite) {
  auto& site = Put<TTrovPanel>(Bounds(0, 0, 10, 10));
  site.SetColor(clLime);
  site.SetDockSite(true);
  site.SetAlign(alBottom);
  site.SetAutoSize(true);
  // With nothing docked, the site shrinks to no height at all.
  ASSERT_EQ(site.Height(), 0);
  auto& client = Put<TTrovPanel>(Bounds(0, 0, 120, 90));
  client.SetCaption(L"Ledger");
  client.ManualDock(site);
  // The site takes the client's height of 90 and grows up from the form's bottom edge at 300. The
  // title bar takes 14 columns on the left of the client.
  EXPECT_EQ(site.BoundsRect(), TRect(0, 210, 400, 300));
  EXPECT_EQ(client.BoundsRect(), TRect(14, 0, 400, 90));
  // The caption runs upward from the bottom, and the cross is at the top.
  const TRect upright = InkBounds(site, {0, 14, 14, 90}, clInactiveCaption);
  EXPECT_GT(upright.Height(), 2 * upright.Width());
  EXPECT_NEAR(upright.bottom, 87, 2);
  EXPECT_FALSE(InkBounds(site, {0, 0, 14, 14}, clInactiveCaption).Empty());

  // With this alignment the title bar lies across the top and takes 14 rows instead.
  site.SetAlign(alClient);
  EXPECT_EQ(client.BoundsRect(), TRect(0, 14, 400, 300));
  // The range stops at 380 to keep the cross at the right end out of it.
  EXPECT_LT(InkBounds(site, {0, 0, 380, 14}, clInactiveCaption).left, 5);
  EXPECT_EQ(PixelOf(site, 200, 1), ColorToRGB(clInactiveCaption));
  site.ShowDockClientCaptions = false;
  // The captions flag is a plain field, so setting it repaints nothing by itself.
  site.Invalidate();
  EXPECT_EQ(PixelOf(site, 200, 1), clLime);
}

TEST_F(Panel, TinySizesNeitherFailNorLeak) {
  const auto exercise = [&] {
    auto& panel = Put<TTrovScrollPanel>({});
    auto& tran = Put<TTranPanel>({});
    auto& bar = Put<TSBProgressBar>({});
    Put<TLabel>(Bounds(0, 0, 50, 50), &panel);
    panel.SetCaption(L"Tax");
    panel.SetUseGradients(true);
    panel.SetShowGrid(true);
    tran.SetTransparent(true);
    bar.SetShowPosText(true);
    bar.SetProgress(50);
    for (int style = fsNone; style <= fsFlatRounded; ++style) {
      panel.SetBorderOuter(static_cast<TFrameStyleEx>(style));
      panel.SetGradientDirection(static_cast<TGradientDirection>(style % 10));
      // INT_MAX makes careless sums of the frame's widths overflow.
      tran.SetBevelWidth(style % 2 ? INT_MAX : 0);
      // The nine steps run through the widths 0 to 2 with the heights 0 to 2, and each is painted
      // before the next.
      for (int i = 0; i < 9; ++i) {
        panel.SetBounds(0, 0, i % 3, i / 3);
        tran.SetBounds(10, 0, i % 3, i / 3);
        bar.SetBounds(20, 0, i % 3, i / 3);
        Application().ProcessMessages();
      }
    }
    for (TControl* control : std::initializer_list<TControl*>{&panel, &tran, &bar}) control->Free();
    Application().ProcessMessages();
  };
  // The first run creates whatever is made once and kept, so that the second must end with the
  // same number of handles.
  exercise();
  const long handles = LiveHandleCount();
  exercise();
  EXPECT_EQ(LiveHandleCount(), handles);
}

TEST(FindComponentByName, SearchesDepthFirstIgnoringCase) {
  const auto root = Make<TComponent>();
  const auto add = [](TComponent& owner, const wchar_t* name) -> TComponent& {
    auto& component = owner.Add<TComponent>();
    component.SetName(name);
    return component;
  };
  root->SetName(L"root");
  TComponent& row = add(add(*root, L"pnlClient"), L"");
  // This one lies three levels down and must still be found before its namesake directly under the
  // root, because the first branch is searched to its end.
  TComponent& deep = add(row, L"pbBar0");
  add(*root, L"pbBar0");
  EXPECT_EQ(FindComponentByName(L"PBBAR0", *root), &deep);
  EXPECT_EQ(FindComponentByName(L"", *root), &row);
  // The component where the search starts is not itself a candidate.
  EXPECT_EQ(FindComponentByName(L"root", *root), nullptr);
}

}  // namespace
}  // namespace keelhall
