#include "scene/SceneText.h"

#include "scene/ImageObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <map>

namespace ornell {
namespace {

std::map<QString, ObjectFactory>& Factories() {
    static std::map<QString, ObjectFactory> factories{
        {QStringLiteral("image"), [] { return std::make_unique<ImageObject>(); }}};
    return factories;
}

QJsonObject WriteJson(const SceneObject& object) {
    QJsonObject json;
    json["kind"] = object.Kind();
    json["x"] = object.x();
    json["y"] = object.y();
    json["width"] = object.Width();
    json["height"] = object.Height();
    json["angle"] = object.rotation();
    json["scaleX"] = object.ScaleX();
    json["scaleY"] = object.ScaleY();
    json["opacity"] = object.opacity();
    json["visible"] = object.isVisible();
    json["flags"] = static_cast<int>(object.designFlags());
    object.WriteProperties(json);
    QJsonArray effects;
    for (const auto& effect : object.Effects()) {
        QJsonObject e;
        e["kind"] = effect->Kind();
        e["enabled"] = effect->enabled;
        effect->Write(e);
        effects.append(e);
    }
    json["effects"] = effects;
    QJsonArray children;
    for (const SceneObject* child : object.Children()) children.append(WriteJson(*child));
    json["children"] = children;
    return json;
}

std::unique_ptr<SceneObject> ReadJson(const QJsonObject& json) {
    const auto factory = Factories().find(json["kind"].toString());
    if (factory == Factories().end()) return nullptr;
    std::unique_ptr<SceneObject> object = factory->second();
    object->setPos(json["x"].toDouble(), json["y"].toDouble());
    object->SetSize(static_cast<float>(json["width"].toDouble()),
                    static_cast<float>(json["height"].toDouble()));
    object->setRotation(json["angle"].toDouble());
    object->SetScale(json["scaleX"].toDouble(1), json["scaleY"].toDouble(1));
    object->setOpacity(json["opacity"].toDouble(1));
    object->setVisible(json["visible"].toBool(true));
    object->setDesignFlags(static_cast<DesignFlags>(json["flags"].toInt()));
    object->ReadProperties(json);
    for (const QJsonValue value : json["effects"].toArray()) {
        const QJsonObject e = value.toObject();
        if (auto effect = MakeEffect(e["kind"].toString())) {
            effect->enabled = e["enabled"].toBool(true);
            effect->Read(e);
            object->AddEffect(std::move(effect));
        }
    }
    for (const QJsonValue value : json["children"].toArray())
        if (auto child = ReadJson(value.toObject())) object->AddObject(std::move(child));
    return object;
}

} // namespace

void RegisterObjectKind(const QString& kind, ObjectFactory factory) {
    Factories()[kind] = std::move(factory);
}

QString WriteObjectText(const SceneObject& object) {
    return QString::fromUtf8(QJsonDocument(WriteJson(object)).toJson(QJsonDocument::Compact));
}

std::unique_ptr<SceneObject> ReadObjectText(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) return nullptr;
    return ReadJson(document.object());
}

} // namespace ornell
