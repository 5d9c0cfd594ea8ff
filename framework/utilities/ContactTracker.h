#pragma once

#include "framework/Prelude.h"

namespace Kestra {

/// Infers exits from stay notices: whatever is no longer reported has left.
template<class Contact>
class ContactTracker {
public:
    void Touch(const Contact& contact) { AddUnique(_inTouch, contact); }

    /// Call it after each physics step; gives those that left, the latest first.
    std::vector<Contact> EndStep()
    {
        // Every missing contact counts, not only when the count went down: one that left as another arrived would
        // otherwise stay inside for its listeners for ever.
        std::vector<Contact> left;
        for (auto contact = _inTouchPrevious.rbegin(); contact != _inTouchPrevious.rend(); ++contact)
            if (!Contains(_inTouch, *contact))
                left.push_back(*contact);
        _inTouchPrevious.swap(_inTouch);
        _inTouch.clear();
        return left;
    }

private:
    std::vector<Contact> _inTouch;
    std::vector<Contact> _inTouchPrevious;
};

} // namespace Kestra
