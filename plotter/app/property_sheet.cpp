// The property sheet: page changes through the tab strip, OK and Cancel.
#include "plotter/app/property_sheet.h"

#include "plotter/app/main_win.h"

namespace plotter {

PropBuffer PropBuffers::page(int number) {
    // The span points into this object's own arrays, so the buffers must outlive the pages built
    // on them.
    switch (number) {
    case 1:
        return page1;
    case 2:
        return page2;
    case 3:
        return page3;
    case 4:
        return page4;
    case 5:
        return page5;
    default:
        return page6;
    }
}

PropertySheet::PropertySheet(ui::Host& host, MainWin& win, PropBuffers& buffers)
    : ui::Form(host, "PropertySheet") {
    Caption("PROPERTIES");
    MaxButton(false);
    MinButton(false);
    BorderStyle(3);
    pages_[0] = std::make_unique<Prop_Page_1>(buffers.page(1));
    pages_[1] = std::make_unique<Prop_Page_2>(buffers.page(2));
    pages_[2] = std::make_unique<Prop_Page_3>(buffers.page(3));
    pages_[3] = std::make_unique<Prop_Page_4>(buffers.page(4));
    pages_[4] = std::make_unique<Prop_Page_5>(buffers.page(5), win);
    pages_[5] = std::make_unique<Prop_Page_6>(buffers.page(6));
    // The sheet takes the size of its largest page (326 x 250 dialog units).
    const int page_width = 7335, page_height = 6095;
    // 326 units are 7335 twips and 250 are 6093.75, just under 6095. The additions leave room for
    // the tab strip above and the buttons below.
    Move(0, 0, page_width + 480, page_height + 1500);
    add(Tabs, "Tabs");
    Tabs.Move(120, 120, page_width, 375);
    for (int n = 1; n <= kPropPageCount; ++n) Tabs.add_tab(PropPageTable(n).caption);
    for (auto& page : pages_) {
        // The pages share one place and start hidden; ShowPage reveals one at a time.
        page->Build(*this, 120, 495, page_width, page_height);
        page->Page.Visible(false);
    }
    add(OK, "OK");
    OK.Caption("OK");
    OK.Default(true);
    OK.Move(page_width - 2280, page_height + 600, 1095, 375);
    OK.on_click = [this] {
        result_ = 1;
        Hide();
    };
    add(Cancel, "Cancel");
    Cancel.Caption("Cancel");
    Cancel.Cancel(true);
    Cancel.Move(page_width - 1080, page_height + 600, 1095, 375);
    // The result stays at the 0 that Execute set.
    Cancel.on_click = [this] { Hide(); };
    Tabs.on_click = [this] { ShowPage(Tabs.SelectedItem()); };
}

PropertySheet::~PropertySheet() = default;

void PropertySheet::ShowPage(int number) {
    // Returning for the current page also ends a repeated call, should selecting the tab below
    // raise on_click; current_ is therefore set before that.
    if (number < 1 || number > kPropPageCount || number == current_) return;
    if (current_ != 0) {
        Page(current_).KillActive();
        Page(current_).Page.Visible(false);
    }
    current_ = number;
    PropPage& page = Page(number);
    // Filled once only, so changes made on a page survive going to another tab and back.
    if (!page.set_up()) page.SetupWindow();
    page.Page.Visible(true);
    if (Tabs.SelectedItem() != number) Tabs.SelectedItem(number);
}

int PropertySheet::Execute() {
    result_ = 0;
    Load();
    ShowPage(1);
    center_on_screen();
    ShowModal();
    // The boxes are read before Unload. This happens after Cancel too, so the caller must check
    // the result before using the buffers.
    for (auto& page : pages_) page->CleanupWindow();
    Unload();
    return result_;
}

} // namespace plotter
