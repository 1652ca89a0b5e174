// The keys of ORTELIA.CTL that the plotter reads, their defaults, and the two keys whose names
// the program keeps only in scrambled form.
#pragma once

#include <string>
#include <string_view>

namespace plotter {

class CtlStore;

// The stored forms of the two hidden key names, and the value of the first that switches the
// debug dump DUMP.TXT on.
inline constexpr std::string_view kDumpKeyStored = "D30C3752883C1F";
inline constexpr std::string_view kIntersectionKeyStored = "C9147660C9339D";
inline constexpr int kDebugDumpNumber = 1957;
// Combined with every byte of a stored name before its bits are read.
inline constexpr unsigned char kScrambleConstant = 0x5A;

// Hexadecimal digits in pairs (high half first), each byte combined with the constant by
// exclusive or; the bits of the bytes, most significant first, give one character per seven.
// A trailing single digit and left-over bits are ignored; reading stops at a non-digit.
std::string DescrambleString(std::string_view stored);

// The defaults, in the order of the key table, each with its upper-case flag.
void StoreControlDefaults(CtlStore& store);
// A value longer than one character that does not end in a backslash gains one (flag clear).
// An absent key stays absent.
void AddFinalBackslash(CtlStore& store, std::string_view key);
// The first hidden key reads as the number that switches the debug dump on.
bool IsDebugOptionOn(CtlStore& store);
// The second hidden key reads exactly ON: the intersection search writes its trace to the
// debug dump.
bool IsIntersectionTraceOn(CtlStore& store);
// RunMaximized reads as a whole number other than 0.
bool RunMaximizedOn(CtlStore& store);

} // namespace plotter
