#pragma once
// A configuration table as a process-wide singleton: `Model::Instance()` makes it on first use;
// `Dispose` empties it and drops the singleton, so the next `Instance()` is a fresh, empty table.
#include <memory>
#include <vector>

#include "platform/engine/ResetRegistry.h"
#include "services/table/VOTable.h"

namespace tovrane {

template <class Model, class VO>
class BaseVOModel : public VOTable<VO> {
public:
    static Model* Instance() {
        if (!instance_) {
            instance_.reset(new Model());
            engine::ResetRegistry::AddFor<Model>([] {
                if (instance_) instance_->Dispose();
            });
        }
        return instance_.get();
    }
    static bool HasInstance() { return instance_ != nullptr; }

    void Dispose() override {
        VOTableBase::Dispose();
        // Parked rather than freed: the manager that disposes tables may still be walking them.
        if (instance_.get() == this) retired_.push_back(std::move(instance_));
    }

protected:
    BaseVOModel() = default;

private:
    static inline std::unique_ptr<Model> instance_;
    static inline std::vector<std::unique_ptr<Model>> retired_;
};

}  // namespace tovrane
