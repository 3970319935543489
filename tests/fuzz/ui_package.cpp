// UI package descriptors, as downloaded packages would deliver them: read, checked, and every
// component built once.
#include "platform/ui/GObject.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UIPackage.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TheEngine();
    // A function-local static runs the lambda once per process, so the assets root is set before
    // the first AddPackage and left alone afterwards.
    static const bool rooted = [] {
        ui::UIPackage::SetAssetsRoot((fuzz::Folder() / "assets").string());
        return true;
    }();
    (void)rooted;
    fuzz::WriteFile(fuzz::Folder() / "assets" / "UI" / "Fuzz.json", fuzz::AsText(data, size));
    if (auto package = ui::UIPackage::AddPackage("Fuzz")) {
        for (const auto& item : package->items()) {
            if (item->type != ui::PackageItemType::Component) continue;
            if (auto object = package->CreateObject(item->name)) object->Dispose();
        }
    }
    // The next input uses the name Fuzz again, so packages and root are dropped even when
    // AddPackage returned nothing.
    ui::UIPackage::RemoveAllPackages();
    ui::GRoot::ResetInstance();
    return 0;
}
