#pragma once

#include "scene/LineObject.h"

namespace ornell {

// A line with a cap at either end. Cap 0 ends the line plainly; cap 20 draws a filled arrow
// head in the outline colour whose tip is the line's end. Other values are kept as they are
// and drawn plainly.
class ArrowObject : public LineObject {
public:
    static constexpr int kPlainCap = 0;
    static constexpr int kArrowHead = 20;

    QString kind() const override { return QStringLiteral("arrow"); }

    int startCap() const { return m_startCap; }
    void setStartCap(int cap);
    int endCap() const { return m_endCap; }
    void setEndCap(int cap);

    double overhang() const override;
    void paintContent(QPainter& painter) const override;
    void writeProperties(QJsonObject& json) const override;
    void readProperties(const QJsonObject& json) override;

private:
    int m_startCap = kPlainCap;
    int m_endCap = kPlainCap;
};

} // namespace ornell
