/*
 * Turns an address book setting into a file path, letting it through only if its name and its
 * place both pass, and shows the box for a refused book.
 */
#include "planner/windows/address_book_file.h"

#include <string>

#include "planner/windows/mail_settings.h"
#include "platform/ui/host.h"

namespace planner {

std::optional<platform::fs::Path> Address_Book_File(const platform::fs::Installation& inst,
                                                    std::string_view book) {
    // The empty test also protects the front() call below, which needs at least one character.
    if (book.empty() || !Is_Address_Book_Name(book)) return std::nullopt;
    // The mailer keeps native paths; a value typed into EMAIL.CFG may be the suite's text.
    const platform::fs::Path file =
        book.front() == '/' ? platform::fs::Path(std::string(book)) : inst.resolve(book);
    if (!inst.holds(file)) return std::nullopt;
    return file;
}

void Refuse_Address_Book(ui::Host& host, std::string_view book) {
    host.MsgBox("The Address Book " + std::string(book) +
                    " lies outside the installation folder and is not used ..   ",
                ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
}

} // namespace planner
