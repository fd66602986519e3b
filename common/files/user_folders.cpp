/*
 * Chooses between the two folders at compile time and returns an empty one unchanged.
 */
#include "common/files/user_folders.hpp"

namespace quorvel {

std::u16string NoCardFolder(const UserFolders& folders) {
#if defined(_WIN32)
    return folders.documents;
#else
    return folders.home;
#endif
}

}  // namespace quorvel
