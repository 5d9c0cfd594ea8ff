#pragma once

/// The game's way to ask for a rating. No store dialog opens: the prompt is only reported.
namespace Orvanta::Core::InappReview {

/// Sends the verbose analytics event "prompt_ratings".
void Show();

} // namespace Orvanta::Core::InappReview

namespace Orvanta {
namespace InappReview = Core::InappReview;
} // namespace Orvanta
