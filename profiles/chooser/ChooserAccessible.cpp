/*
 * Presents the items of a ChooserCanvas to assistive technology as children of the canvas,
 * although they are not widgets. InstallChooserAccessibility registers a factory with Qt, which
 * then builds a ChooserCanvasAccessible for a canvas; that object creates one
 * ChooserItemAccessible per index on demand. Both classes ask the canvas for its current items at
 * each call, so the index is the only link between a child and its item. NotifyChooserFocus uses
 * the same index to announce a focus change.
 */
#include "ChooserAccessible.h"

#include "ChooserCanvas.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <map>

namespace {

// A canvas whose Items is not set counts as having no items. The list is returned by value, so
// callers may keep it while they loop.
std::vector<ChooserItem> ItemsOf(const ChooserCanvas& canvas)
{
    return canvas.Items ? canvas.Items() : std::vector<ChooserItem> {};
}

// One item of the canvas, by its place in the canvas's list; it reads the
// item afresh each time, as the list changes with the page shown.
class ChooserItemAccessible : public QAccessibleInterface {
public:
    ChooserItemAccessible(QAccessibleInterface* canvasFace, ChooserCanvas* canvas, int index)
        : canvasFace_(canvasFace)
        , canvas_(canvas)
        , index_(index)
    {
    }

    // The face can outlast its item when the list gets shorter; it then turns invalid, and becomes
    // valid again if the list grows back past the index.
    bool isValid() const override { return canvas_ != nullptr && index_ < static_cast<int>(ItemsOf(*canvas_).size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return canvasFace_->window(); }
    QAccessibleInterface* parent() const override { return canvasFace_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        const ChooserItem item = Item();
        if (kind == QAccessible::Name)
            return item.name;
        if (kind == QAccessible::Description)
            return item.description;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // Items are placed relative to the canvas, while Qt expects screen coordinates. With the
        // canvas origin at (100, 200) on the screen, an item at (10, 20) is reported at (110, 220)
        // with its size unchanged.
        const QRect onCanvas = Item().rect;
        return QRect(canvas_->mapToGlobal(onCanvas.topLeft()), onCanvas.size());
    }

    QAccessible::Role role() const override
    {
        return isValid() && Item().kind == ChooserItem::Kind::Tab ? QAccessible::PageTab : QAccessible::ListItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Nothing else may be asked about an item that is gone, so the state carries the invalid
        // flag alone.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const ChooserItem item = Item();
        state.selectable = true;
        state.selected = item.selected;
        state.focusable = item.kind == ChooserItem::Kind::Profile;
        // The canvas may remember a focused item while the keyboard focus is elsewhere, so both
        // conditions must hold.
        state.focused = item.focused && canvas_->hasFocus();
        state.invisible = !canvas_->isVisible();
        return state;
    }

private:
    // Does not check the index; call isValid first.
    ChooserItem Item() const { return ItemsOf(*canvas_)[static_cast<std::size_t>(index_)]; }

    QAccessibleInterface* canvasFace_;
    ChooserCanvas* canvas_;
    int index_;
};

class ChooserCanvasAccessible : public QAccessibleWidget {
public:
    explicit ChooserCanvasAccessible(ChooserCanvas* canvas)
        : QAccessibleWidget(canvas, QAccessible::Pane)
    {
    }

    // The item faces belong to Qt's registry, not to the map, and hold a pointer to this object,
    // so they are removed before it goes away.
    ~ChooserCanvasAccessible() override
    {
        for (const auto& [index, id] : children_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(ItemsOf(Canvas()).size()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A face is made once per index and then reused, so that a client asking twice meets the
        // same object. Faces have no QObject through which Qt could find them, hence the explicit
        // registration and the stored id.
        const auto found = children_.find(index);
        if (found != children_.end())
            return QAccessible::accessibleInterface(found->second);
        auto* face = new ChooserItemAccessible(
            const_cast<ChooserCanvasAccessible*>(this), static_cast<ChooserCanvas*>(widget()), index);
        children_[index] = QAccessible::registerAccessibleInterface(face);
        return face;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Knows only faces that child has already handed out; for any other interface the answer
        // is -1.
        for (const auto& [index, id] : children_)
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint onCanvas = widget()->mapFromGlobal(QPoint(x, y));
        const std::vector<ChooserItem> items = ItemsOf(Canvas());
        // Where rectangles overlap, the item earlier in the list wins.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].rect.contains(onCanvas))
                return child(static_cast<int>(i));
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const std::vector<ChooserItem> items = ItemsOf(Canvas());
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].focused)
                return child(static_cast<int>(i));
        return nullptr;
    }

private:
    const ChooserCanvas& Canvas() const { return *static_cast<const ChooserCanvas*>(widget()); }

    // Mutable because child is const in Qt's interface but has to remember the faces it makes.
    mutable std::map<int, QAccessible::Id> children_;
};

// The class name is what makes the cast valid. Null for another name leaves that object to other
// factories.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("ChooserCanvas"))
        return new ChooserCanvasAccessible(static_cast<ChooserCanvas*>(object));
    return nullptr;
}

} // namespace

void InstallChooserAccessibility()
{
    // The initializer of a static local runs once, so repeated calls install the factory a single
    // time. Call this before a canvas's interface is first requested, as Qt keeps the one it has
    // made for an object.
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    (void)installed;
}

void NotifyChooserFocus(ChooserCanvas& canvas, int index)
{
    QAccessibleEvent event(&canvas, QAccessible::Focus);
    // Qt resolves the number through child, so it must be the item's place in the current list; -1
    // would mean the canvas itself.
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}
