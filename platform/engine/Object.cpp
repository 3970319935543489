/*
 * Gives each object an id and a life flag shared with its handles, and passes destruction on to
 * the current engine. Without a current engine, a destroy request does nothing.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace tovrane::engine {

namespace {
int gNextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<detail::Life>()), id_(gNextInstanceId++) {}

// Copies nothing from the source: with a shared life flag, the death of one object would make
// handles to the other answer null.
Object::Object(const Object&) : Object() {}

// Handles keep the flag itself alive, so they can still read it after this object's memory is
// gone.
Object::~Object() { life_->alive = false; }

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* e = Engine::Current()) e->ScheduleDestroy(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* e = Engine::Current()) e->DestroyNow(obj);
}

void Object::DontDestroyOnLoad(GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (obj->parent()) {
        LogSink::Warning("[Object]DontDestroyOnLoad only works for top-level objects: " + obj->name());
        return;
    }
    obj->keep_ = true;
}

}  // namespace tovrane::engine
