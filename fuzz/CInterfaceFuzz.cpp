// Drives the C interface (ruvo.h) as a careless host might: random sequences of every function
// on a few modules, with texts that are empty, huge, cut short by a NUL or not UTF-8, frame
// steps of 0, negative, NaN or huge, screen sizes and taps anywhere, and the order mistakes the
// interface allows (handles used after ruvo_destroy, never created, or destroyed twice; frames,
// taps and destruction from inside the module's own callbacks). Besides crashes and sanitizer
// reports, a finding is a status the header does not promise for the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "embed/ruvo.h"

namespace {

void Expect(bool held) {
    if (!held) std::abort();
}

// Texts a host sends: names of the objects and calls, game types, and every kind of bad text.
constexpr std::array<const char*, 14> kTexts{
    "ScenesManager", "IntroManager", "LoadGame", "UnityLoadedAck", "initGame", "startGame",
    "KANGAROO_SURFING", "KANGAROO_SCUBA", "JUNGLE", R"({"durationSec":2,"difficulty":5})",
    "", "\xC3\x28", "\xED\xA0\x80", "\xF4\x90\x80\x80"};

struct Host;

// A text of exactly `length` bytes, made once: a huge one is not built anew for every call.
const char* Long(std::size_t length) {
    static std::vector<std::string> made;
    for (const std::string& text : made)
        if (text.size() == length) return text.c_str();
    return made.emplace_back(length, 'a').c_str();
}

struct Text {
    std::string bytes;
    const char* fixed = nullptr;  // null and empty bytes: no text at all
    const char* get() const { return fixed ? fixed : bytes.empty() ? nullptr : bytes.c_str(); }
};

Text AnyText(FuzzedDataProvider& in, std::size_t limit) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: return {};
        case 1: return {{}, Long(limit + in.ConsumeIntegralInRange<std::size_t>(0, 1))};
        case 2: return {in.ConsumeRandomLengthString(64) + '\0'};  // any bytes, a NUL may cut it short
        default: return {{}, in.PickValueInArray(kTexts)};
    }
}

double AnyStep(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0: return 0.0;
        case 1: return -1.0 / 60.0;
        case 2: return std::numeric_limits<double>::quiet_NaN();
        case 3: return std::numeric_limits<double>::infinity();
        case 4: return 1e300;
        case 5: return in.ConsumeFloatingPoint<double>();
        default: return 1.0 / 60.0;
    }
}

float AnyCoordinate(FuzzedDataProvider& in) {
    if (in.ConsumeIntegralInRange(0, 7) == 0) return std::numeric_limits<float>::quiet_NaN();
    return in.ConsumeFloatingPointInRange(-100.0f, 2100.0f);
}

// Reads every byte of a draw list, so the sanitizers see one that points at freed memory.
void Walk(const ruvo_draw_list& list) {
    unsigned sum = 0;
    for (std::uint32_t i = 0; i < list.item_count; ++i) {
        const ruvo_draw_item& item = list.items[i];
        for (std::uint32_t v = 0; v < item.vertex_count; ++v) sum += item.vertices[v].color.a;
        if (item.text) {
            for (std::uint32_t c = 0; c <= item.text_length; ++c) sum += static_cast<unsigned char>(item.text[c]);
            Expect(item.text[item.text_length] == '\0');
        }
    }
    for (std::uint32_t v = 0; v < list.vertex_count; ++v) sum += list.vertices[v].color.r;
    [[maybe_unused]] static volatile unsigned sink;
    sink = sum;
}

struct Host {
    explicit Host(FuzzedDataProvider& input) : in(input) {}

    FuzzedDataProvider& in;
    std::array<ruvo_module*, 3> live{};
    std::vector<ruvo_module*> dead;  // destroyed: every use is refused
    std::vector<ruvo_module*> inside;  // the modules whose frame, call or tap is running
    int depth = 0;

    bool IsInside(ruvo_module* module) const { return std::find(inside.begin(), inside.end(), module) != inside.end(); }

    // Runs `act` as a call on `module`, which is inside it meanwhile.
    template <class Act>
    ruvo_status On(ruvo_module* module, Act&& act) {
        inside.push_back(module);
        const ruvo_status status = act();
        inside.pop_back();
        return status;
    }

    // A handle: live, dead, null or never created.
    ruvo_module* Pick() {
        switch (in.ConsumeIntegralInRange(0, 9)) {
            case 0: return nullptr;
            case 1: return reinterpret_cast<ruvo_module*>(&live);  // never created
            case 2:
                if (!dead.empty()) return dead[in.ConsumeIntegralInRange<std::size_t>(0, dead.size() - 1)];
                [[fallthrough]];
            default: return live[in.ConsumeIntegralInRange<std::size_t>(0, live.size() - 1)];
        }
    }

    bool IsLive(ruvo_module* module) const {
        for (ruvo_module* m : live)
            if (m && m == module) return true;
        return false;
    }

    void Create() {
        const std::size_t slot = in.ConsumeIntegralInRange<std::size_t>(0, live.size() - 1);
        if (live[slot]) return;
        ruvo_options options;
        Expect(ruvo_options_init(&options) == RUVO_OK);
        options.seed = in.ConsumeIntegral<std::uint32_t>();
        if (in.ConsumeBool()) options.log = [](void*, std::int32_t, const char* line, std::size_t length) {
            Expect(line[length] == '\0');
        };
        if (in.ConsumeBool()) options.flags = RUVO_OPTION_NO_DRAW_LIST;
        const bool bad = in.ConsumeIntegralInRange(0, 7) == 0;
        if (bad) {
            if (in.ConsumeBool()) options.size = in.ConsumeIntegralInRange<std::uint32_t>(0, sizeof options - 1);
            else options.flags = in.ConsumeIntegralInRange<std::uint32_t>(2, 1u << 31);
        }
        ruvo_module* module = nullptr;
        const ruvo_status status = ruvo_create(in.ConsumeBool() && !bad ? nullptr : &options, &module);
        Expect(bad ? status == RUVO_INVALID_ARGUMENT && !module : status == RUVO_OK && module);
        if (!module) return;
        std::erase(dead, module);  // the allocator may hand out a destroyed one's address again
        live[slot] = module;
        if (in.ConsumeBool()) Expect(ruvo_set_bridge(module, &Host::OnMessage, this) == RUVO_OK);
    }

    // The handle is invalid from the start of ruvo_destroy, for the callbacks it makes too.
    void Destroy(ruvo_module* module) {
        if (IsInside(module)) return Expect(ruvo_destroy(module) == RUVO_BUSY);
        if (!IsLive(module)) return Expect(ruvo_destroy(module) == RUVO_INVALID_HANDLE);
        for (ruvo_module*& m : live)
            if (m == module) m = nullptr;
        dead.push_back(module);
        Expect(On(module, [&] { return ruvo_destroy(module); }) == RUVO_OK);
    }

    // Statuses any function gives a handle that is not alive.
    void Check(ruvo_module* module, ruvo_status status) const {
        if (!IsLive(module)) Expect(status == RUVO_INVALID_HANDLE || status == RUVO_INVALID_ARGUMENT);
    }

    void Act() {
        ruvo_module* module = Pick();
        switch (in.ConsumeIntegralInRange(0, 11)) {
            case 0: Create(); break;
            case 1: Destroy(module); break;
            case 2:
            case 3:
            case 4: {
                const Text object = AnyText(in, RUVO_MAX_NAME_BYTES);
                const Text method = AnyText(in, RUVO_MAX_NAME_BYTES);
                const Text argument = AnyText(in, in.ConsumeBool() ? RUVO_MAX_ARGUMENT_BYTES : 64);
                const bool busy = IsInside(module);
                const ruvo_status status = On(module, [&] { return ruvo_call(module, object.get(), method.get(), argument.get()); });
                Check(module, status);
                if (busy && status == RUVO_OK) std::abort();  // from inside a callback a call is queued
                if (IsLive(module)) LastError(module);
                break;
            }
            case 5:
            case 6: {
                const double step = AnyStep(in);
                const bool busy = IsInside(module);
                const ruvo_status status = On(module, [&] { return ruvo_frame(module, step); });
                Check(module, status);
                const bool valid = step >= 0.0 && std::isfinite(step);
                if (IsLive(module) && busy) Expect(status == RUVO_BUSY || (!valid && status == RUVO_INVALID_ARGUMENT));
                else if (IsLive(module)) Expect(status == (valid ? RUVO_OK : RUVO_INVALID_ARGUMENT));
                break;
            }
            case 7: {
                std::int32_t pressed = -1;
                const float x = AnyCoordinate(in), y = AnyCoordinate(in);
                std::int32_t* out = in.ConsumeBool() ? &pressed : nullptr;
                const ruvo_status status = On(module, [&] { return ruvo_click(module, x, y, out); });
                Check(module, status);
                if (status == RUVO_OK) Expect(pressed == -1 || pressed == 0 || pressed == 1);
                break;
            }
            case 8: {
                const ruvo_status status = ruvo_set_screen_size(module, in.ConsumeIntegralInRange(-5, 40000),
                                                                in.ConsumeIntegralInRange(-5, 40000));
                Check(module, status);
                break;
            }
            case 9: {
                const ruvo_draw_list* list = nullptr;
                const ruvo_status status = ruvo_get_draw_list(module, in.ConsumeIntegralInRange(0, 9) ? &list : nullptr);
                Check(module, status);
                if (status == RUVO_OK) Walk(*list);
                std::int32_t awake = -1;
                Check(module, ruvo_get_keep_screen_awake(module, &awake));
                break;
            }
            case 10: {
                const ruvo_status status = ruvo_set_bridge(module, in.ConsumeBool() ? &Host::OnMessage : nullptr, this);
                Check(module, status);
                if (IsLive(module)) Expect(status == RUVO_OK);
                break;
            }
            default:
                if (IsLive(module)) LastError(module);
                else Check(module, ruvo_last_error(module, nullptr, nullptr));
                Expect(ruvo_status_text(static_cast<ruvo_status>(in.ConsumeIntegral<std::int32_t>())) != nullptr);
                break;
        }
    }

    static void LastError(ruvo_module* module) {
        const char* text = nullptr;
        std::size_t length = 0;
        Expect(ruvo_last_error(module, &text, &length) == RUVO_OK && text && text[length] == '\0');
    }

    // The bridge: now and then (the input decides) the host acts from inside it.
    static void OnMessage(void* user, const char* message, std::size_t length) {
        Host& host = *static_cast<Host*>(user);
        Expect(message && message[length] == '\0');
        if (host.depth >= 3 || host.in.remaining_bytes() == 0 || !host.in.ConsumeBool()) return;
        ++host.depth;
        host.Act();
        --host.depth;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    Host host(in);
    host.Create();
    // Bounded work per input: a few hundred actions.
    for (int action = 0; action < 300 && in.remaining_bytes() > 0; ++action) host.Act();
    for (ruvo_module* module : host.live)
        if (module) Expect(ruvo_destroy(module) == RUVO_OK);
    return 0;
}
