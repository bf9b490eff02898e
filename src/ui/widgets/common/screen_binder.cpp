/*
 * Run calls the operation, then refreshes. Fill and the caption pass run under the guard;
 * AfterFill and the refreshed callback run after the guard is released, so they may start
 * operations through Run.
 */
#include "ui/widgets/common/screen_binder.h"

#include <QWidget>

#include "ui/screen/screen_captions.h"

namespace vs {

ScreenBinder::ScreenBinder(QWidget& window, const ScreenCaptions& captions, QObject* parent)
    : QObject(parent), window_(window), captions_(captions), binding_(window) {}

void ScreenBinder::Run(const std::function<void()>& operation) {
  if (refreshing_) return;
  operation();
  Refresh();
}

void ScreenBinder::Refresh() {
  {
    const Guard guard(refreshing_);
    Fill();
    binding_.Apply(captions_);
  }
  AfterFill();
  if (refreshed_) refreshed_();
}

void ScreenBinder::ApplyLanguage() {
  ApplyLanguageFont(window_, captions_.Phrases().FontName());
  binding_.Apply(captions_);
}

}  // namespace vs
