#pragma once
// Finds a configuration document (the packaged asset or the file the server sent), deciphers and
// parses it once per kind into a shared cache, and hands each table its member. Loads are
// synchronous: the completion has normally run when the constructor returns.
//
//   local  document: "Data/Config/Local_" + version, packaged
//   client document: "Data/Config/Client_" + version, packaged, or
//                    <data>/Data/Config/{WssConfig|ObsoleteConfig}/W<hash>.bytes from the server
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/port/Port.h"
#include "framework/util/JsonTree.h"

namespace tovrane {

// Told of every parse failure before AppMsg::ConfigParseError goes out: the session, above this
// library, sets its login state to ConfigParseError (the login's registration fills it).
struct ConfigParseErrorPort {
    TOVRANE_PORT(ConfigParseErrorPort, required);
    virtual void OnParseError() {}
};

// What a parser read: kept per document kind across parsers. Outside the parser so its
// defaults are complete where the parser's optional members need them.
struct JsonConfigDocument {
    // Which load it answers: the engine it was read on and the document asked for. A restart
    // or another version reads its document anew.
    std::uint64_t engineSerial = 0;
    std::string requested;
    std::string assetPath;
    // The document's top level, table name to table; empty when it did not parse.
    JsonTree tables;
};

class JsonConfigParser {
public:
    using Callback = std::function<void(JsonConfigParser&)>;

    using ConfigJson = JsonConfigDocument;

    // Where the login code keeps the hash of the client document the server sent.
    static constexpr std::string_view kServerConfigHashKey = "LoginCtrl_wssGameConfigLocalHash";
    static constexpr std::string_view kServerConfigPrefix = "W";
    static constexpr std::string_view kServerConfigExtension = ".bytes";


    JsonConfigParser(std::string assetPath, std::string configName, bool isLocal, Callback onConfigParser);
    JsonConfigParser(const JsonConfigParser&) = delete;
    JsonConfigParser& operator=(const JsonConfigParser&) = delete;

    void Dispose() { onConfigParser_ = nullptr; }

    const std::string& assetPath() const { return assetPath_; }
    const std::string& readPath() const { return readPath_; }
    const std::string& configName() const { return configName_; }
    bool isLocal() const { return isLocal_; }

    const std::optional<ConfigJson>& GetConfigJson() const { return isLocal_ ? localConfigJson_ : clientConfigJson_; }
    // The rows of this parser's table, as a JSON array (a member holding the array's text is read
    // too). Null when there is none, after the "ConfigPath" error line and the parse error report.
    const JsonValue* GetConfigRows();
    // The same report for a table whose rows were found but cannot be used.
    void ReportRowError(std::string_view error) const;

    // Log the cache of the kind and drop it, so the next load reads the document again.
    static void EndLocalConfig();
    static void EndClientConfig();

    // "W" + the stored hash, or none when no usable hash is stored.
    static std::optional<std::string> GetServerConfigName();
    // The server file for a name, relative to the data folder; none for a name that is not "W"
    // followed by hexadecimal digits, so text from the server cannot leave its folder.
    static std::optional<std::string> GetServerConfigPath(std::string_view name);
    static bool IsServerConfigName(std::string_view name);

    // AppMsg::ConfigParseError, after the session's port.
    static void ReportParseError();

private:
    void Load();
    void LoadLocal();
    void LoadClient();
    void LoadRollback();
    void LoadAsset();
    void OnConfigText(std::string_view text);
    void ParseConfigText(std::string_view text);
    bool CompleteFromCache();
    void Complete();
    void LogError(std::string_view error) const;
    std::optional<ConfigJson>& Cache() { return isLocal_ ? localConfigJson_ : clientConfigJson_; }
    // A new cache of this parser's kind, for its load.
    ConfigJson& StartCache();
    static void EndConfig(std::optional<ConfigJson>& cache, std::string_view name);

    std::string assetPath_;
    std::string readPath_;
    std::string configName_;
    bool isLocal_;
    Callback onConfigParser_;
    // A member that held its rows as text, parsed for this table alone.
    JsonTree rowsFromText_;

    static inline std::optional<ConfigJson> localConfigJson_;
    static inline std::optional<ConfigJson> clientConfigJson_;
};

}  // namespace tovrane
