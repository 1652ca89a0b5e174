// A control array: controls of one kind under one name, addressed by index as the window code
// indexes them (Cmd_ALT(2)). Elements added before the form's first Load are the designed
// ones; elements added later are loaded at run time and go away when the form unloads.
//
// The array's handlers receive the element's index:
//
//     Cmd_ALT.on_click = [this](int index) { Cmd_ALT_Click(index); };
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace ui {

class ControlArrayBase {
public:
    virtual ~ControlArrayBase() = default;
    virtual Control* element(int index) const = 0;
    virtual std::vector<int> indices() const = 0;
    // Registration on a form (Form::add) and the design snapshot at the first Load.
    virtual void attach(Form* form, std::string name) = 0;
    virtual void mark_design() = 0;
    // Unload: elements loaded at run time go away.
    virtual void drop_run_time() = 0;
};

template <class T> class ControlArray : public ControlArrayBase {
public:
    ControlArray() = default;
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Adds (loads) the element of that index; an existing one is returned as it is.
    T& add(int index) {
        auto it = elements_.find(index);
        if (it != elements_.end()) return *it->second;
        auto made = std::make_unique<T>();
        T& element = *made;
        elements_.emplace(index, std::move(made));
        wire(element, index);
        if (form_) form_->attach_element(element, name_, index);
        return element;
    }
    // Removes (unloads) an element; unknown indices are ignored.
    void remove(int index) {
        auto it = elements_.find(index);
        if (it == elements_.end()) return;
        if (form_) form_->detach_element(*it->second);
        elements_.erase(it);
    }
    bool exists(int index) const { return elements_.count(index) != 0; }
    // The element of that index; std::out_of_range when it is not loaded.
    T& operator()(int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end())
            throw std::out_of_range("control array " + name_ + ": no element " +
                                    std::to_string(index));
        return *it->second;
    }
    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    const std::string& Name() const { return name_; }

    std::function<void(int index)> on_click, on_dbl_click, on_change, on_got_focus, on_lost_focus;
    std::function<void(int index, int&key_code, int shift)> on_key_down, on_key_up;
    std::function<void(int index, int& key_ascii)> on_key_press;
    std::function<void(int index, int button, int shift, double x, double y)> on_mouse_down,
        on_mouse_move, on_mouse_up;

    Control* element(int index) const override {
        auto it = elements_.find(index);
        return it == elements_.end() ? nullptr : it->second.get();
    }
    std::vector<int> indices() const override {
        std::vector<int> out;
        for (const auto& [i, e] : elements_) out.push_back(i);
        return out;
    }
    void attach(Form* form, std::string name) override {
        form_ = form;
        name_ = std::move(name);
        for (auto& [i, e] : elements_) form_->attach_element(*e, name_, i);
    }
    void mark_design() override {
        design_.clear();
        for (const auto& [i, e] : elements_) design_.push_back(i);
    }
    void drop_run_time() override {
        for (int i : indices())
            if (std::find(design_.begin(), design_.end(), i) == design_.end()) remove(i);
    }

private:
    void wire(T& e, int i) {
        e.on_click = [this, i] {
            if (on_click) on_click(i);
        };
        e.on_dbl_click = [this, i] {
            if (on_dbl_click) on_dbl_click(i);
        };
        e.on_change = [this, i] {
            if (on_change) on_change(i);
        };
        e.on_got_focus = [this, i] {
            if (on_got_focus) on_got_focus(i);
        };
        e.on_lost_focus = [this, i] {
            if (on_lost_focus) on_lost_focus(i);
        };
        e.on_key_down = [this, i](int& k, int s) {
            if (on_key_down) on_key_down(i, k, s);
        };
        e.on_key_up = [this, i](int& k, int s) {
            if (on_key_up) on_key_up(i, k, s);
        };
        e.on_key_press = [this, i](int& k) {
            if (on_key_press) on_key_press(i, k);
        };
        e.on_mouse_down = [this, i](int b, int s, double x, double y) {
            if (on_mouse_down) on_mouse_down(i, b, s, x, y);
        };
        e.on_mouse_move = [this, i](int b, int s, double x, double y) {
            if (on_mouse_move) on_mouse_move(i, b, s, x, y);
        };
        e.on_mouse_up = [this, i](int b, int s, double x, double y) {
            if (on_mouse_up) on_mouse_up(i, b, s, x, y);
        };
    }

    std::map<int, std::unique_ptr<T>> elements_;
    std::vector<int> design_;
    Form* form_ = nullptr;
    std::string name_;
};

} // namespace ui
