// The vehicles' skills: each vehicle template gets a part "机型" carrying its
// vehicle kind (the skill and its passive trait), with the effects and the
// launchers the skill uses.
#pragma once
#include <string_view>

namespace eng {
class Builder;
class Object;
}  // namespace eng

namespace content {

/// Adds the part "机型" of the named vehicle under root (nothing for an unknown name).
void 机型技能(eng::Builder& b, eng::Object& root, std::string_view 机型名);

}  // namespace content
