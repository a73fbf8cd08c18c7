/*
 * Registers the check box's class and, on construction, gives it the shared default font and loads
 * its two glyph strips from PNG resources.
 */
#include "controls/NVACheckBox.h"

#include "controls/NVAPublic.h"
#include "controls/NVAResource.h"
#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TNVACheckBox::Class() {
  static const TClassInfo info = Describe<TNVACheckBox, TGlyphCheckBox>(L"TNVACheckBox");
  return info;
}

TNVACheckBox::TNVACheckBox() {
  SetDefaultFont(Font());
  LoadPictureFromResource(Glyph(), L"MulSelect1", L"PNG");
  LoadPictureFromResource(CheckedGlyph(), L"MulSelect2", L"PNG");
}

}  // namespace keelhall
