// Enciphers a configuration document source (a JSON object: table name -> array of rows) into the
// packaged form the game reads: Base64 of the AES text cipher over the compact JSON text, keyed
// by the settings "AES_KEY" and "AES_IV" (TOVRANE_AES_KEY / TOVRANE_AES_IV, or a settings.json
// in the folder given by --settings), written through a temporary file.
//
//   tovrane-config-pack [--settings FOLDER] SOURCE.json OUTPUT
//   tovrane-config-pack --decrypt [--settings FOLDER] PACKED     (prints the JSON text)
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "framework/launch/AppConst.h"
#include "framework/launch/Settings.h"
#include "framework/util/AesUtil.h"
#include "framework/util/JsonEncryptUtil.h"
#include "framework/util/JsonUtil.h"
#include "platform/engine/Files.h"

using namespace tovrane;

namespace {

int Fail(const std::string& message) {
    std::cerr << "tovrane-config-pack: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool decrypt = false;
    std::filesystem::path settings;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--decrypt") {
            decrypt = true;
        } else if (args[i] == "--settings" && i + 1 < args.size()) {
            settings = args[++i];
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != (decrypt ? 1u : 2u)) return Fail("usage: [--settings FOLDER] SOURCE.json OUTPUT | --decrypt PACKED");
    if (!settings.empty() && !Settings::Load(settings)) return Fail("cannot read the settings");
    AesUtil::Key = AppConst::AesKey();
    AesUtil::Iv = AppConst::AesIv();

    auto text = engine::Files::ReadFile(files[0]);
    if (!text) return Fail("cannot read " + files[0]);
    if (decrypt) {
        auto plain = JsonEncryptUtil::TryDecryptText(*text);
        if (!plain) return Fail("cannot decipher " + files[0]);
        std::cout << *plain << "\n";
        return 0;
    }
    auto tree = JsonUtil::ParseObject(*text);
    if (!tree) return Fail(files[0] + " is no JSON object");
    for (const auto& [name, rows] : tree->items()) {
        if (!rows.is_array()) return Fail("table " + name + " is no array of rows");
        for (const auto& row : rows)
            if (!row.is_object()) return Fail("table " + name + " has a row that is no object");
    }
    std::string packed = JsonEncryptUtil::EncryptText(files[1], JsonUtil::Dump(*tree));
    if (packed.empty()) return Fail("the cipher failed");
    if (!engine::Files::WriteFileAtomic(files[1], packed)) return Fail("cannot write " + files[1]);
    std::cout << files[1] << ": " << tree->size() << " tables\n";
    return 0;
}
