// Shorthands for building screen-space UI in scenes and templates: a canvas,
// rectangles, labels, images, buttons and sliders in reference pixels
// (1920 × 1080, scaled to the screen by the canvas).
#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ui_widgets.h"

namespace 界面 {

/// Anchors: where in the parent a child's position is measured from.
constexpr eng::Vec2 中心{0.5f, 0.5f}, 上{0.5f, 1}, 下{0.5f, 0}, 左{0, 0.5f}, 右{1, 0.5f}, 左上{0, 1}, 右上{1, 1},
    左下{0, 0}, 右下{1, 0};

/// The game's colours.
namespace 颜色 {
constexpr eng::Color 背景{0.07f, 0.08f, 0.10f, 1};
// Opaque: a panel hides what it covers.
constexpr eng::Color 面板{0.12f, 0.14f, 0.18f, 1};
constexpr eng::Color 按钮{0.20f, 0.42f, 0.78f, 1};
constexpr eng::Color 按钮_次要{0.28f, 0.30f, 0.36f, 1};
constexpr eng::Color 文字{0.96f, 0.96f, 0.98f, 1};
constexpr eng::Color 标题{1.0f, 0.84f, 0.35f, 1};
constexpr eng::Color 提示{0.70f, 0.74f, 0.80f, 1};
}  // namespace 颜色

eng::Object& 画布(const std::string& name, int sorting_order = 0, eng::Object* parent = nullptr);
/// A rectangle placed at `pos` from the anchor point of its parent, pivot at its centre.
eng::Object& 矩形(eng::Object& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size);
eng::UiImage& 图片(eng::Object& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                   eng::Color color);
eng::UiText& 文字(eng::Object& parent, const std::string& name, const std::string& text, eng::Vec2 anchor,
                  eng::Vec2 pos, eng::Vec2 size, int font_size, eng::Color color = 颜色::文字,
                  eng::TextAlign align = eng::TextAlign::Center);
/// A button with a centred label; the label is its child "Text".
eng::UiButton& 按钮(eng::Object& parent, const std::string& name, const std::string& text, eng::Vec2 anchor,
                    eng::Vec2 pos, eng::Vec2 size, std::function<void()> on_click, eng::Color color = 颜色::按钮,
                    int font_size = 36);
eng::UiSlider& 滑块(eng::Object& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                    float value, std::function<void(float)> on_changed);

}  // namespace 界面
