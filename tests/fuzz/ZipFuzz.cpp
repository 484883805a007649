// The zip reader: the member list, then every listed member extracted by its name.
#include "FuzzCheck.h"
#include "raster/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ornell;
    const std::span<const std::uint8_t> archive(data, size);
    for (const std::string& name : ListZipMembers(archive)) {
        Bytes member;
        std::string error;
        if (ExtractZipMember(archive, name, member, &error))
            fuzz::Require(member.size() <= kMaxZipMemberBytes, "a member above the limit");
    }
    return 0;
}
