#pragma once
// The session's state, one byte; the login and network-error modules follow it.
#include <cstdint>
#include <string_view>

namespace tovrane {

enum class LoginState : std::uint8_t {
    None = 0,
    NoNetwork = 1,
    Connecting = 2,
    Connected = 3,
    Closed = 4,
    Exception = 5,
    Logining = 6,
    LoginSuccess = 7,
    LoginFailed_MustDelay = 8,
    SendLoginError = 9,
    PreferencesParseError = 10,
    ConfigParseError = 11,
};

// The member's name, as the connection windows show it and analytics report it.
constexpr std::string_view LoginStateName(LoginState state) {
    switch (state) {
        case LoginState::None: return "None";
        case LoginState::NoNetwork: return "NoNetwork";
        case LoginState::Connecting: return "Connecting";
        case LoginState::Connected: return "Connected";
        case LoginState::Closed: return "Closed";
        case LoginState::Exception: return "Exception";
        case LoginState::Logining: return "Logining";
        case LoginState::LoginSuccess: return "LoginSuccess";
        case LoginState::LoginFailed_MustDelay: return "LoginFailed_MustDelay";
        case LoginState::SendLoginError: return "SendLoginError";
        case LoginState::PreferencesParseError: return "PreferencesParseError";
        case LoginState::ConfigParseError: return "ConfigParseError";
    }
    return "Unknown";
}

// Process-wide flags that tell whether a logged-in session is usable.
struct OnlineState {
    static inline bool isLoggedIn = false;
    static inline bool isMainSceneShown = false;
    static inline bool allowReconnectPrompt = true;
};

}  // namespace tovrane
