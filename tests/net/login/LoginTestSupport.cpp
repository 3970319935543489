/*
 * Parses reply text into a record that keeps its raw text, and writes requests out as JSON.
 */
#include "tests/net/login/LoginTestSupport.h"

#include "framework/util/JsonUtil.h"

namespace tovrane::test {

std::shared_ptr<S2C_reg_login> LoginFixture::Reply(std::string_view text) {
    auto reply = JsonUtil::FromJson<S2C_reg_login>(text);
    EXPECT_TRUE(reply.has_value()) << text;
    // Text that does not parse fails the test but still yields a default reply, so Answer can
    // dereference the pointer.
    auto out = std::make_shared<S2C_reg_login>(reply.value_or(S2C_reg_login{}));
    out->SetRawJson(std::string(text));
    return out;
}

std::string LoginFixture::LoginText(const C2S_reg_login& login) { return JsonUtil::ToJson(login); }

}  // namespace tovrane::test
