#pragma once
// What a decoder made of bytes: the value, or the reason it made none and where. Decoders
// give reasons, not texts; the texts are made from the reason at the edge (an editor's
// message, the command line's output), by RefusalOf below.

#include <cassert>
#include <optional>
#include <string>
#include <utility>

#include "common/messages.hpp"

namespace quorvel {

enum class ReadReason {
    None,                 // nothing wrong; only in the checks a reader keeps for inspection
    WrongLength,          // not the file's length
    NoLineEnd,            // a record that does not end in CR LF
    CheckMismatch,        // the CRC or check value does not match the contents
    CheckRecordNotBlank,  // the check record holds more than its check value
    FactoryRecord,        // the fixed factory record, which carries no settings
    ForeignValues,        // a value no file of this kind stores there
    OtherModel,           // sound values, but this model would store other bytes for them
    NoSuchCarrier,        // a country or operator the carrier database does not have
    RuleBroken,           // a value the editor's rules would change
};

// Where the reason was found (a byte offset, a record or a field), what was there and what
// would have been there; as much as the reader knows, empty otherwise.
struct ReadDetail {
    std::string where;
    std::string found;
    std::string expected;
};

struct ReadFailure {
    ReadReason reason = ReadReason::ForeignValues;
    ReadDetail detail;
};

template <typename T>
class Reading {
  public:
    Reading(T value) : value_(std::move(value)) {}
    Reading(ReadFailure failure) : failure_(std::move(failure)) {
        assert(failure_.reason != ReadReason::None);
    }

    explicit operator bool() const { return value_.has_value(); }
    bool has_value() const { return value_.has_value(); }

    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }
    T&& operator*() && { return *std::move(value_); }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    T value_or(T fallback) const { return value_.value_or(std::move(fallback)); }

    // None for a value.
    ReadReason reason() const { return value_ ? ReadReason::None : failure_.reason; }
    // Empty for a value.
    const ReadDetail& detail() const { return failure_.detail; }

  private:
    std::optional<T> value_;
    ReadFailure failure_;  // without a value
};

// Damage: the container or its check, as opposed to a sound file of another writer.
bool IsDamage(ReadReason reason);

// How Read words a reason to the user: the one mapping for every file kind.
ReadRefusal RefusalOf(ReadReason reason);

}  // namespace quorvel
