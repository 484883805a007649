#pragma once

#include <QFrame>

class QPushButton;

namespace ornell {

class NetworkChecks;

// The question whether the program may send anonymous usage statistics and check for
// updates: a bar across the top of the window that leaves the picture in sight and usable
// until it is answered, then goes.
class ConsentBar : public QFrame {
    Q_OBJECT

public:
    explicit ConsentBar(QWidget* parent = nullptr);

    // The bar that hands its answer to `checks`, or none when there is nothing to ask (no
    // server set, or answered before).
    static ConsentBar* askIfWanted(NetworkChecks& checks, QWidget* parent);

    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }

signals:
    void answered(bool granted);

private:
    void answer(bool granted);

    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
};

} // namespace ornell
