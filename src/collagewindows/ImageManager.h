#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QScrollArea;

namespace ornell {

class ImageThumbnail;
class WorkerQueue;

// The collage's image list: a column of thumbnails in a scroll area, in the order in which
// pictures are handed to the pages. Adding files only checks them and places an empty
// thumbnail for each; the pictures are made on worker threads and appear as they come, so
// that adding hundreds of photographs never holds up the window.
class ImageManager : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinThumbSize = 60;
    static constexpr int kMaxThumbSize = 120;
    static constexpr int kSpacing = 10;
    static constexpr int kMargin = 10;

    // Shows itself in `scrollBox`. Throws std::invalid_argument without one. The thumbnail
    // size is held in kMinThumbSize .. kMaxThumbSize.
    ImageManager(QScrollArea* scrollBox, int thumbSize);

    // Appends a thumbnail for each name that is not empty, names an existing file with a
    // picture extension (.bmp, .jpg, .jpeg, .png) and is not in the list yet (exact path).
    // Answers the new count.
    int AddFiles(const std::vector<std::string>& fileNames);
    void Clear();
    void MoveSelectedUp();
    void MoveSelectedDown();
    // The index of the thumbnail of exactly this path, or -1 (also for a missing or
    // unsupported file).
    int IndexOfFile(const std::string& fileName) const;
    int Count() const { return static_cast<int>(m_thumbnails.size()); }
    // The paths in list order (an empty one for a picture that could not be decoded).
    std::vector<std::string> GetFileNames() const;
    ImageThumbnail& Thumbnail(int index) const {
        return *m_thumbnails[static_cast<std::size_t>(index)];
    }
    int SelectedIndex() const { return m_selectedIndex; }
    void Select(int index);
    void Relayout();
    // The thumbnail shows `fileName` instead: refused (false) for a missing or unsupported
    // file, its own current file, or a file already in the list.
    bool LoadFile(ImageThumbnail& thumbnail, const std::string& fileName);
    // Thumbnails whose pictures are still being made.
    int PendingCount() const;

signals:
    // The thumbnail is leaving the list (its delete zone was clicked).
    void removeThumbnail(const QString& fileName);
    void replaceImage(ImageThumbnail* thumbnail);
    void useImage(const QString& fileName);
    // A picture arrived from the worker (or failed); `pending` are still being made.
    void thumbnailReady(int pending);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void loadPicture(const std::string& fileName);
    void takePicture(const std::string& fileName, const QImage& picture);
    void remove(ImageThumbnail* thumbnail);
    void swapWithSelected(int other);

    int m_thumbSize;
    std::vector<ImageThumbnail*> m_thumbnails;
    int m_selectedIndex = -1;
    WorkerQueue* m_queue;
};

} // namespace ornell
