#pragma once
// An open camera editor on faked services, writing into a temporary folder.

#include <gtest/gtest.h>

#include <memory>

#include "camera/camera_menu_editor.hpp"
#include "common/messages.hpp"
#include "support/fakes.hpp"

namespace quorvel::testing {

class CameraEditorTest : public ::testing::Test {
  protected:
    // Opens the editor of a model in an interface language (1 Chinese on a Chinese system).
    // With selectTemp, Select points the editor at the temporary folder first.
    CameraMenuEditor& Open(int model, Language language = Language::English,
                           bool selectTemp = true) {
        env.app = AppState(language == Language::Chinese);
        env.app.RestoreLanguage(static_cast<std::uint32_t>(LanguageNumber(language)));
        env.app.SelectModel(model - 1);
        editor = std::make_unique<CameraMenuEditor>(env.Context());
        if (selectTemp) {
            env.folders.answers.push_back(folder.text());
            editor->UserClicks(kIdSelect);
        }
        env.messages.Clear();
        return *editor;
    }

    std::vector<std::uint8_t> MenuFile() const { return ReadBytes(folder.path() / "menu.dat"); }
    bool HasMenuFile() const { return std::filesystem::exists(folder.path() / "menu.dat"); }
    const std::u16string& Text(int id) const { return editor->control(id).text; }
    int Selection(int id) const { return editor->control(id).selection; }

    FakeEditorEnvironment env;
    TempFolder folder;
    std::unique_ptr<CameraMenuEditor> editor;
};

}  // namespace quorvel::testing
