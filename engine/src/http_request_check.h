#pragma once

#include "engine/http_client.h"

#include <optional>
#include <string>

namespace engine {

/// Why a request cannot be sent (not an http or https URL, a header line with a line break),
/// or nullopt when it can. Every platform's client refuses the same requests.
std::optional<std::string> invalidRequestReason(const HttpRequest& request);

}  // namespace engine
