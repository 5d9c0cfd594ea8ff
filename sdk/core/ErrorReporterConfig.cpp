#include "sdk/core/ErrorReporterConfig.h"

#include "engine/content/Register.h"

namespace Orvanta {

REGISTER(ErrorReporterConfig, _baseUrl, _projectId, _apiKey, _expiresAt, _buildType);

} // namespace Orvanta
