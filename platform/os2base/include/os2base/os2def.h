// Basic types and constants of the platform layer, in the shape the
// programs of this package expect from the system they were written for.
#pragma once
#include <cstdint>

using ULONG = std::uint32_t;
using LONG = std::int32_t;
using USHORT = std::uint16_t;
using SHORT = std::int16_t;
using UCHAR = unsigned char;
using BYTE = unsigned char;
using BOOL = std::int32_t;
using APIRET = ULONG;
using PSZ = char*;
using PCSZ = const char*;
using PVOID = void*;
using HFILE = ULONG;
using HAB = std::uintptr_t;   // anchor block: non-zero once obtained
using HINI = std::uintptr_t;  // profile handle: 0 is "no profile"
using HMODULE = std::uintptr_t;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

constexpr APIRET NO_ERROR = 0;
constexpr APIRET ERROR_FILE_NOT_FOUND = 2;
constexpr APIRET ERROR_PATH_NOT_FOUND = 3;
constexpr APIRET ERROR_ACCESS_DENIED = 5;
constexpr APIRET ERROR_WRITE_PROTECT = 19;
constexpr APIRET ERROR_INVALID_HANDLE = 6;
constexpr APIRET ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr APIRET ERROR_SHARING_VIOLATION = 32;
constexpr APIRET ERROR_DISK_FULL = 112;
constexpr APIRET ERROR_INVALID_NAME = 123;
constexpr APIRET ERROR_MOD_NOT_FOUND = 126;
constexpr APIRET ERROR_PROC_NOT_FOUND = 127;
constexpr APIRET ERROR_FILE_EXISTS = 80;
constexpr APIRET ERROR_GEN_FAILURE = 31;
// This layer's own, for what the original system had no code for: a
// directory, symbolic link, FIFO or device stands where a plain file belongs.
constexpr APIRET ERROR_NOT_REGULAR_FILE = 0x10001;

constexpr HFILE HF_STDOUT = 1;
constexpr HFILE HF_STDERR = 2;
