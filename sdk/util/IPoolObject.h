#pragma once

namespace Orvanta {
namespace Util {

class IPoolObject;

/// A pool as its items see it.
class IPoolBase {
public:
    virtual ~IPoolBase() = default;
    /// Ignores what it did not hand out.
    virtual void Return(IPoolObject* item) = 0;
};

/// An item that takes part in its pool's life.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    /// The pool that holds the item; it is told none once the item was terminated or its pool is gone.
    virtual void SetOwnPool(IPoolBase* pool) = 0;
    virtual void OnGenerate() {}
    virtual void OnGet() {}
    virtual void OnReturn() {}
    virtual void OnTerminate() {}
};

} // namespace Util

using Util::IPoolBase;
using Util::IPoolObject;

} // namespace Orvanta
