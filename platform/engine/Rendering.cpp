/*
 * Holds the process-wide shader registry, hands out property ids and builds primitive objects. The
 * registry and the warm-up count share one mutex, while property ids have their own table and
 * lock. The first shader registered also enrols ClearRegistry with ResetRegistry.
 */
#include "platform/engine/Rendering.h"

#include <iterator>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane::engine {

namespace {
// Stable for a name within a run, distinct across names: ids handed out in order of first ask.
int IdFor(std::string_view name, std::unordered_map<std::string, int>& table, int& next) {
    auto it = table.find(std::string(name));
    if (it != table.end()) return it->second;
    int id = next++;
    table.emplace(std::string(name), id);
    return id;
}
}  // namespace

namespace {
std::mutex shaderMutex;
std::unordered_map<std::string, std::shared_ptr<Shader>> shaders;
int warmups = 0;
}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    std::lock_guard lock(shaderMutex);
    auto it = shaders.find(std::string(name));
    // The caller shares ownership, so a shader found here outlives a later ClearRegistry.
    return it == shaders.end() ? nullptr : it->second;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    // Runs once, on the first non-null shader, and before shaderMutex is taken, so this lock and
    // the reset registry's are not nested.
    static const RegisterReset reset("Shader", &Shader::ClearRegistry);
    std::lock_guard lock(shaderMutex);
    // std::move is only a cast here, so shader->name is still readable for the key; the assignment
    // itself takes the pointer.
    shaders[shader->name] = std::move(shader);
}

void Shader::ClearRegistry() {
    std::lock_guard lock(shaderMutex);
    shaders.clear();
    warmups = 0;
}

void Shader::WarmupAllShaders() {
    std::lock_guard lock(shaderMutex);
    ++warmups;
}

int Shader::warmupAllCount() {
    std::lock_guard lock(shaderMutex);
    return warmups;
}

int Shader::PropertyToID(std::string_view name) {
    static std::mutex mutex;
    static std::unordered_map<std::string, int> table;
    // The first name gets 1. ClearRegistry leaves this table alone, so ids kept by callers stay
    // valid after a reset.
    static int next = 1;
    std::lock_guard lock(mutex);
    return IdFor(name, table, next);
}

GameObject* CreatePrimitive(PrimitiveType type) {
    // Must follow the order of PrimitiveType, whose value is the index: Cube is 3 and names[3] is
    // "Cube".
    static const char* const names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(std::size(names))) {
        LogSink::Error("[Rendering]unknown primitive type " + std::to_string(index));
        return nullptr;
    }
    auto* obj = GameObject::Create(names[index]);
    if (!obj) return nullptr;  // no engine; Create has said so
    obj->AddComponent<MeshRenderer>();
    obj->AddComponent<BoxCollider>();
    return obj;
}

}  // namespace tovrane::engine
