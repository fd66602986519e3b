/*
 * Converts between model numbers, editor classes and the text shown for them. The class functions
 * scan models 1 to kModelCount and keep those whose editor lookup returns the class, so the lists
 * follow the catalogue and come out in ascending order.
 */
#include "profile/model_text.hpp"

#include "common/utf.hpp"
#include "profile/option_matching.hpp"

namespace quorvel {

namespace {

// The caller passes the lookup and an availability filter, so a model that maps to a class but
// lacks the feature is left out. One model gives "(model 3)", several give "(models 1, 3)".
template <typename Editor, typename EditorOf>
std::string ClassWithModels(Editor editor, EditorOf editorOf, bool (*available)(int)) {
    std::vector<int> models;
    for (int model = 1; model <= kModelCount; ++model) {
        if (available(model) && editorOf(model) == editor) models.push_back(model);
    }
    return ToUtf8(ClassName(editor)) + (models.size() == 1 ? " (model " : " (models ") +
           JoinNumbers(models) + ")";
}

bool Always(int /*model*/) {
    return true;
}

}  // namespace

std::string ModelText(int model) {
    return "model " + std::to_string(model) + " (" + ToUtf8(ModelOf(model).listEntry) + ")";
}

std::string ClassText(CameraEditorClass editor) {
    return ClassWithModels(editor, CameraEditorFor, Always);
}

std::string ClassText(SmtpEditorClass editor) {
    return ClassWithModels(editor, SmtpEditorFor, IsSmtpAvailable);
}

std::vector<int> ModelsOf(CameraEditorClass editor) {
    std::vector<int> models;
    for (int model = 1; model <= kModelCount; ++model) {
        if (CameraEditorFor(model) == editor) models.push_back(model);
    }
    return models;
}

// A number has to match its plain decimal form exactly, so "3" is accepted as a number but "03" is
// not. The lowest matching model wins.
std::optional<int> ModelFromText(std::string_view text) {
    for (int model = 1; model <= kModelCount; ++model) {
        if (text == std::to_string(model) || SameName(ModelOf(model).listEntry, FromUtf8(text))) {
            return model;
        }
    }
    return std::nullopt;
}

std::string JoinNumbers(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) {
        if (!text.empty()) text += ", ";
        text += std::to_string(n);
    }
    return text;
}

}  // namespace quorvel
