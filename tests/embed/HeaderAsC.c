/* Compiled by the C compiler (C99): embed/ruvo.h must stay valid C, and the layout a C host
 * sees must be the one the library was built with. The C++ test compares these figures with
 * its own and runs the short session below. */
#include "embed/ruvo.h"

#include <stddef.h>
#include <string.h>

#include "tests/embed/HeaderAsC.h"

size_t ruvo_c_layout(size_t* figures, size_t capacity) {
    const size_t all[] = {
#include "tests/embed/HeaderLayout.inc"
    };
    const size_t count = sizeof all / sizeof all[0];
    size_t i;
    for (i = 0; i < count && i < capacity; ++i) figures[i] = all[i];
    return count;
}

static void count_message(void* user, const char* message, size_t length) {
    if (length == strlen(message)) ++*(int*)user;
}

int ruvo_c_session(void) {
    ruvo_options options;
    ruvo_module* module = NULL;
    const ruvo_draw_list* list = NULL;
    const char* error = NULL;
    int messages = 0;

    if (ruvo_options_init(&options) != RUVO_OK) return 1;
    options.seed = 1;
    if (ruvo_create(&options, &module) != RUVO_OK) return 2;
    if (ruvo_set_bridge(module, count_message, &messages) != RUVO_OK) return 3;
    if (ruvo_frame(module, 1.0 / 60) != RUVO_OK) return 4;
    if (ruvo_call(module, "ScenesManager", "LoadGame", "NOT_A_GAME") != RUVO_CALL_FAILED) return 5;
    if (ruvo_last_error(module, &error, NULL) != RUVO_OK || strcmp(error, "Failed to get a valid sceneName") != 0)
        return 6;
    if (ruvo_get_draw_list(module, &list) != RUVO_OK || list->width != 1920) return 7;
    if (ruvo_destroy(module) != RUVO_OK) return 8;
    /* C may hold any value of the enum's integer type in a ruvo_status, beyond the ones listed */
    if (strcmp(ruvo_status_text((ruvo_status)0x800001BFu), "unknown status") != 0) return 10;
    return messages == 1 ? 0 : 9;
}
