// HostObject: a component the host can address by its object's name. It publishes a table of
// host methods (name → member function taking the call's text argument, or nothing).
#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "platform/Component.h"

namespace ruvo {

struct HostMethod {
    std::string_view name;
    void (*call)(Component& self, std::string_view argument);
};

namespace detail {
template <class>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
    using type = C;
};
}  // namespace detail

/// The entry of a host method table for `Method`, a member taking `std::string_view` or nothing:
///     {"startGame", HostCall<&SurfManager::startGame>}
template <auto Method>
void HostCall(Component& self, std::string_view argument) {
    using Class = typename detail::MemberClass<decltype(Method)>::type;
    auto& target = static_cast<Class&>(self);
    if constexpr (std::is_invocable_v<decltype(Method), Class&, std::string_view>) {
        (target.*Method)(argument);
    } else {
        (target.*Method)();
    }
}

class HostObject : public Component {
public:
    /// The calls the host may make on this object; an absent argument arrives as "".
    virtual std::span<const HostMethod> HostMethods() const = 0;
};

}  // namespace ruvo
