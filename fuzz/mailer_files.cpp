// The mailer's files as its window reads them: the settings CONFIG\EMAIL.CFG and the default
// address book CONFIG\DEFAULT.adr when the window loads, then a text file taken in with ADD FILE.
// The input holds the three files, split at "\n--8<--\n". The field table stays inside its
// slots, the address list holds the book's lines, and ADD FILE appends the file's lines.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/planner_context.h"
#include "planner/windows/frm_address.h"
#include "planner/windows/frm_mailer.h"
#include "planner/windows/mail_settings.h"
#include "platform/text/lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 3);
    const std::string_view cfg = parts.empty() ? std::string_view() : parts[0];
    const std::string_view book = parts.size() > 1 ? parts[1] : std::string_view();
    const std::string_view added = parts.size() > 2 ? parts[2] : std::string_view();
    s.write("CONFIG\\EMAIL.CFG", cfg);
    s.write("CONFIG\\DEFAULT.adr", book);
    const platform::fs::Path add = s.write("Flplan\\Outfiles\\ADDED.TXT", added);

    fuzz::PlannerContext c(s.install());
    planner::Frm_MAILER mailer(c.prg());
    mailer.Load();
    const planner::MDL_FMAN& f = c.prg().fman;
    if (f.adr_fields > planner::kAddressSlots) std::abort();
    if (f.adr_layout.size() != 5u * f.adr_fields) std::abort();
    if (f.adr_reclen < 1) std::abort();
    // The default book is listed line by line when the settings name no other one; a damaged
    // line is left out only with a box that names the book.
    if (f.adr_book == s.install().resolve("CONFIG\\DEFAULT.adr").string()) {
        const int listed = mailer.Address_Book().Lst_ADR.ListCount();
        const int lines = static_cast<int>(platform::text::split_lines(book).lines.size());
        if (listed > lines || (listed < lines && c.host().boxes().empty())) std::abort();
    }

    mailer.Txt_MAIL.Text("");
    c.host().queue_file(add.string());
    mailer.Cmd_ADD.user_click();
    std::string expected;
    for (const std::string& l : platform::text::split_lines(added).lines) expected += l + "\r\n";
    if (mailer.Txt_MAIL.Text() != expected) std::abort();
    s.check_contained();
    return 0;
}
