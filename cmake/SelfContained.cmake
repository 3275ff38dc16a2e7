# RUVO_SELF_CONTAINED: Box2D and fmt built into whatever links them — libruvo.so above all — so
# that a host ships the one library, which then needs only the C library, the C++ runtime and
# libm. fmt is used header-only (Debian's headers, FMT_HEADER_ONLY). Box2D is compiled here as
# a static library of position-independent code from the sources of the Box2D 2.4 release in
# RUVO_BOX2D_SOURCE_DIR (Debian ships only its shared library; `apt-get source box2d` gives the
# sources Debian builds it from).
#
# Sets ruvo_box2d and ruvo_fmt to the targets the layers link. Included before the project's
# warnings and sanitizer flags are set, which are not meant for another project's code.
include_guard(GLOBAL)

set(RUVO_BOX2D_SOURCE_DIR "" CACHE PATH "Box2D 2.4 sources (include/box2d, src/) to build into libruvo.so")
if(NOT EXISTS "${RUVO_BOX2D_SOURCE_DIR}/include/box2d/box2d.h")
    message(FATAL_ERROR
        "RUVO_SELF_CONTAINED needs Box2D's sources to build it into libruvo.so: Debian's libbox2d-dev "
        "has only the shared library. Set RUVO_BOX2D_SOURCE_DIR to a Box2D 2.4 source tree, for "
        "example the one `apt-get source box2d` unpacks (see docs/embedding.md).")
endif()

file(GLOB_RECURSE ruvo_box2d_sources CONFIGURE_DEPENDS "${RUVO_BOX2D_SOURCE_DIR}/src/*.cpp")
add_library(ruvo_box2d STATIC ${ruvo_box2d_sources})
target_include_directories(ruvo_box2d
    SYSTEM PUBLIC "${RUVO_BOX2D_SOURCE_DIR}/include"
    PRIVATE "${RUVO_BOX2D_SOURCE_DIR}/src")
set_target_properties(ruvo_box2d PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
# As for the project's own code: the physics must not depend on fused multiply-adds.
target_compile_options(ruvo_box2d PRIVATE -ffp-contract=off)

set(ruvo_box2d ruvo_box2d)
set(ruvo_fmt fmt::fmt-header-only)
