// The one binder every window is built on: each event of a control becomes
// one model operation, run with a re-entry guard, and after it every control
// is filled again from the model under a scoped guard, so filling never
// fires an event back into the model. The captions of the window's caption
// table are applied with every refresh (unit captions follow the units).
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "ui/widgets/common/window_language.h"

class QWidget;

namespace vs {

class ScreenCaptions;

class ScreenBinder : public QObject {
  Q_OBJECT
 public:
  // `captions` is the model's and outlives the binder.
  ScreenBinder(QWidget& window, const ScreenCaptions& captions, QObject* parent = nullptr);

  // Runs a model operation, then refreshes. Nothing runs while a refresh is
  // under way: filling can move the focus, and the events that follow are
  // the program's own.
  void Run(const std::function<void()>& operation);
  // Fills every control from the model.
  void Refresh();
  bool Refreshing() const { return refreshing_; }

  // The window's load: the language font on the controls that take it and
  // the captions in the language in force.
  void ApplyLanguage();

  // A window without a binder of its own fills through this.
  void OnFill(std::function<void()> fill) { fill_ = std::move(fill); }
  // Called after every refresh (menus that follow the model).
  void OnRefreshed(std::function<void()> callback) { refreshed_ = std::move(callback); }

  // Sets a flag for the scope of one fill: while it is set, the events a
  // program write fires are the program's own.
  class Guard {
   public:
    explicit Guard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Guard() { flag_ = old_; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    bool& flag_;
    bool old_;
  };

 protected:
  virtual void Fill() {
    if (fill_) fill_();
  }
  // After the guard is off (focus repairs that may run model operations).
  virtual void AfterFill() {}

  QWidget& Window() const { return window_; }
  const ScreenCaptions& Captions() const { return captions_; }

 private:
  QWidget& window_;
  const ScreenCaptions& captions_;
  CaptionBinding binding_;
  std::function<void()> fill_;
  std::function<void()> refreshed_;
  bool refreshing_ = false;
};

}  // namespace vs
