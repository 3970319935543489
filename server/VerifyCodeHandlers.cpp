// The phone check: "C2S_get_verify_code" makes a six-digit code for the number and, standing in
// for the text message, prints it on the server's console; "C2S_verify_code" answers status 200
// when the code matches the one made for that number, else `err`. A code is used up by its first
// check, right or wrong, so the player asks again after a wrong one (as the client's flow does).
// A number is what the client's own check lets through (an optional "+", an optional bracketed
// area code of 1 to 4 digits, then digits and the separators " -./") with 6 to 15 digits and at
// most 32 characters. The same number gets a new code only after the cool-down, and a code is
// good until it expires (both settings, on the server clock).
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "framework/log/LogUtil.h"
#include "server/MessageRouter.h"

namespace tovrane::server {

namespace {

constexpr int kStatusOk = 200;
constexpr std::size_t kMaxPhoneLength = 32;
constexpr int kMinPhoneDigits = 6;
constexpr int kMaxPhoneDigits = 15;

struct PendingCode {
    std::string phone;
    std::string code;
    std::int64_t expires = 0;
};

struct VerifyState {
    std::map<std::string, PendingCode> byPlayer;  // the one code each player has waiting
    std::map<std::string, std::int64_t> lastSent;  // by number: when its last code went out
    // What can no longer matter goes, so neither map grows past what the clock allows.
    void Forget(std::int64_t now, std::int64_t cooldown) {
        std::erase_if(byPlayer, [now](const auto& entry) { return entry.second.expires <= now; });
        std::erase_if(lastSent, [now, cooldown](const auto& entry) { return entry.second + cooldown <= now; });
    }
};

// A number for a log line: all but its last two characters hidden.
std::string Masked(const std::string& phone) {
    if (phone.size() < 8) return "****";
    return "****" + phone.substr(phone.size() - 2);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsPhoneNumber(std::string_view phone) {
    std::size_t i = 0;
    while (i < phone.size() && phone[i] == '+') ++i;
    const bool bracket = i < phone.size() && phone[i] == '(';
    if (bracket) ++i;
    const std::size_t areaStart = i;
    while (i < phone.size() && IsDigit(phone[i]) && i - areaStart < 4) ++i;
    if (i == areaStart) return false;
    if (i < phone.size() && phone[i] == ')') ++i;
    int digits = static_cast<int>(i - areaStart);
    for (; i < phone.size(); ++i) {
        const char c = phone[i];
        if (IsDigit(c)) ++digits;
        else if (c != '-' && c != ' ' && c != '.' && c != '/') return false;
    }
    return digits >= kMinPhoneDigits && digits <= kMaxPhoneDigits;
}

std::string Phone(const json& data) {
    std::string phone = wire::Text(data, "phone_number").value_or("");
    if (phone.size() > kMaxPhoneLength || !IsPhoneNumber(phone)) throw RequestError("BAD phone_number");
    return phone;
}

std::string NewCode(const ServerOptions& options) {
    if (!options.verifyCode.empty()) return options.verifyCode;
    static std::random_device device;
    std::uniform_int_distribution<int> digits(0, 999999);
    char text[8];
    std::snprintf(text, sizeof text, "%06d", digits(device));
    return text;
}

}  // namespace

void AddVerifyCodeHandlers(MessageRouter& router) {
    auto state = std::make_shared<VerifyState>();

    router.Add("C2S_get_verify_code", [state](HandlerContext& ctx) {
        const std::string phone = Phone(ctx.Data());
        state->Forget(ctx.now, ctx.options.verifyCooldownSeconds);
        if (auto last = state->lastSent.find(phone); last != state->lastSent.end()) {
            LogUtil::Log("[VerifyCodeHandlers]code for " + Masked(phone) + " asked again within the cool-down by " +
                         ctx.client.uid);
            ctx.Refuse("CODE ASKED TOO SOON");
            return;
        }
        const std::string code = NewCode(ctx.options);
        state->byPlayer[ctx.client.uid] = PendingCode{phone, code, ctx.now + ctx.options.verifyExpirySeconds};
        state->lastSent[phone] = ctx.now;
        // The console is where the developer reads the "text message".
        std::printf("[tovrane-server] verify code for %s: %s\n", Masked(phone).c_str(), code.c_str());
        std::fflush(stdout);
        LogUtil::Log("[VerifyCodeHandlers]code sent to " + Masked(phone) + " for " + ctx.client.uid);
        ctx.Reply(json{{"status", kStatusOk}});
    });

    router.Add("C2S_verify_code", [state](HandlerContext& ctx) {
        const std::string phone = Phone(ctx.Data());
        const std::string code = wire::Text(ctx.Data(), "code", 64).value_or("");
        const auto it = state->byPlayer.find(ctx.client.uid);
        if (it == state->byPlayer.end()) {
            ctx.Refuse("NO CODE SENT");
            return;
        }
        if (it->second.expires <= ctx.now) {
            state->byPlayer.erase(it);
            LogUtil::Log("[VerifyCodeHandlers]expired code for " + Masked(phone) + " from " + ctx.client.uid);
            ctx.Refuse("CODE EXPIRED");
            return;
        }
        const bool match = it->second.phone == phone && it->second.code == code;
        state->byPlayer.erase(it);
        if (!match) {
            LogUtil::Log("[VerifyCodeHandlers]wrong code for " + Masked(phone) + " from " + ctx.client.uid);
            ctx.Refuse("WRONG CODE");
            return;
        }
        ctx.Reply(json{{"status", kStatusOk}});
    });
}

}  // namespace tovrane::server
