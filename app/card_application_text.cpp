/*
 * Turns the result of applying a profile to a card into a message and the detail under it.
 * CardApplicationText picks the wording by the result and leaves the longer cases to the helpers
 * above it, which read from the same record the fields that belong to that result. The three
 * failures share one detail, how to try again, while success lists what was written.
 */
#include "app/card_application_text.hpp"

#include "camera/clock_text.hpp"
#include "common/language.hpp"
#include "common/utf.hpp"
#include "profile/profile_error_text.hpp"
#include "profile/profile_texts.hpp"

namespace quorvel {

namespace {

// A read error goes first, since a file that could not be read has no contents to judge. With
// neither error set the reason is empty, and the message then ends after its line break.
std::u16string WhyUnusable(const CardApplication& applied, Language language) {
    if (applied.profileReadError) {
        return FileErrorReason(*applied.profileReadError, language);
    }
    if (applied.profileError) return ProfileErrorText(*applied.profileError, language);
    return {};
}

// A file that could not be written is no refusal; files whose earlier contents could not be
// put back are named, for then not "nothing" was written.
std::u16string NotWrittenText(const CardApplication& applied, Language language) {
    const CommitFailure& failure = applied.commitFailure;
    // An empty list means no file was left with new contents, so the message may say that nothing
    // was written.
    const bool untouched = failure.newContentsKept.empty();
    std::u16string message =
        ProfileMessage(untouched ? ProfileText::NothingWritten : ProfileText::NotAllWritten,
                       language, applied.cardFolder) +
        u"\n" + ProfileMessage(ProfileText::FileNotWritten, language, applied.fileName) + u" " +
        FileErrorMessage(failure.error, language);
    if (!untouched) {
        std::u16string paths;
        // Each path brings its own line break in front: two paths a and b go into the pattern as a
        // break, a, a break, b.
        for (const std::u16string& path : failure.newContentsKept) paths += u"\n" + path;
        message += u"\n" + ProfileMessage(ProfileText::NewContentsKept, language, paths);
    }
    return message;
}

std::u16string WrittenDetail(const CardApplication& applied, Language language) {
    std::u16string detail;
    for (const std::u16string& path : applied.paths) {
        if (!detail.empty()) detail += u"\n";
        detail += path;
    }
    // The profile's own clock is mentioned only beside a clock that was written. Without one, both
    // lines are left out, even if the profile names a clock.
    if (applied.clockWritten) {
        detail += u"\n\n" + ProfileMessage(ProfileText::ClockOfWriting, language,
                                           FromUtf8(FormatClock(*applied.clockWritten)));
        if (applied.profileClock) {
            detail += u"\n" + ProfileMessage(ProfileText::ProfileClockNotUsed, language,
                                             FromUtf8(FormatClock(*applied.profileClock)));
        }
    }
    return detail + u"\n\n" + ProfileMessage(ProfileText::NextCard, language);
}

}  // namespace

ExplainedMessage CardApplicationText(const CardApplication& applied, Language language) {
    using Result = CardApplication::Result;
    const std::u16string tryAgain = ProfileMessage(ProfileText::TryAgain, language);
    switch (applied.result) {
        case Result::Written:
            return {ProfileMessage(ProfileText::AppliedToCard, language),
                    WrittenDetail(applied, language)};
        case Result::ProfileUnusable:
            return {ProfileMessage(ProfileText::ProfileUnusable, language, applied.profilePath) +
                        u"\n" + WhyUnusable(applied, language),
                    tryAgain};
        case Result::Refused:
            return {ProfileMessage(ProfileText::NothingWritten, language, applied.cardFolder) +
                        u"\n" +
                        ProfileMessage(ProfileText::RefusedFile, language, applied.fileName) +
                        u" " + GenerateOutcomeText(applied.refused, language).text,
                    tryAgain};
        case Result::NotWritten:
            return {NotWrittenText(applied, language), tryAgain};
    }
    // Each case above returns, so this is reached only with a value outside the four results, and
    // gives an empty message.
    return {};
}

}  // namespace quorvel
