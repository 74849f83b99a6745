#pragma once

/// The application id, a build setting (FRYER_APPLICATION_ID): the purchase service reports a
/// bought product as this id, ".", and the product name.
#ifndef FRYER_APPLICATION_ID
#define FRYER_APPLICATION_ID "local.test"
#endif
inline constexpr const char* kApplicationId = FRYER_APPLICATION_ID;
