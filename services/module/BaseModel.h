#pragma once
// Base of every model. Models have no on/off switch: every registered model goes through every
// phase. Init runs BindFramework, AddListener, AddServerListener, OnInit; Dispose undoes them in
// reverse (RemoveListener, RemoveServerListener, OnDispose, UnbindFramework).
// A model keeps data of its own in the stored preferences as JSON under GetDataKey:
// "M_" + modelName + "_" + the logged-in player's uid.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/port/Port.h"
#include "services/module/FrameworkServices.h"

namespace tovrane {

class ModuleMgr;
class PrefsUtil;

// The logged-in uid that GetDataKey builds on; the login side, above this folder, fills it. Before
// any login the uid is empty and the key is built afresh on each call rather than cached.
struct ModelUidPort {
    TOVRANE_PORT(ModelUidPort, required);
    virtual std::string Uid() { return {}; }
};

class BaseModel : protected FrameworkServices {
public:
    BaseModel() = default;
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;
    virtual ~BaseModel() = default;

    // Set by ModuleMgr::RegisterModel.
    std::string modelName;

    void Construct();
    void Init();
    void StartUp();
    void ReadData();
    void GameStart();
    void Reset();
    void Dispose();

    std::string GetDataKey();
    // modelName + "_" + suffix, without the "M_" prefix.
    void SetDataKey(std::string_view suffix);

    // A hook for models that save on their own schedule. Subclasses that override it keep the
    // overload below visible with `using BaseModel::SaveData;`.
    virtual void SaveData() {}
    // The caller includes services/config/PrefsUtil.h: naming a model costs no JSON library.
    template <typename T, typename Prefs = PrefsUtil>
    void SaveData(const T& value) {
        Prefs::WriteObject(GetDataKey(), value);
    }
    template <typename T, typename Prefs = PrefsUtil>
    std::optional<T> LoadData() {
        return Prefs::template ReadObject<T>(GetDataKey());
    }
    bool HasData();
    void DeleteData();

protected:
    virtual void BindFramework();
    virtual void UnbindFramework();

    virtual void OnConstruct() {}
    virtual void OnInit() = 0;
    virtual void OnStartUp() {}
    virtual void OnReadData() {}
    virtual void OnGameStart() {}
    // Declared for every model; nothing in the app calls it (Reset is Dispose then Init).
    virtual void OnReset() = 0;
    virtual void OnDispose() = 0;

    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void AddServerListener() {}
    virtual void RemoveServerListener() {}

    std::string dataKey;
};

}  // namespace tovrane
