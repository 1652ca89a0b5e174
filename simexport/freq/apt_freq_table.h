// UtLib\APTFREQ.dat, the airport frequency table the user builds up: one line per airport, its
// ICAO code (or a "*" key of a line that belongs to no airport yet) at columns 1-4 and seven
// six-character frequencies from column 9 on, eight columns apart; 64 columns in all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"

namespace simexport {

inline constexpr std::string_view kAptFreqFile = "UtLib\\APTFREQ.dat";
inline constexpr std::size_t kAptFreqWidth = 64;

// The seven frequencies of a line, in the order of their columns.
enum class AptFreq : int { Atis, Delivery, Apron, Ground, Tower, Departure, Approach };
inline constexpr int kAptFreqFields = 7;
inline constexpr AptFreq kAptFreqAll[kAptFreqFields] = {
    AptFreq::Atis,  AptFreq::Delivery,  AptFreq::Apron,   AptFreq::Ground,
    AptFreq::Tower, AptFreq::Departure, AptFreq::Approach};

// The field's first column (1-based): 9, 17, 25, 33, 41, 49, 57.
constexpr int AptFreq_Column(AptFreq f) {
    return 9 + 8 * static_cast<int>(f);
}

// The airport's code or the "*" key: columns 1-4 (shorter when the line is).
std::string_view AptFreq_Code(std::string_view line);
// The field's six characters (shorter or empty when the line is).
std::string_view AptFreq_Field(std::string_view line, AptFreq f);
// The field's value by the leading-number rule; 0 when the line does not reach it.
double AptFreq_Value(std::string_view line, AptFreq f);
// Writes up to six characters over the field. A line too short for the field (only a damaged
// table holds one) is first padded with blanks to the full width, so nothing typed is lost.
void AptFreq_Put(std::string& line, AptFreq f, std::string_view text);
// Writes the code over columns 1-4; a shorter code leaves the rest of the key as it was.
void AptFreq_Put_Code(std::string& line, std::string_view code);

// The table counts as encoded when its first line begins with a code of 129 or more; a first
// character of code 128 reads as plain.
bool AptFreq_Encoded(std::string_view first_line);

// The lines of a table file's bytes (line ends CR LF, LF or CR; a last line without one
// counts), decoded when the table is encoded. Empty data gives no lines.
std::vector<std::string> AptFreq_Lines(std::string_view data);

// Reads the table: its lines as AptFreq_Lines gives them; no lines when the file is missing;
// nullopt when it is there but cannot be read.
std::optional<std::vector<std::string>> Read_AptFreq(const platform::fs::Installation& inst);

// The file's bytes for the lines: each passed through the file transform when lib_encoded is
// -1 (unchanged otherwise) and followed by CR LF.
std::string AptFreq_Text(const std::vector<std::string>& lines, int lib_encoded);

// Writes the table to a temporary sibling renamed over the old one (making UtLib when it is
// missing), so a failed save keeps the old table. False when it could not be written.
bool Write_AptFreq(const platform::fs::Installation& inst, const std::vector<std::string>& lines,
                   int lib_encoded);

// The lines a save writes: each item of the sorted list in its order, where every rebuilt line
// in turn takes the place of the text whose first four characters equal its own (tested on
// the text as the earlier rebuilt lines left it).
std::vector<std::string> AptFreq_Merge(const std::vector<std::string>& items,
                                       const std::vector<std::string>& rebuilt);

} // namespace simexport
