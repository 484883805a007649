/*
 * A yellow bar with a wrapped question and Yes and No buttons; askIfWanted makes it only when
 * NetworkChecks wants an answer and wires the bar's answer into those checks. Either button hides
 * the bar, reports through answered and schedules its deletion, and an answer given elsewhere
 * deletes it as well.
 */
#include "editor/ConsentBar.h"

#include "editor/NetworkChecks.h"
#include "shell/Lang.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ornell {

ConsentBar::ConsentBar(QWidget* parent)
    : QFrame(parent) {
    setObjectName("consentBar");
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet("#consentBar { background: #fdf5d4; border: 1px solid #e0c860; }");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    auto* question = new QLabel(lang(TextKey::STR_CONSENT_QUESTION), this);
    question->setWordWrap(true);
    row->addWidget(question, 1);
    m_yes = new QPushButton(lang(TextKey::BTN_YES), this);
    m_no = new QPushButton(lang(TextKey::BTN_NO), this);
    for (QPushButton* button : {m_yes, m_no}) {
        // The bar must not take Enter from the picture's window.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    connect(m_yes, &QPushButton::clicked, this, [this] { answer(true); });
    connect(m_no, &QPushButton::clicked, this, [this] { answer(false); });
}

ConsentBar* ConsentBar::askIfWanted(NetworkChecks& checks, QWidget* parent) {
    if (!checks.wantsAnswer()) return nullptr;
    auto* bar = new ConsentBar(parent);
    connect(bar, &ConsentBar::answered, &checks, &NetworkChecks::answer);
    // A choice made in the menu meanwhile answers the question too.
    connect(&checks, &NetworkChecks::answered, bar, &QObject::deleteLater);
    return bar;
}

// Hiding first takes the bar off screen at once; deleteLater rather than delete because this runs
// inside the click of one of its own buttons.
void ConsentBar::answer(bool granted) {
    hide();
    emit answered(granted);
    deleteLater();
}

} // namespace ornell
