/* ruvo.h: the C interface of the ruvo games module, for host apps that embed it through a C
 * ABI (libruvo.so). It compiles as C99 and as C++. Only the ruvo_* functions below are exported,
 * and JNI_OnLoad/JNI_OnUnload where the library has its Java bridge (for the Java VM).
 *
 * A module is one running instance of the games behind an opaque handle. The host creates it,
 * attaches a bridge that receives the module's outbound messages, runs one frame per display
 * frame, and makes inbound calls (an object, a method, an optional text argument) between
 * frames. docs/protocol.md lists the objects, calls and messages; docs/embedding.md shows a
 * whole handshake.
 *
 *     ruvo_module* m = NULL;
 *     if (ruvo_create(NULL, &m) != RUVO_OK) return;
 *     ruvo_set_bridge(m, on_message, my_state);      before the first frame: it hears UnityLoaded
 *     ruvo_frame(m, 1.0 / 60);                        builds the start-up scene
 *     ruvo_call(m, "IntroManager", "UnityLoadedAck", NULL);
 *     ruvo_call(m, "ScenesManager", "LoadGame", "KANGAROO_SURFING");
 *     ...
 *     ruvo_destroy(m);
 *
 * Statuses. Every function that takes a module returns a ruvo_status. No function throws,
 * aborts or exits: bad input (null pointers, unknown or destroyed handles, text that is not
 * UTF-8, non-finite numbers, text beyond the limits below) is refused with a status and changes
 * nothing; a failure inside the module (out of memory included) is caught at the boundary and
 * returned as a status. After any other status than RUVO_OK and RUVO_QUEUED from a call on a
 * live module, ruvo_last_error gives a text saying what went wrong (ruvo_create and the calls
 * refused with RUVO_INVALID_HANDLE have no module to keep one, nor those refused with RUVO_BUSY
 * because another thread is inside the module).
 *
 * Handles. A handle is valid from the ruvo_create that returned it until ruvo_destroy. The
 * library keeps the set of live handles, so a handle already destroyed (or never created) is
 * refused with RUVO_INVALID_HANDLE instead of being used. That set is state shared between
 * modules, and so is, in a library with the Java bridge (Android), the one link to the Java VM
 * that loaded it.
 *
 * Threads. One module is used from one thread at a time, and its callbacks (bridge, log) run
 * synchronously on that thread, inside the call that caused them. A call on a module that
 * another thread is inside (ruvo_destroy and ruvo_last_error included) is refused with RUVO_BUSY
 * and changes nothing; ruvo_last_error keeps no text for it, since the text belongs to the
 * other thread's call. A module may move from thread to thread between calls. Different
 * modules may run on different threads at the same time; they share nothing but the set of
 * live handles and the link to the Java VM, both locked.
 *
 * Re-entry. From inside a callback of a module the host may call ruvo_call (the call is queued
 * and runs as soon as the current frame or call returns: RUVO_QUEUED; one made from inside the
 * callbacks of a queued call as it runs waits for the next frame or call; past
 * RUVO_MAX_QUEUED_CALLS waiting it is refused: RUVO_QUEUE_FULL), ruvo_set_bridge,
 * ruvo_set_screen_size, ruvo_last_error, ruvo_get_draw_list and ruvo_get_keep_screen_awake on
 * it. ruvo_frame, ruvo_click
 * and ruvo_destroy on that module are refused there with RUVO_BUSY: destroy it after the call
 * that made the callback has returned. Callbacks must return normally (no C++ exception and no
 * longjmp may leave them).
 */
#ifndef RUVO_H
#define RUVO_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define RUVO_API
#elif defined(__GNUC__)
#define RUVO_API __attribute__((visibility("default")))
#else
#define RUVO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Statuses ------------------------------------------------------------------------------ */

typedef enum ruvo_status {
    RUVO_OK = 0,                /* done; for ruvo_call: the call was handled */
    RUVO_QUEUED = 1,            /* ruvo_call from inside a callback: it runs once the module is free */
    RUVO_NO_SUCH_OBJECT = 2,    /* ruvo_call: no active object of that name in the loaded scenes */
    RUVO_NO_SUCH_METHOD = 3,    /* ruvo_call: the object publishes no such method */
    RUVO_CALL_FAILED = 4,       /* ruvo_call: the method failed; ruvo_last_error has its text */
    RUVO_INVALID_ARGUMENT = 5,  /* a null pointer where one is needed, a bad number or size */
    RUVO_NOT_UTF8 = 6,          /* a text is not valid UTF-8; it never reached the module */
    RUVO_TOO_LONG = 7,          /* a text is longer than its limit (RUVO_MAX_*_BYTES) */
    RUVO_INVALID_HANDLE = 8,    /* the handle was destroyed, or never created */
    RUVO_BUSY = 9,              /* not allowed from inside this module's callbacks, or another
                                   thread is inside a call on this module */
    RUVO_OUT_OF_MEMORY = 10,    /* memory ran out during the call */
    RUVO_INTERNAL_ERROR = 11,   /* the module failed unexpectedly; ruvo_last_error has the text */
    RUVO_QUEUE_FULL = 12,       /* ruvo_call from inside a callback: RUVO_MAX_QUEUED_CALLS wait already */
    RUVO_STATUS_MAX_ = 0x7FFFFFFF /* not a status: keeps the type 32 bits wide on every compiler */
} ruvo_status;

/** A short English name of `status` ("ok", "queued", "no such object", ...), a string of
 *  static storage; "unknown status" for a value not listed above. Never fails. */
RUVO_API const char* ruvo_status_text(ruvo_status status);

/* ---- Version ------------------------------------------------------------------------------- */

/* The version of this header, which is the library's it came with (the build reads it from
 * here). A host can check at run time that it loaded the library it was built against:
 * ruvo_version() >> 16 == RUVO_VERSION_MAJOR. */
#define RUVO_VERSION_MAJOR 0
#define RUVO_VERSION_MINOR 1
#define RUVO_VERSION_PATCH 0

/** The library's version as (major << 16) | (minor << 8) | patch. The ABI of this header stays
 *  the same within one major version (the .so's SONAME carries it). Never fails. */
RUVO_API uint32_t ruvo_version(void);
/** The same version as text, "major.minor.patch", of static storage. Never fails. */
RUVO_API const char* ruvo_version_text(void);

/* ---- Creating and destroying a module ------------------------------------------------------ */

typedef struct ruvo_module ruvo_module;

typedef enum ruvo_log_level { RUVO_LOG_INFO = 0, RUVO_LOG_WARNING = 1, RUVO_LOG_ERROR = 2 } ruvo_log_level;

/** Receives one line of the module's log. `line` is UTF-8, NUL-terminated, `length` bytes
 *  without the NUL, and valid only during the callback (copy it to keep it). `level` is a
 *  ruvo_log_level. Runs on the thread of the call that logged. */
typedef void (*ruvo_log_fn)(void* user, int32_t level, const char* line, size_t length);

/** Leaves out the draw list: the module builds no picture of its frames, which saves the work
 *  for a host that does not draw them (ruvo_get_draw_list then gives an empty list). */
#define RUVO_OPTION_NO_DRAW_LIST 1u

typedef struct ruvo_options {
    /** sizeof(ruvo_options) as the caller was compiled with. Later versions only append fields;
     *  the library reads the first `size` bytes and gives the fields beyond them their defaults.
     *  A size smaller than this first version's structure is refused. */
    uint32_t size;
    /** Seed of the module's random numbers; one seed and one schedule of calls and frames
     *  replay exactly. Default 5489. */
    uint32_t seed;
    /** Where log lines go, with `log_user` passed back; NULL (the default) drops them. */
    ruvo_log_fn log;
    void* log_user;
    /** RUVO_OPTION_* bits; 0 by default. Unknown bits are refused. */
    uint32_t flags;
} ruvo_options;

/** Fills `options` with the defaults, `size` included. RUVO_INVALID_ARGUMENT when NULL. */
RUVO_API ruvo_status ruvo_options_init(ruvo_options* options);

/** Creates a module and stores its handle in `*out` (NULL there on failure). `options` NULL
 *  means the defaults; the library copies what it needs, so the structure may go once this
 *  returns. The module has no bridge yet (on Android it starts with the Java bridge when the
 *  library was loaded by a JVM; ruvo_set_bridge replaces that one too). Its screen is
 *  1920 × 1080 pixels. */
RUVO_API ruvo_status ruvo_create(const ruvo_options* options, ruvo_module** out);

/** Destroys the module: its scenes are closed and freed, and the handle becomes invalid at once
 *  (calls with it, also from callbacks the closing scenes make, give RUVO_INVALID_HANDLE).
 *  Pointers the module handed out (error text, draw list) become invalid. RUVO_BUSY from inside
 *  one of its callbacks, and nothing happens. */
RUVO_API ruvo_status ruvo_destroy(ruvo_module* module);

/* ---- Outbound messages --------------------------------------------------------------------- */

/** Receives one outbound message. `message` is UTF-8 text, NUL-terminated, `length` bytes
 *  without the NUL, valid only during the callback. Runs synchronously inside ruvo_frame,
 *  ruvo_call or ruvo_click on the module's thread. */
typedef void (*ruvo_message_fn)(void* user, const char* message, size_t length);

/** Sends the module's outbound messages to `send`, with `user` passed back; NULL detaches, and
 *  messages are then dropped. Attach before the first frame to hear the first "UnityLoaded".
 *  Allowed from inside a callback: a message being delivered finishes at the old bridge. */
RUVO_API ruvo_status ruvo_set_bridge(ruvo_module* module, ruvo_message_fn send, void* user);

/* ---- Inbound calls ------------------------------------------------------------------------- */

/** The longest object or method name, in bytes. */
#define RUVO_MAX_NAME_BYTES 256u
/** The longest call argument, in bytes (1 MiB; a game's configuration is at most 64 KiB). */
#define RUVO_MAX_ARGUMENT_BYTES 1048576u
/** The most calls made from inside callbacks that wait at once for the module to be free. */
#define RUVO_MAX_QUEUED_CALLS 1024u

/** Calls `method` on the active object named `object` of the loaded scenes, with `argument`
 *  (NULL: no argument). All three are NUL-terminated UTF-8; the library reads at most the
 *  limit + 1 bytes of each, so a text missing its NUL within reach is refused (RUVO_TOO_LONG)
 *  rather than read past, and a text that is not UTF-8 is refused (RUVO_NOT_UTF8) before it
 *  reaches the module. The texts are copied when needed; they may go once this returns.
 *
 *  Returns RUVO_OK (handled), RUVO_QUEUED (made from inside a callback: it runs as soon as the
 *  current frame or call returns; a queued call that then fails is logged as a warning),
 *  RUVO_QUEUE_FULL (made from inside a callback while RUVO_MAX_QUEUED_CALLS wait already: it is
 *  dropped, and the refusals are logged as one warning as the frame or call returns, so a host
 *  that answers every message with calls cannot grow the queue, or the frame that runs it,
 *  without end), RUVO_NO_SUCH_OBJECT, RUVO_NO_SUCH_METHOD or RUVO_CALL_FAILED with the module's error text in
 *  ruvo_last_error (e.g. "Failed to get a valid sceneName"). An argument the method cannot read
 *  (malformed JSON or number) is ignored by the game and still returns RUVO_OK. */
RUVO_API ruvo_status ruvo_call(ruvo_module* module, const char* object, const char* method,
                               const char* argument);

/** The text of the last refusal or failure of a call on this module: `*text` (NUL-terminated;
 *  "" when the last call succeeded) and, when `length` is not NULL, its length in bytes. The
 *  text belongs to the module and stays valid until the next call on it other than
 *  ruvo_last_error, or its destruction. RUVO_INVALID_HANDLE for a handle not alive (there is
 *  then no text), RUVO_INVALID_ARGUMENT when `text` is NULL. */
RUVO_API ruvo_status ruvo_last_error(ruvo_module* module, const char** text, size_t* length);

/* ---- Frames -------------------------------------------------------------------------------- */

/** Runs one frame of `seconds` of real time (the time since the previous frame; a step longer
 *  than 1/3 s counts as 1/3 s). 0 runs a frame in which no time passes (the first frame still
 *  builds the start-up scene). A negative, NaN or infinite step is refused with
 *  RUVO_INVALID_ARGUMENT and no frame runs. RUVO_BUSY from inside one of the module's callbacks.
 *  Outbound messages of the frame reach the bridge before this returns. */
RUVO_API ruvo_status ruvo_frame(ruvo_module* module, double seconds);

/** The size of the host's drawing surface in pixels, for the frames from the next one on (1920
 *  × 1080 until set). Either side 0 draws nothing. Negative sides or sides over 32768 are
 *  refused with RUVO_INVALID_ARGUMENT. */
RUVO_API ruvo_status ruvo_set_screen_size(ruvo_module* module, int32_t width, int32_t height);

/** A tap at pixel (x, y) of the screen (y down, from the top-left), as a person taps: the
 *  topmost on-screen element there takes it, and when that is a button (pause, the end screen's
 *  redo and back, ...) it is pressed, which may send messages before this returns (a call made
 *  from inside them is queued until the next frame or call returns). `*pressed`
 *  (when not NULL) becomes 1 if a button was pressed, else 0. Non-finite coordinates are
 *  refused (RUVO_INVALID_ARGUMENT); RUVO_BUSY from inside one of the module's callbacks. */
RUVO_API ruvo_status ruvo_click(ruvo_module* module, float x, float y, int32_t* pressed);

/** Whether the module asks that the screen stay awake: `*keep_awake` becomes 1 while it does
 *  (from its first frame on, for as long as it runs a game), else 0. The module never touches
 *  the display itself; a host that honours the wish keeps the screen from dimming and sleeping
 *  while it is 1 (docs/embedding.md shows Android's and iOS's ways). Read it after each frame.
 *  RUVO_INVALID_ARGUMENT when `keep_awake` is NULL. */
RUVO_API ruvo_status ruvo_get_keep_screen_awake(ruvo_module* module, int32_t* keep_awake);

/* ---- The frame's picture, for hosts that draw it themselves -------------------------------- */
/* The module draws each frame into a flat list: runs of filled triangles (all art, sprites,
 * particles, lines and panels, already cut into triangles with a colour at each corner: no
 * textures are needed) and lines of text. Paint the screen with `clear`, then the items in
 * order: an item's index is its sort order. Coordinates are pixels of the screen set by
 * ruvo_set_screen_size, x to the right, y down, the origin at the top-left. Colours are RGBA
 * with straight (not premultiplied) alpha, blended over what is beneath. */

typedef struct ruvo_rgba {
    uint8_t r, g, b, a;
} ruvo_rgba;

/** One corner of a filled triangle; three consecutive vertices make one triangle. */
typedef struct ruvo_vertex {
    float x, y;
    ruvo_rgba color;
} ruvo_vertex;

typedef enum ruvo_draw_kind { RUVO_DRAW_TRIANGLES = 0, RUVO_DRAW_TEXT = 1 } ruvo_draw_kind;

typedef enum ruvo_text_align { RUVO_ALIGN_LEFT = 0, RUVO_ALIGN_CENTER = 1, RUVO_ALIGN_RIGHT = 2 } ruvo_text_align;

/** One item. The fields of the other kind are zero (text NULL). */
typedef struct ruvo_draw_item {
    /** A ruvo_draw_kind. */
    int32_t kind;
    /** RUVO_DRAW_TRIANGLES: `vertex_count` (a multiple of 3) vertices from `vertices`. */
    uint32_t vertex_count;
    const ruvo_vertex* vertices;
    /** RUVO_DRAW_TEXT: one upright line of UTF-8, NUL-terminated, `text_length` bytes. */
    const char* text;
    uint32_t text_length;
    /** A ruvo_text_align: `x` is the line's left end, middle or right end. */
    int32_t align;
    /** `y` is the vertical middle of the line; `height` the font size (em) in pixels. */
    float x, y, height;
    ruvo_rgba color;
    /** 1 for a bold face, 0 for regular. */
    int32_t bold;
    /** Nothing of the line is painted outside this box of pixels; a box without area
     *  (right <= left or bottom <= top) stands for the whole screen. */
    float clip_left, clip_top, clip_right, clip_bottom;
} ruvo_draw_item;

typedef struct ruvo_draw_list {
    /** The screen the list was drawn for, in pixels; 0 × 0 before the first frame. */
    int32_t width, height;
    /** Fills the whole screen before the first item. */
    ruvo_rgba clear;
    uint32_t item_count;
    const ruvo_draw_item* items;
    /** Every item's vertices, one array in item order, for a host that uploads them at once. */
    uint32_t vertex_count;
    const ruvo_vertex* vertices;
} ruvo_draw_list;

/** The picture of the last frame that ran: `*out` points to a list the module owns, valid until
 *  the next ruvo_frame or ruvo_destroy on it (empty before the first frame, and with
 *  RUVO_OPTION_NO_DRAW_LIST). Asked for from inside a callback during a frame, it is the
 *  previous frame's picture; asked first from the callbacks of a call queued in the frame, which
 *  runs as the frame returns and so after its render, it is that frame's own. A list taken in a
 *  frame stays whole after that frame until the next ruvo_get_draw_list.
 *  RUVO_INVALID_ARGUMENT when `out` is NULL. */
RUVO_API ruvo_status ruvo_get_draw_list(ruvo_module* module, const ruvo_draw_list** out);

#ifdef __cplusplus
}
#endif

#endif /* RUVO_H */
