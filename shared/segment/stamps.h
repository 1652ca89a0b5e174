// The segment file's numbers written into the output lists when the file is saved.
#pragma once

#include <string>
#include <vector>

namespace shared {

// Comparison rows: every row that holds the first row's first seven characters gets the
// sequence number over columns 64-66 and then the release number over columns 72-74 (three
// digits each, never lengthening a row). Nothing happens to an empty list.
void Stamp_Comparison_Rows(std::vector<std::string>& rows, int sequence, int release);

// A short-plan or flight-plan row: the three characters after its first "SEQ" become the
// sequence number, then those after its first "RLS" the release number; a row without them, or
// with fewer than three characters after them, keeps what does not fit.
void Stamp_Output_Row(std::string& row, int sequence, int release);

} // namespace shared
