// The phone check: "C2S_get_verify_code" makes a six-digit code for the number and, standing in
// for the text message, prints it on the server's console; "C2S_verify_code" answers status 200
// when the code matches the one made for that number, else `err`. A code is used up by its first
// check, right or wrong, so the player asks again after a wrong one (as the client's flow does).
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

struct PendingCode {
    std::string phone;
    std::string code;
};

// A number for a log line: all but its last two characters hidden.
std::string Masked(const std::string& phone) {
    if (phone.size() < 8) return "****";
    return "****" + phone.substr(phone.size() - 2);
}

std::string Phone(const json& data) {
    std::string phone = wire::Text(data, "phone_number").value_or("");
    if (phone.empty() || phone.size() > kMaxPhoneLength) throw RequestError("BAD phone_number");
    for (const char c : phone) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) throw RequestError("BAD phone_number");
    }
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
    // By player: the one code each has waiting.
    auto pending = std::make_shared<std::map<std::string, PendingCode>>();

    router.Add("C2S_get_verify_code", [pending](HandlerContext& ctx) {
        const std::string phone = Phone(ctx.Data());
        const std::string code = NewCode(ctx.options);
        (*pending)[ctx.client.uid] = PendingCode{phone, code};
        // The console is where the developer reads the "text message".
        std::printf("[tovrane-server] verify code for %s: %s\n", Masked(phone).c_str(), code.c_str());
        std::fflush(stdout);
        LogUtil::Log("[VerifyCodeHandlers]code sent to " + Masked(phone) + " for " + ctx.client.uid);
        ctx.Reply(json{{"status", kStatusOk}});
    });

    router.Add("C2S_verify_code", [pending](HandlerContext& ctx) {
        const std::string phone = Phone(ctx.Data());
        const std::string code = wire::Text(ctx.Data(), "code").value_or("");
        const auto it = pending->find(ctx.client.uid);
        if (it == pending->end()) {
            ctx.Refuse("NO CODE SENT");
            return;
        }
        const bool match = it->second.phone == phone && it->second.code == code;
        pending->erase(it);
        if (!match) {
            LogUtil::Log("[VerifyCodeHandlers]wrong code for " + Masked(phone) + " from " + ctx.client.uid);
            ctx.Refuse("WRONG CODE");
            return;
        }
        ctx.Reply(json{{"status", kStatusOk}});
    });
}

}  // namespace tovrane::server
