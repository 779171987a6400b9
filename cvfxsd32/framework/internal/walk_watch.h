// The kept walks of hosts' loops over what a tree lacks point at objects that the host may delete between calls. They
// are told of each such death, so that they can tell an object that has gone from one that has moved.
#pragma once

#include <atomic>

#include "cvfxsd32/framework/data_object.h"

namespace fx {

class WalkWatch {
public:
    /// Marks an object that a kept walk points at, so that its death is told. The object must be alive.
    static void Watch(FxDataObj& object) {
        std::atomic_ref(object.m_watchedByWalk).store(true, std::memory_order_relaxed);
    }

    /// Called as every object dies; costs a test of its mark unless it was watched.
    static void NoteDeath(FxDataObj& object) {
        if (std::atomic_ref(object.m_watchedByWalk).load(std::memory_order_relaxed)) TellWalks(&object);
    }

private:
    /// Tells every kept walk that watches the object; takes no lock that a walk holds while it calls the host.
    static void TellWalks(const FxDataObj* object);
};

}  // namespace fx
