// Pictures of a play: a frame's draw list painted offscreen (no display needed) and written as
// a PNG file, for `ruvo snapshot` and `ruvo play --snapshot`.
#pragma once

#include <string>

#include "platform/Log.h"
#include "platform/render/DrawList.h"

namespace ruvo::app {

/// Whether this ruvo draws pictures and windows: it was built with the SDL backend.
bool CanDraw();

/// Paints `list` at its size and writes it to `path` as a PNG; false, with the reason in
/// `error` ("cannot write 'path': why"), when it cannot (an unwritable place, a list without a
/// screen). Painting troubles short of that (no font for the texts) go to `log`.
bool WritePicture(const DrawList& list, const std::string& path, const Log& log, std::string& error);

}  // namespace ruvo::app
