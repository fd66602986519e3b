/*
 * Holds the two fixed sets of values in which the MMS editor classes differ and returns the one
 * for a class.
 */
#include "mms/mms_editor_variant.hpp"

namespace quorvel {

namespace {

constexpr MmsEditorVariant kKbVariant{MmsEditorClass::CQuorvelKBMMS, MmsVariant::Kb, 1061, 1084,
                                      12};
constexpr MmsEditorVariant kGenericVariant{MmsEditorClass::CQuorvelMMS, MmsVariant::Generic, 1134,
                                           1129, 11};

}  // namespace

const MmsEditorVariant& MmsEditorVariantOf(MmsEditorClass editorClass) {
    // A class other than CQuorvelKBMMS gets the generic set.
    return editorClass == MmsEditorClass::CQuorvelKBMMS ? kKbVariant : kGenericVariant;
}

}  // namespace quorvel
