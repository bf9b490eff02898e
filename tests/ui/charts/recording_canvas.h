// A canvas that records every primitive with the colour, font size and pen
// width in force, for tests of the paint routines. Alone it measures texts
// with a fixed metric; wrapped around another canvas it forwards everything
// and measures with that canvas.
#pragma once

#include <functional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "ui/charts/chart_canvas.h"

namespace vs::test {

struct DrawOp {
  enum Kind { Clear, Scale, Line, Box, Dot, Text } kind = Clear;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Scale: left, top, right, bottom; Dot: x, y, pixels in x2
  std::string text;
  ChartColour colour;  // the current colour; the fill of a Box
  double fontSize = 0;
  int penWidth = 0;
  double width = 0, height = 0;  // Text: its size as the canvas measured it when drawn

  static DrawOp Make(Kind kind, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0) {
    DrawOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
  }
};

class RecordingCanvas : public ChartCanvas {
 public:
  RecordingCanvas() = default;
  explicit RecordingCanvas(ChartCanvas& target) : target_(&target) {}

  // The fixed metric: per code point 1.25 x the font size wide, 2.5 x the
  // font size high, in user units. A test may set its own width.
  std::function<double(std::string_view, double fontSize)> width = [](std::string_view t, double size) {
    return 1.25 * size * static_cast<double>(CodePoints(t));
  };

  // The fixed metric's height; a test may set its own.
  std::function<double(double fontSize)> height = [](double size) { return 2.5 * size; };

  static std::size_t CodePoints(std::string_view t) {
    std::size_t n = 0;
    for (char c : t)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
  }

  std::vector<DrawOp> ops;

  // The texts drawn, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const DrawOp& op : ops)
      if (op.kind == DrawOp::Text) out.push_back(op.text);
    return out;
  }
  // The first text op with exactly this text; nullptr when none.
  const DrawOp* FindText(std::string_view text) const {
    for (const DrawOp& op : ops)
      if (op.kind == DrawOp::Text && op.text == text) return &op;
    return nullptr;
  }
  // The same, among the texts drawn in `colour`.
  const DrawOp* FindText(std::string_view text, ChartColour colour) const {
    for (const DrawOp& op : ops)
      if (op.kind == DrawOp::Text && op.text == text && op.colour == colour) return &op;
    return nullptr;
  }

  void Clear() override {
    Record(DrawOp::Make(DrawOp::Clear));
    if (target_) target_->Clear();
  }
  void SetScale(double left, double top, double right, double bottom) override {
    Record(DrawOp::Make(DrawOp::Scale, left, top, right, bottom));
    if (target_) target_->SetScale(left, top, right, bottom);
  }
  void SetColour(ChartColour colour) override {
    colour_ = colour;
    if (target_) target_->SetColour(colour);
  }
  void SetFontSize(double points) override {
    fontSize_ = points;
    if (target_) target_->SetFontSize(points);
  }
  void SetPenWidth(int pixels) override {
    penWidth_ = pixels;
    if (target_) target_->SetPenWidth(pixels);
  }
  void Line(double x1, double y1, double x2, double y2) override {
    Record(DrawOp::Make(DrawOp::Line, x1, y1, x2, y2));
    if (target_) target_->Line(x1, y1, x2, y2);
  }
  void FillBox(double x1, double y1, double x2, double y2, ChartColour fill) override {
    Record(DrawOp::Make(DrawOp::Box, x1, y1, x2, y2));
    ops.back().colour = fill;
    if (target_) target_->FillBox(x1, y1, x2, y2, fill);
  }
  void FilledCircle(double x, double y, double pixels) override {
    Record(DrawOp::Make(DrawOp::Dot, x, y, pixels));
    if (target_) target_->FilledCircle(x, y, pixels);
  }
  void Text(double x, double y, std::string_view text) override {
    DrawOp op = DrawOp::Make(DrawOp::Text, x, y);
    op.text = std::string(text);
    op.width = TextWidth(text);
    op.height = TextHeight(text);
    Record(op);
    if (target_) target_->Text(x, y, text);
  }
  double TextWidth(std::string_view text) const override {
    return target_ ? target_->TextWidth(text) : width(text, fontSize_);
  }
  double TextHeight(std::string_view text) const override {
    return target_ ? target_->TextHeight(text) : height(fontSize_);
  }

 private:
  void Record(DrawOp op) {
    op.colour = colour_;
    op.fontSize = fontSize_;
    op.penWidth = penWidth_;
    ops.push_back(std::move(op));
  }

  ChartCanvas* target_ = nullptr;
  // Nothing set yet: a routine that forgets to set them draws with size 0.
  ChartColour colour_;
  double fontSize_ = 0;
  int penWidth_ = 0;
};

}  // namespace vs::test
