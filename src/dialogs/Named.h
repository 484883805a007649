#pragma once

#include <QString>

namespace ornell {

// Gives a control the name of its role as it is made, so that tests and accessibility tools
// find it by what it does.
template <class Object> Object* named(const char* role, Object* object) {
    object->setObjectName(QString::fromLatin1(role));
    return object;
}

} // namespace ornell
