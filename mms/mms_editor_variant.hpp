/*
 * Gives the MMS editor code one set of names for its dialog controls. Ids that are the same in
 * both editor classes are plain constants; the SMS remote list and its label have different ids
 * per class, so they sit in MmsEditorVariant together with the class's phone limit. Code that
 * touches those two controls has to go through the variant.
 */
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

// The frame around everything but the buttons, and the captions.
inline constexpr int kMmsGroup = 1058;
inline constexpr int kMmsModeLabel = 1039;
inline constexpr int kMmsStatusLabel = 1040;
inline constexpr int kMmsPicturesLabel = 1059;
inline constexpr int kMmsUnlimitedNote = 1075;
inline constexpr int kMmsCountryLabel = 1043;
inline constexpr int kMmsOperatorLabel = 1044;
inline constexpr int kMmsHourUnit = 1085;
inline constexpr int kMmsUrlLabel = 1047;
inline constexpr int kMmsGatewayLabel = 1048;
inline constexpr int kMmsPortLabel = 1049;
inline constexpr int kMmsPhone1Label = 1050;
inline constexpr int kMmsEmailLabel = 1051;
inline constexpr int kMmsAccountLabel = 1052;
inline constexpr int kMmsPasswordLabel = 1053;
inline constexpr int kMmsPhone2Label = 1054;
inline constexpr int kMmsPhone3Label = 1055;

// The two constants in the .cpp fill these members by position. The last three are all plain ints,
// so swapping two of them here still compiles but mixes up ids and limit.
struct MmsEditorVariant {
    MmsEditorClass editorClass;
    MmsVariant variant;
    int smsRemoteList;
    int smsRemoteLabel;
    int domesticPhoneLimit;  // beyond it, a typed phone1 is emptied
};

// The reference is to a constant with static lifetime, so an editor may keep it as a member.
const MmsEditorVariant& MmsEditorVariantOf(MmsEditorClass editorClass);

}  // namespace quorvel
