#pragma once

#include <string>
#include <vector>

// A host for tests: every game-to-host call is kept as "name arg ...".
namespace recording_host {

std::vector<std::string>& calls();
void setNetworkAnswer(bool online);

}  // namespace recording_host
