/*
 * Builds a schedule record by laying the entry fields over a line of blanks, so whatever is not
 * written stays blank.
 */
#include "shared/schedule/do_rec.h"

#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/schedule/schedule_record.h"
#include "shared/text/columns.h"

namespace shared::schedule {

std::string DO_REC(const ScheduleEntry& e) {
    std::string rec(kRecordLength, ' ');

    // The options are looked at in this order; the last one chosen wins.
    if (e.scheduled) rec[kRecordLength - 1] = 'S';
    if (e.non_scheduled) rec[kRecordLength - 1] = 'N';
    // Temporary is marked by a blank, which must overwrite an S or N set just above.
    if (e.temporary) rec[kRecordLength - 1] = ' ';

    if (e.company) put_field(rec, col::company, Mid(*e.company, 1, 6));
    // Val drops blanks and trailing text before the zeros are added: "12 A" becomes "0012".
    put_field(rec, col::flight_number, Format(Val(e.flight_number), "0000"));
    put_field(rec, col::departure, Mid(e.departure, 1, 4));
    put_field(rec, col::std_time, e.departure_time);
    put_field(rec, col::destination, Mid(e.destination, 1, 4));
    put_field(rec, col::sta, e.arrival_time);
    put_field(rec, col::weekdays, e.days);
    put_field(rec, col::valid_from, e.valid_from);
    put_field(rec, col::valid_to, e.valid_to);
    // Characters 9-28 of the airline record hold the name.
    if (e.company) put_field(rec, col::airline_name, Mid(*e.company, 9, 20));
    if (e.aircraft) put_field(rec, col::aircraft, Mid(*e.aircraft, 22, 12));
    return rec;
}

} // namespace shared::schedule
