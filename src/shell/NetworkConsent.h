#pragma once

#include "shell/NetworkSettings.h"

namespace ornell {

// Whether the user allowed the usage report and the update check, kept in the user's
// settings. Nothing goes out before the user said yes.
enum class NetworkConsent { Unanswered, Granted, Refused };

NetworkConsent storedNetworkConsent();
void storeNetworkConsent(bool granted);

// True when at least one server is set, so that there is something to agree to.
bool usesNetwork(const NetworkSettings& servers);

// True when the user is to be asked: a server is set and no answer is stored.
bool networkConsentWanted();
// True when the program may go out: a server is set and the stored answer is yes.
bool networkUseAllowed();

} // namespace ornell
