/*
 * Converts a scene object tree to and from JSON object text. writeJson records an object's base
 * fields, its kind's properties, its effects and, recursively, its children. readObjectText parses
 * the text and hands it to an ObjectTextReader, which checks each base field, effect and child
 * against fixed bounds and refuses the whole text if any check fails. The factories map ties each
 * kind name to a constructor, so only the listed kinds can be read.
 */
#include "scene/SceneText.h"

#include "scene/ArrowObject.h"
#include "scene/EllipseObject.h"
#include "scene/ImageObject.h"
#include "scene/PathObject.h"
#include "scene/RectangleObject.h"
#include "scene/SoftRectangleObject.h"
#include "scene/TextObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSizeF>
#include <cmath>
#include <map>
#include <optional>

namespace ornell {
namespace {

using ObjectFactory = std::unique_ptr<SceneObject> (*)();

// Builds one throwaway object just to learn its kind name, so each map key is exactly what
// writeJson writes for that kind.
template <typename Kind> std::pair<const QString, ObjectFactory> kindFactory() {
    return {Kind().kind(), [] { return std::unique_ptr<SceneObject>(std::make_unique<Kind>()); }};
}

// Every kind an object text may name.
const std::map<QString, ObjectFactory>& factories() {
    // Built once on first use; a kind missing here cannot be read back even though it can be
    // written.
    static const std::map<QString, ObjectFactory> factories{
        kindFactory<ImageObject>(),     kindFactory<TextObject>(),
        kindFactory<RectangleObject>(), kindFactory<SoftRectangleObject>(),
        kindFactory<EllipseObject>(),   kindFactory<LineObject>(),
        kindFactory<ArrowObject>(),     kindFactory<PathObject>(),
    };
    return factories;
}

// Field names here must match the keys ObjectTextReader looks up. Each effect's kind and enabled
// flag go into the same JSON object as its own parameters.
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

// Object text comes from the clipboard, so from anywhere: it is read only within these
// bounds, and a value of the wrong type or out of range rejects the whole text.
constexpr qsizetype kMaxObjectTextLength = qsizetype{128} << 20; // room for a large photo
// Depth counts from 0 at the outermost object, so at most 17 levels; the object count is for the
// whole text, not per parent.
constexpr int kMaxDepth = 16;
constexpr int kMaxObjects = 1024;
constexpr int kMaxEffects = 16;
constexpr double kMaxPlace = 1e6;
constexpr double kMaxScale = 1e3;
constexpr double kMaxAngle = 1e6;
// How far an effect may reach beyond its object: a reflection as long as the largest
// picture is tall.
constexpr double kMaxEffectMargin = 32768;
constexpr int kAllDesignFlags = kNoMove | kNoResize | kNoRotate | kNoSelect;

// The number under `key`, the fallback when there is none; nothing for a value of another
// type or outside [low, high].
std::optional<double> numberAt(const QJsonObject& json, const QString& key, double fallback,
                               double low, double high) {
    const QJsonValue value = json.value(key);
    if (value.isUndefined()) return fallback;
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // Written as a negated range test so that NaN also fails.
    if (!(number >= low && number <= high)) return std::nullopt;
    return number;
}

std::optional<bool> boolAt(const QJsonObject& json, const QString& key, bool fallback) {
    const QJsonValue value = json.value(key);
    if (value.isUndefined()) return fallback;
    if (!value.isBool()) return std::nullopt;
    return value.toBool();
}

// The array under `key` (none counts as empty) when it holds only objects and at most
// `maxSize` of them.
std::optional<QJsonArray> objectsAt(const QJsonObject& json, const QString& key,
                                    qsizetype maxSize) {
    // Every item is checked to be an object here, so the reader's later toObject calls see only
    // objects.
    const QJsonValue value = json.value(key);
    if (value.isUndefined()) return QJsonArray();
    if (!value.isArray()) return std::nullopt;
    const QJsonArray array = value.toArray();
    if (array.size() > maxSize) return std::nullopt;
    for (const QJsonValue item : array)
        if (!item.isObject()) return std::nullopt;
    return array;
}

std::unique_ptr<SceneEffect> readEffect(const QJsonObject& json, const QSizeF& box) {
    const QJsonValue kind = json.value(QStringLiteral("kind"));
    if (!kind.isString()) return nullptr;
    std::unique_ptr<SceneEffect> effect = makeEffect(kind.toString());
    const std::optional<bool> enabled = boolAt(json, QStringLiteral("enabled"), true);
    if (!effect || !enabled) return nullptr;
    effect->enabled = *enabled;
    effect->read(json);
    // The reach is measured after read has set the parameters, using this object's box size; a
    // negative, NaN or over-large reach rejects the effect.
    const double margin = effect->margin(box);
    if (!(margin >= 0 && margin <= kMaxEffectMargin)) return nullptr;
    return effect;
}

// One reader per text: m_objects counts every object visited across the whole recursion.
class ObjectTextReader {
public:
    std::unique_ptr<SceneObject> read(const QJsonObject& json, int depth) {
        // The count rises before the kind is checked, so rejected objects count too; the 1025th
        // call fails.
        if (depth > kMaxDepth || ++m_objects > kMaxObjects) return nullptr;
        const QJsonValue kind = json.value(QStringLiteral("kind"));
        const auto factory = factories().find(kind.toString());
        if (!kind.isString() || factory == factories().end()) return nullptr;

        const auto place = [&](const char* key) {
            return numberAt(json, QString::fromLatin1(key), 0, -kMaxPlace, kMaxPlace);
        };
        const auto scale = [&](const char* key) {
            return numberAt(json, QString::fromLatin1(key), 1, -kMaxScale, kMaxScale);
        };
        // Every field is read and checked before the object is made.
        const std::optional<double> x = place("x"), y = place("y"), width = place("width"),
                                    height = place("height"), scaleX = scale("scaleX"),
                                    scaleY = scale("scaleY");
        const std::optional<double> angle =
            numberAt(json, QStringLiteral("angle"), 0, -kMaxAngle, kMaxAngle);
        const std::optional<double> opacity = numberAt(json, QStringLiteral("opacity"), 1, 0, 1);
        const std::optional<double> flags =
            numberAt(json, QStringLiteral("flags"), 0, 0, kAllDesignFlags);
        const std::optional<bool> visible = boolAt(json, QStringLiteral("visible"), true);
        const std::optional<QJsonArray> effects =
            objectsAt(json, QStringLiteral("effects"), kMaxEffects);
        const std::optional<QJsonArray> children =
            objectsAt(json, QStringLiteral("children"), kMaxObjects);
        // Flags must be a whole number from 0 to 15, so 2.5 or 16 rejects the text.
        if (!x || !y || !width || !height || !scaleX || !scaleY || !angle || !opacity || !flags ||
            *flags != std::trunc(*flags) || !visible || !effects || !children)
            return nullptr;

        std::unique_ptr<SceneObject> object = factory->second();
        object->setPos(*x, *y);
        // Width and height are stored as float; values within ±1e6 fit, with some precision lost.
        object->setSize(static_cast<float>(*width), static_cast<float>(*height));
        object->setRotation(*angle);
        object->setScaleFactors(*scaleX, *scaleY);
        object->setOpacity(*opacity);
        object->setVisible(*visible);
        object->setDesignFlags(static_cast<DesignFlags>(*flags));
        object->readProperties(json);
        // Matches contentBox, so effect margins are checked against the box they will be drawn
        // around.
        const QSizeF box(std::abs(*width), std::abs(*height));
        for (const QJsonValue value : *effects) {
            std::unique_ptr<SceneEffect> effect = readEffect(value.toObject(), box);
            // One bad effect discards the half-built object; unique_ptr frees it along with the
            // effects already added.
            if (!effect) return nullptr;
            object->addEffect(std::move(effect));
        }
        for (const QJsonValue value : *children) {
            std::unique_ptr<SceneObject> child = read(value.toObject(), depth + 1);
            // A rejected child makes its parent return nothing too, so the failure reaches
            // readObjectText and the whole text is refused.
            if (!child) return nullptr;
            object->addObject(std::move(child));
        }
        return object;
    }

private:
    int m_objects = 0;
};

} // namespace

QString writeObjectText(const SceneObject& object) {
    // Compact JSON without whitespace, as UTF-8 decoded back into a QString.
    return QString::fromUtf8(QJsonDocument(writeJson(object)).toJson(QJsonDocument::Compact));
}

std::unique_ptr<SceneObject> readObjectText(const QString& text) {
    // Length is checked before parsing, in UTF-16 code units, so the JSON parser never sees more
    // than 128 Mi of them.
    if (text.size() > kMaxObjectTextLength) return nullptr;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) return nullptr;
    return ObjectTextReader().read(document.object(), 0);
}

} // namespace ornell
