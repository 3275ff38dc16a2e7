// Object: what game objects and components share — an instance id and a lifeline that handles
// and event subscriptions watch, so "does it still exist" is a check, never a dangling pointer.
#pragma once

#include <memory>
#include <string>

namespace ruvo {

class Engine;

/// Where an object is in its life. Doomed: Destroy was asked for; the object takes no further
/// part in the frame (no hooks, routines or event handlers) and is freed at the end of the frame.
/// Dead: its end-of-frame destruction ran; handles read as empty.
enum class LifeState { Alive, Doomed, Dead };

/// Shared between an object and every handle to it; outlives the object it describes.
struct Lifeline {
    LifeState state = LifeState::Alive;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Unique within its engine, never reused; assigned at creation.
    int InstanceId() const { return instanceId_; }
    Engine& engine() const { return *engine_; }
    /// The name of the game object (a component answers with its object's name).
    virtual const std::string& Name() const = 0;

    LifeState State() const { return life_->state; }
    bool IsAlive() const { return life_->state == LifeState::Alive; }
    const std::shared_ptr<Lifeline>& lifeline() const { return life_; }

protected:
    Object() = default;

private:
    friend class Engine;
    friend class GameObject;
    Engine* engine_ = nullptr;
    int instanceId_ = 0;
    std::shared_ptr<Lifeline> life_ = std::make_shared<Lifeline>();
};

/// Logs the exception being handled as a failure of `where` ("Update", "routine", ...) in `who`.
void ReportCurrentFailure(const Object& who, const char* where) noexcept;

}  // namespace ruvo
