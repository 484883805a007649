/*
 * Checks the limits readObjectText keeps on the text it reads: how deep objects nest, how many
 * effects and children an object has, which kinds are known, the types and ranges of values, and
 * the overall length. Text that breaks any limit or has the wrong shape gives nullptr. The helpers
 * build JSON of a chosen size, so each limit is tried just past its bound and exactly at it.
 */
#include "scene/SceneText.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

// An image object holding `depth` levels of image objects below it.
QString nested(int depth) {
    // At depth 0 this is a single image. Each pass wraps it in one more parent, so nested(16) has
    // 16 levels below the top object.
    QString text = QStringLiteral(R"({"kind":"image","width":4,"height":4})");
    for (int i = 0; i < depth; ++i)
        text = QStringLiteral(R"({"kind":"image","width":4,"height":4,"children":[%1]})").arg(text);
    return text;
}

QString withEffects(int count) {
    QStringList effects;
    for (int i = 0; i < count; ++i) effects << QStringLiteral(R"({"kind":"shadow"})");
    return QStringLiteral(R"({"kind":"image","effects":[%1]})").arg(effects.join(u','));
}

QString withChildren(int count) {
    QStringList children;
    for (int i = 0; i < count; ++i) children << QStringLiteral(R"({"kind":"image"})");
    return QStringLiteral(R"({"kind":"image","children":[%1]})").arg(children.join(u','));
}

TEST(SceneTextReading, RefusesTextOutsideItsBoundsOrOfTheWrongShape) {
    const std::vector<QString> refused{
        nested(17),
        withEffects(17),
        withChildren(1024),
        QStringLiteral(R"({"kind":"image","children":[{"kind":"unknown"}]})"),
        QStringLiteral(R"({"kind":"image","effects":[{"kind":"sparkle"}]})"),
        QStringLiteral(R"({"kind":"image","effects":[{"kind":"shadow","enabled":"yes"}]})"),
        QStringLiteral(R"({"kind":"image","effects":{"kind":"shadow"}})"),
        QStringLiteral(R"({"kind":"image","children":[1]})"),
        QStringLiteral(R"({"kind":5})"),
        QStringLiteral(R"({"kind":"image","x":"5"})"),
        QStringLiteral(R"({"kind":"image","width":1e7})"),
        QStringLiteral(R"({"kind":"image","height":-1e300})"),
        QStringLiteral(R"({"kind":"image","scaleX":1e4})"),
        QStringLiteral(R"({"kind":"image","angle":1e300})"),
        QStringLiteral(R"({"kind":"image","opacity":2})"),
        QStringLiteral(R"({"kind":"image","flags":2.5})"),
        QStringLiteral(R"({"kind":"image","flags":99})"),
        QStringLiteral(R"({"kind":"image","visible":1})"),
        QStringLiteral(R"([{"kind":"image"}])"),
        // Far longer than any object a person copies, however sound its start.
        QStringLiteral(R"({"kind":"image"})") + QString(qsizetype{129} << 20, u' '),
    };
    // Each case sits one step past an accepted bound, such as depth 17 against 16 or 1024 children
    // against 1023, or breaks a type or range rule.
    for (const QString& text : refused)
        EXPECT_EQ(readObjectText(text), nullptr) << text.left(120).toStdString();
}

TEST(SceneTextReading, TakesTextAtItsBounds) {
    for (const QString& text :
         {nested(16), withEffects(16), withChildren(1023),
          QStringLiteral(R"({"kind":"image","x":-1e6,"width":1e6,"scaleY":-1000,"flags":15})")}) {
        const std::unique_ptr<SceneObject> object = readObjectText(text);
        ASSERT_NE(object, nullptr) << text.left(120).toStdString();
        // Text at the bounds must also survive being written back out and read again.
        EXPECT_NE(readObjectText(writeObjectText(*object)), nullptr);
    }
    const std::unique_ptr<SceneObject> deep = readObjectText(nested(16));
    int depth = 0;
    // The loop follows the chain of single children and counts one level for each step, down to
    // the innermost image.
    for (const SceneObject* o = deep.get(); o->childCount() == 1; o = o->child(0)) ++depth;
    EXPECT_EQ(depth, 16);
}

} // namespace
} // namespace ornell
