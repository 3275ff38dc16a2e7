// TemplateMeasure: how large a template's picture is before any copy of it is placed — for a
// spawner that must know an object's size to place it, while the size lives with the template.
#pragma once

#include "platform/Math.h"
#include "platform/Scene.h"

namespace ruvo {

class Engine;
class Transform;

/// The size of the SpriteRenderer on `from`'s root × the root's local scale, both sides
/// positive (a mirroring scale counts as its size); {0, 0} when the root has no sprite, NaN
/// where the size or scale is. Read from a clone built under `parent` in a holder that stays
/// inactive, so none of the clone's hooks run and no collider of it enters the world; the
/// holder is destroyed at once.
Vec2 MeasureTemplateSprite(Engine& engine, const Template& from, Transform& parent);

}  // namespace ruvo
