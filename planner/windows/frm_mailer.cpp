/*
 * Lays out the mail window, fills it from the settings file, the address book and added text
 * files, and hands the finished message to a replaceable sender function. Its two child windows
 * are loaded first, then the settings, then the address book, because the settings decide which
 * book is read and how its records are divided into fields. Port, flags, book name and field
 * layout live in prg_.fman and are shared with the child windows. Sender, server and login are
 * taken from the preference boxes at the moment of sending.
 */
#include "planner/windows/frm_mailer.h"

#include <optional>
#include <string>

#include "planner/data/program.h"
#include "planner/windows/address_book_file.h"
#include "planner/windows/mail_settings.h"
#include "platform/fs/files.h"
#include "platform/fs/input_file.h"
#include "platform/mail/message.h"
#include "platform/mail/smtp_send.h"
#include "platform/text/lines.h"
#include "platform/ui/host.h"

namespace planner {

namespace {

// One NUL byte, which stands for an empty user name or password when sending. The length is given
// explicitly because a string built from the literal "\0" alone would come out empty.
const std::string kNul(1, '\0');

// Returns nothing, so a void handler can show the box and leave in one statement, as the checks in
// Cmd_SEND_Click do.
void Error_Box(ui::Host& host, const char* text) {
    host.MsgBox(text, ui::vbOKOnly | ui::vbCritical, "EMAIL ERROR!");
}

// Output texts are a few kilobytes; a file beyond this is no text to mail, and would only fill
// the memory and the box.
constexpr std::uintmax_t kMaxAddedFile = 4u << 20;

// EMAIL.CFG and address books hold a few kilobytes (an address book of 1 MB would hold ten
// thousand addresses).
constexpr std::uintmax_t kMaxSettingsFile = 1u << 20;

// The lines of a settings file or address book; a missing one is passed over in silence, as
// the mailer always did, one beyond the cap is said.
std::optional<platform::text::Lines> Read_Small_File(ui::Host& host,
                                                     const platform::fs::Path& path) {
    std::string data;
    const auto read = platform::fs::read_regular_file(path, data, kMaxSettingsFile);
    if (read == platform::fs::ReadResult::too_large)
        host.MsgBox("File " + platform::fs::suite_name(path.filename().string()) +
                        " is too large (more than 1 MB) and is not read ..   ",
                    ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
    // A file beyond the cap also ends here after its message box, so callers need a single test:
    // no value means there are no lines to work with.
    if (read != platform::fs::ReadResult::ok) return std::nullopt;
    return platform::text::split_lines(data);
}

// `data` appended to `text` line by line, each line (ended by CR LF, LF or CR, or by the end of
// the data) followed by CR LF.
void Append_Lines(std::string& text, std::string_view data) {
    // Reserves for the growth that CR LF brings: one extra byte per 16 characters, plus 2 for a
    // closing line end. Data of 1600 bytes reserves 1600 + 100 + 2. With shorter lines the string
    // simply grows further, so this affects speed and not the result.
    text.reserve(text.size() + data.size() + data.size() / 16 + 2);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n') {
            text += c;
            continue;
        }
        text += "\r\n";
        // Skips the LF of a CR LF pair, which has already been written as one line end. Without
        // the skip, "a", CR, LF, "b" would gain an empty line between a and b.
        if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
    }
    // A last line without an end gets one, so the next added file starts on a line of its own.
    // Data that already ends in CR or LF is not given a second end, and empty data adds nothing.
    if (!data.empty() && data.back() != '\r' && data.back() != '\n') text += "\r\n";
}

} // namespace

// The initializers lean on the declaration order in the class: Txt_TO exists before address_ takes
// it, and address_ before pref_ takes it. Moving those members would hand out references to
// controls that are not built yet.
Frm_MAILER::Frm_MAILER(Program& program)
    : ui::Form(program.host(), "Frm_MAILER"), prg_(program), address_(program, Txt_TO),
      pref_(program, address_),
      send_([this](std::string_view server, std::int32_t port, std::int32_t flags,
                   std::string_view user, std::string_view password, std::string_view from,
                   std::string_view to, std::string_view subject, std::string_view text) {
          // Only this default sender passes &refused_. A sender given to Set_Sender has no
          // parameter for it, so Cmd_SEND_Click works out the refused entry itself when the string
          // stays empty.
          return platform::mail::send_smtp_mail(server, port, flags, user, password, from, to,
                                                subject, text, {}, &refused_);
      }) {
    Caption("XVK MAILER");
    MinButton(false);
    MaxButton(false);
    BorderStyle(1); // fixed single
    Move(0, 0, 10680, 8000);
    add(Cmd_TO, "Cmd_TO");
    add(Txt_TO, "Txt_TO");
    add(Lbl_SUBJ, "Lbl_SUBJ");
    add(Txt_SUBJ, "Txt_SUBJ");
    add(Txt_MAIL, "Txt_MAIL");
    add(Pic_SEND, "Pic_SEND");
    add(Cmd_CLR_Mail, "Cmd_CLR_Mail");
    add(Cmd_ADD, "Cmd_ADD");
    add(Cmd_SEND, "Cmd_SEND");
    add(Cmd_DONE, "Cmd_DONE");
    add(Lbl_STATUS, "Lbl_STATUS");
    add(mnu_PREF, "mnu_PREF");
    add(mnu_OpenADR, "mnu_OpenADR");
    add(mnu_ps1, "mnu_ps1");
    add(mnu_LoadDef, "mnu_LoadDef");
    add(mnu_SaveDef, "mnu_SaveDef");

    Cmd_TO.Caption("&TO/CC :");
    Cmd_TO.ToolTipText("Get Address from Addressbook..");
    Cmd_TO.Move(120, 120, 1335, 375);
    Txt_TO.ToolTipText("Multiple receiver addresses are separated with semicolons !  ");
    Txt_TO.Move(1560, 120, 8880, 375);
    Lbl_SUBJ.Caption("Subject :");
    Lbl_SUBJ.Move(120, 660, 1335, 255);
    Txt_SUBJ.ToolTipText("Subject (automatically generated with 1st added File if empty.. ");
    Txt_SUBJ.Move(1560, 600, 8880, 375);
    ui::Font courier;
    courier.name = "Courier New";
    courier.size = 8.25;
    Txt_MAIL.Font(courier);
    Txt_MAIL.MultiLine(true);
    Txt_MAIL.ScrollBars(3); // both
    Txt_MAIL.ToolTipText("Email Text .. ");
    Txt_MAIL.Move(120, 1080, 10320, 4920);
    Pic_SEND.Move(120, 6120, 10320, 540);
    // Positions count from the left edge of Pic_SEND. A step of 2580 for buttons 2460 wide leaves
    // gaps of 120: they start at 60, 2640, 5220 and 7800, and the last ends at 10260, within the
    // box's 10320.
    int left = 60;
    for (auto [b, caption, tip] :
         {std::tuple{&Cmd_CLR_Mail, "&CLEAR ALL", "Clears all entries .. "},
          std::tuple{&Cmd_ADD, "&ADD FILE", "Select File to add .. "},
          std::tuple{&Cmd_SEND, "&SEND MAIL ...", "Send the Mail .. "},
          std::tuple{&Cmd_DONE, "&DONE", "EXIT .. "}}) {
        b->Container(&Pic_SEND);
        b->Caption(caption);
        b->ToolTipText(tip);
        b->Move(left, 60, 2460, 420);
        left += 2580;
    }
    Cmd_DONE.Cancel(true);
    ui::Font bold;
    bold.size = 12;
    bold.bold = true;
    Lbl_STATUS.Font(bold);
    Lbl_STATUS.Alignment(ui::vbCenter);
    Lbl_STATUS.ToolTipText("Status .. ");
    Lbl_STATUS.Move(120, 6780, 10320, 375);
    mnu_PREF.Caption("PREFERENCES             ");
    for (ui::Menu* item : {&mnu_OpenADR, &mnu_ps1, &mnu_LoadDef, &mnu_SaveDef})
        item->Parent(&mnu_PREF);
    mnu_OpenADR.Caption("Open Address Book");
    mnu_ps1.Caption("-");
    mnu_LoadDef.Caption("Restore Preferences  ");
    mnu_SaveDef.Caption("Setup Sender Preferences  ");

    on_load = [this] { Form_Load(); };
    // Unloads the two windows that Form_Load loaded. The cancel argument is left unnamed, so this
    // handler does not hold up the unload.
    on_unload = [this](int&) {
        address_.Unload();
        pref_.Unload();
    };
    Cmd_TO.on_click = [this] { Cmd_TO_Click(); };
    // A status such as "EMAIL sent!" belongs to the recipients it was sent to, so any change of
    // them removes it.
    Txt_TO.on_change = [this] { Lbl_STATUS.Caption(""); };
    Cmd_ADD.on_click = [this] { Cmd_ADD_Click(); };
    Cmd_SEND.on_click = [this] { Cmd_SEND_Click(); };
    Cmd_CLR_Mail.on_click = [this] { Cmd_CLR_Mail_Click(); };
    Cmd_DONE.on_click = [this] { Unload(); };
    mnu_OpenADR.on_click = [this] { mnu_OpenADR_Click(); };
    // Reads the settings file again over what was typed in the preference boxes. A value the file
    // does not give leaves its box as it is.
    mnu_LoadDef.on_click = [this] {
        Lbl_STATUS.Caption("");
        Load_CFG();
    };
    mnu_SaveDef.on_click = [this] {
        Lbl_STATUS.Caption("");
        pref_.ShowModal();
    };
}

// Starts each load from fixed defaults, so that nothing from an earlier use of the mailer survives
// where the settings file is silent.
void Frm_MAILER::Form_Load() {
    // Fits the window to its last control: 6780 + 375 + 800 gives 7955 in place of the design
    // height.
    Height(Lbl_STATUS.Top() + Lbl_STATUS.Height() + 800);
    center_on_screen();
    MDL_FMAN& s = prg_.fman;
    s.mail_port = 25;
    s.mail_flags = 0;
    s.mail_author.clear();
    s.adr_book.clear();
    // An empty layout also tells Load_CFG to build the built-in field table when there is no
    // settings file.
    s.adr_layout.clear();
    // Both windows come before Load_CFG and Load_Address, which write into their labels, boxes and
    // list.
    address_.Load();
    pref_.Load();
    Load_CFG();
    // The default book is used only when the settings named none or the named one was refused;
    // both leave adr_book empty.
    if (s.adr_book.empty() && prg_.install().file_exists("CONFIG\\DEFAULT.adr"))
        s.adr_book = prg_.install().resolve("CONFIG\\DEFAULT.adr").string();
    Load_Address();
    // Load_CFG fills this box only when the file names a sender. Setting it here as well empties
    // it when there is none.
    pref_.Txt_FROM.Text(s.mail_author);
}

// Fills the slots from adr_fields upward and leaves the lower ones, read from the settings file,
// alone. Each slot owns five layout characters, so slot 2 takes characters 10 to 14 of the
// built-in layout: the first three are its start column, the last two go into the tooltip. New
// groups are appended, so adr_layout must hold exactly adr_fields groups on entry. A null title
// means no title line is written.
void Frm_MAILER::Complete_Fields(std::string* title) {
    MDL_FMAN& s = prg_.fman;
    if (s.adr_reclen < 1) s.adr_reclen = kBuiltinRecLen;
    for (int i = s.adr_fields; i < kAddressSlots; ++i) {
        const std::string five = std::string(kBuiltinLayout).substr(5 * i, 5);
        address_.Lbl_ADRIN(i).Caption(kBuiltinLabels[i]);
        address_.Lbl_ADRIN(i).ToolTipText(Field_Tooltip(kBuiltinLabels[i], five.substr(3, 2)));
        if (title)
            Put_Title_Label(*title, kBuiltinLabels[i], Whole_Number(five.substr(0, 3), false));
        s.adr_layout += five;
    }
    // With every slot now defined, a second call finds nothing to add.
    s.adr_fields = kAddressSlots;
}

// Applies the settings file to prg_.fman, the preference boxes and the field table. Each single
// value is optional, and one that is absent keeps its present setting, whereas the field table is
// replaced as a whole.
void Frm_MAILER::Load_CFG() {
    MDL_FMAN& s = prg_.fman;
    const auto lines = Read_Small_File(host(), prg_.install().resolve("CONFIG\\EMAIL.CFG"));
    if (!lines) {
        // No settings (or none readable): the built-in field table, where none stands yet.
        if (s.adr_layout.empty()) {
            s.adr_fields = 0;
            // Zero fields makes this write every slot, and the null leaves the title shown in the
            // address window as it stands.
            Complete_Fields(nullptr);
        }
        return;
    }
    s.adr_fields = 0;
    s.adr_layout.clear();
    // The parser gets the record width in force so far, or the built-in one if that is not
    // positive. A width named in the file itself takes over further down.
    EmailCfg c = Read_Email_Cfg(lines->lines, s.adr_reclen > 0 ? s.adr_reclen : kBuiltinRecLen);
    if (c.author) {
        s.mail_author = *c.author;
        pref_.Txt_FROM.Text(*c.author);
    }
    // Port and flags are kept twice: sending takes them from prg_.fman, while the boxes show them
    // and are what Save_CFG reads back.
    if (c.port) {
        s.mail_port = *c.port;
        pref_.Txt_PORT.Text(std::to_string(*c.port));
    }
    if (c.flags) {
        s.mail_flags = *c.flags;
        pref_.Txt_FLAGS.Text(std::to_string(*c.flags));
    }
    if (c.smtp) pref_.Txt_SMTP.Text(*c.smtp);
    if (c.user) pref_.Txt_USER.Text(*c.user);
    if (c.password) pref_.Txt_PASSW.Text(*c.password);
    // Only an address book of the installation is taken: a value naming another file, or one
    // outside (which ACCEPT would rewrite), is left alone.
    if (c.book && (c.book->empty() || Is_Address_Book_Name(*c.book))) {
        // An empty name is accepted and means that no book is chosen. A name that is no address
        // book name was already passed over without a word; one that is, but does not lead to a
        // book of the installation, is refused with a message.
        if (c.book->empty() || Address_Book_File(prg_.install(), *c.book))
            s.adr_book = *c.book;
        else
            Refuse_Address_Book(host(), *c.book);
    }
    if (c.reclen) s.adr_reclen = *c.reclen;
    // Labels and tooltips share one index, so there must be a tooltip for each label.
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
        address_.Lbl_ADRIN(static_cast<int>(i)).Caption(c.labels[i]);
        address_.Lbl_ADRIN(static_cast<int>(i)).ToolTipText(c.tooltips[i]);
    }
    s.adr_layout = c.layout;
    s.adr_fields = static_cast<std::uint8_t>(c.labels.size());
    if (s.adr_reclen < 1) {
        // A record of no width: the built-in width, with the labels read so far in its title.
        s.adr_reclen = kBuiltinRecLen;
        // The title starts as blanks of the full record width, and each label is then placed at
        // the start column of its field.
        c.title.assign(kBuiltinRecLen, ' ');
        for (std::size_t i = 0; i < c.labels.size(); ++i)
            Put_Title_Label(c.title, c.labels[i],
                            Field_Of(s.adr_layout, static_cast<int>(i), s.adr_reclen).start);
    }
    // Must follow the assignments of layout and field count, because it continues behind them.
    // With three labels in the file, slots 0 to 2 stay and the built-in ones begin at slot 3, in
    // the title as well.
    Complete_Fields(&c.title);
    address_.Lbl_ADRTIT.Caption(c.title);
}

// Depends on Load_CFG having run: adr_book selects the file and adr_reclen decides which lines
// count as records.
void Frm_MAILER::Load_Address() {
    const MDL_FMAN& s = prg_.fman;
    std::optional<platform::text::Lines> lines;
    std::string book;
    if (const auto file = Address_Book_File(prg_.install(), s.adr_book)) {
        lines = Read_Small_File(host(), *file);
        book = platform::fs::suite_name(file->filename().string());
    }
    if (!lines) {
        address_.Cmd_DEL.Enabled(false);
        address_.Cmd_EDIT.Enabled(false);
        return;
    }
    address_.Lst_ADR.Clear();
    // A damaged line never becomes an address mail is sent to: it is left out, and named.
    std::size_t damaged = 0;
    for (std::size_t i = 0; i < lines->lines.size(); ++i) {
        if (Is_Address_Record(lines->lines[i], s.adr_reclen))
            address_.Lst_ADR.AddItem(lines->lines[i]);
        else if (damaged == 0)
            damaged = i + 1;
    }
    if (damaged > 0)
        host().MsgBox("The Address Book " + book + ", line " + std::to_string(damaged) +
                          " is no address record : the damaged lines are left out ..   ",
                      ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
    address_.Select_First();
}

// Shows the address window and, once it closes, appends the selected record to the recipients.
void Frm_MAILER::Cmd_TO_Click() {
    Lbl_STATUS.Caption("");
    address_.ShowModal();
    // A switched-off recipient box on return means that no entry is to be added; it is only
    // switched on again.
    if (!Txt_TO.Enabled()) {
        Txt_TO.Enabled(true);
        return;
    }
    const MDL_FMAN& s = prg_.fman;
    const int row = address_.Lst_ADR.ListIndex();
    if (row < 0) return;
    std::string name, address;
    // Fields are recognised by their label text and not by position, since the settings file can
    // rearrange them. If several labels contain NAME or EMAIL, the last one wins. The match is
    // case-sensitive.
    for (int i = 0; i < s.adr_fields && i < kAddressSlots; ++i) {
        const std::string& label = address_.Lbl_ADRIN(i).Caption();
        const std::string text =
            Field_Text(address_.Lst_ADR.List(row), s.adr_layout, i, s.adr_reclen);
        if (label.find("NAME") != std::string::npos) name = text;
        if (label.find("EMAIL") != std::string::npos) address = text;
    }
    // A name such as "Surname, Name" is quoted, or the comma would split the entry in two.
    std::string entry =
        name.empty() ? address : platform::mail::quoted_display_name(name) + " <" + address + ">";
    // The separator goes in front of the new entry, and only when the box already holds something,
    // so the first entry has no leading comma.
    if (!Txt_TO.Text().empty()) entry = ", " + entry;
    Txt_TO.Text(Txt_TO.Text() + entry);
}

void Frm_MAILER::Cmd_ADD_Click() {
    Lbl_STATUS.Caption("");
    ui::FileDialogRequest r;
    r.kind = ui::DialogKind::Open;
    r.title = "Open OUTPUT Text-File for EMAIL ..";
    r.init_dir = prg_.install().resolve("Flplan\\Outfiles").string();
    r.filter = "Mail Files (*.TXT; *.*)|*.TXT; *.*";
    r.filter_index = 1;
    const auto chosen = host().file_dialog(r);
    if (!chosen || chosen->empty()) return;
    // The answer is suite text, like every path the dialogs give.
    const platform::fs::Path path = prg_.install().resolve(*chosen);
    const std::string name = platform::fs::suite_name(path.filename().string());
    std::string data;
    const auto read = platform::fs::read_regular_file(path, data, kMaxAddedFile);
    if (read != platform::fs::ReadResult::ok) {
        // Said, and nothing changes: not even the subject names a file that was not added.
        host().MsgBox(read == platform::fs::ReadResult::too_large
                          ? "File " + name + " is too large for an Email-Text (more than 4 MB) !   "
                          : "Can not open File " + name + " (" +
                                std::string(platform::fs::read_result_text(read)) + ") !   ",
                      ui::vbOKOnly | ui::vbExclamation, "FILE OPEN ERROR!");
        return;
    }
    // A subject already typed, or preset by the caller, is kept. Otherwise the name up to its
    // first dot is used: "PLAN.A.TXT" gives "PLAN", and a name without a dot is taken whole.
    if (Txt_SUBJ.Text().empty()) Txt_SUBJ.Text(name.substr(0, name.find('.')));
    std::string text = Txt_MAIL.Text();
    Append_Lines(text, data);
    data = std::string();
    Txt_MAIL.Text(text);
}

// Checks in a fixed order and reports the first thing missing; nothing is sent until all the
// checks pass. The address check asks only for an @ in both recipients and sender.
void Frm_MAILER::Cmd_SEND_Click() {
    const std::string& to = Txt_TO.Text();
    if (to.find('@') == std::string::npos || pref_.Txt_FROM.Text().find('@') == std::string::npos)
        return Error_Box(host(), "Incomplete Email Adress!   ");
    if (pref_.Txt_SMTP.Text().empty()) return Error_Box(host(), "Missing Out-Server SMTP..!   ");
    if (Txt_SUBJ.Text().empty()) return Error_Box(host(), "Missing Subject..!   ");
    if (Txt_MAIL.Text().empty()) return Error_Box(host(), "Missing Email-Text..!   ");
    const std::string user = pref_.Txt_USER.Text().empty() ? kNul : pref_.Txt_USER.Text();
    const std::string pass = pref_.Txt_PASSW.Text().empty() ? kNul : pref_.Txt_PASSW.Text();
    Pic_SEND.Enabled(false);
    Lbl_STATUS.Caption("SENDING EMAIL ....");
    // send_ returns only when the attempt is over, so the status line has to be painted before the
    // call.
    Refresh();
    host().mouse_pointer(ui::vbHourglass);
    const MDL_FMAN& s = prg_.fman;
    // Cleared so that a recipient refused in an earlier attempt is not named again.
    refused_.clear();
    // Port and flags come from prg_.fman, where Load_CFG and Save_CFG put them, while server,
    // login and sender come straight from the preference boxes.
    const std::int32_t rc = send_(pref_.Txt_SMTP.Text(), s.mail_port, s.mail_flags, user, pass,
                                  pref_.Txt_FROM.Text(), to, Txt_SUBJ.Text(), Txt_MAIL.Text());
    host().mouse_pointer(ui::vbDefault);
    // A failed send must not read as sent, and a refused recipient is named.
    if (rc == platform::mail::mail_bad_recipient && refused_.empty())
        refused_ = platform::mail::refused_entry(to);
    std::string status =
        rc == 0 ? std::string("EMAIL sent!")
                : "EMAIL NOT sent! [Returned Error Value : " + std::to_string(rc) + "]";
    // A return value of 5 with a known recipient reads "EMAIL NOT sent! [Returned Error Value : 5]
    // Refused : " and then that recipient.
    if (rc != 0 && !refused_.empty()) status += " Refused : " + refused_;
    Lbl_STATUS.Caption(status);
    Pic_SEND.Enabled(true);
}

// Empties the message only; the preferences and the address list stay.
void Frm_MAILER::Cmd_CLR_Mail_Click() {
    Txt_MAIL.Text("");
    Txt_SUBJ.Text("");
    Txt_TO.Text("");
    Lbl_STATUS.Caption("");
}

void Frm_MAILER::mnu_OpenADR_Click() {
    Lbl_STATUS.Caption("");
    ui::FileDialogRequest r;
    r.kind = ui::DialogKind::Open;
    r.title = "Open Adress Book File ..";
    r.init_dir = prg_.install().resolve("CONFIG").string();
    r.filter = "Segment Files (*.ADR)|*.ADR";
    r.file_name = "Default.adr";
    r.filter_index = 1;
    const auto chosen = host().file_dialog(r);
    // A cancelled dialog, or a file that is no address book by name, changes nothing and gives no
    // message.
    if (!chosen || chosen->empty() || !Is_Address_Book_Name(*chosen)) return;
    // Address books live in the installation: ACCEPT rewrites the one in use.
    const platform::fs::Path book = prg_.install().resolve(*chosen);
    if (!Address_Book_File(prg_.install(), book.string()))
        return Refuse_Address_Book(host(), *chosen);
    // Set only after both checks, so a refused choice leaves the previous book in use. The choice
    // reaches EMAIL.CFG when the preferences are next saved.
    prg_.fman.adr_book = book.string();
    Load_Address();
}

} // namespace planner
