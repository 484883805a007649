/*
 * Keeps the user's answer about network use under one settings key. It combines that answer with
 * the servers set in the environment to decide whether to ask the user or to go out.
 */
#include "shell/NetworkConsent.h"

#include "common/Log.h"
#include "shell/UserSettings.h"

namespace ornell {
namespace {

constexpr const char* kConsentKey = "Network/SendStatisticsAndCheckForUpdates";

} // namespace

NetworkConsent storedNetworkConsent() {
    const QVariant answer = userSettings()->value(kConsentKey);
    // With no stored value the answer is Unanswered; any stored value counts by its toBool.
    if (!answer.isValid()) return NetworkConsent::Unanswered;
    return answer.toBool() ? NetworkConsent::Granted : NetworkConsent::Refused;
}

void storeNetworkConsent(bool granted) {
    const auto settings = userSettings();
    settings->setValue(kConsentKey, granted);
    // sync writes at once, so status tells whether the answer reached the file.
    settings->sync();
    // Nothing goes out on an answer that was not kept; the next run asks again.
    if (settings->status() != QSettings::NoError)
        LogLine("The answer about the network cannot be stored in " +
                settings->fileName().toStdString());
}

bool usesNetwork(const NetworkSettings& servers) {
    // The connectivity host alone does not count.
    return !servers.reportServer.empty() || !servers.updateAddress.empty();
}

bool networkConsentWanted() {
    return usesNetwork(networkSettingsFromEnvironment()) &&
           storedNetworkConsent() == NetworkConsent::Unanswered;
}

bool networkUseAllowed() {
    return usesNetwork(networkSettingsFromEnvironment()) &&
           storedNetworkConsent() == NetworkConsent::Granted;
}

} // namespace ornell
