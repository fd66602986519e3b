// The e-mail account check's texts, from the text tables made from translations/*.po.

#include "common/mail_check_texts.hpp"

#include "common/text_pattern.hpp"
#include "common/utf.hpp"
#include "texts/mail_check_keys.hpp"
#include "texts/mail_step_keys.hpp"

namespace quorvel {

std::u16string_view MailCheckTextOf(MailCheckText key, Language language) {
    return texts::TextAt(texts::KeyOf(key), language);
}

std::u16string MailCheckQuestion(std::u16string_view recipient, Language language) {
    return FillPattern(MailCheckTextOf(MailCheckText::Question, language),
                       {{u"recipient", recipient}});
}

bool ShowsDetailBelow(MailCheckReason reason) {
    // These two reasons have their detail filled into the sentence. A reason added to the enum
    // counts as shown below unless it is listed here too.
    return reason != MailCheckReason::NameResolved && reason != MailCheckReason::Connected;
}

std::u16string MailCheckStepSentence(const MailCheckStep& step, Language language) {
    const std::u16string_view pattern = texts::TextAt(texts::KeyOf(step.reason), language);
    // The pattern is returned unfilled here, so a {detail} placeholder in the text of such a
    // reason would reach the user as written.
    if (ShowsDetailBelow(step.reason)) return std::u16string(pattern);
    const std::u16string detail = FromUtf8(step.detail);
    return FillPattern(pattern, {{u"detail", detail}});
}

std::vector<std::u16string> MailCheckStepLines(const MailCheckStep& step, Language language) {
    std::vector<std::u16string> lines{MailCheckStepSentence(step, language)};
    // Gives one line or two: an empty detail adds no blank indented line, and a detail already in
    // the sentence is not repeated.
    if (ShowsDetailBelow(step.reason) && !step.detail.empty()) {
        lines.push_back(u"    " + FromUtf8(step.detail));
    }
    return lines;
}

}  // namespace quorvel
