/*
 * Registers ErrorReporterConfig with its five fields, in their order of declaration.
 */
#include "sdk/core/ErrorReporterConfig.h"

#include "engine/content/Register.h"

namespace Orvanta::Core::DevReports {

REGISTER(ErrorReporterConfig, _baseUrl, _projectId, _apiKey, _expiresAt, _buildType);

} // namespace Orvanta::Core::DevReports
