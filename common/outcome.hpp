#pragma once
// What an action ended with: done, with what it made when it makes something, or failed,
// with why. A check is an action too: it passes, or it refuses with the reason.
//
//     Outcome<std::vector<std::uint8_t>, FileError> read = files.ReadFile(path);
//     if (!read) return Show(read.failure());
//     Use(read.value());
//
// An action returns a value with `return value;` (`return {};` when it makes nothing) and
// a failure with `return Failed{why};`.

#include <concepts>
#include <utility>
#include <variant>

namespace quorvel {

// What an action that makes nothing made.
struct Done {};

// The failure an action returns; it turns into the Outcome of any value.
template <class Failure>
struct Failed {
    Failure failure;
};
template <class Failure>
Failed(Failure) -> Failed<Failure>;

template <class Value, class Failure>
class Outcome {
  public:
    Outcome() requires std::same_as<Value, Done>
    = default;
    Outcome(Value value) : state_(std::in_place_index<0>, std::move(value)) {}
    template <class Why>
    requires std::constructible_from<Failure, Why> Outcome(Failed<Why> failed)
        : state_(std::in_place_index<1>, Failure(std::move(failed.failure))) {}

    explicit operator bool() const { return state_.index() == 0; }
    const Value& value() const& { return std::get<0>(state_); }
    Value&& value() && { return std::get<0>(std::move(state_)); }
    const Failure& failure() const { return std::get<1>(state_); }

  private:
    std::variant<Value, Failure> state_;
};

}  // namespace quorvel
