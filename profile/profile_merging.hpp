#pragma once
// Saving one editor's part into a profile that already stands at the chosen path: the other
// parts stay as they are written there, so that one profile gathers the camera, MMS and SMTP
// settings of a model.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct ExistingProfile {
    int model = 1;
    std::vector<std::string> parts;  // "menu", "mms", "smtp", in that order
};

// What a file holds when it is a profile: a TOML text whose `model` names a model and that
// holds nothing a profile does not (its parts are sections). Nothing when the text is no
// profile; what is wrong inside a part is the reader's business.
std::optional<ExistingProfile> ExistingProfileOf(std::string_view text);

struct MergedProfile {
    std::string text;
    bool keptPassword = false;       // a part kept from the file holds a password in clear
    std::vector<std::string> parts;  // what the merged profile holds, in order
};

// saved: a profile made by Save settings... for one part, `part`, of the model of existing.
// The merged profile starts with the top of saved (model, language and TV mode are those of
// this save, as every file the program writes now carries them), then holds the parts in the
// order menu, mms, smtp: saved's own part, and existing's others as they are written there,
// comments included. Nothing when existing is no profile (see ExistingProfileOf) or saved
// does not hold the part.
std::optional<MergedProfile> MergeProfilePart(std::string_view existing, std::string_view saved,
                                              std::string_view part);

}  // namespace quorvel
