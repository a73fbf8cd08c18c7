/*
 * Reads form definitions and checks the components, properties and error messages that result.
 * Making a form loads the definition of its class, and ReadFormDefinition then applies further
 * text to the finished form, adding components or changing existing ones. The small classes
 * declared first describe their properties in class tables, which let the reader find fields by
 * name and create component types it meets there.
 */
#include "gui/FormReader.h"

#include <gmock/gmock.h>

#include "SampleForm.h"
#include "gui/Menus.h"
#include "host/driver/Driver.h"

namespace keelhall {
namespace {

using testing::ElementsAre;

// A class that the reader can know only from the form's fields.
class TGauge : public TComponent {
  KEELHALL_CLASS()

 public:
  double Scale = 0;
  wchar_t Unit = 0;
  uint8_t Level = 0;
  std::wstring old_style;
  // Lets a test look at the form at the moment Loaded runs.
  std::function<void()> on_loaded;

 private:
  void ReadOldStyle(const std::wstring& value) { old_style = value; }
  void Loaded() override {
    if (on_loaded) on_loaded();
  }
};

const TClassInfo& TGauge::Class() {
  // Built on first use and then shared. An obsolete property with a method still hands over its
  // value, as Style does through ReadOldStyle; one without a method, such as Sides, is accepted
  // and dropped.
  static const TClassInfo info =
      Describe<TGauge, TComponent>(L"TGauge", {
                                                  Property(L"Scale", &TGauge::Scale),
                                                  Property(L"Unit", &TGauge::Unit),
                                                  Property(L"Level", &TGauge::Level),
                                                  Obsolete(L"Style", &TGauge::ReadOldStyle),
                                                  Obsolete(L"Sides"),
                                              });
  return info;
}

class TfrmGauges : public TfrmSampleBase {
  KEELHALL_CLASS()

 public:
  TGauge* gauge = nullptr;
};

const TClassInfo& TfrmGauges::Class() {
  static const TClassInfo info = Describe<TfrmGauges, TfrmSampleBase>(
      L"TfrmGauges", {Property(L"gauge", &TfrmGauges::gauge).MayStayEmpty()});
  return info;
}

// A field that no definition fills, as after a component has been renamed in the definition alone.
class TfrmDial : public TfrmSampleBase {
  KEELHALL_CLASS()

 public:
  TGauge* dial = nullptr;
};

const TClassInfo& TfrmDial::Class() {
  static const TClassInfo info =
      Describe<TfrmDial, TfrmSampleBase>(L"TfrmDial", {Property(L"dial", &TfrmDial::dial)});
  return info;
}

TEST(FormReader, BuildsAndLaysOutAnInheritedForm) {
  const auto form = Make<TfrmSample>();
  EXPECT_EQ(form->Name(), L"frmSample");
  EXPECT_EQ(form->Caption(), L"base");
  EXPECT_EQ(form->title_at_creation, L"申报 \"A\"");
  EXPECT_EQ(form->lblTitle->Font().Style(), TFontStyles{fsBold});
  EXPECT_EQ(form->lblTitle->Font().Height(), -14);
  // The label takes its width from its text, so the expected value is measured with the label's
  // own font instead of being written as a number that depends on the installed fonts.
  EXPECT_EQ(form->lblTitle->Width(), form->lblTitle->Font().TextExtent(L"申报 \"A\"").cx);
  EXPECT_EQ(form->edtName->Font().Charset(), GB2312_CHARSET);
  EXPECT_EQ(form->edtName->Height(), form->Font().Metrics().tmHeight + 8);

  EXPECT_EQ(form->imgClose->Parent()->BoundsRect(), TRect(0, 0, 420, 44));
  EXPECT_EQ(form->imgClose->BoundsRect(), Bounds(392, 12, 17, 17));
  // The note is 200 wide and ends at 206, exactly where the info box begins.
  EXPECT_EQ(form->memNote->BoundsRect(), TRect(6, 6, 206, 154));
  EXPECT_EQ(form->rchInfo->BoundsRect(), TRect(206, 6, 414, 154));
  EXPECT_THAT(form->memNote->Lines(), ElementsAre(L"one", L"two"));

  EXPECT_EQ(Find<TLabel>(*form, L"lblName").FocusControl(), form->edtName);
  EXPECT_THAT(form->PopupMenu()->Items(), ElementsAre(&Find<TMenuItem>(*form, L"itemClose")));
}

TEST(FormReader, ManyFormsLeaveNoHandleBehind) {
  const auto show_one = [] {
    const auto form = Make<TfrmSample>();
    form->Show();
    // Paints the form and its children at once, without waiting for messages, so that handles
    // created during painting are counted too.
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  };
  // The first form may create things that are kept for the whole process. Counting after it means
  // that only growth per form shows up.
  show_one();
  const long handles = LiveHandleCount();
  for (int i = 0; i < 20; ++i) show_one();
  EXPECT_EQ(LiveHandleCount(), handles);
}

TEST(FormReader, OneOwnerCanHaveTheSameFormTwice) {
  const auto owner = Make<TComponent>();
  EXPECT_EQ(owner->Add<TfrmSample>().Name(), L"frmSample");
  // Names must be unique within an owner, so the second form receives a suffix.
  EXPECT_EQ(owner->Add<TfrmSample>().Name(), L"frmSample_1");
}

TEST(FormReader, ReadsTheFormsOwnClassesAndObsoleteProperties) {
  const auto form = Make<TfrmGauges>();
  // A name with a class creates a component, and a name alone changes an existing one. Property
  // names ignore case, as scale shows, and $FF is 255, the largest value that Level can hold.
  ReadFormDefinition(*form, R"(f {
    gauge: TGauge { scale = -2.5  Unit = "元"  Style = fsFlat  Sides = [sdLeft, sdTop] }
    other: TGauge { Level = $FF }
    imgClose { OnClick = nil }
  })");
  EXPECT_EQ(form->gauge->Scale, -2.5);
  EXPECT_EQ(form->gauge->Unit, L'元');
  EXPECT_EQ(form->gauge->old_style, L"fsFlat");
  // The form has no field called other, so the component is reachable only by its name.
  EXPECT_EQ(Find<TGauge>(*form, L"other").Level, 255);
  EXPECT_FALSE(form->imgClose->OnClick);

  std::vector<int> tags_when_loaded;
  form->gauge->on_loaded = [&] { tags_when_loaded.push_back(form->lblTitle->Tag); };
  // The gauge appears twice and before the label, yet Loaded must run once and after the whole
  // text: the single entry 7 is the Tag set last.
  ReadFormDefinition(*form, "f { gauge {} gauge {} lblTitle { Tag = 7 } }");
  EXPECT_THAT(tags_when_loaded, ElementsAre(7));
}

TEST(FormReader, AComponentFieldLeftEmptyFailsTheLoadingUnlessItMayStayEmpty) {
  // The check comes after reading, when no single line is to blame, so the message gives the form
  // and the field but no line number.
  EXPECT_THAT([] { Make<TfrmDial>(); },
              testing::ThrowsMessage<EReadError>(
                  "Form TfrmDial, dial: the definition has no component of this name"));
  const auto form = Make<TfrmGauges>();
  EXPECT_FALSE(form->gauge);
  ReadFormDefinition(*form, "f { dial: TGauge {} }");
  // The new component is a TGauge too, but fields are matched by name, so dial does not fill
  // gauge.
  EXPECT_FALSE(form->gauge);
}

TEST(FormReader, AnErrorNamesTheFormTheLineAndTheProperty) {
  // Pairs a faulty line with the end of its message, which starts with the property as written.
  // Some values have the right form but do not fit: 256 is one more than Level's byte can hold,
  // and CloseClick exists but does not suit OnKeyDown.
  const std::pair<const char*, const wchar_t*> cases[] = {
      {"Colour = 1", L"Colour: TfrmGauges has no property Colour"},
      {"Font.Style = [fsFat]", L"Font.Style: invalid value fsFat"},
      {"Align = clRed", L"Align: invalid value clRed"},
      {"Left = 99999999999", L"Left: invalid value 99999999999"},
      {"gauge: TGauge { Level = 256 }", L"Level: invalid value 256"},
      {"Caption = 5", L"Caption: the value is of the wrong kind"},
      {"Caption.Size = 5", L"Caption.Size: Caption is no object"},
      {"OnShow = OnHide", L"OnShow: the form has no handler OnHide"},
      {"OnKeyDown = CloseClick", L"OnKeyDown: Invalid value for property OnKeyDown"},
      {"PopupMenu = nowhere", L"PopupMenu: the form has no component nowhere"},
      {"PopupMenu = lblTitle", L"PopupMenu: Invalid value for property PopupMenu"},
      {"imgClose { Picture.Data = @Missing }", L"Picture.Data: Resource Missing not found"},
      {"x: TDial {}", L"x: unknown class TDial"},
      {"gauge: TLabel {}", L"gauge: Invalid value for property gauge"},
      {"lblTitle: TLabel {}", L"lblTitle: A component named lblTitle already exists"},
      {"lblTitle { x: TLabel {} }", L"x: lblTitle cannot hold controls"},
      {"Caption = \"open", L"Caption: the text has no closing quote"},
      {"Caption =", L"Caption: a value expected"},
      {"Font.Style = [fsBold fsItalic]", L"Font.Style: \"]\" expected"},
  };
  for (const auto& [line, problem] : cases) {
    try {
      ReadFormDefinition(*Make<TfrmGauges>(), std::string("f {\r\n  # note\r\n  ") + line + "\r\n}");
      // Reached only if the faulty line was accepted without an exception.
      ADD_FAILURE() << line;
    } catch (const EReadError& error) {
      EXPECT_EQ(error.Message(), std::wstring(L"Form TfrmGauges, line 3, ") + problem);
    }
  }
}

}  // namespace
}  // namespace keelhall
