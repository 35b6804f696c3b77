// Reading the window through Qt's accessibility tree, and recording its events.

#include "window_accessibility/accessibility_test_support.h"

#include "window/window_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cstddef>

namespace window_test {

// Qt keeps the returned interface in its own cache; callers do not delete it.
QAccessibleInterface* interface_of(const QWidget& window, std::string_view name)
{
    QWidget* control = find_control(window, name);
    return control == nullptr ? nullptr : QAccessible::queryAccessibleInterface(control);
}

std::string name_of(const QWidget& window, std::string_view control)
{
    const QAccessibleInterface* node = interface_of(window, control);
    // A missing control gives an empty name, after find_control has recorded the failure.
    return node == nullptr ? std::string{} : text_of(node->text(QAccessible::Name));
}

namespace {

// The node of the control named name below node in the accessibility tree.
QAccessibleInterface* find_node(QAccessibleInterface* node, std::string_view name)
{
    // Depth-first in child order: the first match found is returned.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) continue;
        // A node with no object cannot match, but its children are still searched.
        if (child->object() != nullptr && text_of(child->object()->objectName()) == name) return child;
        if (QAccessibleInterface* found = find_node(child, name)) return found;
    }
    return nullptr;
}

// Every node below node that a user presses or switches.
void collect_keys(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& keys)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) continue;
        const QAccessible::Role role = child->role();
        // Buttons, check boxes and radio buttons count as keys; the search still goes on into
        // their children.
        if (role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton) {
            keys.push_back(child);
        }
        collect_keys(child, keys);
    }
}

}  // namespace

std::vector<QAccessibleInterface*> keys_of_panel(const QWidget& window, std::string_view panel)
{
    std::vector<QAccessibleInterface*> keys;
    // queryAccessibleInterface takes a non-const QObject pointer.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&window));
    // The search starts below the window, so the window itself never matches panel.
    QAccessibleInterface* node = root == nullptr ? nullptr : find_node(root, panel);
    if (node == nullptr) {
        ADD_FAILURE() << panel << " is not in the accessibility tree";
        return keys;
    }
    collect_keys(node, keys);
    return keys;
}

bool activate(const QWidget& window, std::string_view name)
{
    QAccessibleInterface* node = interface_of(window, name);
    QAccessibleActionInterface* actions = node == nullptr ? nullptr : node->actionInterface();
    // A node with no action interface, or one that lists no action, cannot be activated.
    if (actions == nullptr || actions->actionNames().isEmpty()) {
        ADD_FAILURE() << name << " offers no action";
        return false;
    }
    actions->doAction(actions->actionNames().first());
    // Handles pending events, so what the action queued has happened before the caller reads the
    // window.
    QCoreApplication::processEvents();
    return true;
}

void press_without_waiting(const QWidget& window, std::string_view name)
{
    QAccessibleInterface* node = interface_of(window, name);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->actionInterface(), nullptr);
    // Returns without handling events, so the caller can look at the window before queued work
    // runs. A failed ASSERT here returns early from this function only.
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

bool activate_keys(const QWidget& window, std::string_view keys)
{
    std::size_t pos = 0;
    while ((pos = keys.find_first_not_of(' ', pos)) != std::string_view::npos) {
        // For the last name find gives npos, which std::min clamps to the string's size; for "bt_1
        // bt_2" the second name runs from 5 to 9.
        const std::size_t end = std::min(keys.find(' ', pos), keys.size());
        if (!activate(window, keys.substr(pos, end - pos))) return false;
        pos = end;
    }
    return true;
}

// Installs record as the listener and keeps the one it replaces; the destructor puts that one
// back.
event_recorder::event_recorder() : previous_(set_accessibility_listener(&record))
{
    seen().clear();
}

event_recorder::~event_recorder()
{
    set_accessibility_listener(previous_);
}

std::vector<seen_event>& event_recorder::seen()
{
    // record is a static callback with no recorder at hand, so the events live in this
    // function-local vector and outlast a recorder until the next one is built.
    static std::vector<seen_event> events;
    return events;
}

std::vector<std::string> event_recorder::inserted_into(std::string_view control)
{
    std::vector<std::string> texts;
    for (const seen_event& event : seen()) {
        // Only text updates of the named control, in the order they arrived.
        if (event.type == QAccessible::TextUpdated && event.control == control) texts.push_back(event.inserted);
    }
    return texts;
}

void event_recorder::record(QAccessibleEvent& event)
{
    // An event with no object is recorded with an empty control name.
    seen_event seen_now{event.type(), event.object() == nullptr ? "" : text_of(event.object()->objectName()),
                        {}, {}};
    if (event.type() == QAccessible::TextUpdated) {
        const auto& update = static_cast<const QAccessibleTextUpdateEvent&>(event);
        seen_now.removed = text_of(update.textRemoved());
        seen_now.inserted = text_of(update.textInserted());
    }
    if (event.type() == QAccessible::StateChanged) {
        // checked_changed is true when the checked state was among the states that changed.
        seen_now.checked_changed = static_cast<const QAccessibleStateChangeEvent&>(event).changedStates().checked;
    }
    seen().push_back(seen_now);
}

}  // namespace window_test
