// TemplateMeasure: what a template's objects are like before any copy of it is placed — for a
// spawner that must know an object's size to place it, while the size lives with the template.
#pragma once

#include <functional>
#include <string_view>

#include "platform/Math.h"
#include "platform/Scene.h"

namespace ruvo {

class Engine;
class GameObject;
class Transform;

/// The name of the inactive holder a measuring copy is built in; none is left once MeasureTemplate
/// returns.
inline constexpr std::string_view kTemplateMeasureHolder{"template measure"};

/// Hands `read` the root of a clone of `from` built under `parent` in a holder that stays
/// inactive, so none of the clone's hooks run and no collider of it enters the world; the
/// holder is destroyed before this returns, also when the build or `read` throws (the throw
/// goes on to the caller).
void MeasureTemplate(Engine& engine, const Template& from, Transform& parent,
                     const std::function<void(const GameObject& root)>& read);

/// The size of the SpriteRenderer on `from`'s root × the root's local scale, both sides
/// positive (a mirroring scale counts as its size); {0, 0} when the root has no sprite, NaN
/// where the size or scale is. Read through MeasureTemplate.
Vec2 MeasureTemplateSprite(Engine& engine, const Template& from, Transform& parent);

}  // namespace ruvo
