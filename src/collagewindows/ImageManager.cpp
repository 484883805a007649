/*
 * Keeps a column of thumbnails in a scroll area and a selected index over them. AddFiles filters
 * the names, creates an ImageThumbnail for each, wires its signals back here and queues its
 * picture on the WorkerQueue. The finished picture comes back through takePicture, matched by file
 * name, so a thumbnail whose file changed or that is leaving the list ignores a late result. Any
 * change to order or count ends in Relayout, which recomputes every position, caption and the
 * widget's own size.
 */
#include "collagewindows/ImageManager.h"

#include "collage/PictureFiles.h"
#include "collagewindows/ImageThumbnail.h"
#include "collagewindows/ThumbnailMaker.h"
#include "collagewindows/WorkerQueue.h"
#include "common/Log.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QThread>
#include <algorithm>
#include <stdexcept>

namespace ornell {

namespace {

// A panel is the thumbnail square plus this strip, so the value has to agree with the thumbnail's
// own caption height or the panels overlap or leave gaps.
constexpr int kCaptionHeight = 20;

bool CanBeListed(const std::string& fileName) {
    return !fileName.empty() && IsExistingFile(fileName) && IsSupportedPictureFile(fileName);
}

} // namespace

// The size is clamped before use: 200 becomes 120 and 30 becomes 60. The queue gets one worker per
// ideal thread.
ImageManager::ImageManager(QScrollArea* scrollBox, int thumbSize)
    : m_thumbSize(std::clamp(thumbSize, kMinThumbSize, kMaxThumbSize))
    , m_queue(new WorkerQueue(QThread::idealThreadCount(), this)) {
    if (!scrollBox)
        throw std::invalid_argument(
            "[Error] TImageManager.Create() -- Parameter AScrollingControl is nil.");
    // The widget is not resizable in the scroll area, so the area scrolls over the size that
    // Relayout sets.
    scrollBox->setWidget(this);
    scrollBox->setWidgetResizable(false);
    Relayout();
}

int ImageManager::AddFiles(const std::vector<std::string>& fileNames) {
    for (const std::string& name : fileNames) {
        // A thumbnail is pushed before the next name is checked, so a name repeated within one
        // call is also skipped.
        if (!CanBeListed(name) || IndexOfFile(name) >= 0) continue;
        auto* thumbnail = new ImageThumbnail(this, m_thumbSize, name, this);
        // The index is looked up by pointer at press time because moves reorder the vector. A
        // pointer no longer in it gives Count(), which Select turns into -1.
        connect(thumbnail, &ImageThumbnail::pressed, this, [this](ImageThumbnail* t) {
            Select(static_cast<int>(std::find(m_thumbnails.begin(), m_thumbnails.end(), t) -
                                    m_thumbnails.begin()));
        });
        connect(thumbnail, &ImageThumbnail::deleteClicked, this, &ImageManager::remove);
        connect(thumbnail, &ImageThumbnail::replaceClicked, this, &ImageManager::replaceImage);
        connect(thumbnail, &ImageThumbnail::used, this, [this](ImageThumbnail* t) {
            emit useImage(QString::fromStdString(t->fileName()));
        });
        m_thumbnails.push_back(thumbnail);
        // The picture is requested only after the thumbnail is in the vector, because takePicture
        // finds it there by name.
        loadPicture(name);
    }
    // One relayout for the whole batch rather than one per file.
    Relayout();
    return Count();
}

void ImageManager::loadPicture(const std::string& fileName) {
    const int size = m_thumbSize;
    m_queue->run<QImage>(
        [fileName, size] {
            std::string error;
            QImage picture = MakeThumbnail(fileName, size, &error);
            // A failure is logged and the null picture is still delivered, which leaves that
            // thumbnail empty and inert.
            if (picture.isNull()) LogLine("image list: " + error);
            return picture;
        },
        [this, fileName](QImage picture) { takePicture(fileName, picture); });
}

void ImageManager::takePicture(const std::string& fileName, const QImage& picture) {
    // Every thumbnail with this name is offered the picture; each one ignores it if its own file
    // has changed or it is being removed.
    for (ImageThumbnail* thumbnail : m_thumbnails)
        if (thumbnail->fileName() == fileName) thumbnail->takePicture(fileName, picture);
    // Emitted for failures as well as successes, with the number of pictures still queued.
    emit thumbnailReady(PendingCount());
}

int ImageManager::PendingCount() const {
    return m_queue->pending();
}

void ImageManager::Clear() {
    // Clears the selection flags while the thumbnails can still be reached through the vector.
    Select(-1);
    for (ImageThumbnail* thumbnail : m_thumbnails) {
        // Marked first so that a picture still arriving from a worker is ignored.
        thumbnail->markBeingRemoved();
        thumbnail->hide();
        thumbnail->deleteLater();
    }
    m_thumbnails.clear();
    Relayout();
}

void ImageManager::Select(int index) {
    // Any out-of-range index means no selection: with 3 thumbnails, index 3 becomes -1.
    m_selectedIndex = index >= 0 && index < Count() ? index : -1;
    for (int i = 0; i < Count(); ++i) Thumbnail(i).setSelected(i == m_selectedIndex);
}

// Needs a valid selected index; MoveSelectedUp and MoveSelectedDown check both bounds. The
// selection follows the moved thumbnail, and its selected flag travels with the object.
void ImageManager::swapWithSelected(int other) {
    std::swap(m_thumbnails[static_cast<std::size_t>(m_selectedIndex)],
              m_thumbnails[static_cast<std::size_t>(other)]);
    m_selectedIndex = other;
    Relayout();
}

void ImageManager::MoveSelectedUp() {
    if (m_selectedIndex > 0) swapWithSelected(m_selectedIndex - 1);
}

void ImageManager::MoveSelectedDown() {
    if (m_selectedIndex >= 0 && m_selectedIndex < Count() - 1)
        swapWithSelected(m_selectedIndex + 1);
}

int ImageManager::IndexOfFile(const std::string& fileName) const {
    // An unsupported or missing path answers -1 without searching.
    if (!CanBeListed(fileName)) return -1;
    const auto found =
        std::find_if(m_thumbnails.begin(), m_thumbnails.end(),
                     [&](const ImageThumbnail* t) { return t->fileName() == fileName; });
    return found == m_thumbnails.end() ? -1 : static_cast<int>(found - m_thumbnails.begin());
}

std::vector<std::string> ImageManager::GetFileNames() const {
    std::vector<std::string> names;
    // A thumbnail whose picture failed has had its name cleared, so it contributes an empty string
    // here.
    for (const ImageThumbnail* thumbnail : m_thumbnails) names.push_back(thumbnail->fileName());
    return names;
}

void ImageManager::Relayout() {
    const int panelHeight = m_thumbSize + kCaptionHeight;
    // All are hidden while they move and shown again at the end.
    for (ImageThumbnail* thumbnail : m_thumbnails) thumbnail->hide();
    for (int i = 0; i < Count(); ++i) {
        // With thumbSize 100 a panel is 120 high: index 0 sits at y 10 and index 1 at 20 + 120 =
        // 140. Captions count from 1.
        Thumbnail(i).move(kMargin, kSpacing * (i + 1) + i * panelHeight);
        Thumbnail(i).setCaption(i + 1);
    }
    // For 3 thumbnails of 100: width 2·10 + 100 = 120 and height 10·4 + 3·120 = 400.
    resize(2 * kMargin + m_thumbSize, kSpacing * (Count() + 1) + Count() * panelHeight);
    for (ImageThumbnail* thumbnail : m_thumbnails) thumbnail->show();
}

bool ImageManager::LoadFile(ImageThumbnail& thumbnail, const std::string& fileName) {
    if (!CanBeListed(fileName) || fileName == thumbnail.fileName() || IndexOfFile(fileName) >= 0)
        return false;
    // changeFile empties the thumbnail; the picture still pending for its old name is then ignored
    // because the names no longer match.
    thumbnail.changeFile(fileName);
    loadPicture(fileName);
    return true;
}

void ImageManager::remove(ImageThumbnail* thumbnail) {
    const auto found = std::find(m_thumbnails.begin(), m_thumbnails.end(), thumbnail);
    // A thumbnail that is not listed, for example one already removed, is ignored.
    if (found == m_thumbnails.end()) return;
    // Marked before the signal so that late worker results and its own mouse handlers ignore it.
    thumbnail->markBeingRemoved();
    emit removeThumbnail(QString::fromStdString(thumbnail->fileName()));
    m_thumbnails.erase(found);
    thumbnail->hide();
    // Its own mouse handling is still running.
    thumbnail->deleteLater();
    Relayout();
    // Selection is cleared after the erase because the indexes after the removed thumbnail have
    // shifted.
    Select(-1);
}

// A press on the list's empty area, outside every thumbnail, clears the selection.
void ImageManager::mousePressEvent(QMouseEvent*) {
    Select(-1);
    Relayout();
}

} // namespace ornell
