/*
 * Sorts the reasons a decoder gives: IsDamage separates a broken container from sound contents,
 * and RefusalOf reduces the reasons to the fewer refusals shown to the user. Both switches name
 * every reason and have no default, so a compiler that warns about unhandled enumerators points
 * out a new one.
 */
#include "common/reading.hpp"

namespace quorvel {

bool IsDamage(ReadReason reason) {
    switch (reason) {
        case ReadReason::WrongLength:
        case ReadReason::NoLineEnd:
        case ReadReason::CheckMismatch:
        case ReadReason::CheckRecordNotBlank:
            return true;
        case ReadReason::None:
        case ReadReason::FactoryRecord:
        case ReadReason::ForeignValues:
        case ReadReason::OtherModel:
        case ReadReason::NoSuchCarrier:
        case ReadReason::RuleBroken:
            break;
    }
    return false;
}

ReadRefusal RefusalOf(ReadReason reason) {
    switch (reason) {
        case ReadReason::WrongLength:
            return ReadRefusal::WrongLength;
        case ReadReason::NoLineEnd:
            return ReadRefusal::NoLineEnd;
        // A check record with more in it is damage the check cannot vouch for.
        case ReadReason::CheckMismatch:
        case ReadReason::CheckRecordNotBlank:
            return ReadRefusal::CheckMismatch;
        // Not damage for IsDamage, yet it keeps a refusal of its own.
        case ReadReason::FactoryRecord:
            return ReadRefusal::FactoryRecord;
        case ReadReason::None:
        case ReadReason::ForeignValues:
        case ReadReason::OtherModel:
        case ReadReason::NoSuchCarrier:
        case ReadReason::RuleBroken:
            break;
    }
    // None also ends here as ForeignFile, so the result means something only for a reading that
    // failed.
    return ReadRefusal::ForeignFile;
}

}  // namespace quorvel
