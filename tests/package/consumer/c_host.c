/* A host of the C interface: the header's version is the library's, and a module lives. */
#include <ruvo/ruvo.h>

#include <stdio.h>

int main(void) {
    const uint32_t built = ((uint32_t)RUVO_VERSION_MAJOR << 16) | ((uint32_t)RUVO_VERSION_MINOR << 8) |
                           (uint32_t)RUVO_VERSION_PATCH;
    ruvo_module* module = NULL;
    if (ruvo_version() != built || ruvo_create(NULL, &module) != RUVO_OK) return 1;
    ruvo_destroy(module);
    printf("%s\n", ruvo_version_text());
    return 0;
}
