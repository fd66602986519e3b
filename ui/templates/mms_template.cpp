// CQuorvelMMS, dialog template 130: the MMS editor of most models.

#include "ui/templates/mms_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& MmsTemplate() {
    static const DialogTemplate layout = MmsLayout(MmsEditorClass::CQuorvelMMS);
    return layout;
}

}  // namespace quorvel
