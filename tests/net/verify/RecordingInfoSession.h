#pragma once
// The phone-check tests' session: every send is captured as its text.
#include <string>
#include <vector>

#include "net/info/InfoPorts.h"
#include "net/protocol/ProtoCodec.h"

namespace tovrane::test {

struct RecordingInfoSession final : InfoSessionPort {
    explicit RecordingInfoSession(std::vector<std::string>& sent) : sent(sent) {}
    bool Send(const BaseC2SJsonProto& message) override {
        auto text = ProtoCodec::ToJsonText(message);
        sent.push_back(text ? *text : std::string("<unregistered>"));
        return true;
    }
    std::vector<std::string>& sent;
};

}  // namespace tovrane::test
