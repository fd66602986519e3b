/*
 * Pins the rules that turn a variant, a model and a list position into a send mode, and the phone
 * digit limit. A position means nothing alone: it indexes the list chosen by variant and model,
 * and the code follows from that, so position 2 is SMS in the short list but QVGA in the long one.
 */
#include "mms/mms_send_rules.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace quorvel {
namespace {

TEST(MmsSendRules, ListsAndCodesPerVariantAndModel) {
    struct Case {
        MmsVariant variant;
        int model;
        OptionTable list;
        std::vector<int> codes;  // by position
    };
    // Generic models 5 and 6 skip code 2, which means QVGA in the long generic list, so SMS stays
    // 3 across the generic models here. KB has no QVGA entry and uses 2 for SMS.
    const Case cases[] = {
        {MmsVariant::Kb, 2, OptionTable::OffVgaSms, {0, 1, 2}},
        {MmsVariant::Kb, 17, OptionTable::OffVgaSms, {0, 1, 2}},
        {MmsVariant::Generic, 5, OptionTable::OffVgaSms, {0, 1, 3}},
        {MmsVariant::Generic, 6, OptionTable::OffVgaSms, {0, 1, 3}},
        {MmsVariant::Generic, 1, OptionTable::OffVgaQvgaSms, {0, 1, 2, 3}},
        {MmsVariant::Generic, 3, OptionTable::OffVgaQvgaSms, {0, 1, 2, 3}},
        {MmsVariant::Generic, 9, OptionTable::OffVgaQvgaSms, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(MmsSendOptions(c.variant, c.model), c.list);
        for (int position = 0; position < static_cast<int>(c.codes.size()); ++position) {
            EXPECT_EQ(MmsSendCode(c.variant, c.model, position), c.codes[position]) << position;
        }
        // The first position past the list and -1 must give no code rather than a neighbouring
        // one.
        EXPECT_EQ(MmsSendCode(c.variant, c.model, static_cast<int>(c.codes.size())), std::nullopt);
        EXPECT_EQ(MmsSendCode(c.variant, c.model, -1), std::nullopt);
    }
}

TEST(MmsSendRules, SmsOnlyExactlyForTheSmsEntryOfItsModels) {
    struct Case {
        MmsVariant variant;
        int model;
        int smsPosition;
        bool smsOnly;
    };
    // Having an SMS entry is not enough: KB model 8 and generic model 9 offer one, yet choosing it
    // doesn't make them SMS-only.
    const Case cases[] = {
        {MmsVariant::Kb, 2, 2, true},      {MmsVariant::Kb, 4, 2, true},
        {MmsVariant::Kb, 7, 2, true},      {MmsVariant::Kb, 8, 2, false},
        {MmsVariant::Kb, 10, 2, false},    {MmsVariant::Kb, 13, 2, false},
        {MmsVariant::Kb, 15, 2, false},    {MmsVariant::Kb, 16, 2, false},
        {MmsVariant::Kb, 17, 2, false},    {MmsVariant::Generic, 1, 3, true},
        {MmsVariant::Generic, 3, 3, true}, {MmsVariant::Generic, 5, 2, true},
        {MmsVariant::Generic, 6, 2, true}, {MmsVariant::Generic, 9, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(IsSmsOnly(c.variant, c.model, c.smsPosition), c.smsOnly);
        // Off and VGA never are.
        EXPECT_FALSE(IsSmsOnly(c.variant, c.model, 0));
        EXPECT_FALSE(IsSmsOnly(c.variant, c.model, 1));
    }
    // QVGA of the long generic list has code 2, which is SMS only in the KB variant.
    EXPECT_FALSE(IsSmsOnly(MmsVariant::Generic, 1, 2));
}

TEST(MmsSendRules, PhoneDigitLimitByFormatAndModel) {
    // Runs through all numbers from 1 to 17, so a model that slips from one domestic group to the
    // other fails here, as does an international limit that starts to depend on the model.
    for (int model = 1; model <= 17; ++model) {
        const bool eleven = model == 1 || model == 3 || model == 5 || model == 6 || model == 9 ||
                            model == 11 || model == 12 || model == 14;
        EXPECT_EQ(PhoneDigitLimit(PhoneFormat::Domestic, model), eleven ? 11 : 12) << model;
        EXPECT_EQ(PhoneDigitLimit(PhoneFormat::International, model), 32) << model;
    }
}

}  // namespace
}  // namespace quorvel
