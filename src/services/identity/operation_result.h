/*
 * Holds the outcome of an operation: a success flag, a message and, in the templated form, a
 * value. The form without a value does the comparing and hashing, and the other adds its value
 * through virtual methods, so both also work through a reference to the base.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <typeinfo>

namespace Velmora::Common {

class IOperationResult {
public:
    virtual ~IOperationResult() = default;

    virtual bool IsSuccess() const = 0;
    virtual const std::string& Message() const = 0;
};

template <typename T = void>
class OperationResult;

/// How an operation went. Two results are equal when they are of one type and hold the same.
template <>
class OperationResult<void> : public IOperationResult {
public:
    OperationResult(bool success, std::string message) : success(success), message(std::move(message)) {}

    static OperationResult Success() { return {true, ""}; }

    bool IsSuccess() const override { return success; }
    const std::string& Message() const override { return message; }

    virtual std::string ToString() const {
        return fmt::format("{0}: {1}, {2}: {3}", "IsSuccess", Flag(), "Message", message);
    }

    // Built from the same fields as the comparison, so equal results have equal hashes.
    virtual std::size_t GetHashCode() const {
        return std::hash<std::string>{}(message) ^ std::size_t{success};
    }

    bool operator==(const OperationResult& other) const {
        // The type check must stay ahead of HasSameResult, whose override casts without checking.
        return typeid(*this) == typeid(other) && success == other.success && message == other.message &&
               HasSameResult(other);
    }

protected:
    const char* Flag() const { return success ? "True" : "False"; }
    /// `other` is of the same type.
    virtual bool HasSameResult(const OperationResult& /*other*/) const { return true; }

private:
    bool success;
    std::string message;
};

/// The same with a value.
template <typename T>
class OperationResult : public OperationResult<> {
public:
    // The value is required for a failure too, so ask IsSuccess() before using Result(); a failed
    // id request, for one, carries an empty string.
    OperationResult(T result, bool success, std::string message)
        : OperationResult<>(success, std::move(message)), result(std::move(result)) {}

    const T& Result() const { return result; }

    std::string ToString() const override {
        return fmt::format("OperationResult {{ IsSuccess = {}, Message = {}, Result = {} }}", Flag(),
                           Message(), result);
    }

    std::size_t GetHashCode() const override {
        // The shift keeps equal parts from cancelling out: with "a" as both message and result, a
        // plain XOR of the two hashes would give 0.
        return OperationResult<>::GetHashCode() ^ (std::hash<T>{}(result) << 1);
    }

private:
    bool HasSameResult(const OperationResult<>& other) const override {
        return result == static_cast<const OperationResult&>(other).result;
    }

    T result;
};

} // namespace Velmora::Common
