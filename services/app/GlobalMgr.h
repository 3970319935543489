#pragma once
// The ordered list of every manager, and the passes over it. Every pass walks the list in
// registration order; start-up is all the Inits, then all the StartUps, then the modules.
#include <memory>
#include <string>
#include <vector>

#include "framework/singleton/IMgr.h"
#include "framework/singleton/SimpleSingleton.h"

namespace tovrane {

class GlobalMgr : public SimpleSingleton<GlobalMgr> {
public:
    // A manager is listed once; a second registration leaves the list as it is.
    void Register(IMgr* mgr);
    // Stands in for a manager whose subsystem is not built yet, so the positions of the others
    // stay those of the full list.
    void RegisterPlaceholder(const std::string& name);

    // A manager that throws stops the pass: the later ones are not started and the end message
    // is not sent.
    void StartUp();
    void DisposeAll();
    void Dispose() override;

    const std::vector<IMgr*>& Managers() const { return managers_; }
    // The registered names, placeholders included (for tests and the start-up log).
    std::vector<std::string> Names() const;

private:
    std::vector<IMgr*> managers_;
    std::vector<std::unique_ptr<IMgr>> placeholders_;
};

// A manager that does nothing in any pass but keeps its place in the list.
class PlaceholderMgr : public IMgr {
public:
    explicit PlaceholderMgr(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void Init() override {}
    void StartUp() override {}
    void DisposeBefore() override {}
    void Dispose() override {}

private:
    std::string name_;
};

}  // namespace tovrane
