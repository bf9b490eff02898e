// The drawing vocabulary of the chart pictures: a user coordinate system with
// y growing upwards, lines, filled boxes and dots, and texts placed by their
// upper-left corner and measured in user units. The paint routines draw
// through it; the Qt canvas paints a window, an image or an SVG, and tests
// record what was drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/screen/phrase_lookup.h"

namespace vs {

struct ChartColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const ChartColour&, const ChartColour&) = default;
};

inline constexpr ChartColour kBlack{0, 0, 0};
inline constexpr ChartColour kWhite{255, 255, 255};
inline constexpr ChartColour kLightGrey{192, 192, 192};  // the grid lines of every chart

// The phrase's text in the language in force; every phrase a chart draws
// goes through it.
inline std::string TranslatedPhrase(const PhraseLookup& translate, std::string_view key) { return translate(key); }

class ChartCanvas {
 public:
  virtual ~ChartCanvas() = default;

  // Wipes the picture to its background colour.
  virtual void Clear() = 0;
  // Maps the picture's upper-left corner to (left, top) and its lower-right
  // corner to (right, bottom); with top > bottom y grows upwards. Each axis
  // scales on its own, so the picture may stretch.
  virtual void SetScale(double left, double top, double right, double bottom) = 0;

  // The colour of the lines, dots and texts drawn from now on.
  virtual void SetColour(ChartColour colour) = 0;
  virtual void SetFontSize(double points) = 0;
  virtual void SetPenWidth(int pixels) = 0;

  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  // The rectangle between two opposite corners, filled with `fill` and no frame.
  virtual void FillBox(double x1, double y1, double x2, double y2, ChartColour fill) = 0;
  // A round dot `pixels` wide centred on (x, y), in the current colour.
  virtual void FilledCircle(double x, double y, double pixels) = 0;
  // A text with its upper-left corner at (x, y), in the current colour and font.
  virtual void Text(double x, double y, std::string_view text) = 0;

  // The size of `text` in the current font, in user units (both positive).
  virtual double TextWidth(std::string_view text) const = 0;
  virtual double TextHeight(std::string_view text) const = 0;
};

// The mapping between user units and the pixels of a picture `width` x
// `height` pixels big, for the canvases and for a window that turns mouse
// positions into user units.
struct CanvasTransform {
  double left = 0;
  double top = 0;
  double right = 1;
  double bottom = 1;
  double width = 1;   // pixels
  double height = 1;  // pixels

  double DeviceX(double x) const { return (x - left) * width / (right - left); }
  double DeviceY(double y) const { return (y - top) * height / (bottom - top); }
  double UserX(double px) const { return left + px * (right - left) / width; }
  double UserY(double py) const { return top + py * (bottom - top) / height; }
  // User units per pixel along each axis, as magnitudes.
  double UnitsPerPixelX() const { return (right > left ? right - left : left - right) / width; }
  double UnitsPerPixelY() const { return (top > bottom ? top - bottom : bottom - top) / height; }
};

}  // namespace vs
