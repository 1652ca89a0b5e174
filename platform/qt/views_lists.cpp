#include "platform/qt/cp1252.h"
#include "platform/qt/form_window.h"
#include "platform/qt/views.h"
#include "platform/ui/file_list.h"
#include "platform/ui/list_control.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <functional>

namespace qtui {
namespace {

// Qt makes the first row current when a list without one takes the focus; the model has no
// such rule, so the list goes back to the model's row.
class ModelListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> after_focus;

protected:
    void focusInEvent(QFocusEvent* e) override {
        {
            QSignalBlocker block(this);
            QListWidget::focusInEvent(e);
        }
        if (after_focus) after_focus();
    }
};

// A folder list's rows stand indented by their depth below the top folder.
constexpr int kIndentRole = Qt::UserRole + 1;
constexpr int kIndentStep = 12;
// Room kept right of the deepest row's indent for its icon and the start of its name.
constexpr int kFolderNameRoom = 64;

// The indent of one step down a path of `levels` folders in a list `breadth` pixels wide: a
// deep path steps in by less, so that its last folder's name still begins within the list
// (each row a pixel further in than the one above it at the least).
int Folder_Indent_Step(int levels, int breadth) {
    if (levels <= 1) return kIndentStep;
    const int room = breadth - kFolderNameRoom;
    return std::clamp(room / (levels - 1), 1, kIndentStep);
}

class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        o.rect.setLeft(o.rect.left() + index.data(kIndentRole).toInt());
        QStyledItemDelegate::paint(painter, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) +
               QSize(index.data(kIndentRole).toInt(), 0);
    }
};

// The name a folder row shows: the last component of its full path ("/" for the top).
QString folder_name(const std::string& path) {
    std::size_t end = path.size();
    while (end > 1 && (path[end - 1] == '\\' || path[end - 1] == '/')) --end;
    std::size_t begin = end;
    while (begin > 0 && path[begin - 1] != '\\' && path[begin - 1] != '/') --begin;
    if (begin == end) return from_cp1252(path.substr(0, end));
    return from_cp1252(path.substr(begin, end - begin));
}

// Lists that are not shown are the programs' data tables: their rows are copied to the widget
// only when it becomes visible.
class ListView : public ControlView {
public:
    ListView(ui::Control& c, FormWindow& w, QWidget* parent)
        : ControlView(c, w), list_(static_cast<ui::ListControl&>(c)),
          q_(new ModelListWidget(parent)) {
        set_widget(q_);
        q_->after_focus = [this] { apply_selection(); };
        q_->setUniformItemSizes(true);
        q_->setFrameShape(QFrame::Box);
        if (folders()) q_->setItemDelegate(new IndentDelegate(q_));
        QObject::connect(q_, &QListWidget::currentRowChanged, q_, [this](int row) {
            if (list_.MultiSelect() != ui::vbMultiSelectNone || row < 0) return;
            const int index = row - upper();
            window_.user(list_, [this, index] { list_.user_choose(index); });
        });
        QObject::connect(q_, &QListWidget::itemSelectionChanged, q_, [this] {
            if (list_.MultiSelect() == ui::vbMultiSelectNone) return;
            window_.user(list_, [this] {
                for (int i = 0; i < q_->count() && i < list_.ListCount(); ++i) {
                    const bool on = q_->item(i)->isSelected();
                    if (on != list_.Selected(i)) list_.user_select(i, on);
                }
            });
        });
        QObject::connect(q_, &QListWidget::itemChanged, q_, [this](QListWidgetItem* item) {
            const int row = q_->row(item);
            const bool on = item->checkState() == Qt::Checked;
            if (row >= 0 && on != list_.Selected(row))
                window_.user(list_, [this, row, on] { list_.user_select(row, on); });
        });
        QObject::connect(q_, &QListWidget::itemDoubleClicked, q_,
                         [this] { window_.user(list_, [this] { list_.user_dbl_click(); }); });
    }
    void sync(ui::Property what, int index) override {
        switch (what) {
        case ui::Property::Visible:
            ControlView::sync(what, index);
            if (list_.Visible() && dirty_) rebuild();
            break;
        case ui::Property::ListIndex:
        case ui::Property::Selection:
            apply_selection();
            break;
        case ui::Property::TopIndex:
            apply_top();
            break;
        case ui::Property::Style:
        case ui::Property::Path:
            rebuild();
            break;
        default:
            ControlView::sync(what, index);
        }
    }
    void sync_all() override {
        ControlView::sync_all();
        apply_palette(true);
        // Rows that did not change stay: a rebuilt list forgets the row the mouse pressed,
        // and a double click on a row the first click made current would never arrive.
        if (dirty_ || !same_rows())
            rebuild();
        else
            apply_selection();
    }
    void items(ui::ItemsChange how, int index) override {
        if (!list_.Visible() || dirty_) {
            dirty_ = true;
            return;
        }
        QSignalBlocker block(q_);
        const int row = index + upper();
        switch (how) {
        case ui::ItemsChange::Inserted:
            q_->insertItem(row, make_item(index));
            break;
        case ui::ItemsChange::Removed:
            delete q_->takeItem(row);
            break;
        case ui::ItemsChange::Replaced:
            if (QListWidgetItem* it = q_->item(row)) it->setText(row_text(index));
            break;
        case ui::ItemsChange::Cleared:
            q_->clear();
            break;
        case ui::ItemsChange::Reset:
            rebuild();
            return;
        }
        if (q_->count() != upper() + list_.ListCount())
            rebuild();
        else
            apply_selection();
    }

private:
    bool folders() const { return list_.kind() == ui::ControlKind::DirListBox; }
    // A folder list shows its path's folders above its own rows; widget row = index + upper().
    int upper() const { return folders() ? static_cast<const ui::DirListBox&>(list_).levels() : 0; }
    bool same_rows() const {
        if (q_->count() != upper() + list_.ListCount()) return false;
        for (int row = 0; row < q_->count(); ++row)
            if (q_->item(row)->text() != row_text(row - upper())) return false;
        return true;
    }
    QString row_text(int index) const {
        return folders() ? folder_name(list_.List(index)) : from_cp1252(list_.List(index));
    }
    bool checks() const {
        return list_.kind() == ui::ControlKind::ListBox &&
               static_cast<ui::ListBox&>(list_).Style() == 1;
    }
    QListWidgetItem* make_item(int row) const {
        auto* it = new QListWidgetItem(row_text(row));
        if (folders()) {
            // The path's folders stand open, each a step further in; the sub-folders one
            // step below the folder shown.
            const int depth = row < 0 ? upper() + row : upper();
            it->setData(kIndentRole, depth * indent_step_);
            it->setIcon(q_->style()->standardIcon(row < 0 ? QStyle::SP_DirOpenIcon
                                                          : QStyle::SP_DirClosedIcon));
        }
        if (checks()) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(list_.Selected(row) ? Qt::Checked : Qt::Unchecked);
        }
        return it;
    }
    void rebuild() {
        if (!list_.Visible()) {
            dirty_ = true;
            return;
        }
        dirty_ = false;
        QSignalBlocker block(q_);
        q_->clear();
        q_->setSelectionMode(list_.MultiSelect() == ui::vbMultiSelectSimple
                                 ? QAbstractItemView::MultiSelection
                             : list_.MultiSelect() == ui::vbMultiSelectExtended
                                 ? QAbstractItemView::ExtendedSelection
                                 : QAbstractItemView::SingleSelection);
        if (folders()) {
            // The sub-folders stand a step below the folder shown: levels + 1 rows deep.
            const int breadth = list_.Width() / ui::twips_per_pixel -
                                q_->verticalScrollBar()->sizeHint().width() - 2 * q_->frameWidth();
            indent_step_ = Folder_Indent_Step(upper() + 1, breadth);
        }
        for (int i = -upper(); i < list_.ListCount(); ++i) q_->addItem(make_item(i));
        apply_selection();
        apply_top();
    }
    void apply_selection() {
        if (dirty_) return;
        QSignalBlocker block(q_);
        if (list_.MultiSelect() == ui::vbMultiSelectNone) {
            const int row = list_.ListIndex() + upper();
            q_->setCurrentRow(row);
            if (row < 0) q_->clearSelection();
        } else {
            for (int i = 0; i < q_->count(); ++i) q_->item(i)->setSelected(list_.Selected(i));
        }
        if (checks()) {
            for (int i = 0; i < q_->count(); ++i)
                q_->item(i)->setCheckState(list_.Selected(i) ? Qt::Checked : Qt::Unchecked);
        }
    }
    void apply_top() {
        if (dirty_) return;
        // A folder list at its first row shows its path from the top.
        const int top = list_.TopIndex() == 0 ? 0 : list_.TopIndex() + upper();
        if (QListWidgetItem* it = q_->item(top))
            q_->scrollToItem(it, QAbstractItemView::PositionAtTop);
    }
    ui::ListControl& list_;
    ModelListWidget* q_;
    bool dirty_ = true;
    int indent_step_ = kIndentStep; // a folder list's step in, as its path's depth allows
};

class ComboView : public ControlView {
public:
    ComboView(ui::Control& c, FormWindow& w, QWidget* parent)
        : ControlView(c, w), combo_(static_cast<ui::ComboBox&>(c)), q_(new QComboBox(parent)) {
        set_widget(q_);
        q_->setInsertPolicy(QComboBox::NoInsert);
        q_->setMaxVisibleItems(16);
        QObject::connect(q_, &QComboBox::activated, q_, [this](int row) {
            window_.user(combo_, [this, row] { combo_.user_choose(row); });
        });
    }
    void sync(ui::Property what, int index) override {
        switch (what) {
        case ui::Property::Visible:
            ControlView::sync(what, index);
            if (combo_.Visible() && dirty_) rebuild();
            break;
        case ui::Property::ListIndex:
        case ui::Property::Text:
            apply_current();
            break;
        case ui::Property::Style:
            rebuild();
            break;
        default:
            ControlView::sync(what, index);
        }
    }
    void sync_all() override {
        ControlView::sync_all();
        apply_palette(true);
        rebuild();
    }
    void items(ui::ItemsChange how, int index) override {
        if (!combo_.Visible() || dirty_) {
            dirty_ = true;
            return;
        }
        QSignalBlocker block(q_);
        switch (how) {
        case ui::ItemsChange::Inserted:
            q_->insertItem(index, from_cp1252(combo_.List(index)));
            break;
        case ui::ItemsChange::Removed:
            q_->removeItem(index);
            break;
        case ui::ItemsChange::Replaced:
            q_->setItemText(index, from_cp1252(combo_.List(index)));
            break;
        case ui::ItemsChange::Cleared:
            q_->clear();
            break;
        case ui::ItemsChange::Reset:
            rebuild();
            return;
        }
        if (q_->count() != combo_.ListCount())
            rebuild();
        else
            apply_current();
    }

private:
    void rebuild() {
        if (!combo_.Visible()) {
            dirty_ = true;
            return;
        }
        dirty_ = false;
        QSignalBlocker block(q_);
        const bool editable = combo_.Style() != ui::vbComboDropdownList;
        if (q_->isEditable() != editable) {
            q_->setEditable(editable);
            if (editable) {
                QObject::connect(q_->lineEdit(), &QLineEdit::textEdited, q_,
                                 [this](const QString& t) {
                                     const std::string text = to_cp1252(t);
                                     window_.user(combo_, [this, text] { combo_.user_edit(text); });
                                 });
            }
        }
        q_->clear();
        for (int i = 0; i < combo_.ListCount(); ++i) q_->addItem(from_cp1252(combo_.List(i)));
        apply_current();
    }
    void apply_current() {
        if (dirty_) return;
        QSignalBlocker block(q_);
        q_->setCurrentIndex(combo_.ListIndex());
        if (q_->isEditable()) {
            const QString t = from_cp1252(combo_.Text());
            if (q_->currentText() != t) q_->setEditText(t);
        }
    }
    ui::ComboBox& combo_;
    QComboBox* q_;
    bool dirty_ = true;
};

} // namespace

std::unique_ptr<ControlView> make_list_view(ui::Control& c, FormWindow& w, QWidget* parent) {
    return std::make_unique<ListView>(c, w, parent);
}
std::unique_ptr<ControlView> make_combo_view(ui::Control& c, FormWindow& w, QWidget* parent) {
    return std::make_unique<ComboView>(c, w, parent);
}

} // namespace qtui
