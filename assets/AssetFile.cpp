// Extract, use, delete: see the header.
#include "assets/AssetFile.h"

#include "assets/AssetStore.h"
#include "platform/StoragePaths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace {

void NoFurtherAction(const std::string&) {}

AssetFailureHandler failureHandler = NoFurtherAction;
AssetFolderLookup extractionBase; // empty: the storage directory
int failures = 0;

bool Report(const std::string& message) {
    std::fprintf(stderr, "vornarium: %s\n", message.c_str());
    ++failures;
    failureHandler(message);
    return false;
}

} // namespace

bool UseAssetIn(const std::string& storage, int id, const std::string& name,
                const std::function<void(const std::string& path)>& use, std::string* error) {
    std::string folder = (storage.empty() ? std::string("./") : storage) + kAssetFolderPrefix + "XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) { // mode 0700, a new name that no one else holds
        *error = "cannot extract \"" + name + "\": cannot create a folder in " +
                 (storage.empty() ? std::string("the current folder") : storage) + ": " +
                 std::strerror(errno);
        return false;
    }
    folder += '/';
    std::string reason;
    const int extracted = ExtractAsset(id, folder, name, &reason);
    if (extracted >= 0)
        use(AssetOutputPath(folder, name));
    DeleteAssetFile(folder + name + ".ad");
    DeleteAssetFile(AssetOutputPath(folder, name));
    ::rmdir(folder.c_str());
    if (extracted < 0) {
        *error = "cannot extract \"" + name + "\": " + reason;
        return false;
    }
    return true;
}

bool UseAsset(int id, const std::string& name, const std::function<void(const std::string& path)>& use) {
    const std::string storage = extractionBase ? extractionBase() : FindStorageDirectory();
    std::string error;
    return UseAssetIn(storage, id, name, use, &error) || Report(error);
}

void SetAssetExtractionBase(AssetFolderLookup lookup) {
    extractionBase = std::move(lookup);
}

void SetAssetFailureHandler(AssetFailureHandler handler) {
    failureHandler = handler ? handler : NoFurtherAction;
}

int AssetFailures() {
    return failures;
}
