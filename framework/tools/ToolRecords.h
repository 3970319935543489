#pragma once
// Small plain records of the toolbox. LoginUser carries the logged-in player's user id.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tovrane {

struct LoginUser {
    explicit LoginUser(std::string uid_ = {}) : uid(std::move(uid_)) {}
    std::string uid;
};

struct IntQuad {
    IntQuad(std::int32_t a_ = 0, std::int32_t b_ = 0, std::int32_t c_ = 0, std::int32_t d_ = 0)
        : a(a_), b(b_), c(c_), d(d_) {}
    std::int32_t a, b, c, d;
};

struct PlayState {
    PlayState(bool playing_ = false, std::int32_t frame_ = 0) : playing(playing_), frame(frame_) {}
    bool playing;
    std::int32_t frame;
};

struct FramePlayState {
    FramePlayState(std::int32_t frame_ = 0, bool playing_ = false, bool flag_ = false)
        : frame(frame_), playing(playing_), flag(flag_) {}
    std::int32_t frame;
    bool playing;
    bool flag;
};

struct BoolHolder {
    explicit BoolHolder(bool value_ = false) : value(value_) {}
    bool value;
};

struct EmptyRecord {};

struct NamedText {
    explicit NamedText(std::string text_ = {}) : text(std::move(text_)) {}
    std::string text;
};

// Shared by whoever holds it (the reference form); FloatValueStruct is the same as a plain value.
class FloatValue {
public:
    explicit FloatValue(float value) : value_(value) {}
    float Value() const { return value_; }

private:
    float value_;
};

struct FloatValueStruct {
    explicit FloatValueStruct(float value = 0) : value_(value) {}
    float Value() const { return value_; }

private:
    float value_;
};

struct KeyValueEntry {
    KeyValueEntry(std::string key_ = {}, std::any value_ = {}) : key(std::move(key_)), value(std::move(value_)) {}
    std::string key;
    std::any value;
};

// The analytics event under which some user actions are reported.
struct LossEventName {
    static constexpr std::string_view kName = "zerarozi_loss";
};

}  // namespace tovrane
