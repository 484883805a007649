#pragma once

#include <QDialog>

class QLabel;
class QVBoxLayout;

namespace ornell {

// Silences the line edits inside a widget that is going away. An edit that has the focus
// reports its editing finished when it loses the focus as the widget's children are
// destroyed, and the widget it would report to is by then half gone.
void SilenceEditsOf(QWidget& widget);

// Base of the collage settings windows: made once on first use and reused, shown without
// blocking under the button that opened it (right edges aligned, kept on the screen), and
// closed when it loses activation or by its "Close" button. Every change applies at once,
// so there is nothing to confirm or cancel.
class SettingsWindow : public QDialog {
    Q_OBJECT

public:
    SettingsWindow(const QString& caption, QWidget* parent, bool stayOnTop = true);
    ~SettingsWindow() override;

    // Places the window, runs onShow(), shows and raises it.
    void showUnder(QWidget* button);

    // Where the window goes for a button whose bottom-right corner is at `anchor` (global),
    // kept inside `screen`.
    static QPoint placement(const QPoint& anchor, const QSize& size, const QRect& screen);

    // What the window told (a refused value, a file that cannot be read) since it was last
    // closed; empty when nothing.
    QString message() const;

protected:
    // Fills the controls from the tool's values.
    virtual void onShow() {}
    // Where subclasses put their controls; the "Close" button is below it.
    QVBoxLayout& body() { return *m_body; }
    // Shows a line above the "Close" button until the window closes.
    void tell(const QString& message);

    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVBoxLayout* m_body = nullptr;
    QLabel* m_message = nullptr;
};

} // namespace ornell
