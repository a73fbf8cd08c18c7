#include "gallery/Gallery.h"
#include "host/Demo.h"

namespace keelhall {

std::vector<TDemo> GalleryDemos() {
  return {
      {L"控件一览",
       [](TServices&) {
         MakeGallery()->ShowModal();
         return L"已关闭";
       },
       L"已关闭",
       [](const TTour& tour) {
         TForm& gallery = tour.User.WaitForForm(L"frmGallery");
         tour.User.Click(Find(gallery, L"edtWrong"));
         tour.Picture(gallery, L"gallery");
         gallery.Close();
       }},
  };
}

}  // namespace keelhall
