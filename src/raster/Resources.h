#pragma once

#include "common/Files.h"
#include "raster/Bitmap32.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ornell {

// Built-in resources: files carried inside the program, found by name and type without
// regard to letter case. The table is made at build time (cmake/Resources.cmake); each
// linked bundle adds its entries when the program starts.
struct ResourceEntry {
    const char* name;
    const char* type;
    const unsigned char* begin;
    const unsigned char* end;
};

class ResourceBundle {
public:
    explicit ResourceBundle(std::span<const ResourceEntry> entries);
    ~ResourceBundle();
    ResourceBundle(const ResourceBundle&) = delete;
    ResourceBundle& operator=(const ResourceBundle&) = delete;

private:
    std::span<const ResourceEntry> m_entries;
};

// The bytes of a resource, or nothing when there is none of that name and type.
std::optional<std::span<const std::uint8_t>> FindResource(std::string_view name,
                                                          std::string_view type);
// Every resource, sorted by type and name.
std::vector<ResourceEntry> ListResources();

// A resource of type "png" decoded with its alpha, or nothing.
std::optional<Bitmap32> LoadPNGResource(std::string_view name);
// A resource of type "jpg" decoded to opaque colour, or nothing.
std::optional<Bitmap32> LoadJPEGResource(std::string_view name);

// The resource `name` of type `type` is a zip archive; its member `fileName` is extracted
// into `stream`, replacing what it held. Callers may separate folders with "\" or "/";
// members are stored with "/", and the name is matched without regard to letter case.
// On any failure (no such resource, a damaged archive, no such member) the answer is false
// and `stream` is left as it was.
bool ExtractResourceFile(std::string_view name, std::string_view type, std::string_view fileName,
                         Bytes& stream);

} // namespace ornell
