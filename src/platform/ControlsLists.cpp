#include "platform/Controls.h"

#include "platform/Accessibility.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>

#include <algorithm>

#include "platform/Interne.h"

namespace plat {

using namespace interne;

// ---------------------------------------------------------------- ListBox

namespace {
// Guards list changes made by code (adding, clearing) from firing Click.
struct Quiet {
    explicit Quiet(QObject* o) : o_(o), was_(o->blockSignals(true)) {}
    ~Quiet() { o_->blockSignals(was_); }
    QObject* o_;
    bool was_;
};
}  // namespace

ListBox::ListBox(QWidget* container, const QString& name) : QListWidget(container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    setSelectionMode(QAbstractItemView::SingleSelection);
    watch(viewport());
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        highlighted_ = false;
        fire(Click);
    });
    // A click on the item the keys highlighted chooses it.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (highlighted_ && i.row() == currentRow()) {
            highlighted_ = false;
            fire(Click);
        }
    });
}

// Qt makes the first item current as a list without one gets the focus; marking "no
// current item" as set keeps it from doing so.
void ListBox::focusInEvent(QFocusEvent* e) {
    if (currentRow() < 0) {
        const QSignalBlocker calme(this);
        QAbstractItemView::setCurrentIndex(QModelIndex());
    }
    QListWidget::focusInEvent(e);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* e) {
    QListWidget::focusOutEvent(e);
    viewport()->update();
}

// The focus line goes, or comes back, with the current item: the whole list is painted again.
void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListWidget::currentChanged(current, previous);
    if (current.isValid() != previous.isValid()) viewport()->update();
}

void ListBox::paintEvent(QPaintEvent* e) {
    QListWidget::paintEvent(e);
    if (!hasFocus() || currentRow() >= 0) return;
    QPainter p(viewport());
    p.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    p.drawRect(viewport()->rect().adjusted(1, 1, -2, -2));
}

void ListBox::keyPressEvent(QKeyEvent* e) {
    if (!keysHighlight_) {
        QListWidget::keyPressEvent(e);
        return;
    }
    const int k = e->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) && currentRow() >= 0) {
        e->accept();
        highlighted_ = false;
        fire(Click);
        return;
    }
    const int avant = currentRow();
    {
        const QSignalBlocker calme(this);  // moving the highlight is no choice
        QListWidget::keyPressEvent(e);
    }
    if (currentRow() != avant) highlighted_ = true;
}

namespace {
// A blank item (an empty place of a group) is read as such, not as silence; an item padded
// with blanks (a name in a file's name) is read as its words.
void nommerElement(QListWidgetItem* it) {
    if (!it) return;
    const QString mots = NomLisible(it->text());
    it->setData(Qt::AccessibleTextRole, mots.isEmpty()            ? QVariant(QStringLiteral("vide"))
                                        : mots != it->text() ? QVariant(mots)
                                                             : QVariant());
}
}  // namespace

void ListBox::AddItem(const QString& item, int index) {
    Quiet q(this);
    int at = index < 0 || index > count() ? count() : index;
    if (sorted_) {
        at = 0;
        while (at < count() && QString::compare(this->item(at)->text(), item, Qt::CaseInsensitive) <= 0) ++at;
    }
    insertItem(at, item);
    nommerElement(this->item(at));
    newIndex_ = at;
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) return;
    Quiet q(this);
    delete takeItem(index);
}

void ListBox::Clear() {
    Quiet q(this);
    clear();
    setCurrentRow(-1);
}

QString ListBox::List(int i) const { return i >= 0 && i < count() ? item(i)->text() : QString(); }

void ListBox::setList(int i, const QString& text) {
    if (i < 0 || i >= count()) return;
    item(i)->setText(text);
    nommerElement(item(i));
}

void ListBox::setListIndex(int i) { setCurrentRow(i < count() ? i : -1); }

QString ListBox::Text() const { return List(currentRow()); }

void ListBox::setSorted(bool on) {
    sorted_ = on;
    if (!on) return;
    Quiet q(this);
    const QString chosen = Text();
    std::vector<std::pair<QString, QVariant>> items;
    for (int i = 0; i < count(); ++i) items.emplace_back(item(i)->text(), item(i)->data(Qt::UserRole));
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    clear();
    for (const auto& [text, data] : items) {
        addItem(text);
        item(count() - 1)->setData(Qt::UserRole, data);
        nommerElement(item(count() - 1));
    }
    if (!chosen.isEmpty()) setCurrentRow(int(findItems(chosen, Qt::MatchExactly).isEmpty() ? -1 : row(findItems(chosen, Qt::MatchExactly).first())));
}

int ListBox::ItemData(int i) const { return i >= 0 && i < count() ? item(i)->data(Qt::UserRole).toInt() : 0; }

void ListBox::setItemData(int i, int v) {
    if (i >= 0 && i < count()) item(i)->setData(Qt::UserRole, v);
}

void ListBox::userChoose(int i) {
    if (i < 0 || i >= count()) return;
    if (i == currentRow())
        fire(Click);
    else
        setCurrentRow(i);
}

void ListBox::userClick() { userChoose(currentRow() < 0 ? 0 : currentRow()); }

FileListBox::FileListBox(QWidget* container, const QString& name) : ListBox(container, name) {
    // A file list scrolls down only: a name too long for it is cut at the edge (not
    // shortened with an ellipsis), never hidden behind a scroll bar taking a line's height.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    path_ = QDir::currentPath();
    sorted_ = false;
    Refresh();
}

void FileListBox::setPath(const QString& p) {
    path_ = QString(p).replace('\\', '/');
    Refresh();
}

void FileListBox::setPattern(const QString& p) {
    pattern_ = p.isEmpty() ? QStringLiteral("*.*") : p;
    Refresh();
}

void FileListBox::Refresh() {
    Quiet q(this);
    clear();
    QStringList filters = pattern_.split(';', Qt::SkipEmptyParts);
    for (QString& f : filters) {
        f = f.trimmed();
        if (f == "*.*") f = "*";
    }
    const QDir dir(path_);
    // Name filters without QDir::CaseSensitive match whatever the case: "*.TZ2" finds "a.tz2".
    const QStringList files = dir.entryList(filters, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : files) {
        addItem(f);
        nommerElement(item(count() - 1));
    }
    setCurrentRow(-1);
}

void FileListBox::setFileName(const QString& name) {
    for (int i = 0; i < count(); ++i)
        if (QString::compare(item(i)->text(), name, Qt::CaseInsensitive) == 0) {
            setListIndex(i);
            return;
        }
}

// ---------------------------------------------------------------- scroll bars

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* container, const QString& name)
    : QScrollBar(o, container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
        if (isSliderDown())
            fire(Scroll);
        else
            fire(Change);
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { fire(Change); });
}

}  // namespace plat
