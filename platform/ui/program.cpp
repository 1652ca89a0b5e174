/*
 * Keeps a list of form pointers it does not own, through which forms are found by name and the
 * program's end is judged.
 */
#include "platform/ui/program.h"

#include <vector>

#include <stdexcept>

#include "platform/ui/form.h"
#include "platform/ui/host.h"

namespace ui {

Program::Program(const ProgramOptions& options) : options_(options) {
    if (!options_.host) throw std::invalid_argument("ui::Program needs a host");
}

Program::~Program() = default;

std::optional<std::string> Program::state_value(std::string_view) const {
    return std::nullopt;
}

Form* Program::form(std::string_view name) const {
    for (Form* f : forms_)
        if (f->Name() == name) return f;
    return nullptr;
}

bool Program::finished() const {
    if (host().ended()) return true;
    for (const Form* f : forms_)
        if (f->Loaded()) return false;
    // With no form registered the loop meets nothing loaded, so the program counts as finished.
    return true;
}

void Program::register_form(Form& form) {
    forms_.push_back(&form);
}

void Program::unregister_form(Form& form) {
    // The pointer leaves the list before the host is told.
    std::erase(forms_, &form);
    form.host().form_going(form);
}

} // namespace ui
