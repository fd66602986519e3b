// CQuorvelKBMMS, dialog template 142: the MMS editor of the KB family.

#include "ui/templates/mms_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KbMmsTemplate() {
    static const DialogTemplate layout = MmsLayout(MmsEditorClass::CQuorvelKBMMS);
    return layout;
}

}  // namespace quorvel
