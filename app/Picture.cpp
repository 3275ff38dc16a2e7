/*
 * Paints a draw list on an SDL canvas of the list's own size, then reads the pixels back and
 * encodes them, stopping at the first step that fails.
 */
#include "app/Picture.h"

#include <fmt/format.h>

#include <memory>

#include "backends/sdl/Png.h"
#include "backends/sdl/SdlCanvas.h"

namespace ruvo::app {

bool CanDraw() { return true; }

bool WritePicture(const DrawList& list, const std::string& path, const Log& log, std::string& error) {
    if (list.width <= 0 || list.height <= 0) {
        error = fmt::format("cannot write '{}': no frame was drawn", path);
        return false;
    }
    std::string why;
    // `why` holds the bare reason, so the path can be put in front.
    const std::unique_ptr<SdlCanvas> canvas = SdlCanvas::CreateOffscreen(list.width, list.height, log, {}, why);
    if (!canvas) {
        error = fmt::format("cannot write '{}': {}", path, why);
        return false;
    }
    canvas->Draw(list);
    return WritePng(path, canvas->ReadPixels(), error);  // its reason names the file
}

}  // namespace ruvo::app
