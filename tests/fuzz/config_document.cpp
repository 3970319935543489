// A configuration document read into every registered table, local and client. The first byte
// chooses how the rest arrives: 0 as the server's document through a platform cipher that keeps
// it plain (the client group; the local group gets it enciphered, as packaged documents always
// are), 1 enciphered with the test key as both packaged documents, 2 as the packaged documents'
// text itself. Then every row is looked up by position, id, key and column, and the settings the
// key/value tables filled must be finite.
#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/launch/AppConfig.h"
#include "framework/launch/AppSetting.h"
#include "framework/util/JsonEncryptUtil.h"
#include "net/config/AppStatics.h"
#include "net/config/ConfigTableRegistry.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/asset/AssetLoader.h"
#include "services/asset/AssetStore.h"
#include "services/asset/ResMgr.h"
#include "services/table/ConfigMgr.h"
#include "services/table/JsonConfigParser.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TestAesKey.h"

using namespace tovrane;

namespace {

constexpr const char* kVersion = "20210720145226";
constexpr const char* kServerHash = "ABC123";

void Setup() {
    fuzz::TheEngine();
    AesUtil::Key = test::kTestAesKey;
    AesUtil::Iv = test::kTestAesIv;
    AppSetting::ConfigVersion = kVersion;
    AppSetting::BuildStamp = kVersion;
    AppSetting::RemoteConfigName = kVersion;
    AppSetting::UseRollbackConfig = false;
    AppConfig::WssUrls.clear();
    engine::PlayerPrefs::SetString(JsonConfigParser::kServerConfigHashKey, kServerHash);
    ConfigTableRegistry::RegisterAll();
}

void WritePackaged(std::string_view text) {
    for (const char* kind : {"Local_", "Client_"})
        fuzz::WriteFile(fuzz::Folder() / "assets" / "Data/Config" / (std::string(kind) + kVersion + ".bytes"), text);
}

void CheckFinite(float value) {
    if (!std::isfinite(value)) std::abort();
}
void CheckFinite(const std::vector<float>& values) {
    for (float v : values) CheckFinite(v);
}

void LookUpEverything() {
    for (const auto& [name, table] : ConfigMgr::Instance()->configs()) {
        const int count = table->GetCount();
        if (count < 0) std::abort();
        (void)table->GetFirstId();
        (void)table->GetLastId();
        (void)table->Base_GetRandomVO();
        for (int i = 0; i < count; ++i) {
            const BaseVO* vo = table->Base_GetVOByIndex(i);
            if (vo == nullptr || vo->index != i || vo->GetVOModel() != table) std::abort();
            if (!table->HasId(vo->id) || table->Base_GetVO(vo->id) == nullptr) std::abort();
            if (table->HasStringKey() && !vo->key.empty() && table->Base_GetVO(vo->key) == nullptr) std::abort();
            if (table->HasStaticField() && !vo->staticKey.empty() && table->GetStaticValue(vo->staticKey) == nullptr)
                std::abort();
            (void)vo->StaticValueText();
            for (const auto& field : table->GetFieldKeys()) {
                (void)table->GetStringByFieldKey(vo->id, field);
                if (!vo->key.empty()) (void)table->GetStringByFieldKey(vo->key, field);
            }
        }
    }
    CheckFinite(AppCommonVOStatic::values().InviteRewardPPCash);
    CheckFinite(CommonActivityVOStatic::values().ScrtachPPMagn);
    CheckFinite(CommonActivityVOStatic::values().noviceValue);
    const auto& func = CommonFuncVOStatic::values();
    for (float v : {func.turntablePPCost, func.bigValue}) CheckFinite(v);
    CheckFinite(func.verifyCommon);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Setup(), true);
    (void)ready;
    if (size == 0) return 0;
    const auto body = fuzz::AsText(data + 1, size - 1);

    // A group that broke keeps its cache; each input starts from the files.
    JsonConfigParser::EndLocalConfig();
    JsonConfigParser::EndClientConfig();
    AssetStore::Clear();
    // The loader's list of every path it loaded would grow by two an input.
    ResMgr::GetSharedLoader().ClearLoadedPaths();
    AppCommonVOStatic::ResetDefaults();
    CommonActivityVOStatic::ResetDefaults();
    CommonFuncVOStatic::ResetDefaults();

    const int mode = data[0] % 3;
    AppSetting::PreferLocalConfig = mode == 0;
    AppSetting::LocalConfigName = std::string("W") + kServerHash;
    if (mode == 0) {
        // A channel that keeps its files unciphered.
        static struct PlainDecrypt final : ChannelCipherPort {
            std::string Decrypt(const std::string&, const std::string& text, const std::string&) override {
                return text;
            }
        } plain;
        Port<ChannelCipherPort>::StandIn(plain);
        fuzz::WriteFile(fuzz::Folder() / "data" / "Data/Config/ObsoleteConfig" /
                            (std::string("W") + kServerHash + ".bytes"),
                        body);
        WritePackaged(JsonEncryptUtil::EncryptText("", body));
    } else {
        Port<ChannelCipherPort>::Reset();
        WritePackaged(mode == 1 ? JsonEncryptUtil::EncryptText("", body) : std::string(body));
    }
    ConfigMgr::Instance()->ParseLocalConfigs();
    ConfigMgr::Instance()->ParseClientConfigs();
    LookUpEverything();
    return 0;
}
