// Layout groups arrange the active children in child order; the game fills
// lists by cloning the first row and switching rows on and off.
#include <vector>

#include "ui_fixture.h"

using namespace uitest;

namespace {

struct LayoutCase {
  const char* name;
  LayoutKind kind;
  std::vector<ScreenRect> active_rows;  // rows 0, 2, 3, 4 (row 1 is switched off)
};

// A 400 x 400 list centred on a 1920 x 1080 screen: (760, 340) to (1160, 740).
// Rows are 100 x 50; padding left 10, top 20; spacing 5 across, 8 down.
const LayoutCase kLayoutCases[] = {
    {"vertical", LayoutKind::Vertical,
     {{770, 670, 100, 50}, {770, 612, 100, 50}, {770, 554, 100, 50}, {770, 496, 100, 50}}},
    {"horizontal", LayoutKind::Horizontal,
     {{770, 670, 100, 50}, {875, 670, 100, 50}, {980, 670, 100, 50}, {1085, 670, 100, 50}}},
    // 120 x 60 cells: three fit in the 390 px left after padding, the fourth wraps.
    {"grid", LayoutKind::Grid,
     {{770, 660, 120, 60}, {895, 660, 120, 60}, {1020, 660, 120, 60}, {770, 592, 120, 60}}},
};

}  // namespace

TEST_F(Ui, LayoutPlacesActiveChildrenInChildOrder) {
  full_hd();
  for (const LayoutCase& c : kLayoutCases) {
    Object& cv = canvas();
    Object& list = rect(cv, "列表", {400, 400});
    auto* lay = list.add<UiLayout>();
    lay->kind = c.kind;
    lay->padding.left = 10;
    lay->padding.top = 20;
    lay->spacing = {5, 8};
    lay->cell_size = {120, 60};
    Object& first = rect(list, "行", {100, 50}, {300, 300});
    std::vector<Object*> rows{&first};
    for (int i = 1; i < 5; ++i) rows.push_back(e.instantiate(first, &list));  // clone the first row
    rows[1]->set_active(false);
    app.run_frames(1);
    const Object* shown[] = {rows[0], rows[2], rows[3], rows[4]};
    for (size_t i = 0; i < 4; ++i)
      expect_rect(shown[i]->get<UiRect>()->screen_rect(), c.active_rows[i], std::string(c.name) + " row " + std::to_string(i));

    // Switching a row back on makes room for it in its place.
    rows[1]->set_active(true);
    app.run_frames(1);
    expect_rect(rows[1]->get<UiRect>()->screen_rect(), c.active_rows[1], std::string(c.name) + " row 1 back");
    e.destroy(&cv);
    app.run_frames(1);
  }
}

TEST_F(Ui, LayoutCanFitItsHeightToTheRows) {
  full_hd();
  Object& cv = canvas();
  Object& list = rect(cv, "列表", {400, 10}, {0, 0}, {0.5f, 1}, {0.5f, 1});  // hangs from the top
  auto* lay = list.add<UiLayout>();
  lay->padding = {0, 0, 20, 10};
  lay->spacing = {0, 8};
  lay->fit_content = true;
  for (int i = 0; i < 3; ++i) rect(list, "行", {100, 50});
  Object& off = rect(list, "关", {100, 50});
  off.set_active(false);
  app.run_frames(1);
  // 20 + 3 x 50 + 2 x 8 + 10
  EXPECT_FLOAT_EQ(list.get<UiRect>()->rect_size().y, 196);
  expect_rect(list.get<UiRect>()->screen_rect(), {760, 1080 - 196, 400, 196}, "list");
}
