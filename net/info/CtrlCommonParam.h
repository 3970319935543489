#pragma once
// The parameter of CtrlMsg::CommonNotice: a notice name (`msg`, one of CtrlCommonMsg) and up to two
// values of each kind. Carried by value in the message's payload.
#include <cstdint>
#include <string>
#include <string_view>

namespace tovrane {

struct CtrlCommonParam {
    std::string msg;
    std::int32_t int1Value = 0;
    float float1Value = 0;
    std::string string1Value;
    std::int32_t int2Value = 0;
    float float2Value = 0;
    std::string string2Value;

    CtrlCommonParam() = default;
    explicit CtrlCommonParam(std::string_view name) : msg(name) {}
    CtrlCommonParam(std::string_view name, std::int32_t value) : msg(name), int1Value(value) {}
    CtrlCommonParam(std::string_view name, float value) : msg(name), float1Value(value) {}
    CtrlCommonParam(std::string_view name, std::string value) : msg(name), string1Value(std::move(value)) {}

    CtrlCommonParam& SetInt1(std::int32_t value) {
        int1Value = value;
        return *this;
    }
    CtrlCommonParam& SetFloat1(float value) {
        float1Value = value;
        return *this;
    }
    CtrlCommonParam& SetString1(std::string value) {
        string1Value = std::move(value);
        return *this;
    }
};

}  // namespace tovrane
