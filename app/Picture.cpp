#include "app/Picture.h"

#include "backends/sdl/Png.h"
#include "backends/sdl/SdlCanvas.h"

namespace ruvo::app {

bool CanDraw() { return true; }

bool WritePicture(const DrawList& list, const std::string& path, const Log& log, std::string& error) {
    if (list.width <= 0 || list.height <= 0) {
        error = "no frame was drawn";
        return false;
    }
    const std::unique_ptr<SdlCanvas> canvas = SdlCanvas::CreateOffscreen(list.width, list.height, log, {}, error);
    if (!canvas) return false;
    canvas->Draw(list);
    return WritePng(path, canvas->ReadPixels(), error);
}

}  // namespace ruvo::app
