/*
 * Keeps the background checker in step with network consent. follow() creates it through the
 * stored Start factory when use is allowed and none is running, and drops it when use is not
 * allowed. follow() runs on construction and after each answer.
 */
#include "editor/NetworkChecks.h"

#include "shell/Lang.h"
#include "shell/NetworkConsent.h"
#include "shell/ThreadedChecker.h"

#include <QAction>

namespace ornell {

NetworkChecks::NetworkChecks(QObject* notifyWindow, QObject* parent)
    : NetworkChecks([notifyWindow] { return startThreadedChecker(notifyWindow); }, parent) {}

NetworkChecks::NetworkChecks(Start start, QObject* parent)
    : QObject(parent)
    , m_start(std::move(start)) {
    follow();
}

NetworkChecks::~NetworkChecks() = default;

bool NetworkChecks::wantsAnswer() const {
    return networkConsentWanted();
}

void NetworkChecks::answer(bool granted) {
    storeNetworkConsent(granted);
    follow();
    emit answered(granted);
}

void NetworkChecks::follow() {
    if (!networkUseAllowed())
        m_checker.reset();
    else if (!m_checker)
        m_checker = m_start();
}

QAction* NetworkChecks::createConsentAction(QObject* parent) {
    auto* action = new QAction(lang(TextKey::STR_CONSENT_COMMAND), parent);
    action->setCheckable(true);
    action->setChecked(storedNetworkConsent() == NetworkConsent::Granted);
    action->setEnabled(usesNetwork(networkSettingsFromEnvironment()));
    connect(action, &QAction::triggered, this, &NetworkChecks::answer);
    // Each answer, from this action or from a call elsewhere, is sent back to setChecked, so the
    // tick stays in step with the stored consent.
    connect(this, &NetworkChecks::answered, action, &QAction::setChecked);
    return action;
}

} // namespace ornell
