// Scenario lines shared by the tests that move a game between devices by transfer code.
#pragma once

namespace transfer_scripts {

/// The password every test's code is issued with.
constexpr const char* kPassword = "fry-2027";

/// The lines every scenario starts with: past the title to the settings menu's transfer panel.
constexpr const char* kToPanel = R"(launch
wait 5.9
tap settings_button
expect scene Setting
tap setting_transfer
)";

}  // namespace transfer_scripts
