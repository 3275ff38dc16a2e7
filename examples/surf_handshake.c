/* surf_handshake.c: a whole Surf match driven through the C interface, as a host app drives it.
 * It creates a module, attaches a bridge that prints every message it receives, waits for
 * "UnityLoaded" and acknowledges it, loads KANGAROO_SURFING, calls initGame and startGame with
 * a match of a few seconds, plays until "GameEnded_" arrives, and destroys the module.
 *
 * Build and run against an installed libruvo (cmake --install build/release --prefix PREFIX):
 *
 *     export PKG_CONFIG_PATH=PREFIX/lib/pkgconfig      (or wherever ruvo.pc was installed)
 *     cc -std=c99 surf_handshake.c $(pkg-config --cflags --libs ruvo) -o surf_handshake
 *     LD_LIBRARY_PATH=PREFIX/lib ./surf_handshake [seconds of the match, default 2]
 *
 * The exit status is 0 when the match ended, 1 otherwise.
 */
#include <ruvo/ruvo.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* What the bridge has heard so far. */
typedef struct host_state {
    int unity_loaded;
    int game_ended;
} host_state;

static int starts_with(const char* text, size_t length, const char* prefix) {
    const size_t n = strlen(prefix);
    return length >= n && memcmp(text, prefix, n) == 0;
}

/* Runs inside ruvo_frame and ruvo_call: print and note, never call back in here. */
static void on_message(void* user, const char* message, size_t length) {
    host_state* state = (host_state*)user;
    printf("<- %.*s\n", (int)length, message);
    if (starts_with(message, length, "UnityLoaded")) state->unity_loaded = 1;
    if (starts_with(message, length, "GameEnded_")) state->game_ended = 1;
}

static void on_log(void* user, int32_t level, const char* line, size_t length) {
    (void)user;
    if (level >= RUVO_LOG_WARNING) fprintf(stderr, "log: %.*s\n", (int)length, line);
}

/* Makes one call, printing it and any error it returns. */
static ruvo_status call(ruvo_module* module, const char* object, const char* method, const char* argument) {
    ruvo_status status;
    printf("-> %s.%s%s%s\n", object, method, argument ? " " : "", argument ? argument : "");
    status = ruvo_call(module, object, method, argument);
    if (status != RUVO_OK) {
        const char* error = "";
        ruvo_last_error(module, &error, NULL);
        printf("   (%s: %s)\n", ruvo_status_text(status), error);
    }
    return status;
}

int main(int argc, char** argv) {
    const double step = 1.0 / 60.0;
    const int seconds = argc > 1 ? atoi(argv[1]) : 2;
    char config[256];
    host_state state = {0, 0};
    ruvo_options options;
    ruvo_module* module = NULL;
    int frame;

    if (seconds < 1 || seconds > 600) {
        fprintf(stderr, "usage: %s [seconds of the match, 1 to 600]\n", argv[0]);
        return 2;
    }
    printf("libruvo %s\n", ruvo_version_text());

    ruvo_options_init(&options);
    options.log = on_log;
    options.flags = RUVO_OPTION_NO_DRAW_LIST; /* this host draws nothing */
    if (ruvo_create(&options, &module) != RUVO_OK) {
        fprintf(stderr, "cannot create the module\n");
        return 1;
    }
    ruvo_set_bridge(module, on_message, &state); /* before the first frame: it hears UnityLoaded */

    for (frame = 0; frame < 60 && !state.unity_loaded; ++frame) ruvo_frame(module, step);
    if (!state.unity_loaded) {
        fprintf(stderr, "no UnityLoaded\n");
        ruvo_destroy(module);
        return 1;
    }
    call(module, "IntroManager", "UnityLoadedAck", NULL);
    call(module, "ScenesManager", "LoadGame", "KANGAROO_SURFING");
    ruvo_frame(module, step); /* the game's scene is built at the end of this frame */
    call(module, "SurfManager", "initGame", NULL);

    snprintf(config, sizeof config,
             "{\"durationSec\":%d,\"trainingType\":\"PLAIN\",\"setConfigs\":[{\"target\":10,\"errorMargin\":0.1}],"
             "\"difficulty\":5,\"distributionLeft\":0.8,\"distributionRight\":0.8}",
             seconds);
    call(module, "SurfManager", "startGame", config);
    call(module, "SurfManager", "setPlatformForces", "{\"first\":40,\"second\":60,\"up\":0,\"down\":0}");

    for (frame = 0; frame < (seconds + 2) * 60 && !state.game_ended; ++frame) ruvo_frame(module, step);

    ruvo_destroy(module);
    printf("%s\n", state.game_ended ? "match ended" : "the match did not end");
    return state.game_ended ? 0 : 1;
}
