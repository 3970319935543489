/*
 * Static access to the preferences of the current engine: each call looks up that engine's
 * PrefsStore and forwards to it. Without an engine an error is logged, writes are dropped and
 * reads give the default, so callers need no check of their own.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PrefsStore.h"

namespace tovrane::engine {

namespace {
PrefsStore* Store() {
    auto* e = Engine::Current();
    if (!e) {
        LogSink::Error("[PlayerPrefs]used without an engine");
        return nullptr;
    }
    return &e->prefs();
}

template <class T>
T Get(std::string_view key, T fallback) {
    auto* s = Store();
    const PrefValue* v = s ? s->Find(key) : nullptr;
    if (!v) return fallback;
    // Types are not converted: a key set to the int 3 and read with GetFloat gives the default,
    // not 3.0.
    const T* typed = std::get_if<T>(v);
    return typed ? *typed : fallback;
}
}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (auto* s = Store()) s->Set(key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (auto* s = Store()) s->Set(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (auto* s = Store()) s->SetText(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    auto* s = Store();
    // The type is not looked at, so this can be true for a key whose getter still gives the
    // default.
    return s && s->Find(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (auto* s = Store()) s->Delete(key);
}

void PlayerPrefs::DeleteAll() {
    if (auto* s = Store()) s->DeleteAll();
}

void PlayerPrefs::Save() {
    if (auto* s = Store()) s->Commit();
}

}  // namespace tovrane::engine
