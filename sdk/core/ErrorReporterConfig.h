/*
 * Holds the connection values of the error-report service as plain texts in an asset, readable but
 * not changeable through its getters.
 */
#pragma once

#include "sdk/Prelude.h"

namespace Orvanta {
namespace Core::DevReports {

/// How to reach the publisher's error-report service.
class ErrorReporterConfig : public Asset {
    ENGINE_TYPE(ErrorReporterConfig, Asset)

public:
    // The getters return references into the asset, so copy a text that must outlive it.
    const std::string& BaseUrl() const { return _baseUrl; }
    const std::string& ProjectId() const { return _projectId; }
    const std::string& ApiKey() const { return _apiKey; }
    const std::string& ExpiresAt() const { return _expiresAt; }
    const std::string& BuildType() const { return _buildType; }

private:
    std::string _baseUrl;
    std::string _projectId;
    std::string _apiKey;
    std::string _expiresAt;
    std::string _buildType;
};

} // namespace Core::DevReports

using Core::DevReports::ErrorReporterConfig;

} // namespace Orvanta
