#pragma once
// How the command line names models and editor classes in its own messages.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/model_catalogue.hpp"

namespace quorvel {

// An editor class and the models it serves, as a refusal names them.
struct ClassNamed {
    std::string name;         // "CQuorvelKJMenu"
    std::vector<int> models;  // 11, 12
};
ClassNamed NamedClass(CameraEditorClass editor);
ClassNamed NamedClass(SmtpEditorClass editor);

// "model 8 (Quorvel KF2)".
std::string ModelText(int model);
// "CQuorvelKJMenu (models 11, 12)".
std::string ClassText(CameraEditorClass editor);
std::string ClassText(SmtpEditorClass editor);
// The models whose Camera Setup opens the class, in index order.
std::vector<int> ModelsOf(CameraEditorClass editor);
// A model named on the command line: its index 1..17 or its list entry ("Quorvel KF2").
std::optional<int> ModelFromText(std::string_view text);

// "1, 3, 5".
std::string JoinNumbers(const std::vector<int>& numbers);

}  // namespace quorvel
