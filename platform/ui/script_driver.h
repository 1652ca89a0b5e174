// The script interpreter of xvk-drive: runs a program under a TestHost and plays a script of
// user actions against it, writing one line per event. docs/xvk-drive.md tells the driver's
// options and each line in full.
//
// Script lines (blank lines and lines starting with # are skipped):
//   set FORM.CONTROL[(i)] TEXT     type TEXT into a text or combo box; 0/1/2 into a check box
//   choose FORM.CONTROL i          choose row i (from 0) of a list or combo box, tab i (from 1)
//                                  of a tab strip
//   select FORM.CONTROL i on|off   mark or unmark row i of a list
//   click FORM.CONTROL[(i)]        click a control (an option button: MouseDown, then Click)
//   dblclick FORM.CONTROL[(i)]     double-click a control (a list: on its chosen row)
//   mouse FORM.CONTROL[(i)] move|down|up|dblclick BUTTON X Y
//                                  one mouse event on a control, BUTTON 1 left, 2 right,
//                                  4 middle (0 none, for move), at X Y in the control's scale
//   menu FORM.MENUNAME[(i)]        pick a menu item
//   toolbar FORM.TOOLBAR n|KEY     click tool-bar button n (from 1) or the one with that key
//   toolbar-text FORM.TOOLBAR n|KEY TEXT
//                                  type TEXT into the tool bar's edit box n
//   key FORM KEYCODE [SHIFT]       press a key on a form
//   tick FORM.TIMER[(i)]           one tick of a timer
//   answer BUTTON                  queue OK, Cancel, Yes, No, Abort, Retry or Ignore
//   input TEXT / input-cancel      queue the answer of the next input box
//   file PATH / file-cancel        queue the answer of the next file dialog; a PATH that does
//                                  not begin with "/" is relative to the installation folder:
//                                  the program gets the full path, the DIALOG line shows PATH
//   file-error                     the next file dialog fails, as a host reports it
//   printer portrait|landscape     the orientation the next printer dialog chooses
//   font NAME                      the font name that the next confirmed font dialog returns
//   events N                       placed after the line that starts a long task: when the
//                                  task lets pending events run for the N-th time (counted from
//                                  that line), "EVENTS N" is printed and the line after this
//                                  one (a click, a key) runs inside that call; a task that ends
//                                  before its N-th call is a script error
//   dump FORM[.CONTROL[(i)]]       print the control's rows, text or caption, and state (a
//                                  picture box: its count of items, and the items when asked)
//   dump-texts FORM.CONTROL        print a picture box's count of drawn items and its words
//   dump-lines FORM.CONTROL        print a picture box's lines counted by pen
//   dump-files GLOB                print the installation files matching GLOB with their sizes
//   dump-state NAME                print a named value of the program's module state
//   quit                           stop
// Lines read while a modal form is up drive that form; the script goes on with the caller's
// code when the form hides. The script ends early when the program ends (the line "END").
// Scripts are UTF-8; each line reaches the program in Windows-1252, and a line holding a
// character that code page lacks is a script error.
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

namespace ui {

class Program;
class TestHost;

class ScriptDriver {
public:
    ScriptDriver(Program& program, TestHost& host, std::ostream& out, std::ostream& err);
    ~ScriptDriver();
    // Starts the program and plays the script. Returns the exit status: 0 when the script
    // ran to its end (or to "quit"), 2 after a script error (unknown form, control or command,
    // bad argument, a line that is not UTF-8 or holds a character Windows-1252 lacks; reported
    // with its line number on err), 1 when the program raised an exception, 3 when the program
    // ended while the script still had lines to play (the first of them named on err).
    int run(std::istream& script);
    // Whether `dump` of a picture box lists its drawn items, one a line, after its count (so
    // by default); without them a chart's thousands of lines do not bury what a script shows.
    void picture_items(bool on);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace ui
