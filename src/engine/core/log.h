#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

/// The log. Everything goes to the log file, once one is open; only errors also reach the terminal.
namespace engine::Log {

enum class Level { Info, Warning, Error };

/// Sends the log to a size-capped file from now on.
void OpenFile(const std::string& path);
void Write(Level level, std::string_view message);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For real failures only.
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs and counts an exception that nothing handled. `source` may be a mangled type name.
void EscapedException(const char* source, const std::exception& error);
/// How many there have been in this process; tests and playtests fail when it grows.
int EscapedExceptionCount();

/// Runs one step so that an exception ends that step and no more.
template <typename Step>
void Guarded(const char* source, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        EscapedException(source, error);
    }
}

} // namespace engine::Log
