#pragma once
// Searches and placement setters over the transform tree. Missing children and components are
// logged and answered with none; nothing here throws.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/log/LogUtil.h"
#include "framework/singleton/SingletonMono.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

class TransformUtil {
public:
    using Transform = engine::Transform;
    template <class R>
    using Matcher = std::function<R(Transform*, const std::string&)>;

    static Transform* MatchName(Transform* t, const std::string& name);
    static Transform* MatchTag(Transform* t, const std::string& tag);

    template <class R>
    static R SearchBreadthFirst(Transform* root, const Matcher<R>& matcher, const std::string& arg, R noneValue) {
        if (!root) return noneValue;
        if (R r = matcher(root, arg); r && r != noneValue) return r;
        std::deque<Transform*> queue{root};
        while (!queue.empty()) {
            Transform* t = queue.front();
            queue.pop_front();
            for (int i = 0; i < t->gameObject()->childCount(); ++i) {
                Transform* child = &t->gameObject()->GetChild(i)->transform();
                if (R r = matcher(child, arg); r && r != noneValue) return r;
                queue.push_back(child);
            }
        }
        return noneValue;
    }

    template <class R>
    static R SearchDepthFirst(Transform* root, const Matcher<R>& matcher, const std::string& arg, R noneValue) {
        if (!root) return noneValue;
        std::vector<Transform*> stack{root};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            if (R r = matcher(t, arg); r && r != noneValue) return r;
            for (int i = t->gameObject()->childCount() - 1; i >= 0; --i)
                stack.push_back(&t->gameObject()->GetChild(i)->transform());
        }
        return noneValue;
    }

    template <class T>
    static T* FindComponent_BFS(Transform* root, const std::string& name) {
        return ComponentOf<T>(root, name, SearchBreadthFirst<Transform*>(root, &MatchName, name, nullptr));
    }
    template <class T>
    static T* FindComponent_DFS(Transform* root, const std::string& name) {
        return ComponentOf<T>(root, name, SearchDepthFirst<Transform*>(root, &MatchName, name, nullptr));
    }
    static Transform* FindChild_ByTag(Transform* root, const std::string& tag);
    static Transform* FindChildBFS(Transform* root, const std::string& name) {
        return FindComponent_BFS<Transform>(root, name);
    }
    static Transform* FindChildDFS(Transform* root, const std::string& name) {
        return FindComponent_DFS<Transform>(root, name);
    }
    static engine::GameObject* FindObjectBFS(engine::GameObject* obj, const std::string& name);
    static engine::GameObject* FindObjectDFS(engine::GameObject* obj, const std::string& name);

    template <class T>
    static T* FindComponentAtPath(Transform* root, std::string_view path, bool logErrors) {
        engine::GameObject* found = root ? root->gameObject()->FindChild(path) : nullptr;
        if (!found) {
            if (logErrors) LogUtil::LogError("Transform is null, name = " + std::string(path));
            return nullptr;
        }
        return Own<T>(&found->transform(), logErrors);
    }

    static Transform* FindChildByName(Transform* root, const std::string& name, bool includeInactive);

    template <class T>
    static std::vector<T*> GetComponentsDeep(Transform* root, bool ownWalk, bool includeInactive) {
        std::vector<T*> out;
        if (!root) return out;
        if (!ownWalk) return root->gameObject()->GetComponentsInChildren<T>(includeInactive);
        CollectComponents<T>(root, includeInactive, out);
        return out;
    }

    // Descendants come before their parent.
    template <class T>
    static void CollectComponents(Transform* node, bool includeInactive, std::vector<T*>& list) {
        if (!node) return;
        if (!includeInactive && !node->gameObject()->activeInHierarchy()) return;
        for (int i = 0; i < node->gameObject()->childCount(); ++i)
            CollectComponents<T>(&node->gameObject()->GetChild(i)->transform(), includeInactive, list);
        if (T* own = node->gameObject()->GetComponent<T>()) list.push_back(own);
    }

    template <class T>
    static T* GetComponentUpward(Transform* transform) {
        if (!transform) return nullptr;
        if (T* own = transform->gameObject()->GetComponent<T>()) return own;
        Transform* parent = transform->parent();
        return parent ? parent->gameObject()->GetComponentInParent<T>() : nullptr;
    }

    static void ResetLocal(Transform* t);
    static void SetPositionAndRotation(Transform* t, engine::Vector3 position, engine::Quaternion rotation);
    static void SetPositionX(Transform* t, float v);
    static void SetPositionY(Transform* t, float v);
    static void SetPositionZ(Transform* t, float v);
    static void SetLocalPositionX(Transform* t, float v);
    static void SetLocalPositionY(Transform* t, float v);
    static void SetLocalPositionZ(Transform* t, float v);
    static void SetLocalScaleX(Transform* t, float v);
    static void SetLocalScaleY(Transform* t, float v);
    static void SetLocalScaleZ(Transform* t, float v);
    static void SetLocalEulerX(Transform* t, float v);
    static void SetLocalEulerY(Transform* t, float v);
    static void SetLocalEulerZ(Transform* t, float v);
    static void SetEulerX(Transform* t, float v);
    static void SetEulerY(Transform* t, float v);
    static void SetEulerZ(Transform* t, float v);

private:
    static void LogMissingChild(Transform* root, const std::string& what);

    template <class T>
    static T* Own(Transform* found, bool logErrors) {
        if constexpr (std::is_same_v<T, Transform>) {
            return found;
        } else {
            T* c = found->gameObject()->GetComponent<T>();
            if (!c && logErrors) LogUtil::LogError("Component is null, type = " + detail::ShortTypeName(typeid(T)));
            return c;
        }
    }

    template <class T>
    static T* ComponentOf(Transform* root, const std::string& name, Transform* found) {
        if (!found) {
            LogMissingChild(root, name);
            return nullptr;
        }
        return Own<T>(found, true);
    }
};

}  // namespace tovrane
