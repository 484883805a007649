#include "scene/SceneText.h"

#include "scene/ImageObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <map>

namespace ornell {
namespace {

std::map<QString, ObjectFactory>& factories() {
    static std::map<QString, ObjectFactory> factories{
        {QStringLiteral("image"), [] { return std::make_unique<ImageObject>(); }}};
    return factories;
}

QJsonObject writeJson(const SceneObject& object) {
    QJsonObject json;
    json["kind"] = object.kind();
    json["x"] = object.x();
    json["y"] = object.y();
    json["width"] = object.width();
    json["height"] = object.height();
    json["angle"] = object.rotation();
    json["scaleX"] = object.scaleX();
    json["scaleY"] = object.scaleY();
    json["opacity"] = object.opacity();
    json["visible"] = object.isVisible();
    json["flags"] = static_cast<int>(object.designFlags());
    object.writeProperties(json);
    QJsonArray effects;
    for (const auto& effect : object.effects()) {
        QJsonObject e;
        e["kind"] = effect->kind();
        e["enabled"] = effect->enabled;
        effect->write(e);
        effects.append(e);
    }
    json["effects"] = effects;
    QJsonArray children;
    for (const SceneObject* child : object.children()) children.append(writeJson(*child));
    json["children"] = children;
    return json;
}

std::unique_ptr<SceneObject> readJson(const QJsonObject& json) {
    const auto factory = factories().find(json["kind"].toString());
    if (factory == factories().end()) return nullptr;
    std::unique_ptr<SceneObject> object = factory->second();
    object->setPos(json["x"].toDouble(), json["y"].toDouble());
    object->setSize(static_cast<float>(json["width"].toDouble()),
                    static_cast<float>(json["height"].toDouble()));
    object->setRotation(json["angle"].toDouble());
    object->setScaleFactors(json["scaleX"].toDouble(1), json["scaleY"].toDouble(1));
    object->setOpacity(json["opacity"].toDouble(1));
    object->setVisible(json["visible"].toBool(true));
    object->setDesignFlags(static_cast<DesignFlags>(json["flags"].toInt()));
    object->readProperties(json);
    for (const QJsonValue value : json["effects"].toArray()) {
        const QJsonObject e = value.toObject();
        if (auto effect = makeEffect(e["kind"].toString())) {
            effect->enabled = e["enabled"].toBool(true);
            effect->read(e);
            object->addEffect(std::move(effect));
        }
    }
    for (const QJsonValue value : json["children"].toArray())
        if (auto child = readJson(value.toObject())) object->addObject(std::move(child));
    return object;
}

} // namespace

void registerObjectKind(const QString& kind, ObjectFactory factory) {
    factories()[kind] = std::move(factory);
}

QString writeObjectText(const SceneObject& object) {
    return QString::fromUtf8(QJsonDocument(writeJson(object)).toJson(QJsonDocument::Compact));
}

std::unique_ptr<SceneObject> readObjectText(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) return nullptr;
    return readJson(document.object());
}

} // namespace ornell
