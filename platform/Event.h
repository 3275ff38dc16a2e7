// Event<Args...>: a list of handlers called synchronously in subscription order.
//
// A subscription is keyed by (subscriber, member function), never by a lambda, so Subscribe
// first removes the same pair: a repeated start never doubles a handler. A handler whose
// subscriber is doomed or dead is never called. Raise walks a snapshot of the list, so handlers
// may subscribe and unsubscribe while it runs (changes apply from the next Raise). A handler that
// throws is logged against its subscriber and the remaining handlers still run.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/Object.h"

namespace ruvo {

template <class... Args>
class Event {
public:
    template <class S>
    using Handler = void (S::*)(Args...);

    /// Adds `handler` on `subscriber` at the end of the list, removing the same pair first.
    template <class S>
    void Subscribe(S* subscriber, Handler<S> handler) {
        static_assert(std::is_base_of_v<Object, S>, "subscribers are objects with a lifeline");
        Unsubscribe(subscriber, handler);
        Mutable().push_back(Entry::Make(subscriber, handler));
    }

    /// Removes `handler` on `subscriber` if present (and every handler of dead subscribers).
    template <class S>
    void Unsubscribe(S* subscriber, Handler<S> handler) {
        if (!list_) return;
        const Entry probe = Entry::Make(subscriber, handler);
        auto& list = Mutable();
        std::erase_if(list, [&](const Entry& e) { return e.Matches(probe) || e.Gone(); });
    }

    void Clear() { list_.reset(); }
    bool Empty() const { return !list_ || list_->empty(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const std::vector<Entry>> snapshot = list_;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.life->state != LifeState::Alive) continue;
            try {
                entry.invoke(entry, args...);
            } catch (...) {
                ReportCurrentFailure(*entry.subscriber, "event handler");
            }
        }
    }

private:
    // The member pointer is stored as bytes and read back by a thunk made for its exact type,
    // so the list holds handlers of many subscriber classes without virtual calls or lambdas.
    struct Entry {
        using Invoke = void (*)(const Entry&, Args&...);
        struct Dummy {};
        static constexpr std::size_t kMemberSize = sizeof(void (Dummy::*)());

        Object* subscriber;
        std::shared_ptr<const Lifeline> life;
        Invoke invoke;
        bool (*same)(const Entry&, const Entry&);
        alignas(void (Dummy::*)()) unsigned char member[kMemberSize];

        template <class S>
        static Entry Make(S* s, Handler<S> h) {
            static_assert(sizeof(Handler<S>) <= kMemberSize);
            Entry e{static_cast<Object*>(s), s->lifeline(), &Call<S>, &Same<S>, {}};
            std::memcpy(e.member, &h, sizeof h);
            return e;
        }
        template <class S>
        static Handler<S> Member(const Entry& e) {
            Handler<S> h;
            std::memcpy(&h, e.member, sizeof h);
            return h;
        }
        template <class S>
        static void Call(const Entry& e, Args&... args) {
            (static_cast<S*>(e.subscriber)->*Member<S>(e))(args...);
        }
        template <class S>
        static bool Same(const Entry& a, const Entry& b) {
            return Member<S>(a) == Member<S>(b);
        }
        bool Matches(const Entry& o) const {
            return subscriber == o.subscriber && invoke == o.invoke && same(*this, o);
        }
        bool Gone() const { return life->state == LifeState::Dead; }
    };

    // Copy on write: a Raise in progress keeps its own snapshot alive.
    std::vector<Entry>& Mutable() {
        if (!list_) {
            list_ = std::make_shared<std::vector<Entry>>();
        } else if (list_.use_count() > 1) {
            list_ = std::make_shared<std::vector<Entry>>(*list_);
        }
        return *list_;
    }

    std::shared_ptr<std::vector<Entry>> list_;
};

}  // namespace ruvo
