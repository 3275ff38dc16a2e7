// Ref<T>: a weak handle to a game object or component. It reads as empty once the object has
// been destroyed (from the end of the frame in which Destroy was asked for), so a reference kept
// across frames can always be tested instead of dangling.
#pragma once

#include <cassert>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/Object.h"

namespace ruvo {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {  // NOLINT: implicit, a handle stands in for a pointer
        if (object) life_ = object->lifeline();
    }
    Ref(T& object) : Ref(&object) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : object_(other.object_), life_(other.life_) {}  // NOLINT

    /// The object, or nullptr once it is dead (or for an empty handle).
    T* Get() const { return life_ && life_->state != LifeState::Dead ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        assert(Get() && "dereferencing an empty Ref");
        return Get();
    }
    T& operator*() const { return *operator->(); }

    /// True while the object is alive and not doomed: it still takes part in the game.
    bool IsAlive() const { return life_ && life_->state == LifeState::Alive; }

    void Reset() {
        object_ = nullptr;
        life_.reset();
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    friend class Ref;
    T* object_ = nullptr;
    std::shared_ptr<const Lifeline> life_;
};

/// The object of a reference the scene or an earlier call must have set; throws
/// std::logic_error(`missing`) when it is empty or its object is gone.
template <class T>
T& Required(const Ref<T>& ref, const char* missing) {
    T* object = ref.Get();
    if (!object) throw std::logic_error(missing);
    return *object;
}

}  // namespace ruvo
