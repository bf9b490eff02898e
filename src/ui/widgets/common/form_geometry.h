// Where the windows go and how big they are: the forms' sizes are given in
// twips (1/1440 inch), converted to pixels of a widget's screen and back (to
// whole numbers, halves to even); windows open centred on the screen.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdint>

#include "core/numbers.h"

namespace vs {

inline int TwipsToPixels(const QWidget& widget, double twips) {
  return ToInt32Saturated(twips * widget.logicalDpiX() / 1440.0);
}

inline std::int32_t PixelsToTwips(const QWidget& widget, int pixels) {
  return ToInt32Saturated(pixels * 1440.0 / widget.logicalDpiX());
}

// Moves a window to the middle of the primary screen's available area.
inline void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace vs
