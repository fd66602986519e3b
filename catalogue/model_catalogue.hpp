#pragma once
// The 17 camera models: list entry, editor title and the editor each setup button opens.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

inline constexpr int kModelCount = 17;

enum class CameraEditorClass {
    CQuorvelCameraMenu,  // the generic class
    CQuorvelKBMenu,
    CQuorvelKDMenu,
    CQuorvelKFMenu,
    CQuorvelKJMenu,
    CQuorvelKLMenu,
};

enum class MmsEditorClass { CQuorvelMMS, CQuorvelKBMMS };

enum class SmtpEditorClass { CQuorvelKASmtp, CQuorvelKBSmtp };

struct ModelRow {
    int index;
    std::u16string_view listEntry;
    std::u16string_view editorTitle;
    CameraEditorClass camera;
    std::optional<MmsEditorClass> mms;    // nothing: MMS Setup disabled
    std::optional<SmtpEditorClass> smtp;  // nothing: SMTP Setup disabled
};

// The row of a model index 1..17; an index outside that range gives model 1's row.
const ModelRow& ModelOf(int modelIndex);
bool IsValidModelIndex(int modelIndex);

// The editor classes, with their fallbacks for an index that names none.
CameraEditorClass CameraEditorFor(int modelIndex);
MmsEditorClass MmsEditorFor(int modelIndex);
SmtpEditorClass SmtpEditorFor(int modelIndex);

bool IsMmsAvailable(int modelIndex);
bool IsSmtpAvailable(int modelIndex);
std::u16string_view EditorTitle(int modelIndex);

// The list entries in index order, for the model list of the main window.
std::vector<std::u16string_view> ModelListEntries();

// Models by their list entries with the maker's name once: "Quorvel KF2, KF3"; empty for none.
std::u16string ModelNamesText(const std::vector<int>& models);

// The dialog template number of each editor class.
int DialogTemplateOf(CameraEditorClass editor);
int DialogTemplateOf(MmsEditorClass editor);
int DialogTemplateOf(SmtpEditorClass editor);

// Names as the program's code and messages use them ("CQuorvelKBMenu" ...).
std::u16string_view ClassName(CameraEditorClass editor);
std::u16string_view ClassName(MmsEditorClass editor);
std::u16string_view ClassName(SmtpEditorClass editor);

}  // namespace quorvel
