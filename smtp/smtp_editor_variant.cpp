#include "smtp/smtp_editor_variant.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr SmtpEditorVariant kVariants[] = {
    // class                          remote label/list  GPRS  SMS   phone label/edit  status label/list  e-mail
    {SmtpEditorClass::CQuorvelKASmtp, 1132, 1135,        1107, 1083, 1114, 1113,       0,    0,           32},
    {SmtpEditorClass::CQuorvelKBSmtp, 1107, 1115,        1146, 1147, 1116, 1117,       1113, 1114,        40},
};
// clang-format on

}  // namespace

const SmtpEditorVariant& SmtpEditorVariantOf(SmtpEditorClass editorClass) {
    for (const SmtpEditorVariant& variant : kVariants) {
        if (variant.editorClass == editorClass) return variant;
    }
    return kVariants[0];
}

}  // namespace quorvel
