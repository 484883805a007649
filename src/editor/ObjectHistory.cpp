/*
 * Keeps one undo stack and one redo stack of steps. Each step is either a picture step (no
 * objects, with pictureObjects) or an object step (the objects before an edit). The picture and
 * object swaps each move only the newest step, and only when it is of their own kind. They hand
 * back the stored snapshot and store the caller's current one; a step of the other kind on top
 * leaves both stacks as they are.
 */
#include "editor/ObjectHistory.h"

#include <algorithm>
#include <iterator>

namespace ornell {

void ObjectHistory::pushPicture(ObjectsSnapshot objects) {
    m_redo.clear();
    m_undo.push_back({std::nullopt, {}, std::move(objects)});
}

void ObjectHistory::dropOldestPictures(std::size_t count) {
    // Object steps older than a picture that went stay: they need no file.
    for (auto step = m_undo.begin(); count > 0 && step != m_undo.end();) {
        if (step->objects) {
            ++step;
            continue;
        }
        // Only picture steps are erased and counted, oldest first; erase answers the following
        // step, so the loop goes on from there.
        step = m_undo.erase(step);
        --count;
    }
}

void ObjectHistory::removeNewestPicture() {
    const auto newest = std::find_if(m_undo.rbegin(), m_undo.rend(),
                                     [](const Step& step) { return !step.objects; });
    // The base() of a reverse iterator points one past its element, so std::next(newest).base() is
    // the very step newest refers to.
    if (newest != m_undo.rend()) m_undo.erase(std::next(newest).base());
}

ObjectsSnapshot ObjectHistory::swapPicture(std::vector<Step>& from, std::vector<Step>& to,
                                           ObjectsSnapshot now) {
    if (from.empty() || from.back().objects) return now;
    ObjectsSnapshot objects = std::move(from.back().pictureObjects);
    from.pop_back();
    to.push_back({std::nullopt, {}, std::move(now)});
    return objects;
}

ObjectsSnapshot ObjectHistory::pictureUndone(ObjectsSnapshot now) {
    return swapPicture(m_undo, m_redo, std::move(now));
}

ObjectsSnapshot ObjectHistory::pictureRedone(ObjectsSnapshot now) {
    return swapPicture(m_redo, m_undo, std::move(now));
}

bool ObjectHistory::pushObjects(ObjectsSnapshot before, const QString& joinKey) {
    // A join needs an empty redo stack and a newest object step with the same non-empty key. Then
    // the older before is kept, so one undo returns to the state before the whole run: a slider
    // dragged from 5 to 9 undoes to 5.
    const bool joins = m_redo.empty() && !joinKey.isEmpty() && canUndo() && m_undo.back().objects &&
                       m_undo.back().joinKey == joinKey;
    m_redo.clear();
    if (joins) return false;
    m_undo.push_back({std::move(before), joinKey, {}});
    return true;
}

ObjectsSnapshot ObjectHistory::swapObjects(std::vector<Step>& from, std::vector<Step>& to,
                                           ObjectsSnapshot now) {
    if (from.empty() || !from.back().objects) return now;
    ObjectsSnapshot objects = std::move(*from.back().objects);
    from.pop_back();
    to.push_back({std::move(now), {}, {}});
    return objects;
}

ObjectsSnapshot ObjectHistory::undoObjects(ObjectsSnapshot now) {
    return swapObjects(m_undo, m_redo, std::move(now));
}

ObjectsSnapshot ObjectHistory::redoObjects(ObjectsSnapshot now) {
    return swapObjects(m_redo, m_undo, std::move(now));
}

} // namespace ornell
