#pragma once

#include "scene/ImageObject.h"
#include "scene/ShapeObject.h"

#include <QPainterPath>
#include <QString>

namespace ornell {

// An outline given as path text (see PathData.h), placed in the box by its wrap mode:
// stretched over the box (the default), fitted into it with its proportions kept and
// centred, or at its written size from the box's corner. Sub-paths fill by the non-zero
// rule, so a bubble's tail joins its body.
class PathObject : public ShapeObject {
public:
    QString kind() const override { return QStringLiteral("path"); }

    const QString& pathData() const { return m_data; }
    // Unreadable text gives an empty outline, which draws nothing.
    void setPathData(const QString& data);
    WrapMode wrapMode() const { return m_wrapMode; }
    void setWrapMode(WrapMode mode);

    // The outline as drawn, in box coordinates.
    QPainterPath placedPath() const;

    void paintContent(QPainter& painter) const override;
    void writeProperties(QJsonObject& json) const override;
    void readProperties(const QJsonObject& json) override;

private:
    QString m_data;
    QPainterPath m_path;
    WrapMode m_wrapMode = WrapMode::Stretch;
};

} // namespace ornell
