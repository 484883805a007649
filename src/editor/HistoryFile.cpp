/*
 * Stores a picture losslessly for the history and reads it back. Encoding cuts the rows into bands
 * and turns each row into difference planes. It deflates the bands in parallel, and only then
 * writes the header, band table and checksum in front of them, because the table needs their
 * lengths. Decoding first checks the header, the table's checksum and every band length against
 * the file, so the picture is allocated only once the file is known to be consistent. Failures
 * inside the band workers are gathered and rethrown on the calling thread, and readHistoryFile
 * adds the path to any std::runtime_error.
 */
#include "editor/HistoryFile.h"

#include "common/Deflate.h"
#include "raster/Parallel.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace ornell {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kMagic[8] = {'O', 'R', 'N', 'H', 'I', 'S', 'T', 0x1A};
constexpr std::uint32_t kVersion = 1;
// 8 magic bytes, then three u32 (version, width, height), two u8 and the u16 zero, then two u32
// for the band layout: 8 + 12 + 4 + 8 = 32. The CRC-32 of kChecksumBytes follows the band table.
constexpr std::size_t kFixedHeaderBytes = 32;
constexpr std::size_t kChecksumBytes = 4;
// Bands of about 1 MiB: enough of them to keep both cores busy on a photograph, few enough
// that the streams' own costs do not count.
constexpr std::size_t kBandBytes = std::size_t{1} << 20;
// The largest picture (kMaxBitmapPixels, 1 GiB of pixels) with room for deflate's worst-case
// growth and the band table.
constexpr std::uint64_t kMaxFileBytes = (std::uint64_t{1} << 30) + (std::uint64_t{1} << 26);

// Every encoding and decoding problem leaves as std::runtime_error, which readHistoryFile relies
// on to add the path.
[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

// Each writer emits v least significant byte first; putU16 keeps only the low two bytes of its
// 32-bit argument.
void putU16(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 2; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void putU32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void putU64(Bytes& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Rebuilds a little-endian value from the top byte down: the bytes 01 02 give 0x0201. With bytes
// at most 8 the value fits.
std::uint64_t getLittleEndian(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

std::uint32_t checksum(const std::uint8_t* data, std::size_t size) {
    return static_cast<std::uint32_t>(crc32(0, data, static_cast<uInt>(size)));
}

// How the rows of a picture are cut into bands.
struct Bands {
    // Rows per band (the last band may have fewer), the number of bands, and the bytes of one row
    // at 4 per pixel.
    int rows = 1;
    int count = 0;
    std::size_t rowBytes = 0;

    int firstRow(int band) const { return band * rows; }
    // For a height of 600 and 262 rows per band, band 2 starts at row 524 and gets min(262, 76) =
    // 76 rows.
    int rowsOf(int band, int height) const { return std::min(rows, height - firstRow(band)); }
};

// For a width of 1000, a row takes 4000 bytes and a band 1048576 / 4000 = 262 rows, so a height of
// 600 gives 3 bands. A row wider than a MiB still gets 1 row per band, and a width of 0 divides by
// 1 instead of 0.
Bands bandsFor(int width, int height) {
    Bands bands;
    bands.rowBytes = static_cast<std::size_t>(width) * 4;
    bands.rows = static_cast<int>(
        std::clamp<std::size_t>(kBandBytes / std::max<std::size_t>(bands.rowBytes, 1), 1, INT_MAX));
    // A ceiling of height / rows that cannot overflow: 599 / 262 + 1 = 3. A picture with no rows
    // has no bands.
    bands.count = height == 0 ? 0 : (height - 1) / bands.rows + 1;
    return bands;
}

// Runs work(band) for every band on all cores. An exception must not leave a worker thread,
// so the first one is kept and thrown here once every band is done.
template <class Work> void forEachBand(int count, Work&& work) {
    std::mutex mutex;
    std::exception_ptr failure;
    // Each band is still tried after another one failed. The mutex guards `failure` because bands
    // run on several threads, and it keeps only the first exception.
    ParallelFor(
        count,
        [&](int first, int last) {
            for (int band = first; band < last; ++band) {
                try {
                    work(band);
                } catch (...) {
                    const std::lock_guard lock(mutex);
                    if (!failure) failure = std::current_exception();
                }
            }
        },
        1);
    // Rethrown on the caller's thread once ParallelFor has returned.
    if (failure) std::rethrow_exception(failure);
}

// A row as four planes of differences to the pixel on the left: green, red − green,
// blue − green, alpha. Neighbouring pixels and the three colours of a pixel move together in
// photographs, so the planes are mostly small numbers and long runs.
void packRow(const Color32* row, int width, std::uint8_t* out) {
    // The four planes lie one after another in out, each width bytes long, so out needs 4 * width
    // bytes, which is one row's rowBytes.
    std::uint8_t* green = out;
    std::uint8_t* red = out + width;
    std::uint8_t* blue = out + 2 * static_cast<std::size_t>(width);
    std::uint8_t* alpha = out + 3 * static_cast<std::size_t>(width);
    // The first pixel is taken against zero, so its planes hold its own values.
    Color32 left = 0;
    for (int x = 0; x < width; ++x) {
        const Color32 c = row[x];
        // Each subtraction works on the whole shifted word, and the cast keeps its low byte. That
        // byte is the channel difference modulo 256, since a borrow from a lower channel reaches
        // only higher bits.
        const auto g = static_cast<std::uint8_t>((c >> 8) - (left >> 8));
        green[x] = g;
        // Red and blue store their difference less green's. For left 0 and a pixel with red 0x80,
        // green 0x90 and blue 0x70, the planes get green 0x90, red 0xF0 and blue 0xE0.
        red[x] = static_cast<std::uint8_t>(((c >> 16) - (left >> 16)) - g);
        blue[x] = static_cast<std::uint8_t>((c - left) - g);
        alpha[x] = static_cast<std::uint8_t>((c >> 24) - (left >> 24));
        left = c;
    }
}

// Undoes packRow with running sums modulo 256, with red and blue adding the green difference back:
// 0xF0 + 0x90 wraps to 0x80, and 0xE0 + 0x90 to 0x70.
void unpackRow(const std::uint8_t* in, int width, Color32* row) {
    const std::uint8_t* green = in;
    const std::uint8_t* red = in + width;
    const std::uint8_t* blue = in + 2 * static_cast<std::size_t>(width);
    const std::uint8_t* alpha = in + 3 * static_cast<std::size_t>(width);
    std::uint8_t a = 0, r = 0, g = 0, b = 0;
    for (int x = 0; x < width; ++x) {
        g = static_cast<std::uint8_t>(g + green[x]);
        r = static_cast<std::uint8_t>(r + red[x] + green[x]);
        b = static_cast<std::uint8_t>(b + blue[x] + green[x]);
        a = static_cast<std::uint8_t>(a + alpha[x]);
        // Alpha goes to the top byte and blue to the bottom, the order in which packRow's shifts
        // read them.
        row[x] = (Color32{a} << 24) | (Color32{r} << 16) | (Color32{g} << 8) | b;
    }
}

// Run-length matching at the fastest level: the planes hold runs rather than repeats from
// far away, and it is several times faster than the default strategy.
Bytes deflateBand(const Bytes& packed) {
    // Level 1, a 15-bit window with the zlib wrapper and memory level 8. The wrapper is what
    // inflateInit expects, and it carries the Adler-32 that inflate checks.
    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        fail("cannot start the compressor (out of memory)");
    // deflateBound gives room for a single deflate call with Z_FINISH to complete, so any result
    // other than Z_STREAM_END is a failure.
    Bytes out(deflateBound(&stream, static_cast<uLong>(packed.size())));
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    // The output is trimmed to what was written. deflateEnd runs before fail, so the stream's
    // memory is released on both paths.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) fail("cannot compress the picture");
    return out;
}

// packed is sized beforehand to exactly the band's rows, so the stream must fill it exactly and
// end exactly where its input ends.
void inflateBand(std::span<const std::uint8_t> in, Bytes& packed, int band) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) fail("cannot start the decompressor (out of memory)");
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = inflate(&stream, Z_FINISH);
    std::string problem;
    // Checked in this order: a finished stream that left room had too few bytes, and one that left
    // input had trailing data. An unfinished stream with a full buffer had too many bytes, and any
    // other unfinished one reports zlib's message.
    if (status == Z_STREAM_END && stream.avail_out != 0)
        problem = "holds fewer pixels than its rows need";
    else if (status == Z_STREAM_END && stream.avail_in != 0)
        problem = "has data after its end";
    else if (status != Z_STREAM_END && stream.avail_out == 0)
        problem = "holds more pixels than its rows";
    else if (status != Z_STREAM_END)
        problem = stream.msg ? stream.msg : "ends early";
    // Released before the throw below.
    inflateEnd(&stream);
    if (!problem.empty()) fail("band " + std::to_string(band) + " is damaged: " + problem);
}

// The whole file, refusing anything larger than a history file can be before reading it.
Bytes readWholeFile(const std::string& path) {
    // Only st_size bytes are read, and the size is checked before anything is allocated. A file
    // that grows while being read yields its first st_size bytes.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(std::strerror(errno));
    struct stat st {};
    Bytes data;
    std::string problem;
    if (fstat(fd, &st) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        problem = "not a regular file";
    else if (static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes)
        problem = "larger than any history file";
    else
        data.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    // A short read continues where it stopped and EINTR retries. A return of 0 shrinks data to
    // done, which ends the loop.
    while (problem.empty() && done < data.size()) {
        const ssize_t n = read(fd, data.data() + done, data.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0)
            data.resize(done); // it shrank while being read: decoding says what is missing
        else if (errno != EINTR)
            problem = std::strerror(errno);
    }
    // Closed on every path before any throw.
    close(fd);
    if (!problem.empty()) fail(problem);
    return data;
}

} // namespace

// Bands are compressed first, each into its own slot of streams so the workers share nothing.
Bytes encodeHistoryPicture(const Bitmap32& picture) {
    const int width = picture.Width(), height = picture.Height();
    const Bands bands = bandsFor(width, height);
    std::vector<Bytes> streams(static_cast<std::size_t>(bands.count));
    forEachBand(bands.count, [&](int band) {
        const int first = bands.firstRow(band), rows = bands.rowsOf(band, height);
        // packed holds rows * rowBytes bytes, with row y's planes starting at y * rowBytes.
        Bytes packed(static_cast<std::size_t>(rows) * bands.rowBytes);
        for (int y = 0; y < rows; ++y)
            packRow(picture.ScanLine(first + y), width, packed.data() + y * bands.rowBytes);
        streams[band] = deflateBand(packed);
    });

    // Offsets: magic 0, version 8, width 12, height 16, draw mode 20, master alpha 21, zero 22,
    // rows per band 24, band count 28.
    Bytes out(std::begin(kMagic), std::end(kMagic));
    putU32(out, kVersion);
    putU32(out, static_cast<std::uint32_t>(width));
    putU32(out, static_cast<std::uint32_t>(height));
    out.push_back(static_cast<std::uint8_t>(picture.drawMode));
    out.push_back(picture.masterAlpha);
    putU16(out, 0);
    putU32(out, static_cast<std::uint32_t>(bands.rows));
    putU32(out, static_cast<std::uint32_t>(bands.count));
    // total adds the checksum, the table entries and the band bytes for the one reserve below.
    // With three bands the table ends at 32 + 24 = 56, the checksum fills 56 to 59 and the bands
    // start at 60.
    std::size_t total = out.size() + kChecksumBytes;
    for (const Bytes& stream : streams) {
        putU64(out, stream.size());
        total += 8 + stream.size();
    }
    // The checksum covers magic, fixed fields and band table, but not the bands, which zlib's own
    // check guards.
    putU32(out, checksum(out.data(), out.size()));
    out.reserve(total);
    for (const Bytes& stream : streams) out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

Bitmap32 decodeHistoryPicture(std::span<const std::uint8_t> data) {
    // Both size limits come before any field is read. The header needs at least its 32 fixed bytes
    // plus a checksum.
    if (data.size() > kMaxFileBytes) fail("larger than any history file");
    if (data.size() < kFixedHeaderBytes + kChecksumBytes) fail("truncated header");
    const std::uint8_t* header = data.data();
    if (!std::equal(std::begin(kMagic), std::end(kMagic), header)) fail("not a history file");
    const auto version = getLittleEndian(header + 8, 4);
    if (version != kVersion) fail("unknown version " + std::to_string(version));
    const std::uint64_t width = getLittleEndian(header + 12, 4);
    const std::uint64_t height = getLittleEndian(header + 16, 4);
    const std::uint8_t mode = header[20], masterAlpha = header[21];
    const std::uint64_t bandRows = getLittleEndian(header + 24, 4);
    const std::uint64_t bandCount = getLittleEndian(header + 28, 4);
    // Computed in 64 bits, so 8 * bandCount cannot overflow even for a count of 2^32 − 1.
    const std::uint64_t tableEnd = kFixedHeaderBytes + 8 * bandCount;
    // The table and its checksum must lie inside the data before the checksum is read.
    if (tableEnd + kChecksumBytes > data.size()) fail("truncated band table");
    if (checksum(header, tableEnd) != getLittleEndian(header + tableEnd, 4))
        fail("damaged header (checksum mismatch)");

    // Believe nothing the header says until it is consistent with itself and the file.
    if (width > INT_MAX || height > INT_MAX ||
        width * height > static_cast<std::uint64_t>(kMaxBitmapPixels))
        fail("claims " + std::to_string(width) + " x " + std::to_string(height) +
             " pixels, more than a picture may hold");
    // Any mode above DrawMode::Blend's value is refused before the cast below. The width and
    // height were each below 2^32, so their product above could not overflow 64 bits.
    if (mode > static_cast<std::uint8_t>(DrawMode::Blend))
        fail("unknown draw mode " + std::to_string(mode));
    // The layout must be exactly what bandsFor gives for these dimensions. That also ties the band
    // count to the height, so the table loop follows the picture, not an arbitrary count.
    const Bands bands = bandsFor(static_cast<int>(width), static_cast<int>(height));
    if (bandRows != static_cast<std::uint64_t>(bands.rows) ||
        bandCount != static_cast<std::uint64_t>(bands.count))
        fail(std::to_string(bandCount) + " bands of " + std::to_string(bandRows) +
             " rows do not fit a picture of " + std::to_string(width) + " x " +
             std::to_string(height));
    std::vector<std::span<const std::uint8_t>> streams;
    // position stays within data.size(): it starts inside the data, and each length is checked
    // against what remains. That subtraction cannot wrap, where position + length could.
    std::uint64_t position = tableEnd + kChecksumBytes;
    for (int band = 0; band < bands.count; ++band) {
        const std::uint64_t length = getLittleEndian(header + kFixedHeaderBytes + 8 * band, 8);
        if (length > data.size() - position)
            fail("band " + std::to_string(band) + " runs past the end of the file");
        const std::uint64_t packedBytes =
            static_cast<std::uint64_t>(bands.rowsOf(band, static_cast<int>(height))) *
            bands.rowBytes;
        // A band must be long enough to hold its rows at kMaxDeflateRatio, so the buffers filled
        // later stay in proportion to the file's size.
        if (packedBytes > length * kMaxDeflateRatio)
            fail("band " + std::to_string(band) + " is too short for its rows");
        streams.push_back(data.subspan(position, length));
        position += length;
    }
    // Every byte must belong to a band.
    if (position != data.size())
        fail(std::to_string(data.size() - position) + " bytes after the last band");

    // Allocated only now, after every check above has passed.
    Bitmap32 picture(static_cast<int>(width), static_cast<int>(height));
    picture.drawMode = static_cast<DrawMode>(mode);
    picture.masterAlpha = masterAlpha;
    // Each band writes only its own rows of the picture, so the workers need no lock. A damaged
    // band throws once all bands have been tried.
    forEachBand(bands.count, [&](int band) {
        const int first = bands.firstRow(band), rows = bands.rowsOf(band, picture.Height());
        Bytes packed(static_cast<std::size_t>(rows) * bands.rowBytes);
        inflateBand(streams[band], packed, band);
        for (int y = 0; y < rows; ++y)
            unpackRow(packed.data() + y * bands.rowBytes, picture.Width(),
                      picture.ScanLine(first + y));
    });
    return picture;
}

// Only std::runtime_error is rewrapped with the path; any other exception, such as an allocation
// failure, passes through unchanged.
Bitmap32 readHistoryFile(const std::string& path) {
    try {
        return decodeHistoryPicture(readWholeFile(path));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot read the history file " + path + ": " + error.what());
    }
}

} // namespace ornell
