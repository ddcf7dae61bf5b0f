/*
 * Sends messages to a rotating file, if one is open, and errors to stderr as well. Write works
 * before OpenFile and after it has failed, only without the file. Exceptions that escaped are
 * counted, noted with the start-up watch and then logged as errors.
 */
#include "engine/core/log.h"

#include "engine/core/start_up_watch.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

namespace engine::Log {
namespace {

// About 1 MB; with one older file kept, the log takes up some 2 MB at most.
constexpr std::size_t maxFileBytes = 1 << 20;
constexpr std::size_t olderFilesKept = 1;

std::unique_ptr<spdlog::logger> file;
int escapedExceptions = 0;

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: break;
    }
    return spdlog::level::err;
}

// The demangler allocates the name with malloc, hence the free. A null result means it could not
// be decoded, and the raw name is used.
std::string Readable(const char* source) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(source, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : source;
}

} // namespace

void OpenFile(const std::string& path) {
    file.reset();
    try {
        // This sink takes no lock, so logging has to stay on one thread.
        auto sink =
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, maxFileBytes, olderFilesKept);
        file = std::make_unique<spdlog::logger>("log", std::move(sink));
        file->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        // Info lines may wait in the buffer until a warning or an error flushes them.
        file->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& error) {
        Error("The game runs without a log: {}", error.what());
    }
}

void Write(Level level, std::string_view message) {
    if (file)
        file->log(ToSpdlog(level), message);
    if (level == Level::Error)
        fmt::print(stderr, "{}\n", message);
}

void EscapedException(const char* source, const std::exception& error) {
    ++escapedExceptions;
    StartUpWatch::NoteEscaped(error);
    Error("Exception in {}: {}", Readable(source), error.what());
}

int EscapedExceptionCount() {
    return escapedExceptions;
}

} // namespace engine::Log
