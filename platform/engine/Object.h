#pragma once
// Base of everything that lives in the scene (objects and their components), and the weak handle
// holders keep to them.
#include <memory>
#include <type_traits>

namespace tovrane::engine {

class GameObject;
template <class T>
class Handle;

namespace detail {
// Shared between an object and its handles; outlives the object so a handle can tell it is gone.
struct Life {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return id_; }
    // False from the moment the object is destroyed (immediately, or when a deferred destroy runs).
    bool IsAlive() const { return life_->alive; }

    // Destroys at the end of the current frame, or after delaySeconds of scaled time.
    static void Destroy(Object* obj, float delaySeconds = 0);
    // Destroys now; the memory is released after the current frame so callers up the stack stay valid.
    static void DestroyImmediate(Object* obj);
    // Copies a template with its children and components; the copy is named name + "(Clone)".
    static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
    // Keeps a top-level object (and its children) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

protected:
    Object();
    // A copy is a new object: new id, new life.
    Object(const Object&);

private:
    template <class T>
    friend class Handle;
    friend class Engine;

    std::shared_ptr<detail::Life> life_;
    int id_;
};

// A weak reference: Get() answers null once the object is destroyed. Store these, never raw pointers.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* obj) : life_(obj ? obj->Object::life_ : nullptr), ptr_(obj) {}  // NOLINT: implicit by design
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : life_(other.life_), ptr_(other.ptr_) {}  // NOLINT

    bool Alive() const { return life_ && life_->alive; }
    T* Get() const { return Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Alive(); }
    void Reset() { *this = Handle(); }

    // Same object (alive or not).
    template <class U>
    bool operator==(const Handle<U>& o) const {
        return static_cast<const void*>(ptr_) == static_cast<const void*>(o.ptr_) && life_ == o.life_;
    }

private:
    template <class U>
    friend class Handle;

    std::shared_ptr<const detail::Life> life_;
    T* ptr_ = nullptr;
};

}  // namespace tovrane::engine
