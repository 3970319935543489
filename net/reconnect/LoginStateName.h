/*
 * Maps each session state to a string literal at no allocation cost, so the returned view stays
 * valid for the whole run.
 */
#pragma once
// The session state's member name, as the reconnect window shows it and analytics report it.
#include <string_view>

#include "net/session/LoginState.h"

namespace tovrane {

constexpr std::string_view LoginStateName(LoginState state) {
    // Without a default label, compilers that check enum switches can point out a state added
    // later but not named here.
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
    // Reached for a value outside the listed states, so callers get printable text in that case
    // too.
    return "Unknown";
}

}  // namespace tovrane
