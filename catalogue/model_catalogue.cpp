/*
 * Answers questions about a camera model from one constant table, and turns editor classes into
 * dialog numbers and names. The lookups go through ModelOf, which answers an index outside the
 * table with the first row. The MMS and SMTP lookups add a second fallback, since a model may lack
 * such an editor; IsMmsAvailable and IsSmtpAvailable tell whether the row really names one.
 */
#include "catalogue/model_catalogue.hpp"

#include <array>

namespace quorvel {

namespace {

using C = CameraEditorClass;
using M = MmsEditorClass;
using S = SmtpEditorClass;
constexpr std::nullopt_t kNone = std::nullopt;

// ModelOf finds a row by its place and not by its index field, so the row for model n must stay in
// place n, and an added row needs a higher kModelCount. The title does not settle the class:
// models 11 to 13 share "Quorvel KJ", yet 13 opens CQuorvelCameraMenu.
const std::array<ModelRow, kModelCount> kModels = {{
    {1, u"Quorvel KA1", u"Quorvel KA", C::CQuorvelCameraMenu, M::CQuorvelMMS, kNone},
    {2, u"Quorvel KB1", u"Quorvel KB", C::CQuorvelKBMenu, M::CQuorvelKBMMS, kNone},
    {3, u"Quorvel KA2", u"Quorvel KA", C::CQuorvelCameraMenu, M::CQuorvelMMS, S::CQuorvelKASmtp},
    {4, u"Quorvel KB2", u"Quorvel KB", C::CQuorvelKBMenu, M::CQuorvelKBMMS, S::CQuorvelKBSmtp},
    {5, u"Quorvel KC2", u"Quorvel KC", C::CQuorvelCameraMenu, M::CQuorvelMMS, S::CQuorvelKASmtp},
    {6, u"Quorvel KD2", u"Quorvel KD", C::CQuorvelKDMenu, M::CQuorvelMMS, S::CQuorvelKASmtp},
    {7, u"Quorvel KE2", u"Quorvel KE", C::CQuorvelKBMenu, M::CQuorvelKBMMS, S::CQuorvelKBSmtp},
    {8, u"Quorvel KF2", u"Quorvel KF", C::CQuorvelKFMenu, M::CQuorvelKBMMS, S::CQuorvelKBSmtp},
    {9, u"Quorvel KG2", u"Quorvel KG", C::CQuorvelKDMenu, M::CQuorvelMMS, S::CQuorvelKASmtp},
    {10, u"Quorvel KH2", u"Quorvel KH", C::CQuorvelKBMenu, M::CQuorvelKBMMS, S::CQuorvelKBSmtp},
    {11, u"Quorvel KJ3", u"Quorvel KJ", C::CQuorvelKJMenu, kNone, kNone},
    {12, u"Quorvel KJ4", u"Quorvel KJ", C::CQuorvelKJMenu, kNone, kNone},
    {13, u"Quorvel KJ2", u"Quorvel KJ", C::CQuorvelCameraMenu, M::CQuorvelKBMMS, S::CQuorvelKBSmtp},
    {14, u"Quorvel KL", u"Quorvel KL", C::CQuorvelKLMenu, kNone, kNone},
    {15, u"Quorvel KA2-HD", u"Quorvel KA HD", C::CQuorvelCameraMenu, M::CQuorvelKBMMS,
     S::CQuorvelKBSmtp},
    {16, u"Quorvel KC2-HD", u"Quorvel KC HD", C::CQuorvelCameraMenu, M::CQuorvelKBMMS,
     S::CQuorvelKBSmtp},
    {17, u"Quorvel KG2-HD", u"Quorvel KG HD", C::CQuorvelCameraMenu, M::CQuorvelKBMMS,
     S::CQuorvelKBSmtp},
}};

}  // namespace

bool IsValidModelIndex(int modelIndex) {
    return modelIndex >= 1 && modelIndex <= kModelCount;
}

const ModelRow& ModelOf(int modelIndex) {
    // Model 17 reads element 16; an index of 0 or 18 reads element 0.
    return kModels[IsValidModelIndex(modelIndex) ? modelIndex - 1 : 0];
}

CameraEditorClass CameraEditorFor(int modelIndex) {
    return IsValidModelIndex(modelIndex) ? ModelOf(modelIndex).camera : C::CQuorvelCameraMenu;
}

MmsEditorClass MmsEditorFor(int modelIndex) {
    if (!IsValidModelIndex(modelIndex)) return M::CQuorvelMMS;
    // Models 11, 12 and 14 have no MMS editor and still get CQuorvelMMS here, so the result does
    // not show whether MMS Setup is enabled.
    return ModelOf(modelIndex).mms.value_or(M::CQuorvelMMS);
}

SmtpEditorClass SmtpEditorFor(int modelIndex) {
    if (!IsValidModelIndex(modelIndex)) return S::CQuorvelKASmtp;
    return ModelOf(modelIndex).smtp.value_or(S::CQuorvelKASmtp);
}

bool IsMmsAvailable(int modelIndex) {
    // An invalid index is judged by model 1's row, which has an MMS editor but no SMTP one: index
    // 0 gives true here and false in IsSmtpAvailable.
    return ModelOf(modelIndex).mms.has_value();
}
bool IsSmtpAvailable(int modelIndex) {
    return ModelOf(modelIndex).smtp.has_value();
}
std::u16string_view EditorTitle(int modelIndex) {
    return ModelOf(modelIndex).editorTitle;
}

std::vector<std::u16string_view> ModelListEntries() {
    std::vector<std::u16string_view> entries;
    // The views point at string literals, so they stay valid for the whole run.
    for (const ModelRow& row : kModels) entries.push_back(row.listEntry);
    return entries;
}

std::u16string ModelNamesText(const std::vector<int>& models) {
    std::u16string text;
    std::u16string_view maker;
    for (int model : models) {
        std::u16string_view name = ModelOf(model).listEntry;
        if (text.empty()) {
            // The maker is kept with its trailing space, "Quorvel ". In a name without a space,
            // find gives npos, adding 1 wraps to 0, and the maker stays empty, so later names are
            // not shortened.
            maker = name.substr(0, name.find(u' ') + 1);
        } else {
            text += u", ";
            // Models 8 and 14 give "Quorvel KF2, KL". A name that does not begin with the first
            // one's maker is written in full.
            if (!maker.empty() && name.starts_with(maker)) name.remove_prefix(maker.size());
        }
        text += name;
    }
    return text;
}

int DialogTemplateOf(CameraEditorClass editor) {
    switch (editor) {
        case C::CQuorvelCameraMenu:
            return 129;
        case C::CQuorvelKBMenu:
            return 140;
        case C::CQuorvelKDMenu:
            return 148;
        case C::CQuorvelKFMenu:
            return 157;
        case C::CQuorvelKJMenu:
            return 149;
        case C::CQuorvelKLMenu:
            return 163;
    }
    // Reached only by a value that is none of the enumerators. Without a default case, compilers
    // can warn when a new class has no number above.
    return 129;
}

int DialogTemplateOf(MmsEditorClass editor) {
    return editor == M::CQuorvelKBMMS ? 142 : 130;
}
int DialogTemplateOf(SmtpEditorClass editor) {
    return editor == S::CQuorvelKBSmtp ? 143 : 147;
}

std::u16string_view ClassName(CameraEditorClass editor) {
    switch (editor) {
        case C::CQuorvelCameraMenu:
            return u"CQuorvelCameraMenu";
        case C::CQuorvelKBMenu:
            return u"CQuorvelKBMenu";
        case C::CQuorvelKDMenu:
            return u"CQuorvelKDMenu";
        case C::CQuorvelKFMenu:
            return u"CQuorvelKFMenu";
        case C::CQuorvelKJMenu:
            return u"CQuorvelKJMenu";
        case C::CQuorvelKLMenu:
            return u"CQuorvelKLMenu";
    }
    return u"CQuorvelCameraMenu";
}

std::u16string_view ClassName(MmsEditorClass editor) {
    return editor == M::CQuorvelKBMMS ? u"CQuorvelKBMMS" : u"CQuorvelMMS";
}

std::u16string_view ClassName(SmtpEditorClass editor) {
    return editor == S::CQuorvelKBSmtp ? u"CQuorvelKBSmtp" : u"CQuorvelKASmtp";
}

}  // namespace quorvel
