// Sliders, dropdowns and input fields driven by the pointer and the keyboard.
#include <string>
#include <vector>

#include "ui_fixture.h"

using namespace uitest;

TEST_F(Ui, SliderFollowsTheDragAndReportsChanges) {
  full_hd();
  Object& cv = canvas();
  Object& so = rect(cv, "音乐", {400, 40});  // (760, 520) to (1160, 560)
  Object& fill = rect(so, "Fill", {0, 0});
  auto* fr = fill.get<UiRect>();
  fr->set_anchors({0, 0}, {0, 1});
  auto* s = so.add<UiSlider>();
  s->max_value = 10;
  s->fill_rect = Ref<UiRect>(fr);
  std::vector<float> changes;
  s->on_changed.add(&changes, [&changes](float v) { changes.push_back(v); });

  press_at({860, 540});
  move_to({1060, 700});  // dragging works away from the bar too
  move_to({1060, 700});  // no movement, no change
  move_to({1500, 540});
  release_at({1500, 540});
  move_to({800, 540});  // released: moving no longer drags
  EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10}));
  EXPECT_FLOAT_EQ(s->value(), 10);
  EXPECT_FLOAT_EQ(fr->anchor_max.x, 1);

  changes.clear();
  s->set_value(3, false);
  s->set_value(3);
  s->set_value(-5);
  EXPECT_EQ(changes, (std::vector<float>{0}));
  EXPECT_FLOAT_EQ(s->normalized_value(), 0);
  app.run_frames(1);
  expect_rect(fr->screen_rect(), {760, 520, 0, 40}, "empty fill");
  s->set_value(5, false);
  app.run_frames(1);
  expect_rect(fr->screen_rect(), {760, 520, 200, 40}, "half fill");
}

TEST_F(Ui, DropdownOpensSelectsAndClosesOnAClickOutside) {
  full_hd();
  Object& cv = canvas();
  int behind = 0;
  button(cv, "后面", {200, 100}, {-800, 0}, behind);  // (60, 490) to (260, 590)
  Object& dd = rect(cv, "伤害显示开关", {300, 60});     // (810, 510) to (1110, 570)
  Object& caption = rect(dd, "Label", {300, 60});
  auto* label = caption.add<UiText>();
  auto* d = dd.add<UiDropdown>();
  d->caption_text = Ref<UiText>(label);
  d->add_options({"无", "整合", "实时"});
  std::vector<int> changes;
  d->on_changed.add(&changes, [&changes](int v) { changes.push_back(v); });
  EXPECT_EQ(label->text, "无");

  click_at({960, 540});
  ASSERT_TRUE(d->is_open());
  expect_rect(d->item_rect(2), {810, 330, 300, 60}, "third option below the box");
  click_at({960, 360});
  EXPECT_FALSE(d->is_open());
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(label->text, "实时");
  EXPECT_EQ(changes, std::vector<int>{2});

  // Open, then press beside it: closed, nothing chosen, and the press does not
  // reach the button behind.
  click_at({960, 540});
  ASSERT_TRUE(d->is_open());
  click_at({160, 540});
  EXPECT_FALSE(d->is_open());
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(d->value(), 2);

  // Choosing the option already chosen changes nothing; code can set it quietly.
  click_at({960, 540});
  click_at({960, 360});
  d->set_value(1, false);
  EXPECT_EQ(changes, std::vector<int>{2});
  EXPECT_EQ(label->text, "整合");
  click_at({160, 540});
  EXPECT_EQ(behind, 1);
}

TEST_F(Ui, InputFieldTakesImeTextBackspaceAndSubmit) {
  full_hd();
  Object& cv = canvas();
  Object& fo = rect(cv, "输入框", {400, 60});  // (760, 510) to (1160, 570)
  fo.add<UiImage>();
  auto* f = fo.add<UiInputField>();
  f->char_limit = 6;
  std::vector<std::string> changed, submitted;
  f->on_changed.add(&changed, [&changed](const std::string& s) { changed.push_back(s); });
  f->on_submit.add(&submitted, [&submitted](const std::string& s) { submitted.push_back(s); });

  app.type_text("不算");  // typed before it has focus
  app.run_frames(1);
  click_at({960, 540});
  ASSERT_TRUE(f->focused());
  EXPECT_TRUE(app.platform().text_input_active());

  app.type_text("中文");  // one IME commit
  app.run_frames(1);
  app.type_text("ab\n");
  app.run_frames(1);
  EXPECT_EQ(f->text(), "中文ab");
  app.tap(Key::Backspace);
  app.run_frames(1);
  EXPECT_EQ(f->text(), "中文a");
  app.tap(Key::Backspace);
  app.run_frames(1);
  app.tap(Key::Backspace);
  app.run_frames(1);
  EXPECT_EQ(f->text(), "中");
  app.type_text("一二三四五六");  // cut at six code points
  app.run_frames(1);
  EXPECT_EQ(f->text(), "中一二三四五");
  EXPECT_EQ(changed, (std::vector<std::string>{"中文", "中文ab", "中文a", "中文", "中", "中一二三四五"}));

  app.tap(Key::Return);
  app.run_frames(1);
  EXPECT_EQ(submitted, std::vector<std::string>{"中一二三四五"});
  EXPECT_FALSE(f->focused());
  EXPECT_FALSE(app.platform().text_input_active());

  // Focus again, then a press elsewhere ends editing; clear() empties it.
  click_at({960, 540});
  EXPECT_TRUE(f->focused());
  click_at({100, 100});
  EXPECT_FALSE(f->focused());
  EXPECT_FALSE(app.platform().text_input_active());
  app.type_text("x");
  app.run_frames(1);
  f->clear();
  EXPECT_EQ(f->text(), "");
}
