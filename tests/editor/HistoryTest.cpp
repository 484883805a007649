/*
 * Tests the on-disk undo history, its file format and the finding of histories left behind by
 * ended processes. Pictures are pushed, popped and compared exactly. Encoded files are damaged in
 * many ways, and each refusal must name the file and the reason. Other tests cover the byte limit
 * and its environment setting, stores from several threads, failed writes provoked with
 * RLIMIT_FSIZE, and a forked child that holds a history while the parent looks. Byte helpers patch
 * little-endian fields and recompute the header checksum so that a damage gets past the checksum
 * to the check behind it.
 */
#include "editor/AbandonedHistory.h"
#include "editor/HistoryFile.h"
#include "editor/PictureHistory.h"

#include "PhotoLike.h"
#include "TempDir.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

namespace ornell {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using test::MakePhotoLike;
using test::TempDir;

// A photograph with every alpha from 0 to 255, colour kept under alpha 0 too, drawn blended
// at a master alpha: all that a lossy or premultiplying store would lose.
Bitmap32 halfTransparent(int width, int height) {
    // Each pixel's alpha depends on its x and y, so neighbouring pixels differ in alpha.
    Bitmap32 picture = MakePhotoLike(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, SetAlpha(picture.Pixel(x, y), x * 7 + y * 3));
    // Draw mode and master alpha are part of the picture, so comparing after a pop checks that
    // they are stored too.
    picture.drawMode = DrawMode::Blend;
    picture.masterAlpha = 77;
    return picture;
}

// Wide enough for 1 MiB bands of 128 rows, so this picture spans three of them.
Bitmap32 threeBands() {
    // 2048 pixels of 4 bytes make 8 KiB per row, and 128 rows make 1 MiB. The 300 rows therefore
    // split into bands of 128, 128 and 44.
    return MakePhotoLike(2048, 300, 5, true);
}

Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file; a file that cannot be opened gives no bytes.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const Bytes& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    // Only file names, not full paths, so sets can be compared with literals.
    for (const auto& item : fs::directory_iterator(folder)) names.insert(item.path().filename());
    return names;
}

// Returns the text of a std::runtime_error, or "no error" when the action returns. Other
// exceptions pass through.
std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(PictureHistory, UndoGivesBackExactlyThePicturesThatWereStored) {
    TempDir root;
    PictureHistory history(root.Path());
    // Edge cases: a 1×1 fully transparent pixel with master alpha 0, and an empty Bitmap32 in the
    // list below.
    Bitmap32 small(1, 1, 0x00ABCDEF);
    small.masterAlpha = 0;
    const std::vector<Bitmap32> pictures = {
        threeBands(), halfTransparent(333, 217), small, Bitmap32(), MakePhotoLike(3, 700, 9),
    };
    // push returns how many older entries it dropped to stay within the limit; none here.
    for (const Bitmap32& picture : pictures) EXPECT_EQ(history.push(picture), 0u);
    EXPECT_EQ(history.count(), pictures.size());
    // Pops come back newest first, in reverse of the pushes.
    for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture)
        EXPECT_EQ(history.pop(), *picture);
    EXPECT_TRUE(history.isEmpty());
    EXPECT_EQ(history.totalBytes(), 0u);
    // Once every entry is popped, only the lock file is left.
    EXPECT_EQ(namesIn(history.folder()), std::set<std::string>{"lock"});
}

TEST(PictureHistory, EntriesAreFilesInTheHistorysOwnFolderCountedInBytes) {
    TempDir root;
    PictureHistory history(root / "cache/history");
    // Each history makes its own subfolder, ending in a slash, under the given root; missing
    // parents are created.
    EXPECT_TRUE(history.folder().starts_with(root / "cache/history/"));
    // Only the owner may read, write or enter the folder.
    EXPECT_EQ(fs::status(history.folder()).permissions(), fs::perms::owner_all);
    history.push(Bitmap32(40, 30, 0xFF102030));
    history.push(halfTransparent(40, 30));
    const std::vector<std::string> files = history.files();
    ASSERT_EQ(files.size(), 2u);
    // File names sort in push order.
    EXPECT_LT(files[0], files[1]);
    EXPECT_EQ(history.totalBytes(), fs::file_size(files[0]) + fs::file_size(files[1]));
    EXPECT_EQ(PictureHistory::readEntry(files[1]), halfTransparent(40, 30));
}

// The layout of version 1 as far as the damages below need it.
constexpr std::size_t kWidthAt = 12, kHeightAt = 16, kModeAt = 20, kBandRowsAt = 24,
                      kBandTableAt = 32;

std::uint32_t bandCountOf(const Bytes& file) {
    // The band count is a little-endian 32-bit field at offset 28. The top byte is cast before
    // shifting so that a value of 128 or more does not overflow an int.
    return file[28] | file[29] << 8 | file[30] << 16 | static_cast<std::uint32_t>(file[31]) << 24;
}

void putLittleEndian(Bytes& file, std::size_t at, std::uint64_t value, int bytes) {
    // Writes the lowest byte first; at + bytes must lie within the file.
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t bandLength(const Bytes& file, int band) {
    std::uint64_t length = 0;
    // Each band has an 8-byte little-endian length in the table, read here from the highest byte
    // down.
    for (int i = 7; i >= 0; --i) length = length << 8 | file[kBandTableAt + 8 * band + i];
    return length;
}

// A lie told with care: the header's checksum made to match again.
void reseal(Bytes& file) {
    // The CRC-32 of every byte before it sits right after the band table. With 3 bands the table
    // ends at 32 + 24 = 56, so bytes 0–55 are summed into bytes 56–59.
    const std::size_t tableEnd = kBandTableAt + 8 * bandCountOf(file);
    putLittleEndian(file, tableEnd, crc32(0, file.data(), static_cast<uInt>(tableEnd)), 4);
}

struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
    const char* reason;
};

TEST(PictureHistory, DamagedTruncatedOrLyingFilesAreRefusedWithTheReason) {
    TempDir root;
    const Bytes good = encodeHistoryPicture(threeBands());
    ASSERT_EQ(bandCountOf(good), 3u);
    // 32 + 24 + 4 = 60: the first band's data starts right after the checksum.
    const std::size_t firstBand = kBandTableAt + 3 * 8 + 4;
    const std::vector<Damage> damages = {
        {"empty", [](Bytes& f) { f.clear(); }, "truncated header"},
        {"cut in the header", [](Bytes& f) { f.resize(20); }, "truncated header"},
        {"cut in the band table", [](Bytes& f) { f.resize(kBandTableAt + 10); },
         "truncated band table"},
        {"cut in the last band", [](Bytes& f) { f.resize(f.size() - 100); },
         "band 2 runs past the end"},
        {"bytes appended", [](Bytes& f) { f.resize(f.size() + 9); }, "9 bytes after the last band"},
        {"wrong magic", [](Bytes& f) { f[1] = 'X'; }, "not a history file"},
        {"another version",
         [](Bytes& f) {
             // The version is the byte at offset 8. Resealing makes the version check, not the
             // checksum, refuse the file.
             f[8] = 2;
             reseal(f);
         },
         "unknown version 2"},
        {"a header bit flipped", [](Bytes& f) { f[kModeAt] ^= 1; }, "checksum mismatch"},
        {"a band length bit flipped", [](Bytes& f) { f[kBandTableAt + 9] ^= 4; },
         "checksum mismatch"},
        {"a pixel bit flipped", [&](Bytes& f) { f[firstBand + bandLength(f, 0) + 500] ^= 8; },
         "band 1 is damaged"},
        {"more than 2^28 pixels",
         [](Bytes& f) {
             // 32768 × 8193 is 2^28 + 32768 pixels, just over 2^28.
             putLittleEndian(f, kWidthAt, 1 << 15, 4);
             putLittleEndian(f, kHeightAt, (1 << 13) + 1, 4);
             reseal(f);
         },
         "claims 32768 x 8193 pixels"},
        {"a width beyond any int",
         [](Bytes& f) {
             // Refused even though a height of 0 makes the product zero.
             putLittleEndian(f, kWidthAt, 0xFFFFFFFF, 4);
             putLittleEndian(f, kHeightAt, 0, 4);
             reseal(f);
         },
         "claims 4294967295 x 0 pixels"},
        {"an unknown draw mode",
         [](Bytes& f) {
             f[kModeAt] = 7;
             reseal(f);
         },
         "unknown draw mode 7"},
        {"bands that do not fit the rows",
         [](Bytes& f) {
             // One row per band means 3 bands cover 3 rows, not the picture's 300.
             putLittleEndian(f, kBandRowsAt, 1, 4);
             reseal(f);
         },
         "3 bands of 1 rows do not fit"},
        {"a band length beyond the file",
         [](Bytes& f) {
             putLittleEndian(f, kBandTableAt, std::uint64_t{1} << 40, 8);
             reseal(f);
         },
         "band 0 runs past the end"},
        {"band lengths swapped",
         [](Bytes& f) {
             // The lengths still add up to the file size, so only the band contents show the swap.
             const std::uint64_t first = bandLength(f, 0), second = bandLength(f, 1);
             putLittleEndian(f, kBandTableAt, second, 8);
             putLittleEndian(f, kBandTableAt + 8, first, 8);
             reseal(f);
         },
         "is damaged"},
        {"a few bytes claiming the largest picture",
         [](Bytes& f) {
             // 2^28 pixels in one row: one band of 1 GiB that 12 bytes cannot hold.
             putLittleEndian(f, kWidthAt, 1 << 28, 4);
             putLittleEndian(f, kHeightAt, 1, 4);
             putLittleEndian(f, kBandRowsAt, 1, 4);
             // Band count, at offset 28, set to 1.
             putLittleEndian(f, 28, 1, 4);
             putLittleEndian(f, kBandTableAt, 12, 8);
             // The header, one table entry, the checksum and 12 bytes of band data.
             f.resize(kBandTableAt + 8 + 4 + 12);
             reseal(f);
         },
         "band 0 is too short for its rows"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        Bytes file = good;
        damage.apply(file);
        // Each damage reuses one path; writeBytes truncates it first.
        const std::string path = root / "damaged.pictemp";
        writeBytes(path, file);
        const std::string message = messageOf([&] { PictureHistory::readEntry(path); });
        // The message must name both the file and the reason.
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(damage.reason), std::string::npos) << message;
    }
    EXPECT_NE(messageOf([&] {
                  // A missing file is reported with the system's error text.
                  PictureHistory::readEntry(root / "missing");
              }).find("No such file or directory"),
              std::string::npos);
}

TEST(PictureHistory, AnUnreadableNewestEntryStaysUntilItCanBeRead) {
    TempDir root;
    PictureHistory history(root.Path());
    history.push(Bitmap32(4, 4, 0xFF000000));
    history.push(halfTransparent(64, 48));
    const std::string file = history.files().back();
    const Bytes good = readBytes(file);
    Bytes damaged = good;
    // A bit flipped near the end lands in the last band's data.
    damaged[damaged.size() - 3] ^= 0x40;
    writeBytes(file, damaged);
    // The failed pop leaves the entry counted and its file in place.
    EXPECT_THROW(history.pop(), std::runtime_error);
    EXPECT_EQ(history.count(), 2u);
    EXPECT_TRUE(fs::exists(file));
    writeBytes(file, good);
    EXPECT_EQ(history.pop(), halfTransparent(64, 48));
    EXPECT_FALSE(fs::exists(file));
}

TEST(PictureHistory, DiscardNewestForgetsTheEntryWithoutReadingIt) {
    TempDir root;
    PictureHistory history(root.Path());
    history.push(Bitmap32(4, 4, 0xFF000001));
    const std::uint64_t firstBytes = history.totalBytes();
    history.push(Bitmap32(4, 4, 0xFF000002));
    const std::string newest = history.files().back();
    // The newest file is overwritten with garbage, which discardNewest must not try to decode.
    writeBytes(newest, {1, 2, 3});
    history.discardNewest();
    EXPECT_FALSE(fs::exists(newest));
    EXPECT_EQ(history.totalBytes(), firstBytes);
    EXPECT_EQ(history.pop(), Bitmap32(4, 4, 0xFF000001));
    // On an empty history both calls throw std::logic_error.
    EXPECT_THROW(history.discardNewest(), std::logic_error);
    EXPECT_THROW(history.pop(), std::logic_error);
}

TEST(PictureHistory, TheLimitDropsTheOldestAndSaysHowManyButNeverTheNewest) {
    TempDir root;
    const Bitmap32 picture = MakePhotoLike(64, 64, 2);
    const std::uint64_t entryBytes = encodeHistoryPicture(picture).size();
    // The limit holds exactly three entries of this picture.
    PictureHistory history(root.Path(), 3 * entryBytes);
    std::vector<std::string> stored;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(history.push(picture), 0u);
        stored.push_back(history.files().back());
    }
    EXPECT_EQ(history.totalBytes(), 3 * entryBytes);
    // The fourth push goes over the limit, so the oldest is dropped and 1 is returned.
    EXPECT_EQ(history.push(picture), 1u);
    EXPECT_FALSE(fs::exists(stored[0]));
    EXPECT_EQ(history.files().front(), stored[1]);
    EXPECT_EQ(history.totalBytes(), 3 * entryBytes);

    // One picture bigger than the whole limit pushes out everything else, but stays.
    const Bitmap32 big = MakePhotoLike(400, 300, 4);
    // The big picture alone is over the limit: all three older entries go, it stays, and 3 is
    // returned.
    EXPECT_EQ(history.push(big), 3u);
    EXPECT_EQ(history.count(), 1u);
    EXPECT_GT(history.totalBytes(), history.limitBytes());
    EXPECT_EQ(namesIn(history.folder()).size(), 2u); // the big one and the lock
    EXPECT_EQ(history.pop(), big);
}

class ScopedEnvironment {
public:
    // Keeps the previous value to put back on destruction; nullopt unsets the variable. The name
    // pointer is kept, so the string must outlive this object.
    ScopedEnvironment(const char* name, std::optional<std::string> value)
        : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(PictureHistory, TheLimitComesFromTheEnvironmentInWholeMebibytes) {
    // 2048 MiB when the setting is missing or not accepted.
    constexpr std::uint64_t kDefault = std::uint64_t{2048} << 20;
    // Only a plain positive decimal is taken. Zero, a sign, trailing or leading characters, a
    // fraction and numbers too big for the byte count all give the default.
    const std::vector<std::pair<std::optional<std::string>, std::uint64_t>> cases = {
        {std::nullopt, kDefault},
        {"", kDefault},
        {"64", std::uint64_t{64} << 20},
        {"1", std::uint64_t{1} << 20},
        {"0", kDefault},
        {"-5", kDefault},
        {"12abc", kDefault},
        {" 64", kDefault},
        {"1.5", kDefault},
        {"99999999999999999999", kDefault},
        {"17592186044416", kDefault}, // 2^44 MiB would not fit in 64 bits of bytes
    };
    TempDir root;
    for (const auto& [text, bytes] : cases) {
        SCOPED_TRACE(text.value_or("(unset)"));
        const ScopedEnvironment setting("ORNELL_HISTORY_LIMIT_MB", text);
        EXPECT_EQ(historyLimitBytes(), bytes);
        // A history built without a limit takes the same value.
        EXPECT_EQ(PictureHistory(root.Path()).limitBytes(), bytes);
    }
}

TEST(PictureHistory, TheDefaultRootIsInTheUsersCache) {
    TempDir cache;
    const ScopedEnvironment setting("XDG_CACHE_HOME", cache / "cache");
    EXPECT_EQ(defaultHistoryRoot(), cache / "cache/QuorvelOrnellPhoto/history/");
}

TEST(PictureHistory, TwoHistoriesUnderOneRootNeverCollideAndEachRemovesOnlyItsOwn) {
    TempDir root;
    const Bitmap32 picture(8, 8, 0xFF336699);
    // Held in optionals so each history can be destroyed at a chosen point.
    std::optional<PictureHistory> first(std::in_place, root.Path());
    std::optional<PictureHistory> second(std::in_place, root.Path());
    EXPECT_NE(first->folder(), second->folder());
    for (int i = 0; i < 5; ++i) {
        first->push(picture);
        second->push(picture);
    }
    // store writes a file without adding it to the entries, yet it goes with the folder below.
    second->store(picture); // stored but never appended
    const std::vector<std::string> firstFiles = first->files();
    for (const std::string& file : second->files())
        EXPECT_EQ(std::find(firstFiles.begin(), firstFiles.end(), file), firstFiles.end());

    const std::string firstFolder = first->folder(), secondFolder = second->folder();
    // Destroying a history removes its whole folder.
    first.reset();
    EXPECT_FALSE(fs::exists(firstFolder));
    EXPECT_EQ(second->count(), 5u);
    EXPECT_EQ(second->pop(), picture);
    second.reset();
    EXPECT_FALSE(fs::exists(secondFolder));
    // With both histories gone, nothing is left under the root.
    EXPECT_TRUE(fs::is_empty(root.Path()));
}

TEST(PictureHistory, StoreFromSeveralThreadsAtOnceGivesDistinctFiles) {
    TempDir root;
    PictureHistory history(root.Path());
    constexpr int kThreads = 4, kEach = 6;
    // Each thread fills only its own vector, so the threads share no container.
    std::vector<std::vector<HistoryEntry>> entries(kThreads);
    {
        // The jthreads join at the end of this block, before the results are read.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kEach; ++i)
                    entries[t].push_back(
                        history.store(Bitmap32(16, 16, 0xFF000000 | (t << 8) | i)));
            });
    }
    std::set<std::string> files;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kEach; ++i) {
            files.insert(entries[t][i].file);
            EXPECT_EQ(PictureHistory::readEntry(entries[t][i].file),
                      Bitmap32(16, 16, 0xFF000000 | (t << 8) | i));
            // append is called on the main thread, after all the stores.
            history.append(entries[t][i]);
        }
    EXPECT_EQ(files.size(), std::size_t{kThreads * kEach});
    EXPECT_EQ(history.count(), files.size());
}

TEST(PictureHistory, FailedWritesAddNoEntryAndLeaveNoFile) {
    TempDir root;
    PictureHistory history(root.Path());
    const Bitmap32 picture = MakePhotoLike(300, 200, 6);

    // The file may not grow past 4 KiB, as on a full disk.
    rlimit old{};
    // RLIMIT_FSIZE caps file size at 4096 bytes. With SIGXFSZ ignored, the write fails with EFBIG
    // ("File too large") instead of ending the process. Both are restored before anything is
    // checked.
    getrlimit(RLIMIT_FSIZE, &old);
    const rlimit small{4096, old.rlim_max};
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string message = messageOf([&] { history.push(picture); });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_NE(message.find(history.folder()), std::string::npos) << message;
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_TRUE(history.isEmpty());
    // The partly written file is gone, leaving only the lock.
    EXPECT_EQ(namesIn(history.folder()), std::set<std::string>{"lock"});

    // The folder vanished under the history.
    history.push(picture);
    // One entry is stored first, so the failure below must leave the count at 1.
    fs::remove_all(history.folder());
    const std::string gone = messageOf([&] { history.push(picture); });
    EXPECT_NE(gone.find(history.folder()), std::string::npos) << gone;
    EXPECT_NE(gone.find("No such file or directory"), std::string::npos) << gone;
    EXPECT_EQ(history.count(), 1u);

    // No folder can be made where a file is.
    writeBytes(root / "file", {1});
    // A folder cannot be created under a regular file, and the message names the path asked for.
    const std::string noRoot = messageOf([&] { PictureHistory(root / "file/history"); });
    EXPECT_NE(noRoot.find(root / "file/history"), std::string::npos) << noRoot;
}

void writeEntry(const std::string& path, const Bitmap32& picture) {
    writeBytes(path, encodeHistoryPicture(picture));
}

TEST(AbandonedHistory, FoldersWithoutALiveOwnerAreFoundNewestFirstAndEmptyOnesRemoved) {
    TempDir root;
    const Bitmap32 older(5, 5, 0xFF111111), newer(5, 5, 0xFF222222), newest(5, 5, 0xFF333333);
    // A history made by hand, as a process that died would leave it: no lock held, the entry
    // order only in the names (10 is newer than 9, which a sort by text would not say).
    fs::create_directories(root / "100-dead");
    writeEntry(root / "100-dead/9.pictemp", older);
    writeEntry(root / "100-dead/10.pictemp", newer);
    fs::create_directories(root / "200-dead");
    writeEntry(root / "200-dead/000000000001.pictemp", newest);
    // Makes 10.pictemp five minutes older than 200-dead's entry, so 200-dead holds the newest
    // picture and comes first.
    fs::last_write_time(root / "100-dead/10.pictemp",
                        fs::last_write_time(root / "200-dead/000000000001.pictemp") -
                            std::chrono::minutes(5));
    // Died before its first checkpoint, with a write cut short.
    fs::create_directories(root / "300-empty");
    // A dot-prefixed temporary name, as a write cut short would leave; the folder has no complete
    // entry and is removed.
    writeBytes(root / "300-empty/.000000000001.pictemp.Ab12Cd", {1, 2});
    // Still being made, and a live one in this process.
    fs::create_directories(root / ".400-new");
    // The live history holds its lock, so it must not be found.
    PictureHistory live(root.Path());
    live.push(newest);

    const std::vector<AbandonedHistory> found = findAbandonedHistories(root.Path());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].folder, root / "200-dead/");
    EXPECT_EQ(PictureHistory::readEntry(found[0].newestFile), newest);
    EXPECT_EQ(found[1].folder, root / "100-dead/");
    EXPECT_EQ(PictureHistory::readEntry(found[1].newestFile), newer);
    EXPECT_FALSE(fs::exists(root / "300-empty"));
    EXPECT_TRUE(fs::exists(root / ".400-new"));

    EXPECT_TRUE(removeAbandonedHistory(found[1]));
    EXPECT_FALSE(fs::exists(root / "100-dead"));
    // Removal is refused while the owner is alive, and its entry can still be popped.
    EXPECT_FALSE(removeAbandonedHistory({live.folder(), live.files().back(), {}}));
    EXPECT_EQ(live.pop(), newest);
}

// A child process makes a history and waits; the parent sees it as alive until the child is
// gone, then as abandoned.
TEST(AbandonedHistory, AHistoryIsAbandonedOnlyOnceItsProcessIsGone) {
    TempDir root;
    const Bitmap32 first = MakePhotoLike(50, 40, 1), second = halfTransparent(50, 40);
    // The child sends its folder path through one pipe. It then blocks reading the other until the
    // parent closes its end.
    int toParent[2], toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(toParent[0]);
        close(toChild[1]);
        PictureHistory history(root.Path());
        history.push(first);
        history.push(second);
        const std::string& folder = history.folder();
        char go = 0;
        const bool told =
            write(toParent[1], folder.data(), folder.size()) == static_cast<ssize_t>(folder.size());
        close(toParent[1]);
        const bool waited = read(toChild[0], &go, 1) >= 0;
        // _exit skips destructors, so the folder and its entries stay on disk as after a crash.
        // The status is 0 only if both pipe calls succeeded.
        _exit(told && waited ? 0 : 1); // no destructors: the history stays behind
    }
    close(toParent[1]);
    close(toChild[0]);
    std::string folder(4096, '\0');
    folder.resize(static_cast<std::size_t>(
        std::max<ssize_t>(0, read(toParent[0], folder.data(), folder.size()))));
    close(toParent[0]);
    ASSERT_TRUE(folder.starts_with(root.Path()));

    // While the child lives, its history is neither found nor removable.
    EXPECT_TRUE(findAbandonedHistories(root.Path()).empty());
    EXPECT_FALSE(removeAbandonedHistory({folder, folder + "000000000002.pictemp", {}}));
    EXPECT_TRUE(fs::exists(folder));

    // Closing the write end gives the child end-of-file, so its read returns and it exits.
    close(toChild[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
    const std::vector<AbandonedHistory> found = findAbandonedHistories(root.Path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].folder, folder);
    // The newest entry found is the child's second push.
    EXPECT_EQ(PictureHistory::readEntry(found[0].newestFile), second);
    EXPECT_TRUE(removeAbandonedHistory(found[0]));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(findAbandonedHistories(root.Path()).empty());
}

} // namespace
} // namespace ornell
