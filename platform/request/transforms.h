// The two line transforms of encoded files: the navigation-data transform (records of the
// navigation database, the mailer's password line) and the file transform (the suite's own
// files). Each maps every byte on its own, so it keeps the length and is its own inverse: the
// same call encodes a line for writing and decodes it after reading. NUL, CR, LF and byte 26
// map to themselves and no other byte maps to one of them, so an encoded line never gains a
// line end or an end-of-file mark; every printable character (32-126) maps to a code of 128 or
// more, so a file whose first line begins with a printable character starts with a code of 128
// or more once encoded.
#pragma once

#include <string>
#include <string_view>

namespace platform::request {

// The navigation-data transform.
void navdata_transform_in_place(std::string& line);
std::string navdata_transform(std::string_view line);

// The file transform. `mode` is the number the callers hand over with a line (a list count
// minus one from the segment-file writer, 0 from every reader); it does not change the result,
// since the readers always pass 0 and must get back what any writer stored.
void file_transform_in_place(std::string& line, int mode = 0);
std::string file_transform(std::string_view line, int mode = 0);

// The byte that a single byte becomes (for tests and tools that check a whole table).
unsigned char navdata_byte(unsigned char c);
unsigned char file_byte(unsigned char c);

} // namespace platform::request
