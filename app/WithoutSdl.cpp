// Stand-ins for the pieces of ruvo that draw, in a build without the SDL backend (the fuzz
// build), and in the headless `ruvo`, which hands a command that draws over before it could
// reach them: they refuse, saying why.
#include <fmt/format.h>

#include "app/Picture.h"
#include "app/Window.h"

namespace ruvo::app {

namespace {

constexpr const char* kNoBackend = "this ruvo was built without SDL, so it draws nothing";

}  // namespace

bool CanDraw() { return false; }

bool WritePicture(const DrawList&, const std::string& path, const Log&, std::string& error) {
    error = fmt::format("cannot write '{}': {}", path, kNoBackend);
    return false;
}

std::unique_ptr<PlayDriver> OpenWindow(PlayHost&, std::string& error, Pacer) {
    error = kNoBackend;
    return nullptr;
}

}  // namespace ruvo::app
