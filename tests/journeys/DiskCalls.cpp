/*
 * Takes the place of the C library's disk functions in the test program, so that a test can make
 * chosen calls fail as if the disk were full. Each function hands its name and arguments to
 * failOrPassOn, which asks the callback of this thread's DiskCalls and then either fails or calls
 * the real function.
 */
#include "journeys/DiskCalls.h"

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

namespace quendrow {
namespace {

// The graphics driver writes its caches from threads of its own.
thread_local const DiskCalls::Fails* current = nullptr;

// The types must be those of the C function, since its address is cast to them. So fwrite names
// its Result: a plain 0 would make it int.
template <class Result, class... Arguments>
Result failOrPassOn(const char* call, Result failure, Arguments... arguments) {
    if (current && (*current)(call)) {
        errno = ENOSPC;
        return failure;
    }
    // RTLD_NEXT skips the definitions below, which would otherwise call themselves for ever.
    return reinterpret_cast<Result (*)(Arguments...)>(dlsym(RTLD_NEXT, call))(arguments...);
}

} // namespace

DiskCalls::DiskCalls(Fails fails) : fails_(std::move(fails)) {
    current = &fails_;
}

DiskCalls::~DiskCalls() {
    current = nullptr;
}

// Defined in the test program, these are found before the C library's.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

std::size_t fwrite(const void* data, std::size_t size, std::size_t count, std::FILE* stream) {
    return failOrPassOn<std::size_t>("fwrite", 0, data, size, count, stream);
}

int fflush(std::FILE* stream) {
    return failOrPassOn("fflush", EOF, stream);
}

ssize_t pwrite64(int file, const void* data, std::size_t size, off64_t offset) {
    return failOrPassOn<ssize_t>("pwrite64", -1, file, data, size, offset);
}

int fsync(int file) {
    return failOrPassOn("fsync", -1, file);
}

int fdatasync(int file) {
    return failOrPassOn("fdatasync", -1, file);
}

int link(const char* from, const char* to) noexcept {
    return failOrPassOn("link", -1, from, to);
}

int rename(const char* from, const char* to) noexcept {
    return failOrPassOn("rename", -1, from, to);
}

int remove(const char* file) noexcept {
    return failOrPassOn("remove", -1, file);
}

int unlink(const char* file) noexcept {
    return failOrPassOn("unlink", -1, file);
}
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

} // namespace quendrow
