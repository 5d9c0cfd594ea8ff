#pragma once

#include "sdk/Prelude.h"

/// The game's way to ask for a rating. No store dialog opens: the prompt is only reported.
namespace Orvanta::InappReview {

/// The analytics manager sends this as a verbose event without parameters.
inline Event<const std::string& /*eventName*/> OnReport;

inline void Show() { OnReport.Raise("prompt_ratings"); }

} // namespace Orvanta::InappReview
