// The contact book: raw shape contacts counted per object pair, turned into enter, stay and
// exit reports, and delivered to the components of both objects.
#include <algorithm>

#include "platform/Failure.h"
#include "platform/physics/PhysicsWorld.h"

namespace ruvo::physics_detail {

namespace {

bool Alive(const std::shared_ptr<const Lifeline>& life) { return life->state == LifeState::Alive; }

// Calls the hook on every live component of `receiver`, until one of them destroys it.
void Call(Report report, bool trigger, GameObject& receiver, GameObject& other) {
    void (Component::*hook)(GameObject&) = nullptr;
    const char* where = nullptr;
    if (trigger) {
        switch (report) {
            case Report::Enter: hook = &Component::OnTriggerEnter, where = "OnTriggerEnter"; break;
            case Report::Stay: hook = &Component::OnTriggerStay, where = "OnTriggerStay"; break;
            case Report::Exit: hook = &Component::OnTriggerExit, where = "OnTriggerExit"; break;
        }
    } else if (report == Report::Enter) {
        hook = &Component::OnCollisionEnter, where = "OnCollisionEnter";
    }
    if (!hook) return;
    // The list may grow meanwhile (a callback adds a component); components added now wait.
    const auto& components = receiver.Components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *components[i];
        if (!c.IsAlive()) return;  // no hooks run on the doomed
        if (c.IsActiveAndEnabled()) Guarded(c, where, [&] { (c.*hook)(other); });
    }
}

}  // namespace

void ContactBook::Touch(GameObject& a, GameObject& b, bool trigger, int delta) {
    const bool aFirst = a.InstanceId() < b.InstanceId();
    GameObject& lo = aFirst ? a : b;
    GameObject& hi = aFirst ? b : a;
    const Pair::Key key{lo.InstanceId(), hi.InstanceId(), trigger};
    if (delta > 0) {
        auto [it, created] = pairs_.try_emplace(key);
        if (created) {
            auto pair = std::make_shared<Pair>();
            pair->key = key;
            pair->object[0] = &lo;
            pair->object[1] = &hi;
            pair->life[0] = lo.lifeline();
            pair->life[1] = hi.lifeline();
            it->second = pair;
            queue_.emplace_back(Report::Enter, std::move(pair));
        }
        ++it->second->touching;
        return;
    }
    const auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    Pair& pair = *it->second;
    if (--pair.touching == 0 && !pair.listedUntouched) {
        pair.listedUntouched = true;
        untouched_.push_back(it->second);
    }
}

void ContactBook::EndUntouched(bool doomedOnly) {
    std::vector<std::shared_ptr<Pair>> waiting;
    for (std::shared_ptr<Pair>& pair : untouched_) {
        if (pair->touching > 0) {
            pair->listedUntouched = false;  // touching again: it never left
            // A side whose enter was passed over while nothing touched hears it now.
            if (!pair->told[0] || !pair->told[1]) queue_.emplace_back(Report::Enter, std::move(pair));
            continue;
        }
        if (doomedOnly && Alive(pair->life[0]) && Alive(pair->life[1])) {
            waiting.push_back(std::move(pair));
            continue;
        }
        pair->listedUntouched = false;
        pair->open = false;
        pairs_.erase(pair->key);
        queue_.emplace_back(Report::Exit, std::move(pair));
    }
    untouched_ = std::move(waiting);
}

void ContactBook::QueueStays() {
    for (const auto& [key, pair] : pairs_)
        if (key.trigger && pair->touching > 0) queue_.emplace_back(Report::Stay, pair);
}

void ContactBook::Deliver() {
    // The queue starts again on the storage of an earlier batch: no allocation per step.
    auto batch = std::exchange(queue_, std::move(spare_));
    queue_.clear();
    for (const auto& [report, pair] : batch) Deliver(report, *pair);
    batch.clear();
    if (batch.capacity() > spare_.capacity()) spare_ = std::move(batch);
}

void ContactBook::Deliver(Report report, Pair& pair) {
    // An enter or stay reaches both sides if the pair still touched, both alive, when its turn
    // came: one side's callback destroying or disabling the other does not hide the report from
    // the second side. After that, nothing names a destroyed object again but its exit.
    const bool current = pair.open && pair.touching > 0 && Alive(pair.life[0]) && Alive(pair.life[1]);
    for (int side = 0; side < 2; ++side) {
        const int other = 1 - side;
        if (!Alive(pair.life[side])) continue;  // no hooks run on the doomed
        switch (report) {
            case Report::Enter:
                // Ended before its turn came (a collider disabled meanwhile): not reported.
                if (pair.told[side] || !current) continue;
                pair.told[side] = true;
                break;
            case Report::Stay:
                if (!pair.told[side] || !current) continue;
                break;
            case Report::Exit:
                // Only to a side that heard the enter, and only while the other can still be read.
                if (!pair.told[side] || pair.life[other]->state == LifeState::Dead) continue;
                pair.told[side] = false;
                break;
        }
        Call(report, pair.key.trigger, *pair.object[side], *pair.object[other]);
    }
}

}  // namespace ruvo::physics_detail
