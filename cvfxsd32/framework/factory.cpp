// Which factory is installed. The operations themselves are in the catalog, which knows the classes.
#include "cvfxsd32/framework/factory.h"

#include <atomic>

#include "cvfxsd32/framework/data_object.h"

namespace {

/// The library's own factory holds nothing and is never destroyed, so it can serve any static constructor or
/// destructor.
union OwnFactory {
    constexpr OwnFactory() : factory() {}
    ~OwnFactory() {}
    FxDataObjFactory factory;
};

constinit OwnFactory g_own;
constinit std::atomic<FxDataObjFactory*> g_installed = nullptr;

}  // namespace

FxDataObjFactory* FxDataObj::GetFactory() {
    FxDataObjFactory* installed = g_installed.load(std::memory_order_acquire);
    return installed ? installed : &g_own.factory;
}

uint16_t FxDataObj::SetFactory(FxDataObjFactory* factory) {
    if (!factory) g_own.factory = FxDataObjFactory();
    g_installed.store(factory, std::memory_order_release);
    return 1;
}

FxDataObjFactory::~FxDataObjFactory() = default;
