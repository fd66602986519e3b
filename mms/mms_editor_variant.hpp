#pragma once
// What tells the two MMS editor classes apart, and the control ids both share.

#include "catalogue/model_catalogue.hpp"
#include "mms/mms_settings.hpp"

namespace quorvel {

inline constexpr int kMmsModeList = 1041;
inline constexpr int kMmsSendList = 1042;
inline constexpr int kMmsPicturesEdit = 1074;
inline constexpr int kMmsCountryList = 1045;
inline constexpr int kMmsOperatorList = 1046;
inline constexpr int kMmsConnectionList = 1056;
inline constexpr int kMmsUrlEdit = 1002;
inline constexpr int kMmsApnEdit = 1003;
inline constexpr int kMmsGatewayEdit = 1004;
inline constexpr int kMmsPortEdit = 1005;
inline constexpr int kMmsPhone1Edit = 1006;
inline constexpr int kMmsPhoneFormatList = 1060;
inline constexpr int kMmsEmailEdit = 1007;
inline constexpr int kMmsAccountEdit = 1008;
inline constexpr int kMmsPasswordEdit = 1009;
inline constexpr int kMmsPhone2Edit = 1010;
inline constexpr int kMmsPhone3Edit = 1011;
inline constexpr int kMmsFolderEdit = 1012;
inline constexpr int kMmsSelectButton = 1057;

struct MmsEditorVariant {
    MmsEditorClass editorClass;
    MmsVariant variant;
    int smsRemoteList;
    int smsRemoteLabel;
    int domesticPhoneLimit;  // beyond it, a typed phone1 is emptied
};

const MmsEditorVariant& MmsEditorVariantOf(MmsEditorClass editorClass);

}  // namespace quorvel
