#pragma once

#include "engine/core/Json.h"

/// The SDK's lenient readings of a JSON value, all made from its text: 7 and "7" are the same.
namespace Orvanta::JsonViews {

/// A string without its quotes, a number or boolean as written; empty for anything else.
std::string Text(const Engine::Json& value);
/// Any text but "false" and the empty one is true, "0" included.
bool Bool(const Engine::Json& value);
/// Fractions are cut off; what is no number is 0.
int Int(const Engine::Json& value);
int64_t Long(const Engine::Json& value);
float Float(const Engine::Json& value);

} // namespace Orvanta::JsonViews
