// The backend without a display, and the choice of the current backend.
#include "backend.h"

namespace zpm {
namespace {

// Fixed metrics so that sizes measured headless are the same everywhere:
// a 6x16 character cell and a 1024x768 screen.
class headless final : public backend {
 public:
  void font_metrics(LONG& cx, LONG& cy) override { cx = 6; cy = 16; }
  void text_extent(const std::string& text, LONG& cx, LONG& cy) override {
    cx = static_cast<LONG>(text.size()) * 6;
    cy = 16;
  }
  void screen_size(LONG& cx, LONG& cy) override { cx = 1024; cy = 768; }
  bool wait(double) override { return false; }
};

backend* current = nullptr;

}  // namespace

backend* headless_backend() {
  static headless h;
  return &h;
}

backend& current_backend() { return current ? *current : *headless_backend(); }
void set_backend(backend* b) { current = b; }

bool dirty_flag = false;
void mark_dirty() { dirty_flag = true; }

LONG du_to_px_x(LONG du) {
  LONG cx, cy;
  current_backend().font_metrics(cx, cy);
  return du * cx / 4;
}
LONG du_to_px_y(LONG du) {
  LONG cx, cy;
  current_backend().font_metrics(cx, cy);
  return du * cy / 8;
}

}  // namespace zpm
