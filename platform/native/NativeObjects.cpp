/*
 * Keeps a table from reference ids to shared objects and plays class lookup, object creation and
 * the "put" of a map on it. Add() and Find() are the way in and out: each takes the mutex briefly,
 * and callers then work on a shared pointer. An object's class and text do not change after
 * creation and are read without the lock, while a map's entries do change and are touched under
 * it.
 */
#include "platform/native/NativeObjects.h"

#include <array>

#include "platform/engine/Log.h"

namespace tovrane::native {

namespace {
constexpr std::array<const char*, 5> kBuiltIn = {NativeObjects::kString, NativeObjects::kHashMap, NativeObjects::kLong,
                                                 NativeObjects::kDouble, NativeObjects::kBoolean};

bool IsBuiltIn(const std::string& className) {
    for (const char* name : kBuiltIn)
        if (className == name) return true;
    return false;
}

// The classes whose content is a single text. A map is not among them, nor is a class handle,
// whose own class is "java.lang.Class".
bool IsValueClass(const std::string& className) {
    return className == NativeObjects::kString || className == NativeObjects::kLong ||
           className == NativeObjects::kDouble || className == NativeObjects::kBoolean;
}
}  // namespace

NativeObjects& NativeObjects::Instance() {
    static NativeObjects objects;
    return objects;
}

ObjectRef NativeObjects::Add(std::shared_ptr<Object> object) {
    std::lock_guard lock(mutex_);
    // Ids are never reused, so a stale reference can never reach a newer object.
    const ObjectRef ref{nextId_++};
    refs_.emplace(ref.id, std::move(object));
    return ref;
}

// The returned pointer keeps the object alive even if its reference is released right after the
// lock ends.
std::shared_ptr<NativeObjects::Object> NativeObjects::Find(ObjectRef ref) const {
    std::lock_guard lock(mutex_);
    auto it = refs_.find(ref.id);
    return it == refs_.end() ? nullptr : it->second;
}

ObjectRef NativeObjects::FindClass(const std::string& className) {
    if (!IsBuiltIn(className) && !NativeBridge::Instance().HasClass(className))
        throw NativeError("no such class: " + className);
    // The handle's text names the class it stands for. Each call makes a new reference, also for
    // the same class, and each needs its own release.
    return Add(std::make_shared<Object>(Object{"java.lang.Class", className, true, {}}));
}

ObjectRef NativeObjects::NewString(std::string_view text) {
    return Add(std::make_shared<Object>(Object{kString, std::string(text), false, {}}));
}

// The text is stored as given, without checking that it reads as a number or a boolean.
ObjectRef NativeObjects::NewObject(const std::string& className, std::string_view value) {
    if (className != kHashMap && !IsValueClass(className)) throw NativeError("no constructor of " + className);
    return Add(std::make_shared<Object>(Object{className, std::string(value), false, {}}));
}

NativeMethodId NativeObjects::GetMethodID(ObjectRef object, const std::string& name, const std::string& signature) {
    auto found = Find(object);
    if (!found) throw NativeError("GetMethodID on a null or released reference");
    // A class handle and an instance both work: the handle for "java.util.HashMap" has that name
    // as its text, a map has it as its class.
    const std::string className = found->isClass ? found->text : found->className;
    if (className != kHashMap || name != "put" || signature != kPutSignature)
        throw NativeError("no method " + className + "." + name + signature);
    return {className, name, signature};
}

ObjectRef NativeObjects::CallObjectMethod(ObjectRef object, const NativeMethodId& method, ObjectRef key,
                                          ObjectRef value) {
    auto map = Find(object);
    // Unlike GetMethodID(), this needs an instance; a class handle is refused.
    if (!map || map->isClass || map->className != method.className || method.name != "put")
        throw NativeError("CallObjectMethod: no method " + method.name + " on this object");
    auto keyObject = Find(key);
    if (!keyObject || keyObject->className != kString) throw NativeError("HashMap.put: the key is not a string");
    auto valueObject = Find(value);
    if (!valueObject || !IsValueClass(valueObject->className))
        throw NativeError("HashMap.put: the value is not a string or a boxed value");
    // All checks come before this point, so a refused call leaves the map unchanged. The lock must
    // end before Add() below, which takes the same non-recursive mutex.
    std::optional<Value> previous;
    {
        std::lock_guard lock(mutex_);
        // For a new key this inserts an empty value, and the answer is null. Putting "1" and then
        // "2" under "a" copies out "1" before overwriting it, and the second call answers with a
        // reference to "1".
        auto [it, inserted] = map->entries.try_emplace(keyObject->text);
        if (!inserted) previous = it->second;
        // Class and text are copied, so the caller may release the key and value references
        // straight after the call.
        it->second = Value{valueObject->className, valueObject->text};
    }
    if (!previous) return {};
    return Add(std::make_shared<Object>(Object{previous->className, previous->text, false, {}}));
}

void NativeObjects::DeleteLocalRef(ObjectRef ref) {
    if (!ref) return;
    std::lock_guard lock(mutex_);
    // A second release is logged rather than thrown, because LocalRef's destructor comes through
    // here and an exception leaving it would end the program.
    if (refs_.erase(ref.id) == 0)
        engine::LogSink::Warning("[NativeObjects]DeleteLocalRef of a reference not held: " + std::to_string(ref.id));
}

std::size_t NativeObjects::LiveLocalRefs() const {
    std::lock_guard lock(mutex_);
    return refs_.size();
}

std::string NativeObjects::ClassOf(ObjectRef classRef) const {
    auto found = Find(classRef);
    if (!found || !found->isClass) throw NativeError("a static call needs a class handle");
    return found->text;
}

// For a class handle this is "java.lang.Class", not the class it names.
std::optional<std::string> NativeObjects::ClassNameOf(ObjectRef ref) const {
    auto found = Find(ref);
    if (!found) return std::nullopt;
    return found->className;
}

std::optional<std::string> NativeObjects::TextOf(ObjectRef ref) const {
    auto found = Find(ref);
    if (!found || !IsValueClass(found->className)) return std::nullopt;
    return found->text;
}

std::optional<NativeMap> NativeObjects::EntriesOf(ObjectRef ref) const {
    auto found = Find(ref);
    if (!found || found->className != kHashMap) return std::nullopt;
    // Taken after Find() has let go of the same mutex. The result is a copy without the value
    // classes: a Long "5" and a string "5" look alike in it.
    std::lock_guard lock(mutex_);
    NativeMap entries;
    for (const auto& [key, value] : found->entries) entries.emplace(key, value.text);
    return entries;
}

void NativeObjects::Reset() {
    std::lock_guard lock(mutex_);
    // The id counter keeps running, so a reference from before the reset does not match an object
    // made after it.
    refs_.clear();
}

}  // namespace tovrane::native
