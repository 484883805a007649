#pragma once

#include <QByteArray>
#include <string>
#include <utility>
#include <vector>

namespace ornell::test {

// A zip archive holding `members` (name, data) in order, as a file would hold it.
QByteArray makeZip(const std::vector<std::pair<std::string, QByteArray>>& members);

// `size` bytes that are neither a picture nor an archive and do not compress.
QByteArray filler(qsizetype size);

} // namespace ornell::test
