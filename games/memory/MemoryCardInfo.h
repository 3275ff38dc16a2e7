// MemoryCardInfo: one card face of the scene's face pool — the face's background colour and its
// picture. Two cards pair when their pictures have the same name, whatever their colours.
#pragma once

#include <string_view>

#include "platform/render/Art.h"
#include "platform/render/Color.h"

namespace ruvo {

struct MemoryCardInfo {
    /// The colour of the face background.
    Color bgColor;
    /// The face's picture, a scene constant with static storage; its name is the card's name.
    const Art* icon = nullptr;

    /// The picture's name; empty without a picture.
    std::string_view Name() const { return icon ? std::string_view(icon->name) : std::string_view(); }
};

}  // namespace ruvo
