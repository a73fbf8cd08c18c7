/*
 * Checks labels, panels, edits, a memo, a rich edit, a check box and a combo box through their own
 * methods, with no simulated mouse or keyboard. Each test gets a fresh form from the fixture,
 * changes one control, then compares its state, its painted pixels or the events it reported.
 * Several tests call Handle() in the middle on purpose, since a control has to behave the same
 * before and after its window exists.
 */
#include <gmock/gmock.h>

#include "SampleForm.h"
#include "gui/Bitmap.h"
#include "host/driver/Driver.h"
#include "rtl/Files.h"

namespace keelhall {
namespace {

using testing::ElementsAre;

class StandardControls : public testing::Test {
 protected:
  // Paints the control into a bitmap the size of its client area and reads one pixel back, so
  // nothing has to be visible on screen. Handle() is called for its effect alone: the window must
  // exist before PaintTo.
  static TColor PaintedPixel(TWinControl& control, int x, int y) {
    TBitmap bitmap(control.ClientRect().Size());
    control.Handle();
    control.PaintTo(bitmap.Canvas().Handle());
    return bitmap.Canvas().Pixel(x, y);
  }

  const Owned<TfrmSample> form_ = Make<TfrmSample>();
};

TEST_F(StandardControls, ALabelWrapsAtTheWidthItWasGiven) {
  TLabel& label = *form_->lblTitle;
  const TSize one = label.Font().TextExtent(L"税");
  label.SetWordWrap(true);
  // Room for ten characters and three pixels to spare. The label shrinks to its text, so the
  // two-character caption leaves it 2 * cx wide, yet 25 characters still wrap as 10 + 10 + 5. The
  // wrap therefore follows the width once given and not the current one.
  label.SetWidth(10 * one.cx + 3);
  label.SetCaption(L"税税");
  EXPECT_EQ(label.BoundsRect().Size(), TSize(2 * one.cx, one.cy));
  label.SetCaption(std::wstring(25, L'税'));
  EXPECT_EQ(label.BoundsRect().Size(), TSize(10 * one.cx, 3 * one.cy));
  // A hundred letters without a space offer no word break, so the label has to break inside the
  // word to stay within its width.
  label.SetCaption(std::wstring(100, L'w'));
  EXPECT_LE(label.Width(), 10 * one.cx + 3);
}

TEST_F(StandardControls, PanelsShapesAndLabelsPaint) {
  auto& notes = Find<TWinControl>(*form_, L"pnlNotes");
  EXPECT_EQ(PaintedPixel(notes, 50, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PaintedPixel(notes, 50, 2), ColorToRGB(clBtnFace));
  EXPECT_EQ(PaintedPixel(notes, 50, 154), ColorToRGB(clBtnShadow));

  TWinControl& title = *form_->lblTitle->Parent();
  EXPECT_EQ(PaintedPixel(title, 200, 43), 0xD4D4D4u);
  EXPECT_EQ(PaintedPixel(title, 200, 42), clWhite);
  // An opaque label covers its parent with its own colour; once transparent, the same pixel shows
  // the parent's white again, although the label's colour is still red.
  form_->lblTitle->SetColor(clRed);
  EXPECT_EQ(PaintedPixel(title, 16, 12), clRed);
  form_->lblTitle->SetTransparent(true);
  EXPECT_EQ(PaintedPixel(title, 16, 12), clWhite);
}

TEST_F(StandardControls, EditsReportEachChangeOnceAndKeepTheirTextInANewWindow) {
  for (TCustomEdit* edit :
       std::initializer_list<TCustomEdit*>{form_->edtName, form_->memNote, form_->rchInfo}) {
    SCOPED_TRACE(edit->Name());
    std::vector<std::wstring> changes;
    edit->OnChange = [&](TObject*) { changes.push_back(edit->Text()); };
    // Set before the window exists. Creating the window in the next line must carry the text over
    // without reporting a second change, hence exactly two entries in the list below.
    edit->SetText(L"没有窗口");
    edit->Handle();
    EXPECT_EQ(edit->Text(), L"没有窗口");
    edit->SetText(L"纳税人识别号");
    edit->SetHideSelection(false);
    // Start and length count characters from zero: 2 and 3 pick the third to fifth of the six.
    edit->Select(2, 3);
    EXPECT_EQ(edit->SelText(), L"人识别");
    EXPECT_THAT(changes, ElementsAre(L"没有窗口", L"纳税人识别号"));
    // The handler refers to changes, which ends with this pass of the loop while the form lives
    // on, so it has to be detached here.
    edit->OnChange = nullptr;
  }
}

TEST_F(StandardControls, AMemoLoadsAndSavesALongGbkFileWithAnyLineBreaks) {
  std::string tail;
  for (int i = 0; i < 700; ++i) tail += std::string(100, 'x') + "\r\n";
  // The explicit length of 10 keeps the bytes after the NUL, where a plain C string would stop.
  // The text mixes LF, CR and CRLF, and the tail adds 71,400 bytes, more than a 16-bit length can
  // hold.
  WriteFileBytes(L"in.txt", std::string("\xCB\xB0\na\0b\rc\r\n", 10) + tail);
  TMemo& memo = *form_->memNote;
  memo.Handle();
  memo.LoadFromFile(L"in.txt");
  // Lines() counts the lines of the file, 3 + 700, while LineCount() counts rows after wrapping,
  // where the long lines take at least two each.
  EXPECT_EQ(memo.Lines().size(), 703u);
  EXPECT_GT(memo.LineCount(), 1400);
  memo.SaveToFile(L"out.txt");
  // Saving writes each break as CRLF and the NUL as a space.
  EXPECT_TRUE(ReadFileBytes(L"out.txt") == "\xCB\xB0\r\na b\r\nc\r\n" + tail);

  EXPECT_THROW(memo.LoadFromFile(L"missing.txt"), EFOpenError);
  EXPECT_THROW(memo.SaveToFile(L"missing\\out.txt"), EFCreateError);
  memo.Clear();
  EXPECT_EQ(memo.LineCount(), 0);
}

TEST_F(StandardControls, ARichEditTellsRtfFromPlainText) {
  TRichEdit& rich = *form_->rchInfo;
  rich.LoadFromMemory(R"({\rtf1\ansi plain \b bold\b0\par \u31246?})");
  rich.SetBorderStyle(bsSingle);
  EXPECT_THAT(rich.Lines(), ElementsAre(L"plain bold", L"税"));
  // Positions count a line break as one character: "plain bold" fills 0 to 9, the break is 10, the
  // match 11. Text() spells the same break as CRLF, so its offsets differ.
  EXPECT_EQ(rich.FindText(L"税"), 11);
  EXPECT_EQ(rich.FindText(L"absent"), -1);

  rich.LoadFromMemory("\xCB\xB0\n{b}");
  EXPECT_EQ(rich.Text(), L"税\r\n{b}");
  EXPECT_EQ(rich.LineCount(), 2);
  // Only loading looks for RTF. SetText takes the same kind of markup literally.
  rich.SetText(L"{\\rtf1 text}");
  EXPECT_EQ(rich.Text(), L"{\\rtf1 text}");
  rich.SetLines(std::vector<std::wstring>(700, std::wstring(100, L'x')));
  EXPECT_EQ(rich.Lines().size(), 700u);
  rich.Clear();
  EXPECT_EQ(rich.Text(), L"");
}

TEST_F(StandardControls, ACheckBoxClicksForEveryNewState) {
  TCheckBox& box = *form_->chkAgree;
  std::vector<TCheckBoxState> states;
  box.OnClick = [&](TObject*) { states.push_back(box.State()); };
  box.SetChecked(true);
  // Setting the state it already has must not click again. The list ends with four entries: one
  // from here and three from Toggle.
  box.SetChecked(true);
  EXPECT_EQ(SendMessageW(box.Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  box.AllowGrayed = true;
  for (int i = 0; i < 3; ++i) box.Toggle();
  EXPECT_THAT(states, ElementsAre(cbChecked, cbUnchecked, cbGrayed, cbChecked));
}

TEST_F(StandardControls, AComboBoxHasTheHeightAndTheTextItWasGiven) {
  TComboBox& box = *form_->cbxKind;
  box.SetItemIndex(1);
  EXPECT_EQ(TScreenArea(box).Size(), TSize(200, 30));
  EXPECT_EQ(box.Height(), 30);
  EXPECT_EQ(box.Text(), L"所得税");
  // Items 1 and 2 have the same text, so index 2 survives only if the selection is kept by
  // position and not looked up by text.
  box.SetItems({L"a", L"所得税", L"所得税"});
  box.SetItemIndex(2);
  EXPECT_EQ(box.ItemIndex(), 2);
  box.SetText(L"其他");
  EXPECT_EQ(box.ItemIndex(), -1);
  box.SetHeight(40);
  box.SetWidth(150);
  EXPECT_EQ(TScreenArea(box).Size(), TSize(150, 40));
}

}  // namespace
}  // namespace keelhall
